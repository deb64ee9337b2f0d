// Runs of cards moved in one drag: whether a run is ordered under the game's sequence
// rule, whether its length (or kind) may move under the run-move limit, the one-time
// Draw of limit -17, and the free-card test of the games laid out in covering rows.
#pragma once

#include "core/cards.h"
#include "core/move_mode.h"

namespace kel {

// Whether the run headed by card obeys the sequence rule (RuleSequenceRule) for tableau pile
// pileIndex.
bool IsOrderedSequence(CardId card, int pileIndex);
// Whether the run headed by card may move under the run-move limit (RuleSequenceMoveLimit); writes
// the run's top card into DragAux. toEmpty: a drop onto an empty tableau pile under -5.
// Under the one-time Draw (-17) the player's own press (mode Make) may make the Draw
// instead; the tutor's never does.
bool CanMoveSequence(CardId card, bool toEmpty, MoveMode mode = MoveMode::Make);
// Whether card may be taken under the row layouts (tableau rows of ten split in halves,
// reserve rows 0..4 and 5..9).
bool IsCardFreeInRows(CardId card);

} // namespace kel
