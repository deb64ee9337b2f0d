// Keeping the table picture in step with the pile lines around a drag: the pile redrawn
// without the lifted cards, the picture of the lifted cards, and dropped or refused cards
// drawn where their pile now holds them. What is painted and where is decided here; the
// painting itself goes through the painter service.
#pragma once

#include <string>
#include <string_view>

#include "core/cards.h"

namespace kel {

// Shows the pile without the card (single) or without the card and the cards on it; the
// pile lines are left as they were.
void DrawPileWithoutCard(CardId id, bool single);
// Takes the card (single) or the run from it off its pile line and repaints that pile and
// its neighbours on the back buffer. The removal stays.
void LiftCardFromPile(CardId id, bool single);
// Draws the card where the pile that now holds it shows it (after a drop, or to put back
// a refused one); nothing when no waste, tableau, foundation or reserve line holds it.
void DrawCardOnItsPile(CardId id);
// Draws the card, or the run from it, on one pile whose line holds it, at (x, y) = the
// place of the pile's top card; false, drawing nothing, when the line does not hold it.
bool DrawDroppedCardsOnPile(CardId id, std::string_view pileLine, std::string_view pileName, int x,
                            int y, int pileIndex);
// For tableau kinds 8 and 9: puts the bare table over the card's place on the back buffer;
// true when the card was found in a row.
bool EraseFannedRowCard(CardId id);
// DragRect := the rectangle; DragBitmapRect := (0, 0, CardWidth, DragHeight).
void SetDragRects(int left, int top, int right, int bottom);
// Composes the drag image: the face of DragCard, or the run from it stacked FaceUpStepY
// apart when DragRect is taller than one card.
void DrawDragImage();
// Makes a card jump out and back at (x, y) to draw the eye to it.
void FlashCard(CardId id, int pileIndex, int x, int y);
// The whole table drawn afresh from the pile lines on the back buffer and shown: after a
// change too wide to follow pile by pile (an undo, a redeal).
void RepaintTable();

} // namespace kel
