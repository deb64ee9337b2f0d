// What the tutor's tests over the catalogue share: the games that offer the tutor, a copy
// of everything a move may change, to go back to a position exactly, and the player's
// random moves that lead to the positions they check.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/rules/catalogue_games.h"
#include "tests/rules/play_support.h"
#include "tests/rules/win_solver.h"

#include "core/game_rules.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "rules/tutor.h"

namespace kel::testing {

// The games whose tutor the player can call up.
inline std::vector<int> TutorGames() {
    ResetCoreGlobals();
    ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
    std::vector<int> games;
    if (MainGame.LoadGameList())
        for (const auto& [number, tutor] : CatalogueRuleValues(RuleTutorAllowed))
            if (tutor == 1) games.push_back(number);
    ResetCoreGlobals();
    return games;
}

// Everything a move may change, kept to go back to a position exactly.
struct EngineCopy {
    EngineCopy()
        : rules(GameRules), game(MainGame), cfg(CfgRecord), flags(StateFlagBank),
          counters(StateCounterBank), master(MasterCardList), piles(PileLists), undo(UndoLists),
          redo(RedoLists), log(MoveLog), history(TutorHistory), drag(DragRect),
          dragHeight(DragHeight), dealt(DealtSpecialState) {}
    void Restore() const {
        GameRules = rules;
        MainGame = game;
        CfgRecord = cfg;
        StateFlagBank = flags;
        StateCounterBank = counters;
        MasterCardList = master;
        PileLists = piles;
        UndoLists = undo;
        RedoLists = redo;
        MoveLog = log;
        TutorHistory = history;
        DragRect = drag;
        DragHeight = dragHeight;
        DealtSpecialState = dealt;
    }
    std::array<std::int16_t, 504> rules;
    TMainGame game;
    std::array<std::string, 3> cfg;
    std::array<std::uint8_t, StateBankSize> flags;
    std::array<std::int32_t, StateBankSize> counters;
    LineList master;
    PileListSet piles;
    UndoListSet undo;
    UndoListSet redo;
    std::array<std::string, 2> log;
    std::string history;
    TableRect drag;
    int dragHeight;
    DealtSpecialValues dealt;
};

// A random move of the player's that the table input accepts; false when none is left.
inline bool RandomMove(std::mt19937& random) {
    std::vector<std::string> commands = CandidateCommands();
    for (int i = 1; i <= RuleCount(RuleTableauCount, TableauLineCount); ++i) {
        const std::string pile = PileName(TableauPrefix, i);
        const int n = PileCards(pile);
        if (n > 0 && !FaceUpAt(pile, n - 1)) commands.push_back("click " + pile);
    }
    std::shuffle(commands.begin(), commands.end(), random);
    for (const std::string& command : commands) {
        const std::string before = TableSnapshotText();
        PlayCommand(command);
        if (TableSnapshotText() != before) return true;
    }
    return false;
}

// Whether the game is still in progress.
inline bool InPlay() {
    return GetStateFlag(GameInProgress) != 0;
}

} // namespace kel::testing
