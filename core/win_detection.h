// Whether the current game is won, decided from the position alone. Every place that
// changes the table asks it when it is done and keeps the answer in state flag
// GameWonFlag.
#pragma once

namespace kel {

// The plain test: the stock, the waste, every tableau pile and every reserve are empty
// (in the row games of schemes 4 and 67 a tableau pile of empty cells "000" counts as
// empty). The foundations and "Mazzo_Waste" are not looked at.
bool IsPlainGameWon();
// The win test of the current game. The goals of the special games are not in yet: every
// game is judged by the plain test.
bool IsGameWon();

} // namespace kel
