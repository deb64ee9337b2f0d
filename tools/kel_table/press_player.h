// The press player: plays the games the tutor cannot (the games played by pressing
// cards: pairs and sums chosen by clicks, memory grids, rows with gaps, grids filled from
// a pile) for the win figures. Its moves are the engine's legal moves, made through the
// table input as a player's presses, drags and stock clicks are, so it can make no move
// a player could not.
//
// At each step it tries every legal move on the position kept aside and put back after.
// It knows only the cards it has seen: a try that shows a card it has not seen is judged
// without looking at what it showed (it remembers every card it has seen, so in the
// memory games it plays with a perfect memory). Moves that take cards out of play come
// first, then the presses that turn a card up, then the moves that change the table to a
// new position, then the stock. Every choice between equals is drawn from the deal
// number, so a deal always plays the same.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/kel_table/table_player.h"

namespace kel::table {

// Plays the game on the table (dealt, laid out, in progress) to its end; every choice
// between equal moves is drawn from seed. With a trace, tells each move.
PlayerDealResult PlayPressGame(unsigned long long seed, std::ostream* trace);

// The headless table on which the press player plays.
class PressTable : public PlayerTable {
public:
    PressTable() : PlayerTable(PlayPressGame) {}
};

// "press GAME DEAL [DEAL ...] [--trace]" (a DEAL may be a range FIRST-LAST): the press
// player plays the deals; per deal "DEAL won Y|N moves N stop WHY", then the totals.
int RunPress(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kel::table
