// Marks on cards that do not move: selected cards shown inverted with their rounded
// corners kept in the table's colours (the pairing and addition games, the card picked
// in point-and-click mode), and the highlight over complete foundations in the colour
// and pattern of the player's choice.
#pragma once

#include <QImage>
#include <QRgb>

namespace kel {

// The highlight colour of an index 0..14; any other index gives defaultColour.
QRgb FoundationMarkColour(int index, QRgb defaultColour);

// Mark kinds: 0 none, 1 dots (every second pixel), 2 solid, 3 backward diagonal hatch,
// 4 cross hatch, 5 diagonal cross hatch.
inline constexpr int MarkKindCount = 6;

// Paints a mark over (x, y, width, height), window coordinates (moved down by the scroll
// position on the back buffer); unless fullSize the mark keeps one pixel clear at the top
// and left and leaves the card's top-left corner free.
void DrawFoundationMarkSample(int x, int y, int width, int height, QImage& canvas, int markKind,
                              int colourIndex, bool fullSize);

// Whether foundation index holds exactly its complete count of cards.
bool IsFoundationComplete(int index);
// Marks the complete foundations (all of them for -1) with the mark of the preferences,
// on the back buffer and on the window.
void DrawFoundationHighlights(int foundation);

// Inverts the card rectangle on the canvas (onScreen) or on the back buffer, then gives
// its corners the bare table's pixels on the back buffer and on the canvas.
void InvertCardSelection(QImage& canvas, bool onScreen, int left, int top, int right, int bottom);
// Inverts the rectangle keeping the corner pixels the back buffer shows there, so that
// inverting it again restores the card exactly.
void InvertCardRectWithCorners(QImage& canvas, bool onScreen, int left, int top, int right,
                               int bottom);

// Whether the current game keeps a selection on the first foundation line that the
// plain selection painters show (special codes 3, 4 and 33, or RuleSelectionTotal set).
bool GameInvertsSelection();
// The selected cards painted plainly and then inverted (or, in special game 67, marked).
void RedrawSelectedCards(QImage& canvas, bool onScreen);
// Special game 67: every selected card drawn inverted, the first selected last.
void MarkSelectedCards();
// Every selected card painted plainly again and the selection emptied.
void UnmarkSelectedCards();

} // namespace kel
