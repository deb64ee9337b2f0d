// What the players of the win figures share: the table kept aside and put back around a
// try, the table as a player sees it, the presses, drags and stock clicks carried out
// through the table input, the search for every move a player could make next, the play
// of a deal to its end and the headless table with the services they need. The press
// player chooses one move from what it finds, the search player looks further ahead.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "rules/legal_moves.h"
#include "tools/kel_table/key_set.h"

namespace kel::table {

// The most moves a player makes in one deal.
inline constexpr int PlayerMoveLimit = 600;
// The bounds of the tries for one move are the legal-move query's (rules/legal_moves.h):
// PressRunMost, PressTryBudget.

// One press of the player, as the table driver's script names it: "click PILE INDEX",
// "rclick PILE INDEX", "drag PILE INDEX TARGET [PLACE]", "stock".
struct PressAction {
    enum class Kind { Click, RightClick, Drag, Stock };
    Kind kind = Kind::Click;
    std::string pile;
    int index = -1;
    std::string target;
    int place = -1;
    std::string Text() const;
};

// How a player played one deal: won or not, its moves and why it stopped (won, no-move,
// limit, ended).
struct PlayerDealResult {
    bool won = false;
    int moves = 0;
    std::string why;
    bool refused = false; // the player cannot play this game; nothing was played
};

// The table as the player sees it.
struct View {
    std::string text;         // every pile with its face flags, and the stock pass
    std::vector<int> visible; // the cards that can be seen
    int inPlay = 0;           // cards in the stock, the waste, the tableau and the reserves
    int faceUp = 0;           // face-up cards in play
    int faceDown = 0;         // face-down cards of the tableau and the reserves
    int emptyPiles = 0;       // empty piles of the tableau and the reserves
    int ordered = 0;          // face-up cards on a face-up card of the next rank, up or down
    int suited = 0;           // those of them on a card of their own suit
    int buried = 0;           // per foundation, the fewest cards on a card of the tableau or the
                              // reserves that it would take now
    long long score = 0;
    bool won = false;
    bool over = false; // the game has ended
};

View Look();

// Everything a move may change, kept aside before a try and put back after it. The undo
// history stays as play leaves it, since a rule may read it (the cell filled last):
// only its length is kept, and putting the table back cuts off the steps a try added.
// The players never undo, so the redo side is always empty.
struct KeptTable {
    PileListSet piles;
    LineList master;
    std::array<std::string, 2> log;
    TMainGame game; // without the catalogue, which no move changes
    std::array<std::uint8_t, StateBankSize> flags{};
    std::array<std::int32_t, StateBankSize> counters{};
    std::array<std::string, 3> cfg;
    std::array<std::int16_t, 504> rules{};
    bool ended = false;
    bool won = false;
    std::array<std::size_t, 4> undoLines{}; // the steps of each undo list

    static KeptTable Now();
    void Restore() const;
    // Whether the cards lie as kept, face up and down alike, with the same deal pass and
    // rules: then the table looks as it did.
    bool SameCards() const;
};

// Carries out one action through the table input; false when it names no card. A drag
// whose press lifts nothing is released where it was pressed.
bool Carry(const PressAction& a);

// Whether the move presses the stock or the cards of the stock area.
bool IsStockMove(const std::vector<PressAction>& presses);

// A candidate move: its presses and what the table looked like after them.
struct Tried {
    std::vector<PressAction> presses;
    View after;
    std::size_t key = 0;    // the position after it, as the player tells positions apart
    bool blind = false;     // it showed a card the player has not seen
    bool underTwin = false; // it put a card where the player remembers its twin lies
};

// The positions a player has met, by their keys.
using PositionSet = KeySet;

// The moves a player can make, found by trying them on the table kept aside, with the
// cards the player has seen: a try that shows a card it has not seen is marked blind,
// and what it showed is for the player to learn only once the move is made.
class TableMoves {
public:
    // Every press, run of presses that chooses cards, right press and drag that changes
    // the table to a position not among met (a blind one even so); the table is put back
    // after each.
    std::vector<Tried> TryAll(const View& before, const PositionSet& met);

    // A position comes back only with a new score or with more cards seen: a memory
    // game's pair turned down again leaves the table as it was, but not the player.
    std::size_t Key(const View& v) const;

    // Makes the move for good: the cards pressed are seen as they turn up.
    void Make(const std::vector<PressAction>& presses);
    void Learn(const View& v);
    bool ShowsUnseen(const View& v) const;
    // Whether the player has seen every card still in play: then no move can show it
    // anything new.
    bool SeenAll() const;

    // Lets the time pass that the games on the clock wait for, as the window's timer
    // does, once in a deal; true when that changed the table.
    bool Wait(const View& now);

private:
    bool UnderTwin(int card, const std::string& target) const;
    bool PressShowsUnseen(const PressAction& p) const;
    void Consider(const KeptTable& kept, const View& before, std::vector<PressAction> presses,
                  bool showed, const PositionSet& met, std::vector<Tried>& out,
                  const std::string& choiceBefore = {});
    bool TryRun(const View& before, std::vector<PressAction>& run,
                const std::vector<PressAction>& places, std::size_t from, std::size_t depth,
                const PositionSet& met, std::vector<Tried>& out);

    std::unordered_set<int> known_;
    long long tries_ = 0;
    bool waited_ = false;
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
    // The moves to make from now on, in order, each its presses; none when no move is
    // left. A move after the first is made only while the table is as the player
    // foresaw it.
    virtual std::vector<Tried> NextMoves(const View& now) = 0;
    std::size_t Draw(std::size_t n);

    TableMoves moves_;
    PositionSet seen_; // the positions the deal has been in
    std::ostream* trace_;

private:
    unsigned long long random_;
};

// Plays the game now on the table with a player made for the seed, the catalogue list
// kept out of the positions put aside before each try (it is not read in play).
PlayerDealResult PlayOnTable(TablePlayer& player);

// What a player that cannot play the game returns: refused, nothing played.
PlayerDealResult RefusedDeal();

// Plays the game on the table with a player that keeps a model of its own of one kind of
// table, made from the rules read reads; a game whose rules do not fit the model is
// refused, unplayed.
template <typename Player, typename Rules>
PlayerDealResult PlayModelGame(unsigned long long seed, std::ostream* trace, bool (*read)(Rules&)) {
    Rules rules;
    if (!read(rules)) return RefusedDeal();
    Player player(seed, trace, rules);
    return PlayOnTable(player);
}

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
