// The crimson player of the win figures: it brings a deal of Crimson Row to the red cards
// at the foot of every pile, the same every time, and refuses the games its model does not
// fit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/win_detection.h"
#include "tools/kel_table/crimson_player.h"
#include "tools/kel_table/headless_table.h"
#include "tests/tools/player_test_support.h"

namespace kel::testing {
namespace {

constexpr int CrimsonRow = 562;
constexpr int FreeCell = 1;            // cells and foundations
constexpr int BeleagueredCastle = 12;  // no cells; cards go out to foundations

class CrimsonPlayerTest : public CatalogueTest {};

// Every move it makes goes through the table input, so the win is the table's own.
TEST_F(CrimsonPlayerTest, WinsADealTheSameEveryTime) {
    std::vector<std::string> traces;
    for (int time = 0; time < 2; ++time) {
        table::PlayerTable table(table::PlayCrimsonGame);
        std::ostringstream trace;
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(CrimsonRow, "0000000000003", &trace, r));
        EXPECT_TRUE(r.won) << trace.str();
        EXPECT_EQ(r.why, "won");
        EXPECT_TRUE(IsGameWon());
        EXPECT_NE(trace.str().find("found a win"), std::string::npos);
        // The cells are among the places it moves cards to and from.
        EXPECT_NE(trace.str().find("Appogg"), std::string::npos) << trace.str();
        traces.push_back(trace.str());
    }
    EXPECT_EQ(traces[0], traces[1]);
}

TEST_F(CrimsonPlayerTest, RefusesTheGamesItsModelDoesNotFit) {
    for (const int game : {FreeCell, BeleagueredCastle})
        ExpectRefused(table::PlayCrimsonGame, table::CrimsonPlayerFits, game);
    ASSERT_TRUE(table::SetUpHeadlessGame(CrimsonRow, "0000000000003"));
    EXPECT_TRUE(table::CrimsonPlayerFits());
}

} // namespace
} // namespace kel::testing
