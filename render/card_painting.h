// The lowest painting layer of the table: one card face or back with rounded corners at a
// window point of a surface, a card-sized marker picture, the corner repairs from the
// bare table, and the lowest and rightmost painted points of the table (TableBottom,
// TableRight).
#pragma once

#include <QImage>

namespace kel {

// Paints the face of the card (its CardBitmaps entry) with its top-left at (x, y). The
// pile kind (4 tableau) and index choose where the corners come from on fanned
// tableaus; onDepthEdge gives the bottom-right corner the depth edge's silver. An empty
// slot (id 0) paints nothing, but reaches the marker painter (kind 4) when the game
// keeps its selection on the first foundation line (RuleSelectionTotal).
void DrawCardFace(int cardId, int x, int y, int pileKind, int pileIndex, QImage& canvas,
                  bool onDepthEdge);

// Paints the top height rows of the deck's back at (x, y); nothing when x or y is at or
// below -10000 (a pile that is not shown).
void DrawCardBack(int x, int y, int height, QImage& canvas, bool onDepthEdge);

// Copies a card-sized marker picture from its (0, 0) to (x, y); nothing when x or y is at
// or below -10000. TableBottom is not touched.
void BlitMarkerBitmap(const QImage& bitmap, int x, int y, QImage& canvas);

// TableBottom := y + CardHeight + the scroll position when that is lower on the table.
void RaiseTableBottom(int windowY);
// TableRight := x + CardWidth when that lies further right; a place at or below -10000 (a
// pile that is not shown) raises nothing.
void RaiseTableRight(int x);

// The bare table's pixels into the four corner groups of the card rectangle (window
// coordinates, right and bottom exclusive) on the canvas.
void RestoreBackgroundCorners(QImage& canvas, int left, int top, int right, int bottom);
// The same on the window and on the back buffer.
void RestoreBackgroundCornersOnTable(int left, int top, int right, int bottom);
// After a card left or joined tableau pile index: the corners of its base card place from
// the bare table, on the window and the back buffer: all four when one card lies there,
// else the top two, except on horizontally fanned piles (layout kinds 2 and 10).
void RestoreTableauBaseCorners(int pileIndex);

// The bare table over a rectangle of the back buffer (back-buffer pixels, unscrolled).
void CopyBackgroundToBackBuffer(int left, int top, int right, int bottom);

} // namespace kel
