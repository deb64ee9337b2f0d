// What the move executor does after a move, or before a stock click, in the special games
// that need more than the move itself: a king or jack fetching its partner, four of a
// rank thrown out, a completed row of ten cleared, the pile-per-rank game's turn of the
// next card, the stock refused while the second row has gaps, the placeholder cells
// tidied, and a foundation kept in card order. Each folds the steps of its own moves into
// the step of the move that caused it, so one undo takes both back.
#pragma once

#include <string>

#include "core/cards.h"
#include "core/move_mode.h"
#include "core/util1.h"

namespace kel {

// Code 30: a king on foundation i brings its queen, a jack its ace, to foundation i - 4.
// False for any other code or card.
bool SpecialFoundationDeal(CardId card, MoveMode mode);
// Code 29: the top four cards of tableau pile index, all of one rank, go to the discard.
void SpecialWasteRule(int tableauIndex, MoveMode mode);
// Tableau suit rule 69: a row of ten single cards in rank order (king to ace wraps,
// jokers fill in) goes to the discard, and with it the last few cards of the other
// piles and the reserves.
void SpecialDealFromWaste(MoveMode mode);
// Code 40: the top card of tableau pile index goes under its pile and the next card is
// turned up; then the chain step.
bool RedrawFilaAfterSpecialMove(int tableauIndex);
// Code 40: a pile whose top card has the pile's own rank turns its next card, or another
// pile's; then the score and the win test.
void SpecialChainMove(int tableauIndex);
// Code 60: false (after telling the player) when the last stock clicks each gave one card
// while the second row (tableau piles 1 to 13) had gaps that cards in play could fill.
bool RequireSecondRowFilled();
// Every line first..last of list holds something.
bool AllPilesFilled(const LineList& list, int first, int last);
// Tableau layout kind 12, once the stock is empty: the trailing gaps of every line go.
void ClearHoles();
// RuleReorderFoundations = 1: foundation index is put in ascending card-id order.
void ReorderPile(int foundationIndex);

} // namespace kel
