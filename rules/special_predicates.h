// The placement tests that several build-rule codes share and that look beyond the
// target pile: suits and colours started on the foundations, grids of single-card
// piles, reserve rows that cover one another, the pile the waste card must go to next.
// All are questions on the pile lines and GameRules; only GridNeighbourCheck writes
// (SpecialState1). Two small helpers of the special-game overlays and scores live here.
#pragma once

#include "core/cards.h"
#include "core/util1.h"

#include <string_view>

namespace kel {

// The suits on top of foundations f1..f4, with card's suit put at position slot (0..3)
// or added as a fifth suit (any other slot): true when no suit is counted twice.
bool FoundationSuitsDistinct(int f1, int f2, int f3, int f4, CardId card, int slot);
// The suits of the first four cards of line and card's suit all differ.
bool LineSuitsDistinct(std::string_view line, CardId card);
// Cells a and b of a grid w wide (numbered row by row from 0) are orthogonal neighbours.
bool GridCellsAdjacent(int a, int b, int w);
// At most one foundation has a bottom card of card's suit.
bool SuitStartedAtMostOnce(CardId card);
// card's suit and the suits of the foundations' bottom cards make at most limit suits.
bool DistinctSuitsWithin(CardId card, int limit);
// card has the colour foundation i needs in the alternating row of foundations.
bool FoundationColoursAlternate(CardId card, int i);
// The Ace (i <= 1) or King (i >= 2) card may start foundation i of the colour pairs.
bool CheckFoundationColourPair(int i, CardId card);
// Tableau pile i is where the waste card must go next: the rotation over twelve piles
// (mode2) or the pile after the last fullest one (otherwise).
bool IsWasteTargetPile(bool mode2, int i);
// The foundation rule of special game 30.
bool Game30BaseRule(CardId card, CardId top, int i);
// The row rule while the waste holds cards: the head card (headRank) opens the first
// empty pile, any other card goes onto the last started pile of the row.
bool WasteRowRule(CardId card, int i, int headRank);
// Tableau pile i is empty and card does not come from the tableau.
bool SlotEmptyRule(CardId card, int i);
// Foundation i follows the one on its left: its suit, and a rank already played there.
bool FollowLeftFoundationRule(CardId card, int i, bool withBase);
// Reserve r may give its card: every later reserve of its row (0..4, 5..9) is empty.
bool ReserveSlotFree(int r);
// Three rows of twelve: a pile of the first row is covered by the piles 12 and 24 after
// it, one of the second row by the pile 12 after it. x is a card, or a negated pile code;
// true when that pile is not covered.
bool IsAdjacentPileFree(int x);
// The 5 by 5 grid game: an empty cell next to the one filled last, or anywhere while
// none of those is empty. Writes SpecialState1 (-1 on an empty grid, then the cell
// accepted last).
bool GridNeighbourCheck(int i);
// The building direction digit of pile k (0..7) from SpecialState1/SpecialState2: 1
// down, 2 up. k below 0 reads as 0; k above 7 has no digit and gives 0.
int BuildDirectionOf(int k);
// Height of the captions and value boxes of the special-game overlays: 16 at 96 pixels
// per inch, else 17.
int OverlayTextHeight();
// The nine-point count: tens and court cards count nothing.
int NineCountValue(int v);

} // namespace kel
