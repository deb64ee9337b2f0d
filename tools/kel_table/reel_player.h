// The reel player: a player for the win figures of Virginia Reel and Royal Parade, whose
// parade of three rows is each the home of one rank (2, 3 or 4), built up in suit by
// threes, whose depots take a card each from the stock and whose cards out of place are
// exchanged or moved home. In Virginia Reel the stock deals only while no space of the
// parade is open: a player that moves a card home without a card of the row's rank to
// fill its place is stuck for good. The other players look too little ahead to see that.
//
// This player keeps its own small model of the table (the parade, the depots as it has
// seen them and the stock's count) and searches it, the positions worth most first, up
// to a budget. Between two deals every card in play lies face up, so the search knows
// whole what it looks past; a deal shows cards it has not seen and ends a line. It makes
// the line to the best position it found from which the stock may deal (no space open,
// or the stock spent), one move at a time through the table input, and the table it then
// reads is the truth; where no such position is better than now, it deals. Once the
// stock is spent the search is a solver with a far larger budget. Every choice between
// equals is drawn from the deal number.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/kel_table/table_moves.h"

namespace kel::table {

// The most positions looked past before one move, and, once the stock is spent, before
// the search gives up looking for a win.
inline constexpr long long ReelMoveNodes = 30000;
inline constexpr long long ReelSolveNodes = 300000;

// What a position is worth to the reel player.
inline constexpr long long ReelCardValue = 1000;    // a card on a pile of its own row
inline constexpr long long ReelStrangerValue = 400; // a card alone in a row not its own
inline constexpr long long ReelSpaceValue = 1500;   // a space in the parade
inline constexpr long long ReelBuriedValue = 60;    // a card on a depot card wanted next
                                                    // (half for the one after it, ...)
inline constexpr long long ReelAceValue = 20;       // an Ace put away

// Whether the game on the table is one the reel player can play: three rows of eight
// piles, each row the home of a rank from 2 to 4 built up in suit by threes, a last pile
// for the Aces, depots that each take one card a deal, no foundations.
bool ReelPlayerFits();

// Plays the game on the table to its end; every choice between equals is drawn from seed.
// With a trace, tells each search and move. A game the player does not fit is refused,
// unplayed.
PlayerDealResult PlayReelGame(unsigned long long seed, std::ostream* trace);

// "reel GAME DEAL [DEAL ...] [--trace]": the reel player plays the deals; per deal
// "DEAL won Y|N moves N stop WHY", then the totals.
int RunReel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kel::table
