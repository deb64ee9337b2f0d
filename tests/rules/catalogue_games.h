// The games of the shipped catalogue (GAMES.DAT in the program folder), for the tests
// that go through every game one test per game, so that they run side by side.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/util1.h"

namespace kel::testing {

// The game numbers of the catalogue already loaded (MainGame.GameList), in its order.
inline std::vector<int> LoadedGameNumbers() {
    std::vector<int> numbers;
    for (const std::string& line : MainGame.GameList)
        numbers.push_back(std::stoi(line.substr(4, 3))); // columns 5-7
    return numbers;
}

// The game numbers in catalogue order, read when the tests are listed.
inline std::vector<int> CatalogueGameNumbers() {
    ResetCoreGlobals();
    ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
    std::vector<int> numbers;
    if (MainGame.LoadGameList()) numbers = LoadedGameNumbers();
    ResetCoreGlobals();
    return numbers;
}

// Each game of the catalogue already loaded, in its order, with its value of one rule
// parameter, all read from the rule matrix in one pass (as LoadGameRules reads a game's
// column; a value the matrix lacks reads 0).
inline std::vector<std::pair<int, int>> CatalogueRuleValues(int parameter) {
    LineList pairs;
    ListGameRulePairs(parameter, parameter, pairs);
    const std::vector<int> numbers = LoadedGameNumbers();
    std::vector<std::pair<int, int>> values;
    for (std::size_t i = 0; i < numbers.size() && i < pairs.size(); ++i)
        values.emplace_back(numbers[i], std::stoi(pairs[i].substr(0, 10)));
    return values;
}

// "Game007": the test name of a game.
inline std::string CatalogueGameTestName(const ::testing::TestParamInfo<int>& info) {
    return "Game" + IntToStrZero(info.param, 3);
}

} // namespace kel::testing
