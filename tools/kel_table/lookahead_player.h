// The lookahead player: the one player behind the win figures of every game. It knows no
// rule of any game (its moves are the engine's legal moves, each tried on the position
// kept aside and put back) and it sees only what a person at the table sees: a face-down
// card is unknown until it is turned up, and every card it has seen it remembers (so in
// the memory games it plays with a perfect memory).
//
// Before each move it draws a few deals of the cards it has not seen (those cards dealt
// anew among the face-down places they may lie in, the stock's among them), looks ahead
// on each with a best-first search over lines of legal moves, the positions met before
// left out, and makes the move whose worth summed over the drawn deals is best. Where it
// has seen every card in play the table is the one deal, and the search is a solver
// within the deal's budget that follows a won line once it finds one.
//
// Its budget counts positions looked past, never time, and is the same in every game, so
// a deal always plays the same and a faster engine only plays it sooner.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/kel_table/table_player.h"

namespace kel::table {

// How much the player may look ahead: the positions looked past before one move, shared
// among the deals drawn (a table with every card seen gives them all to its one search),
// the positions looked past in a whole deal, and the deals of the unseen cards drawn
// before each move. Once a deal has used its budget, each move is chosen by looking one
// move ahead.
struct LookaheadBudget {
    long long movePositions = 0;
    long long dealPositions = 0;
    int samples = 1;
};

// The budget of the win figures, the same in every game.
inline constexpr LookaheadBudget FigureBudget{9, 3000, 3};
// The solver that checks the figures of the games dealt wholly face up looks ten times as
// far.
inline constexpr int SolverBudgetTimes = 10;
inline constexpr LookaheadBudget SolverBudget{FigureBudget.movePositions * SolverBudgetTimes,
                                              FigureBudget.dealPositions* SolverBudgetTimes,
                                              FigureBudget.samples};

// What a position is worth to the player.
inline constexpr long long SearchWinValue = 1000000000LL;
inline constexpr long long SearchCardOutValue = 1000; // a card taken out of play
inline constexpr long long SearchPointValue = 10;     // a point of the score
inline constexpr long long SearchTurnedValue = 100;   // a face-down card turned up
inline constexpr long long SearchEmptyValue = 30;     // an empty pile of the tableau or reserves
inline constexpr long long SearchOrderValue = 20;     // a card on one of the next rank
inline constexpr long long SearchSuitValue = 10;      // ... of its own suit
inline constexpr long long SearchBuriedValue = 40;    // a card on one a foundation takes
// What a move further along a line costs the search's order of looking.
inline constexpr long long SearchDepthValue = 30;
// A line that ends where no new position is left: worse than any position with a way on.
inline constexpr long long SearchDeadEndValue = 1000000LL;

// What the player thinks of a position it sees whole: won, then the cards taken out of
// play and the score, then the face-down cards left, the empty piles, the cards lying in
// order on each other (more in suit) and how deep the cards lie that the foundations
// would take now.
long long SearchValue(const View& v);

// The places in play of the cards not among known that lie face down (in the stock and
// the waste, the foundations, the tableau and the reserves) or face up under the top of
// the stock or the waste: where a card the player has not seen may lie.
struct UnseenPlace {
    std::string* line = nullptr;
    int cell = 0;
    bool faceUp = false; // a face-up card hidden under the top of a squared pile
};
std::vector<UnseenPlace> UnseenPlaces(const std::unordered_set<int>& known);

// Deals the cards the player has not seen anew among their places, drawn from seed. The
// deal drawn depends only on which cards are unseen and where the places are, never on
// which card lies where now.
void DealUnseen(const std::unordered_set<int>& known, std::uint64_t seed);

// Whether the table now holds every card in play face up with nothing in the stock: a
// game dealt so is one the solver can check.
bool DealtOpen();

// Plays the game on the table (dealt, laid out, in progress) to its end within the budget;
// every choice between equals and every deal of the unseen cards is drawn from seed (the
// deal number) and the move number. With a trace, tells each search and each move.
PlayerDealResult PlayLookaheadGame(unsigned long long seed, std::ostream* trace,
                                   const LookaheadBudget& budget = FigureBudget);

// The headless table on which the lookahead player plays with the figures' budget.
class LookaheadTable : public PlayerTable {
public:
    LookaheadTable()
        : PlayerTable([](unsigned long long seed, std::ostream* trace) {
              return PlayLookaheadGame(seed, trace);
          }) {}
};

// "lookahead GAME DEAL [DEAL ...] [--trace]" (a DEAL may be a range FIRST-LAST): the
// lookahead player plays the deals; per deal "DEAL won Y|N moves N stop WHY", then the
// totals.
int RunLookahead(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kel::table
