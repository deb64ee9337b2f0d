// Test support for the won-games test: plays the table-driver commands of a recorded
// line ("drag FROM INDEX TO", "stock") through the table input, and finds such lines: a
// depth-first search over the moves the engine itself accepts, each tried through the
// table input and taken back with the game's own undo, remembering positions seen.
#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/snapshot.h"
#include "core/undo_redo.h"
#include "core/win_detection.h"
#include "tests/rules/table_text.h"
#include "tools/kel_table/headless_table.h"

namespace kel::testing {

// The recorded line of a fixture file: one table-driver command a line, blank lines
// skipped (the file can be fed to "kel-table play" as it is).
inline std::vector<std::string> ReadLine(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> commands;
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty()) commands.push_back(line);
    }
    return commands;
}

inline bool WriteLine(const std::string& path, const std::vector<std::string>& commands) {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& command : commands)
        out << command << "\r\n";
    return static_cast<bool>(out);
}

// Carries out one command through the table input, at the places the layout gives, as
// the table driver does ("stock", "drag FROM INDEX TO", "click PILE" on its top card).
// False when the command is not one of these or names no card.
inline bool PlayCommand(const std::string& command) {
    std::istringstream words(command);
    std::string verb;
    words >> verb;
    if (verb == "stock") {
        table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
        return true;
    }
    if (verb == "click") {
        std::string pile;
        if (!(words >> pile) || table::HeadlessPileCards(pile) == 0) return false;
        int x = 0;
        int y = 0;
        table::PointOnCard(pile, -1, x, y);
        table::ClickAt(MouseLeft, x, y);
        return true;
    }
    if (verb == "drag") {
        std::string from;
        std::string to;
        int index = -1;
        if (!(words >> from >> index >> to)) return false;
        if (index < 0 || index >= table::HeadlessPileCards(from)) return false;
        table::DragCardTo(from, index, to);
        return true;
    }
    return false;
}

// The position as the search tells positions apart: every pile with its face flags (the
// pass through the stock is left out, since the stock may be turned without limit).
inline std::string PositionKey() {
    return TableSnapshotText();
}

// ---- the moves a player may try on the table ----

inline int PileCards(const std::string& pile) {
    return table::HeadlessPileCards(pile);
}

inline bool FaceUpAt(const std::string& pile, int index) {
    const std::string* line = PileLineByName(pile);
    if (line == nullptr) return false;
    const CardId card = PileCellCard(*line, index);
    return card > 0 && !IsCardFaceDown(card);
}

inline std::string DragCommand(const std::string& from, int index, const std::string& to) {
    return "drag " + from + " " + std::to_string(index) + " " + to;
}

// The drags and stock clicks worth trying in the position on the table, most promising
// first: to the foundations, then moves that turn a card up or come from the waste and
// reserves, other tableau moves, into a reserve, and last the stock.
inline std::vector<std::string> CandidateCommands() {
    const int foundations = RuleCount(RuleFoundationCount, FoundationLineCount);
    const int tableaus = RuleCount(RuleTableauCount, TableauLineCount);
    const int reserves = RuleCount(RuleReserveCount, ReserveLineCount);
    std::vector<std::string> tableau;
    std::vector<std::string> reserve;
    for (int i = 1; i <= tableaus; ++i)
        tableau.push_back(PileName(TableauPrefix, i));
    for (int i = 1; i <= reserves; ++i)
        reserve.push_back(PileName(ReservePrefix, i));
    std::vector<std::string> tops(reserve);
    tops.push_back("Mazzo_Vis");
    tops.insert(tops.end(), tableau.begin(), tableau.end());

    std::vector<std::string> first;  // to the foundations
    std::vector<std::string> second; // that turn a card up, or from waste and reserves
    std::vector<std::string> third;  // other tableau moves
    std::vector<std::string> fourth; // into a reserve
    for (const std::string& from : tops) {
        const int n = PileCards(from);
        if (n == 0 || !FaceUpAt(from, n - 1)) continue;
        for (int f = 1; f <= foundations; ++f)
            first.push_back(DragCommand(from, n - 1, PileName(FoundationPrefix, f)));
    }
    for (const std::string& from : tops) {
        const int n = PileCards(from);
        const bool isTableau = from.rfind(TableauPrefix, 0) == 0;
        for (int index = isTableau ? 0 : n - 1; index >= 0 && index < n; ++index) {
            if (!FaceUpAt(from, index)) continue;
            const bool uncovers = isTableau && index > 0 && !FaceUpAt(from, index - 1);
            bool emptyTargetTried = false;
            for (const std::string& to : tableau) {
                if (to == from) continue;
                if (PileCards(to) == 0) {
                    // One empty pile stands for all of them; a whole pile moved to an
                    // empty one changes nothing that matters.
                    if (emptyTargetTried || (isTableau && index == 0)) continue;
                    emptyTargetTried = true;
                }
                const std::string move = DragCommand(from, index, to);
                (!isTableau || uncovers || (index == 0 && PileCards(to) > 0) ? second : third)
                    .push_back(move);
            }
        }
        if (isTableau && n > 0 && FaceUpAt(from, n - 1))
            for (const std::string& to : reserve)
                if (PileCards(to) == 0) {
                    fourth.push_back(DragCommand(from, n - 1, to));
                    break;
                }
    }
    std::vector<std::string> all = first;
    all.insert(all.end(), second.begin(), second.end());
    all.insert(all.end(), third.begin(), third.end());
    all.insert(all.end(), fourth.begin(), fourth.end());
    if (PileCards("Mazzo") > 0 || PileCards("Mazzo_Vis") > 0) all.push_back("stock");
    return all;
}

class WinSolver {
public:
    // A position the search must not enter (checked after every move).
    std::function<bool()> Forbidden = [] { return false; };
    // Moves the rules make at once after a move, played and recorded as part of it: the
    // next such command for the position reached, empty when there is none.
    std::function<std::string()> FollowUp = [] { return std::string(); };
    long long NodeBudget = 200000;
    long long Nodes = 0;

    // Searches for a line that wins the game on the table from here; true with the line in
    // Line. The table is left as it was found.
    bool Solve() {
        Nodes = 0;
        seen.clear();
        Line.clear();
        seen.insert(PositionKey());
        return Search();
    }

    std::vector<std::string> Line;

private:
    bool Search() {
        if (IsGameWon()) return true;
        if (++Nodes > NodeBudget) return false;
        const std::string before = PositionKey();
        for (const std::string& command : CandidateCommands()) {
            const int steps = static_cast<int>(UndoLists[0].size());
            PlayCommand(command);
            std::string after = PositionKey();
            if (after == before) {
                if (static_cast<int>(UndoLists[0].size()) != steps) UndoRedo(UndoSide);
                continue;
            }
            std::vector<std::string> played{command};
            for (std::string next = FollowUp(); !next.empty(); next = FollowUp()) {
                PlayCommand(next);
                const std::string now = PositionKey();
                if (now == after) break;
                played.push_back(next);
                after = now;
            }
            const bool fresh = !Forbidden() && seen.insert(after).second;
            if (fresh) {
                Line.insert(Line.end(), played.begin(), played.end());
                if (Search()) return true;
                Line.resize(Line.size() - played.size());
            }
            while (static_cast<int>(UndoLists[0].size()) > steps)
                UndoRedo(UndoSide);
            if (PositionKey() != before) return false; // undo must give the position back
            if (Nodes > NodeBudget) return false;
        }
        return false;
    }

    std::unordered_set<std::string> seen;
};

} // namespace kel::testing
