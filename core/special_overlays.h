// The captions and marks some special games draw over the table, and the counts behind
// them.
#pragma once

namespace kel {

// The labels over the foundations of the games whose first foundation's suit rule is 72 or
// 75: the value the first joker on a foundation stands for. Nothing is drawn while the
// box of the same joker position is shown (SelectedSuit holds its key).
void DrawPileLabels();

// The counting game played in blocks of twenty moves: how many moves of the current
// block are left to count, min(cards on the waste, 20 - counted moves mod 20); atBoundary
// is set when a block has just been completed or the waste is empty.
int StockStepCount(bool& atBoundary);
// A tableau card may go to a foundation: a block is complete or the waste is empty.
bool StockCountSatisfied();

} // namespace kel
