// The legal-move query: which moves the player may make in the position on the table,
// found without painting, flights, sounds, waits or dialogs, and the move applied to the
// position. A search, a player or a test asks here instead of trying presses itself.
#pragma once

#include <functional>
#include <vector>

#include "core/cards.h"
#include "core/move.h"
#include "core/pile_address.h"

namespace kel {

// The most presses that together choose the cards of one move (a serpent of the Nile
// crosses seven columns), and the most runs of presses and drags tried in one position;
// the shorter runs are tried first.
inline constexpr int PressRunMost = 8;
inline constexpr long long PressTryBudget = 2000;

// What a move changed: the piles whose cards changed, the cards turned over, the score's
// change, whether the game was to end after it (won or lost: a game may end lost, and a
// target score decides a full table), and whether it won the game (as the game's end would
// count it where it was to end, else by the table's win test). The game is left to be ended
// by the caller.
struct MoveResult {
    bool moved = false;
    std::vector<PileAddress> piles;
    std::vector<CardId> turned;
    long long scoreChange = 0;
    bool won = false;
    bool ended = false;
};

// The moves the table input would accept from the player now, each leading to a position
// of its own (a move whose cards end where another's do is listed once). The position is
// left as it was. Empty when no game is in progress.
//
// A run of cards is offered to the piles whose rules take it (the drop's own checks):
// the run a press lifts, which where fanned piles reach over their neighbours may be
// another pile's (the move names the place pressed and the run's first card),
// the face-down top cards to the press that turns them, the stock to its click. A game
// whose presses act by its own rules (a special game, a game played by choosing cards,
// into gaps or by clicks alone) has its presses, runs of choosing presses, right presses
// and drags tried on the position kept aside.
std::vector<Move> LegalMoves();

// Looks at the position a listed move leads to: called once for each move the query lists,
// in the order listed, while the table lies as the move leaves it (as ApplyMove would leave
// it from the position asked about) and with what the move changed. Whatever the visitor
// changes on the table is put back with the rest; it may ask the query again there.
using MoveVisitor = std::function<void(const Move& move, const MoveResult& result)>;

// What a visitor is told of each move: all of MoveResult, or the outcome alone (moved,
// score change, won, ended; no piles and no cards turned), which spares a search that
// reads neither a comparison of the whole table for every move it looks at.
enum class MoveDetail { All, Outcome };

// The same moves as LegalMoves(), each shown to visit in the position it leads to, so that
// a look-ahead need not apply every move a second time to look at it.
std::vector<Move> LegalMoves(const MoveVisitor& visit, MoveDetail detail = MoveDetail::All);

// Makes the move on the table by the table input's own road, quietly: no painting,
// sound, wait or dialog reaches the program's services, and a won game is not ended
// (MoveResult::won tells it). Nothing moves when the table input refuses the move.
MoveResult ApplyMove(const Move& move);
// Makes the move as ApplyMove() does and tells nothing of it: for a search that goes back
// along a line of moves it has looked at already, where working out what each one changed
// would cost more than making it.
void RemakeMove(const Move& move);

} // namespace kel
