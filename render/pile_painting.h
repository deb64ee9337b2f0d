// The painters that turn the pile lines into pictures: one card of a pile at its fanned
// place (or flown there from a deal source), the top of one pile, every card of a named
// pile, the stock area with the foundations, and the repair of the table after cards were
// lifted from a pile. They read the pile lines and the laid-out places and change no pile;
// only the depth of the stock area and the foundations moves their stored places.
#pragma once

#include <QImage>

#include <string>
#include <string_view>

namespace kel {

// Where the cards of an animated deal fly from (window coordinates) and what lies there:
// 0 none, 1 the stock, 2 the first reserve, 3 the third stock-area pile, 4 the first
// foundation, 5 the waste, 6 the first tableau pile.
struct DealSource {
    int x = 0;
    int y = 0;
    int kind = 0;
};
inline constexpr int DealSourceNone = 0;
inline constexpr int DealSourceStock = 1;
inline constexpr int DealSourceReserve = 2;
inline constexpr int DealSourceDiscard = 3;
inline constexpr int DealSourceFoundation = 4;
inline constexpr int DealSourceWaste = 5;
inline constexpr int DealSourceTableau = 6;

// Whether the source's place is cleared as the cards leave it: any source but the stock,
// and the stock once it is empty.
bool DealSourceErased(int sourceKind);

// Paints card k (0 = bottom) of the pile line of prefix "Fila", "Dest" or "Appogg" and
// pileIndex at its fanned place; with animate it flies there from the source on the
// window and lands on the back buffer. Card 0 of an empty line paints the pile's empty
// marker at (pileX, pileY); card 0 of a pile with cards gets the table in its corners.
// Callers paint a pile with k = 0 .. the card count.
void DrawPileCard(std::string_view prefix, const std::string& line, int pileKind, int pileIndex,
                  int k, int sourceX, int sourceY, int pileX, int pileY, bool animate,
                  QImage& canvas, bool eraseSource, bool onDepthEdge);

// The stock-area piles (top card or marker, with depth) and every card of the
// foundations.
void PaintStockAndFoundations(QImage& canvas, bool animate, int sourceX, int sourceY,
                              int sourceKind);

// The top card of one pile, or its empty marker (pileIndex 0-based).
void DrawPile(const std::string& pileName, int pileIndex, QImage& canvas);

// Every card of a reserve or tableau pile, or the top of a foundation.
void RedrawPileByName(const std::string& pileName, int sourceX, int sourceY, QImage& canvas,
                      bool animate);

// After cards were lifted from a tableau pile or reserve (savedLine before, currentLine
// now), the table where they lay is repaired on the canvas (the back buffer) and the
// piles it touched are painted again.
void RedrawPileAfterMove(const std::string& currentLine, const std::string& savedLine, int pileX,
                         QImage& canvas, const std::string& pileName);

} // namespace kel
