// The global state of the rendering subsystem: the pictures the table is drawn with.
// ResetRenderGlobals() returns all of it to the state of a fresh start for tests.
#pragma once

#include <QImage>

#include <array>

namespace kel {

// === card images ===
// The card faces: suit base (hearts 0, diamonds 13, clubs 26, spades 39) + rank - 1;
// index 52 is the joker.
constexpr int CardBitmapCount = 53;
extern std::array<QImage, CardBitmapCount> CardBitmaps;
// The card back of the chosen deck, card-sized.
extern QImage CardBackBitmap;
// The picture drawn for reserves of rule code 9.
extern QImage JQKPositionMarker;
// The drag-shadow strips (right-hand and bottom) and the depth borders (vertical and
// horizontal); their fixed transparent colour (white for the shadows, pure blue for the
// borders) is already turned into transparent pixels.
extern QImage ShadowBitmap1;
extern QImage ShadowBitmap2;
extern QImage DepthBorder1;
extern QImage DepthBorder2;
// The empty-pile marker being painted (LoadPileMarkerBitmap).
extern QImage MarkerBitmap;
// The picture of the lifted cards; the card-set choice gives it the first face.
extern QImage DragImage;
// (0, 0, CardWidth, CardHeight), set by the card-set choice.
extern QRect CardRectangle;
// === end card images ===

// === background and back buffer ===
// The whole table in table coordinates (y from the top of the table, unscrolled): every
// painting lands here and reaches the window by FlipTableToScreen. Sized to the screen
// plus 30 pixels each way (CreateTableSurfaces).
extern QImage TableBackBuffer;
// The bare table (background colour or picture), same size: the source of every erase
// and of every rounded-corner pixel.
extern QImage TableBackground;
// === end background and back buffer ===

// === layout ===
// === end layout ===

void ResetRenderGlobals();

} // namespace kel
