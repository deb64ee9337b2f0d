// What the table shows where a pile has no card (a marker picture telling what the place
// accepts or what a click on it does), and the stacked look of a thick stock-area pile or
// foundation: the pile is drawn up and left of its home place by a depth that grows with
// its card count, with edge strips below and to the right. Moving the pile also moves its
// stored place, which every later hit test and painter reads.
#pragma once

#include <QImage>

#include <string>

namespace kel {

// The marker kinds of DrawEmptyPileMarker (not the pile kinds of DrawCardFace).
inline constexpr int MarkerKindStock = 1;
inline constexpr int MarkerKindWaste = 2;
inline constexpr int MarkerKindFoundation = 3;
inline constexpr int MarkerKindNone = 4;
inline constexpr int MarkerKindReserve = 5;
inline constexpr int MarkerKindTableau = 6;
inline constexpr int MarkerKindDiscard = 7;

// The pile groups of ShiftPileForDepth.
inline constexpr int DepthGroupStockArea = 0;
inline constexpr int DepthGroupFoundation = 5;

inline constexpr const char* SpecialStockMarker = "*021";
inline constexpr const char* JQKMarker = "*JQK";
inline constexpr const char* BareTableMarker = "*table";

// The picture an empty pile shows: a marker name ("StockUp", "Foundation7" ...), or one
// of the three pictures that are no marker: SpecialStockMarker (the stock of the special
// games that have their own), JQKMarker (JQKPositionMarker) and BareTableMarker (base code
// 94); empty when the pile shows nothing. pileIndex -1 reads the first pile's rules.
std::string EmptyPileMarkerName(int markerKind, int pileIndex);

// Paints the marker of an empty pile at the window point (x, y) and raises TableBottom
// (for kind 4 too, which paints nothing).
void DrawEmptyPileMarker(int markerKind, int x, int y, QImage& canvas, int pileIndex);

// The marker of a foundation base code; false, with nothing painted, for a code without
// one. Code 94 shows the bare table under the place.
bool DrawFoundationBaseMarker(int baseCode, int x, int y, QImage& canvas);

// The markers of all shown tableau piles and reserves.
void DrawPileBases(QImage& canvas);

// The bare table over a rectangle given in window coordinates, on the surface (moved down
// on the back buffer); the window is asked to show it.
void CopyBackgroundRect(QImage& surface, int x, int y, int width, int height);
// The bare table's pixels into the four corner groups of the card place at (x, y).
void RestoreCornersFromBackground(QImage& surface, int x, int y);

// The depth of a pile of n cards: 0 up to one card, 1 for two, Trunc(n / 7) + 1 above,
// at most cap (15 for the stock area, 2 for foundations).
int PileDepth(int cards, int cap);

// Moves the stored place of stock-area pile index (group 0) or foundation index (group 5)
// up and left of its home place by the depth of a line of lineLength characters and draws
// the edge strips on the canvas (and the back buffer too with alsoBackBuffer). Without
// force nothing happens when the pile already lies there. Hidden piles are left alone.
void ShiftPileForDepth(QImage& canvas, int group, int index, int lineLength, bool force,
                       bool alsoBackBuffer);

} // namespace kel
