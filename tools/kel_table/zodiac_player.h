// The zodiac player: a player for the win figures of Zodiac, where the whole stock is to
// be placed on a ring of piles built up or down in suit and on a row of single cells
// before any card may go to the foundations (four Aces up, four Kings down), and the game
// is won only if the piles then unpack onto them. No search of single moves sees that far
// ahead, so this player plans the whole first phase at once.
//
// It turns the stock through once to learn it (the stock may be turned over without
// limit). Every pile then holds cards of its bottom card's suit only, so each suit is a
// puzzle of its own: the up foundation wants Ace to King, the down one King to Ace, and a
// pile unpacks only if the cards lying above each card go out before it. The player
// chooses for every pile a walk from its bottom card: up to a peak and down again, the
// cards going up for the down foundation and those coming down for the up one, or down
// to a valley and up again; the peaks and valleys of one suit must not make either
// foundation wait for the other. The cards no walk takes are the cells' (eight at most).
// It then plays the stock onto those walks pass after pass, keeping a card in a spare
// cell until its place is ready, and once the stock and the waste are out searches each
// suit's unpacking and makes it. Each move is made through the table input with a
// player's drag or stock click, and the table it then reads is the truth: where it is not
// as the plan foresaw, the player stops.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/kel_table/table_moves.h"

namespace kel::table {

// Whether the game on the table is one the zodiac player can play: two decks, a stock
// turned one card at a time without limit, piles built up or down in suit with Ace and
// King neighbours from the waste and the cells only, cells filled from the waste only,
// and four Ace foundations up and four King foundations down in distinct suits that take
// cards once the stock and the waste are out.
bool ZodiacPlayerFits();

// Plays the game on the table to its end; a game the player does not fit is refused,
// unplayed. With a trace, tells the plan and each move.
PlayerDealResult PlayZodiacGame(unsigned long long seed, std::ostream* trace);

// "zodiac GAME DEAL [DEAL ...] [--trace]": the zodiac player plays the deals; per deal
// "DEAL won Y|N moves N stop WHY", then the totals.
int RunZodiac(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kel::table
