// Cards that leave the table by themselves after a move: a completed thirteen-card run
// going from a tableau pile to a free foundation, and four cards of one rank going to the
// discard line. Each card travels through the move executor, and its undo step is folded
// into the step of the move or deal that caused it, so one undo takes both back.
#pragma once

#include "core/move_mode.h"

namespace kel {

// Whether a foundation base rule takes completed runs (82, 83, 95, 97, 98, 99).
bool IsCompletedRunRule(int baseRule);

// When tableau pile index (0-based) ends in a completed run and a foundation of a
// completed-run rule is empty, the run goes to the first such foundation, top card first
// (to "Mazzo_Waste" when that foundation is not on the table). Otherwise nothing changes.
void RemoveCompletedRun(int tableauIndex, MoveMode mode);

// The first tableau pile that holds exactly four cards, all of one rank, is emptied onto
// "Mazzo_Waste", top card first. Nothing when there is none.
void DiscardFourOfAKind(MoveMode mode);

} // namespace kel
