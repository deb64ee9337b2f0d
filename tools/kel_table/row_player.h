// The row player: a player for the win figures of the games played on one row of cards
// face up, where a card goes onto a card a few places to its left of the same suit or the
// same rank. Two kinds are known to it:
// - the accordion's: a card moves onto the card next to it on its left, or the third to
//   its left, and covers it for good; every card is dealt face up, and the game is won
//   with all the cards in one pile (Accordion);
// - the leapfrog's: a card dropped on the card just before it, or the one before that,
//   leaves the row with it; the stock adds its top card to the right end of the row, and
//   the game is won with every card discarded (Leapfrog Pairs).
// It searches the lines of moves on the row it sees, the rightmost moves first, each row
// met looked past once, within a budget. Where every card is face up it searches the whole
// deal to a win before its first move. Where the stock hides cards it knows only the
// row: before each stock click it makes the line that leaves the fewest cards in the row.
// Each move is made through the table input with a player's clicks or drag; the table it
// reads after each is the truth, and where it is not as foreseen the player looks again.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/kel_table/table_moves.h"

namespace kel::table {

// The most rows one search looks past.
inline constexpr long long RowSearchMost = 3000000;

// Whether the game on the table is one the row player can play: one row of cards face up
// whose moves are the accordion's or the leapfrog's.
bool RowPlayerFits();

// Plays the game on the table to its end; a game the player does not fit is refused,
// unplayed. With a trace, tells each search and each move.
PlayerDealResult PlayRowGame(unsigned long long seed, std::ostream* trace);

// "row GAME DEAL [DEAL ...] [--trace]": the row player plays the deals; per deal "DEAL
// won Y|N moves N stop WHY", then the totals.
int RunRow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kel::table
