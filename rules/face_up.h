// Small rules applied around a move: turning a face-down tableau card face up (by a
// click, by the executor after a move uncovered it), the two first-move rules of a game
// (the first move may have to go to a foundation; the first move may trigger a fill of
// the empty tableau piles), the jump rule of the grid games, and the two accessors of the
// tableau pile positions.
#pragma once

#include <optional>
#include <span>

#include "core/move_mode.h"
#include "core/pile_address.h"

namespace kel {

// TableauX[i]; tableau index i is 0-based ("Fila01" is 0).
int GetTableauX(int i);
// TableauY[i] less the scroll offset: the pile's y on the scrolled table.
int GetTableauY(int i);

// Turns card (lying at x, y on tableau pile index pile) face up as an undo step of its
// own, draws and sounds it. For the tutor (mode) the turn is shown; a hint turns nothing.
void TurnCardFaceUp(int card, int x, int y, int pile, MoveMode mode);
// Turns up every face-down top card of the tableau, folding each turn into the undo step
// of the move that uncovered it; nothing when automatic turning is off. mode is that of
// the move.
void TurnUpUncoveredCards(MoveMode mode);
// Turns up the face-down top card of every reserve (RuleAutoFaceUpMode not 0), the squared reserves
// that show only their top card: part of the move that uncovered it, whatever the
// player's choice for the tableau (a reserve card is never turned by a click).
void TurnUpReserveTops();

// The first-move restriction (RuleFoundationOnlyMoves = 1, no move made yet): only a tableau card
// going to a foundation may move. Without a destination it asks about the drop's candidates only:
// then every candidate that is not a foundation is struck out (no pile).
bool FirstMoveAllowed(int card, const std::optional<PileAddress>& destination,
                      std::span<PileAddress> candidates);
// The executor's form: a destination is given, no candidates.
bool FirstMoveAllowed(int card, const PileAddress& destination);
// After the first move of a game with RuleFillTableausTrigger = 1: one stock card on every empty
// tableau pile.
void FillAfterFirstMove(MoveMode mode);

// The jump rule of a grid of RuleGridColumns columns: whether a card from the pile of sourceCode
// (a PileCode) reaches empty tableau index target by jumping over a pile that holds
// cards; jumped is that pile's index, -1 when none.
bool FindJumpedPile(int sourceCode, int target, int& jumped);
// After a jump: the jumped pile's bottom card is discarded to "Mazzo_Waste" within the
// undo step of the jump. True when there was a jumped pile.
bool RemoveJumpedCard(int sourceCode, int target, MoveMode mode);

} // namespace kel
