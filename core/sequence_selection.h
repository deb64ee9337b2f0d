// The neighbour tests of the grid selection games: two piles of a grid five wide that
// touch (diagonals included), and the run of cards a sequence game selects across a
// grid seven wide from its first column to its last.
#pragma once

#include "core/cards.h"

namespace kel {

// Tableau piles a and b (0-based) of a grid five wide differ and touch, diagonals
// included.
bool AreGridNeighbours(int a, int b);
// The piles holding cards a and b lie next to each other in a grid seven wide (the
// eight neighbours, within the tableau).
bool AreGridNeighbours7(CardId a, CardId b);
// Counts the card into starts when its pile begins a row of seven (piles 1, 8, 15, 22)
// and into ends when its pile ends one (7, 14, 21, 28); the card's pile code.
int CountRowEnds(CardId card, int& starts, int& ends);
// Whether the selection line (the first foundation line) is a run the sequence game
// accepts: it starts in the first column, each card the same rank as the one before or
// one apart (ace and king touching) on a neighbouring pile; complete when it has reached
// the last column. An empty selection is accepted.
bool SpecialSequenceCheck(bool& complete);

} // namespace kel
