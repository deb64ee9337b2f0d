#include "shell/layout_preview.h"

#include "core/data_folder.h"
#include "core/globals.h"
#include "core/preview_file_format.h"
#include "core/scramble.h"
#include "core/text_lines.h"
#include "core/util1.h"
#include "render/card_images.h"
#include "shell/res_image.h"

#include <QFile>
#include <QPainter>

#include <algorithm>

namespace kel {

namespace pf = previewfile;

namespace {

const QColor kSeeThrough(255, 0, 255);
const QColor kTableGreen(0, 128, 0);
constexpr int kCardWidth = 25;
constexpr int kCardHeight = 32;

bool Number(const std::string& text, int& value) {
    if (text.empty() || !IsDigitsOnly(text)) return false;
    value = std::stoi(text);
    return true;
}

} // namespace

std::vector<PreviewPlacement> ParsePreviewLine(const std::string& plainLine) {
    std::vector<PreviewPlacement> placements;
    for (std::size_t at = pf::kHeaderLength; at + pf::kPlacementLength <= plainLine.size();
         at += pf::kPlacementLength) {
        PreviewPlacement p;
        if (!Number(plainLine.substr(at, 3), p.Piece) ||
            !Number(plainLine.substr(at + 3, 3), p.X) || !Number(plainLine.substr(at + 6, 3), p.Y))
            continue;
        if (p.Piece < 1 || p.Piece > pf::kPieceCount) continue;
        placements.push_back(p);
    }
    return placements;
}

bool ReadPreviewLine(int number, std::string& plainLine) {
    plainLine.clear();
    if (number < 0) return false;
    QFile file(QString::fromLatin1(ResolveFileInFolder(ProgramFolderPath, pf::kFileName).c_str()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    TextLineReader lines(file);
    std::string line;
    for (int index = 0; lines.Next(line); ++index) {
        if (index != number) continue;
        plainLine = SubKeyDecode(line, pf::kKey);
        return true;
    }
    return false;
}

void LayoutPreview::BuildPreviewPieces() {
    pieces_.fill(QPixmap());
    made_.fill(false);
    for (int piece = 1; piece <= pf::kPieceCount; ++piece)
        MakePiece(piece);
}

void LayoutPreview::CutSuitPieces(char suit) {
    static const std::string suits = "HDCS";
    const std::size_t at = suits.find(suit);
    if (at == std::string::npos) return;
    const int base = static_cast<int>(at) * 13;
    for (int k = 0; k < 13; ++k) {
        pieces_[static_cast<std::size_t>(base + k + 1)] = QPixmap();
        made_[static_cast<std::size_t>(base + k + 1)] = true;
    }
    QImage strip;
    if (!LoadResBitmap(strip, std::string("CL003") + suit) || strip.isNull()) return;
    for (int k = 0; k < 13; ++k) {
        const QImage cell =
            strip.copy((k % 5) * kCardWidth, (k / 5) * kCardHeight, kCardWidth, kCardHeight);
        pieces_[static_cast<std::size_t>(base + k + 1)] = SeeThroughPicture(cell, kSeeThrough);
    }
}

void LayoutPreview::MakePiece(int number) {
    if (made_[static_cast<std::size_t>(number)]) return;
    if (number < pf::kJokerPiece) {
        // A card piece comes with the other twelve of its suit, cut from one strip.
        CutSuitPieces("HDCS"[(number - 1) / 13]);
        return;
    }
    made_[static_cast<std::size_t>(number)] = true;
    QImage picture;
    if (LoadResBitmap(picture, pf::LibraryPieceName(number)) && !picture.isNull())
        pieces_[static_cast<std::size_t>(number)] = SeeThroughPicture(picture, kSeeThrough);
}

const QPixmap& LayoutPreview::Piece(int number) const {
    static const QPixmap none;
    if (number < 1 || number > pf::kPieceCount) return none;
    const_cast<LayoutPreview*>(this)->MakePiece(number);
    return pieces_[static_cast<std::size_t>(number)];
}

bool LayoutPreview::PieceMade(int number) const {
    return number >= 1 && number <= pf::kPieceCount && made_[static_cast<std::size_t>(number)];
}

QPixmap LayoutPreview::DrawGamePreview(int gameNumber, const QImage& background,
                                       bool lowColour) const {
    QPixmap preview(background.size());
    QPainter p(&preview);
    if (lowColour)
        p.fillRect(preview.rect(), kTableGreen);
    else
        p.drawImage(0, 0, background);
    std::string line;
    bool drawn = false;
    if (ReadPreviewLine(gameNumber, line) && line.size() > pf::kHeaderLength) {
        for (const PreviewPlacement& placement : ParsePreviewLine(line)) {
            const QPixmap& piece = Piece(placement.Piece);
            if (!piece.isNull())
                p.drawPixmap(placement.X + pf::kOriginX, placement.Y + pf::kOriginY, piece);
        }
        drawn = true;
    }
    if (!drawn) {
        // The ready-made picture, see-through where its corner pixel's colour is.
        QImage picture;
        if (LoadResBitmap(picture, "GAME" + IntToStrZero(gameNumber, 4)) && !picture.isNull())
            p.drawPixmap((preview.width() - picture.width()) / 2, 8,
                         SeeThroughPicture(picture, picture.pixelColor(0, 0)));
    }
    p.end();
    return preview;
}

} // namespace kel
