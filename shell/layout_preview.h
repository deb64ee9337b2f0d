// The game chooser's layout preview: a miniature of the selected game's table composed of
// 99 small pieces (the miniature cards cut from the strips of card set 003, the joker, a
// back, empty-pile markers and piles of the resource library) placed as the game's line
// of kelp.dat says; a game without a line shows its ready-made picture "GAME" + number.
#pragma once

#include <QImage>
#include <QPixmap>

#include <array>
#include <string>
#include <vector>

namespace kel {

// One placement of a plain kelp.dat line: piece 1..99 at (x, y).
struct PreviewPlacement {
    int Piece = 0;
    int X = 0;
    int Y = 0;
};

// The placements of a plain line, in line order: 9 digits each from character 5 on. A
// placement that is cut short, holds anything but digits or names no piece (outside
// 1..99) is skipped; a line of 4 characters or fewer has none.
std::vector<PreviewPlacement> ParsePreviewLine(const std::string& plainLine);

// Line number (the game number, 0 the first line) of the program folder's kelp.dat,
// unscrambled; false when the file is missing or has no such line.
bool ReadPreviewLine(int number, std::string& plainLine);

class LayoutPreview {
public:
    // BuildPreviewPieces: the 99 pieces, each with magenta see-through. Piece and
    // DrawGamePreview make each piece on its first use when nobody did before.
    void BuildPreviewPieces();
    // The 13 card pieces of one suit ("H", "D", "C" or "S") from strip "CL003" + suit.
    void CutSuitPieces(char suit);
    // Piece 1..99 (a null picture for any other number or a piece the library lacks).
    const QPixmap& Piece(int number) const;
    // Whether the piece was made already (for the tests).
    bool PieceMade(int number) const;

    // The preview of the game on the background (or plain table green on a display of
    // 256 colours or fewer), the size of the background.
    QPixmap DrawGamePreview(int gameNumber, const QImage& background, bool lowColour) const;

private:
    void MakePiece(int number);

    // Each made when a preview first needs it: a preview shows a few of the 99 pieces, and
    // the chooser is made at start-up, long before (and often without) its first preview.
    mutable std::array<QPixmap, 100> pieces_{};
    mutable std::array<bool, 100> made_{};
};

} // namespace kel
