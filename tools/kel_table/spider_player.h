// The spider player: a player for the win figures of Spider and its kin, the games whose
// foundations take only whole runs, King to Ace, off a tableau built down regardless of
// suit. The search player finds its moves through the table input, about a thousand
// positions a second, and in these long games it runs out of its budget long before the
// end. This player keeps its own small model of such a table (the piles as it has seen
// them, the cards left in the stock, the runs taken out) and looks past tens of thousands
// of positions before each move.
//
// It knows only the cards it has seen: a move that turns a card up, and a stock click,
// end a line, judged by the position before the unseen cards and by what the move is.
// It makes the line to the best position it found, one move at a time through the table
// input; the table it then reads is the truth and the model only chooses, so a rule the
// model knew wrongly costs a move, never a win the game did not give. Positions are
// judged by the runs taken out, the face-down cards left, the empty piles and the cards
// lying on one of the next rank (of their own suit far more). Where no line leads to a
// better position it clicks the stock, filling any empty pile first. Every choice between
// equals is drawn from the deal number, so a deal always plays the same.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/kel_table/table_moves.h"

namespace kel::table {

// The most positions looked past before one move, and, once every card in play has been
// seen, before the search gives up looking for a win.
inline constexpr long long SpiderMoveNodes = 15000;
inline constexpr long long SpiderSolveNodes = 400000;

// What a position is worth to the spider player.
inline constexpr long long SpiderRunOutValue = 4000;   // a run taken out
inline constexpr long long SpiderFaceDownValue = 300;  // a face-down card left
inline constexpr long long SpiderEmptyValue = 100;     // an empty pile
inline constexpr long long SpiderSuitValue = 80;       // a card on the next rank of its kin
inline constexpr long long SpiderOrderValue = 4;       // ... of another suit
inline constexpr long long SpiderStockValue = 5;       // a stock click, worth less than waiting

// Whether the game on the table is one the spider player can play: foundations that take
// only whole runs of a suit or a colour, tableau piles built down regardless of suit with
// runs of any length moving as one, no reserves, a stock that deals onto the tableau.
bool SpiderPlayerFits();

// Plays the game on the table to its end; every choice between equals is drawn from seed.
// With a trace, tells each move. A game the player does not fit is refused, unplayed.
PlayerDealResult PlaySpiderGame(unsigned long long seed, std::ostream* trace);

// "spider GAME DEAL [DEAL ...] [--trace]": the spider player plays the deals; per deal
// "DEAL won Y|N moves N stop WHY", then the totals.
int RunSpider(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kel::table
