// The accordion player: a player for the win figures of the games played on one row of
// cards dealt face up, where a card is moved onto the card next to it on its left, or onto
// the third card to its left, when the two match in suit or rank, and the game is won
// with all the cards in one pile (Accordion). Every card lies face up from the deal, so
// the player may search the whole deal before its first move: a search through the lines
// of moves, the rightmost first, each row met looked past once, within a budget of rows.
// It then makes the line it found (to the win, or else to the fewest piles it met), one
// move at a time through the table input with the clicks a player makes; the table it
// reads after each is the truth, and a move the table does not make as foreseen ends the
// deal there.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/kel_table/table_moves.h"

namespace kel::table {

// The most rows the search looks past in one deal.
inline constexpr long long AccordionRowsMost = 3000000;

// Whether the game on the table is one the accordion player can play: one row of cards
// face up, no stock, the accordion's pairs.
bool AccordionPlayerFits();

// Plays the game on the table to its end; a game the player does not fit is refused,
// unplayed. With a trace, tells the search and each move.
PlayerDealResult PlayAccordionGame(unsigned long long seed, std::ostream* trace);

// "accordion GAME DEAL [DEAL ...] [--trace]": the accordion player plays the deals; per
// deal "DEAL won Y|N moves N stop WHY", then the totals.
int RunAccordion(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kel::table
