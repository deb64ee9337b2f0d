// Test support for the special games played by clicks: table-driver commands that press
// a card ("click PILE INDEX", "rclick PILE INDEX", "click PILE" for the top card,
// "stock"), and a depth-first search over moves made of such commands. A move is a few
// presses that together change the table (a pair chosen and discarded, a card played to
// the discard pile, a stock click); the engine alone decides whether they do. The search
// keeps the whole table aside before each move and puts it back afterwards, since some
// of these games fold a step into the one before it, where undo would go back too far.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/win_detection.h"
#include "tests/rules/table_text.h"
#include "tests/rules/win_solver.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/table_moves.h"

namespace kel::testing {

// Carries out one command through the table input: a press on a card (the top card when
// no index is given), or one of the commands of PlayCommand. False when it names no card.
inline bool PlayClickCommand(const std::string& command) {
    std::istringstream words(command);
    std::string verb;
    std::string pile;
    words >> verb >> pile;
    if (verb != "click" && verb != "rclick") return PlayCommand(command);
    int index = -1;
    if (!(words >> index)) index = -1;
    if (index >= table::HeadlessPileCards(pile)) return false;
    int x = 0;
    int y = 0;
    table::PointOnCard(pile, index, x, y);
    table::ClickAt(verb == "click" ? MouseLeft : MouseRight, x, y);
    return true;
}

// The position as the search tells positions apart: the piles with their face flags and
// the pass through the stock.
inline std::string ClickPositionKey() {
    return TableSnapshotText() + std::to_string(MainGame.DealPass);
}

class ClickSolver {
public:
    using Move = std::vector<std::string>;
    // The moves worth trying from the position on the table, most promising first.
    std::function<std::vector<Move>()> Moves;
    long long NodeBudget = 50000;
    long long Nodes = 0;
    std::vector<std::string> Line;

    // Searches a line that wins from the table; true with the line in Line. The table is
    // left as it was found.
    bool Solve() {
        Nodes = 0;
        seen.clear();
        Line.clear();
        seen.insert(ClickPositionKey());
        const table::KeptTable start = table::KeptTable::Now();
        const bool won = Search();
        start.Restore();
        return won;
    }

private:
    bool Search() {
        if (IsGameWon()) return true;
        if (++Nodes > NodeBudget) return false;
        const std::string before = ClickPositionKey();
        for (const Move& move : Moves()) {
            const table::KeptTable kept = table::KeptTable::Now();
            for (const std::string& command : move)
                PlayClickCommand(command);
            // A choice that completed nothing is no move.
            PileLists.FoundationPiles[0].clear();
            UndoLists = UndoListSet{};
            RedoLists = UndoListSet{};
            const std::string after = ClickPositionKey();
            if (after != before && seen.insert(after).second) {
                Line.insert(Line.end(), move.begin(), move.end());
                if (Search()) return true;
                Line.resize(Line.size() - move.size());
            }
            kept.Restore();
            if (Nodes > NodeBudget) return false;
        }
        return false;
    }

    std::unordered_set<std::string> seen;
};

} // namespace kel::testing
