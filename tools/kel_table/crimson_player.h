// The crimson player: a player for the win figures of Crimson Row, where no card leaves the
// table and the game is won when the bottom card of every pile is the red card of the
// pile's number. Nothing the search player values (cards taken out, the score counted from
// the first pile on) tells it how near such a table is to the goal, and it plays on until
// its move limit. This player keeps its own small model of the table (the piles and the
// free cells, every card face up) and searches it, the positions worth most first, each
// position met looked past once, up to a budget: a position is worth the piles already
// right, less the cards lying on the piles still to be emptied. It makes the line to a
// win, or else to the best position it found and searches again from there. Each move is
// made through the table input with a player's drag, and the table it then reads is the
// truth. Every choice between equals is drawn from the deal number.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/kel_table/table_moves.h"

namespace kel::table {

// The most positions looked past in one search.
inline constexpr long long CrimsonSearchNodes = 300000;

// What a position is worth to the crimson player.
inline constexpr long long CrimsonRightValue = 1000; // a pile whose bottom card is right
inline constexpr long long CrimsonWrongValue = 40;   // a card on a pile not yet right
inline constexpr long long CrimsonEmptyValue = 30;   // an empty pile not yet right
inline constexpr long long CrimsonCellValue = 15;    // an empty cell
inline constexpr long long CrimsonOrderValue = 5;    // a card on one of the next rank

// Whether the game on the table is one the crimson player can play: Crimson Row's goal,
// every card face up, piles built down one card at a time, an empty pile taking only the
// rank of its number, free cells, no stock and no foundations.
bool CrimsonPlayerFits();

// Plays the game on the table to its end; a game the player does not fit is refused,
// unplayed. With a trace, tells each search and move.
PlayerDealResult PlayCrimsonGame(unsigned long long seed, std::ostream* trace);

// "crimson GAME DEAL [DEAL ...] [--trace]": the crimson player plays the deals; per deal
// "DEAL won Y|N moves N stop WHY", then the totals.
int RunCrimson(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kel::table
