// The search player: a stronger player for the win figures, for every game. It finds its
// moves as the press player does (the engine's legal moves, each tried on the position
// kept aside), but before it moves it looks ahead: a best-first search over lines of
// those moves, with the positions already met left out and a budget of positions per
// move and per deal, and it makes the line that leads to the best position found.
//
// It knows only the cards it has seen. A move that shows a card it has not seen (a card
// turned up, a card dealt from the stock) ends a line: it is judged by the position
// before it and what it is (a card turned up, a stock click), never by the card it
// shows. In a game with every card face up it is a solver within its budget. Positions
// are judged by the game won, then the cards taken out of play and the score, then the
// face-down cards left, the empty piles, the cards lying in order on each other and how
// deep the cards lie that the foundations would take now. Where the reserves are cells
// alike, a card moved from one cell to another leaves the position as it was.
// Every choice between equals is drawn from the deal number, so a deal always plays the
// same.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/kel_table/table_player.h"

namespace kel::table {

// The most positions the search looks past (finds the moves of) before one line is
// chosen, and in one whole deal; once a deal has used its budget, each move is chosen
// by looking one move ahead.
inline constexpr int SearchMoveNodes = 200;
inline constexpr long long SearchDealNodes = 8000;

// What a position is worth to the search player.
inline constexpr long long SearchWinValue = 1000000000LL;
inline constexpr long long SearchCardOutValue = 1000; // a card taken out of play
inline constexpr long long SearchPointValue = 10;     // a point of the score
inline constexpr long long SearchTurnedValue = 100;   // a face-down card turned up
inline constexpr long long SearchEmptyValue = 60;     // an empty pile of the tableau or reserves
inline constexpr long long SearchOrderValue = 20;     // a card on one of the next rank
inline constexpr long long SearchSuitValue = 10;      // ... of its own suit
inline constexpr long long SearchBuriedValue = 40;    // a card on one a foundation takes
inline constexpr long long SearchStockValue = 1;      // a stock click whose cards are unseen

// How a search player weighs and orders the positions it meets. The deep player, a
// second style of it, values a card on one of the next rank of its own suit four times
// as much (the runs in suit are what Spider's kin move as one and take out) and, among
// positions worth the same, looks past the one furthest along its line first, where the
// search player looks past the nearest: it follows one line on through the many moves
// that change nothing of the worth, where the other spreads over them.
struct SearchStyle {
    long long suitValue = SearchSuitValue;
    bool deepFirst = false;
};
inline constexpr SearchStyle DeepSearchStyle{4 * SearchSuitValue, true};

// What a search player thinks of a position it sees whole.
long long SearchValue(const View& v, const SearchStyle& style = {});

// Plays the game on the table (dealt, laid out, in progress) to its end; every choice
// between equals is drawn from seed. With a trace, tells each search and each move.
PlayerDealResult PlaySearchGame(unsigned long long seed, std::ostream* trace);
// The same with the deep player.
PlayerDealResult PlayDeepGame(unsigned long long seed, std::ostream* trace);

// The headless table on which the search player plays.
class SearchTable : public PlayerTable {
public:
    SearchTable() : PlayerTable(PlaySearchGame) {}
};

// The headless table on which the deep player plays.
class DeepTable : public PlayerTable {
public:
    DeepTable() : PlayerTable(PlayDeepGame) {}
};

// "search GAME DEAL [DEAL ...] [--trace]" (a DEAL may be a range FIRST-LAST): the search
// player plays the deals; per deal "DEAL won Y|N moves N stop WHY", then the totals.
int RunSearch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// "deep GAME DEAL [DEAL ...] [--trace]": the same with the deep player.
int RunDeep(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kel::table
