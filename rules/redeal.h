// The redeal of the current game when the player clicks the spent stock: the cards are
// gathered and laid out again by the game's redeal kind (RuleRedealKind). The step is
// marked in the move log so that undoing it takes the pass back.
#pragma once

#include <vector>

#include "core/cards.h"
#include "core/move_mode.h"

namespace kel {

// One redeal of the current game's kind. The caller has stored the undo step and raised
// DealPass; the whole redeal belongs to that one step. mode: the player's redeal or the
// demonstration's.
void Redeal(MoveMode mode);

// The kinds that work without gathering.
void RedealRotatePiles();                // kind 7: each pile's bottom card goes on top
void RedealOnePile();                    // kind 13: one pile per pass is dealt over the others
void RedealShiftTopCards(MoveMode mode); // kind 19: top cards shift along piles 1 to 8
void RedealDrawToReserves();             // kind 20: the one-time draw of the waste to the reserves

// One card of a redeal leaves its place (x, y) and flies to stock-area line's place; it
// is taken off its pile line and its pile is shown without it.
void GatherCardFlight(CardId card, int x, int y, int line);
// One card of a redeal flies from stock-area line's place to (x, y); its place first
// shows what is left there: the marker after the last card, else a back, or the face of
// the next card when the cards are dealt face up (a back always with backAlways).
void DealCardFlight(CardId card, int x, int y, int line, CardId next, bool backAlways);

// The fixed mixing of gathered cards (no random number): the cards taken from the
// middle on in steps of 2 and 5, wrapping to the start.
std::vector<CardId> InterleaveCards(std::vector<CardId> gathered);

} // namespace kel
