// The moves of a position found by trying: every press, run of presses that chooses
// cards, right press and drag carried out through the table input on a copy of the whole
// table, and the table copied back after each. The players ask the engine's legal-move
// query instead; this stays as what the query is checked and measured against (the
// tests that compare the two, the benchmark of the query's speed).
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
#include "tools/kel_table/table_player.h"

namespace kel::table {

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

// A candidate move: its presses and what the table looked like after them.
struct Tried {
    std::vector<PressAction> presses;
    View after;
    std::size_t key = 0;    // the position after it, as the player tells positions apart
    bool blind = false;     // it showed a card the player has not seen
    bool underTwin = false; // it put a card where the player remembers its twin lies
};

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
};

} // namespace kel::table
