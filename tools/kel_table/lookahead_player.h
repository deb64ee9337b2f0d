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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/kel_table/table_player.h"

namespace kel::table {

// How much the player may look ahead: the positions looked past before one move, shared
// among the deals drawn (a table with every card seen gives what the deal has left to its
// solver's searches), the positions looked past in a whole deal, and the deals of the
// unseen cards drawn before each move. Once a deal has used its budget, each move is
// chosen by looking one move ahead (the solver's searches a position or two further).
struct LookaheadBudget {
    long long movePositions = 0;
    long long dealPositions = 0;
    int samples = 1;
};

// The budget of the win figures, the same in every game.
inline constexpr LookaheadBudget FigureBudget{9, 6000, 3};
// The solver that checks the figures of the games dealt wholly face up looks ten times as
// far.
inline constexpr int SolverBudgetTimes = 10;
inline constexpr LookaheadBudget SolverBudget{FigureBudget.movePositions * SolverBudgetTimes,
                                              FigureBudget.dealPositions* SolverBudgetTimes,
                                              FigureBudget.samples};

// What a position is worth to the player: a won game, a lost one, and the weight of each
// thing it counts in a game still going (more is better, less for what it subtracts).
inline constexpr long long SearchWinValue = 1000000000LL;
struct SearchWeights {
    long long cardOut = 1000; // a card taken out of play
    long long point = 10;     // a point of the score
    long long turned = 100;   // a face-down card turned up
    long long empty = 30;     // an empty pile of the tableau or reserves
    long long order = 20;     // a card on one of the next rank
    long long suit = 10;      // ... of its own suit
    // ... of its own suit where only a run of one suit moves as a unit: the card then
    // travels with the one below it, and whole suits built so are what such games take
    // out of play
    long long suitRun = 100;
    long long buried = 40;    // a card on one a foundation takes (subtracted)
    long long built = 0;      // a tableau card on one its pile's rule builds it on
    long long loose = 0;      // a tableau card under its pile's top run (subtracted)
    long long blocking = 0;   // a tableau card above one the foundations take first (subtracted)
    long long waste = 50;     // a card under the waste's top (subtracted)
    long long movable = 0;    // a tableau pile whose top card another pile's top would take

    // Whether the positions must count their built, loose, blocking and movable cards.
    constexpr bool CountsBuilt() const {
        return built != 0 || loose != 0 || blocking != 0 || movable != 0;
    }
};
// How the player weighs the positions of the deals it draws of the unseen cards.
inline constexpr SearchWeights FigureWeights{};
// What a move further along a line costs the search's order of looking.
inline constexpr long long SearchDepthValue = 30;
// A line that ends where no new position is left: worse than any position with a way on.
inline constexpr long long SearchDeadEndValue = 1000000LL;

// Where the player has seen every card, its search is a solver, and a solver's effort is
// lopsided: most deals it wins within a few hundred positions, a few not within many
// thousands, and which ones depends on how it weighs positions. So it runs one search per
// weighing side by side: the empty piles, the cards built as their piles build and the
// piles whose top card can move; the same without the moving cards; as it weighs the
// deals it draws; the runs on top. All but the third also count against a position the
// cards that lie above one the foundations take before them. Each search in turn looks
// past its share of the budget first (in sixty-fourths), until one finds a win; then the
// one that has come nearest the end, with the fewest cards left in play, goes on with
// what is left.
inline constexpr SearchWeights SolverWeighings[] = {
    {.empty = 100, .built = 20, .loose = 30, .blocking = 30, .movable = 100},
    {.empty = 100, .built = 20, .loose = 30, .blocking = 30},
    FigureWeights,
    {.buried = 0, .loose = 40, .blocking = 30},
};
inline constexpr int SolverFirstShare = 8; // each search's first look, in 64ths of the budget
// A search led by its weighing alone can spend its budget down one line that looks good
// and leads nowhere: of every hundred positions a solver's search looks past, it draws
// this many from all those it has still to look past.
inline constexpr int SolverStray = 5;

// The positions a search has still to look past, by number: the first in the order
// where a comes after b when later(a, b), or one drawn from them all. Each comes out
// once, whichever way takes it.
template <typename Later> class OpenPositions {
public:
    explicit OpenPositions(Later later) : later_(later) {}
    void Add(int position) {
        heap_.push_back(position);
        std::push_heap(heap_.begin(), heap_.end(), later_);
        held_.push_back(position);
        if (static_cast<std::size_t>(position) >= taken_.size())
            taken_.resize(static_cast<std::size_t>(position) + 1, 0);
        ++left_;
    }
    bool Empty() const { return left_ == 0; }
    // The first in the order; only while not Empty().
    int First() {
        for (;;) {
            std::pop_heap(heap_.begin(), heap_.end(), later_);
            const int position = heap_.back();
            heap_.pop_back();
            if (Take(position)) return position;
        }
    }
    // The one a draw picks (draw is any number, taken modulo the positions held); only
    // while not Empty().
    int Drawn(std::size_t draw) {
        for (;;) {
            const std::size_t i = draw % held_.size();
            const int position = held_[i];
            held_[i] = held_.back();
            held_.pop_back();
            if (Take(position)) return position;
        }
    }

private:
    // A position taken one way is passed over when the other way comes to it.
    bool Take(int position) {
        char& taken = taken_[static_cast<std::size_t>(position)];
        if (taken != 0) return false;
        taken = 1;
        --left_;
        return true;
    }
    Later later_;
    std::vector<int> heap_;   // in the order
    std::vector<int> held_;   // the same positions, in no order
    std::vector<char> taken_; // by position: whether it came out
    std::size_t left_ = 0;
};

// What the player thinks of a position it sees whole: won, then the cards taken out of
// play and the score, then the face-down cards left, the empty piles, the cards lying in
// order on each other (more in suit, far more where only runs of one suit move, and as
// their piles build), the cards under the runs on top, how deep the cards lie that the
// foundations would take now and the cards under the waste's top where the stock is
// never turned again.
long long SearchValue(const View& v, const SearchWeights& w = FigureWeights);

// What a move further along a line costs the search's order of looking in the game on the
// table: SearchDepthValue, and nothing where the game lays out neither foundations nor a
// stock, or is played into gaps. Such a game is won on the table itself, and a step
// forward there (a card put in order where it lies) is worth no more than the cost of a
// move, which would have the search look past every short line before any long one, while
// its wins lie at the end of long lines.
long long SearchDepthCost();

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
