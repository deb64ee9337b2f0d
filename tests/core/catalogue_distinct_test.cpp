// No two games of the shipped catalogue play by the same rules under two names: the rule
// parameters of every pair of records differ in something more than the ratings, the
// table's arrangement and the help texts.
#include "tools/gamesdat/gamesdat_source.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace kel;
using namespace kel::gamesdat;

namespace {

const std::string kGamesDir = std::string(KEL_TEST_SOURCE_DIR) + "/../../data/games";

// The parameters that say how a game looks or how it is rated, not how it plays: the
// pile groups' layout kinds and codes (3 to 5, 362 to 372), the table size class (40),
// autoplay (20) and the tutor (47), the scores shown (52, 53), and from 490 on the rules
// wizard's marks and the ratings.
bool Presentation(int parameter) {
    static const std::set<int> single = {3, 4, 5, 20, 40, 47, 52, 53};
    return single.count(parameter) == 1 || (parameter >= 362 && parameter <= 372) ||
           parameter >= 490;
}

TEST(CatalogueDistinct, NoTwoGamesPlayByTheSameRules) {
    ParameterTable table;
    std::string error;
    ASSERT_TRUE(table.Load(kGamesDir + "/parameters.txt", error)) << error;
    std::vector<GameRecord> games;
    ASSERT_TRUE(LoadGameSources(kGamesDir, table, games, error)) << error;
    ASSERT_FALSE(games.empty());
    std::map<std::vector<int>, std::string> seen;
    for (const GameRecord& game : games) {
        std::vector<int> rules;
        for (int p = 0; p < static_cast<int>(game.values.size()); ++p)
            rules.push_back(Presentation(p) ? 0 : game.values[static_cast<std::size_t>(p)]);
        const auto [at, fresh] = seen.emplace(rules, game.fileName);
        EXPECT_TRUE(fresh) << game.fileName << " plays by the rules of " << at->second;
    }
}

} // namespace
