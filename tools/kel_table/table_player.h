// What the player of the win figures stands on: the table as a player sees it, the moves
// a player could make next (the engine's legal-move query, each move tried on the
// position kept aside and put back, judged with the cards the player has seen), the play
// of a deal to its end and the headless table with the services it needs. It knows no
// rule of any game: what may be played is the query's answer.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/move.h"
#include "rules/legal_moves.h"
#include "tools/kel_table/headless_table.h"

namespace kel::table {

// The most moves a player makes in one deal.
inline constexpr int PlayerMoveLimit = 600;

// How a player played one deal: won or not, its moves and why it stopped (won, no-move,
// limit, ended).
struct PlayerDealResult {
    bool won = false;
    int moves = 0;
    std::string why;
};

// The table as the player sees it.
struct View {
    std::string text;         // every pile with its face flags, and the stock pass
    std::vector<int> visible; // the cards that can be seen
    int inPlay = 0;           // cards in the stock, the waste, the tableau and the reserves
    int faceUp = 0;           // face-up cards in play
    int faceDown = 0;         // face-down cards of the tableau and the reserves
    int emptyPiles = 0;       // empty piles of the tableau that may take a card, and the reserves
    int ordered = 0;          // face-up cards on a face-up card of the next rank, up or down
    int suited = 0;           // those of them on a card of their own suit
    int buried = 0;           // per foundation, the fewest cards on a card of the tableau or the
                              // reserves that it would take now
    int built = 0;            // tableau cards on a card their pile's rule builds them on
    int loose = 0;            // tableau cards under the top run built on each other
    int blocking = 0;         // tableau cards above one the foundations take before them
    int movable = 0;          // tableau piles whose top card another pile's top would take
                              // (the four counted only when asked: the rule's test is dear)
    int wasteBuried = 0;      // cards of the waste under its top card, where the stock
                              // is never turned again
    // Where the foundations or the tableau's piles are alike, the position's text with
    // those piles in the order of what they hold (hashed): 0 elsewhere. Positions that
    // differ only in which of them holds what play alike, and the player tells them apart
    // no more than cells.
    std::size_t alikeShape = 0;
    long long score = 0;
    bool won = false;
    bool over = false; // the game has ended
};

View Look(bool countBuilt = false);

// The look's text, score and end alone, without its counts: enough to tell the position
// apart from others, at a small part of a whole look's cost.
View LookPosition();
// Adds the counts of a whole look to v, the look at the position just taken by
// LookPosition() (the table not changed since).
void CountLook(View& v, bool countBuilt = false);

// Whether the move takes a card out of play at no loss: the top card of a pile to a
// started foundation that takes that face and no other next, where no other foundation
// takes it, no twin of it is in play and the build test lets no card in play onto it in
// the tableau but the one that foundation takes after it. Then no other move need be
// weighed against it. Only in a game without code of its own or a rule that fills its
// piles or reorders its foundations, whose foundations answer by the faces alone and,
// where they start by a rule of their own, are all started.
bool TakesOutSafely(const Move& move);

// Whether the move clicks the stock or takes a card of the stock or the waste.
bool IsStockMove(const Move& move);

// A candidate move: what the table looked like after it.
struct Candidate {
    Move move;
    View after;
    std::size_t key = 0;    // the position after it, as the player tells positions apart
    bool blind = false;     // it showed a card the player has not seen
    bool underTwin = false; // it put a card where the player remembers its twin lies
};

// The positions a player has met, by their keys.
using PositionSet = std::unordered_set<std::size_t>;

// The moves a player can make, as the legal-move query lists them, each tried on the
// position kept aside, with the cards the player has seen: a try that shows a card it
// has not seen is marked blind, and what it showed is for the player to learn only once
// the move is made.
class PlayerMoves {
public:
    // Every legal move that changes the table as the player sees it to a position not
    // among met (a blind one even so), each looked at where the query leaves it (a move
    // that ends the game made once more, to end it); the position is put back after each,
    // its undo history kept. passedMet, when given, is set when a move was passed over
    // because its position was among met.
    std::vector<Candidate> Find(const View& before, const PositionSet& met,
                                bool* passedMet = nullptr);
    // Whether the positions Find looks at count their built and loose cards.
    void CountBuilt(bool on) { countBuilt_ = on; }

    // A position comes back only with a new score or with more cards seen: a memory
    // game's pair turned down again leaves the table as it was, but not the player.
    std::size_t Key(const View& v) const;

    // Makes the move for good through the table input, as its script lines say: the
    // cards pressed are seen as they turn up, and a move that ends the game ends it.
    void Make(const Move& move);
    void Learn(const View& v);
    bool ShowsUnseen(const View& v) const;
    // Whether the player has seen every card still in play: then no move can show it
    // anything new.
    bool SeenAll() const;
    // The cards the player has seen.
    const std::unordered_set<int>& Known() const { return known_; }

    // Lets the time pass that the games on the clock wait for, as the window's timer
    // does, once in a deal; true when that changed the table.
    bool Wait(const View& now);

private:
    bool UnderTwin(int card, const PileAddress& target) const;
    bool PressesUnseen(const Move& move) const;
    // Whether any face-down card on the table is one the player has not seen: only a
    // press on such a card can show it something.
    bool UnseenFaceDown() const;
    std::vector<int> PressedCards(const Move& move) const;

    std::unordered_set<int> known_;
    bool waited_ = false;
    bool countBuilt_ = false;
};

// Plays the game on the table to its end, a move or a line of moves at a time as the
// player chooses them; every choice between equals is drawn from the seed.
class TablePlayer {
public:
    TablePlayer(unsigned long long seed, std::ostream* trace);
    virtual ~TablePlayer() = default;
    TablePlayer(const TablePlayer&) = delete;
    TablePlayer& operator=(const TablePlayer&) = delete;

    PlayerDealResult Play();

protected:
    // The moves to make from now on, in order; none when no move is left. A move after
    // the first is made only while the table is as the player foresaw it.
    virtual std::vector<Candidate> NextMoves(const View& now) = 0;
    std::size_t Draw(std::size_t n);

    PlayerMoves moves_;
    PositionSet seen_; // the positions the deal has been in
    std::ostream* trace_;

private:
    unsigned long long random_;
};

// The game's end as the table the players play on caught it; none while no such table is
// set up.
GameEndRecorder* PlayerGameEnd();

// The headless table with the services the players need (a painter that draws nothing,
// pauses that pass at once, the game's end caught, a clock the player moves on),
// installed for its lifetime.
class PlayerTable {
public:
    using PlayFunction = std::function<PlayerDealResult(unsigned long long, std::ostream*)>;
    explicit PlayerTable(PlayFunction play);
    ~PlayerTable();
    PlayerTable(const PlayerTable&) = delete;
    PlayerTable& operator=(const PlayerTable&) = delete;
    // Deals the deal of the catalogue game and lets the player play it; false when the
    // game's rules cannot be loaded.
    bool Play(int game, const std::string& deal, std::ostream* trace, PlayerDealResult& result);

private:
    struct Services;
    std::unique_ptr<Services> services_;
    PlayFunction play_;
};

// A command that lets a player play deals ("press", "search"): "COMMAND GAME DEAL [DEAL
// ...] [--trace]" (a DEAL may be a range FIRST-LAST); per deal "DEAL won Y|N moves N stop
// WHY", then the totals.
int RunPlayerCommand(const std::vector<std::string>& args, const char* command,
                     const PlayerTable::PlayFunction& play, std::ostream& out, std::ostream& err);

} // namespace kel::table
