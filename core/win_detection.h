// Whether the current game is won, decided from the position alone. Every place that
// changes the table asks it when it is done and keeps the answer in state flag
// GameWonFlag. Most games are won when every card has left the stock, the waste, the
// tableau and the reserves; a special game with a goal of its own (a target score, a
// grid in order, piles of a given size, a sum) is judged by that goal.
#pragma once

namespace kel {

// The plain test: the stock, the waste, every tableau pile and every reserve are empty
// (in the row games of schemes 4 and 67 a tableau pile of empty cells "000" counts as
// empty). The foundations and "Mazzo_Waste" are not looked at.
bool IsPlainGameWon();
// The win test of the current game, chosen by its special-game code. It only reads,
// except in the game of the tops adding up to 91, which tells the player of the win
// each time it finds one.
bool IsGameWon();

} // namespace kel
