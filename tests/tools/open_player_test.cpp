// The open player of the win figures: it solves, through the table input, a deal of a game
// dealt wholly face up, the same every time, and refuses the games its model does not fit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/win_detection.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/open_player.h"
#include "tests/tools/player_test_support.h"

namespace kel::testing {
namespace {

constexpr int BeleagueredCastle = 12;
constexpr int Canister = 53;
constexpr int Spider = 2;         // a stock
constexpr int FreeCell = 1;       // cells

class OpenPlayerTest : public CatalogueTest {};

// Beleaguered Castle moves one card at a time; Canister moves runs as one, which the
// player drags by their lowest card.
TEST_F(OpenPlayerTest, SolvesDealsTheSameEveryTime) {
    for (const int game : {BeleagueredCastle, Canister}) {
        std::vector<std::string> traces;
        for (int time = 0; time < 2; ++time) {
            table::PlayerTable table(table::PlayOpenGame);
            std::ostringstream trace;
            table::PlayerDealResult r;
            ASSERT_TRUE(table.Play(game, game == Canister ? "0000000000001" : "0000000000003",
                                   &trace, r));
            EXPECT_TRUE(r.won) << game << trace.str();
            EXPECT_TRUE(IsGameWon()) << game;
            EXPECT_NE(trace.str().find("found a win"), std::string::npos);
            traces.push_back(trace.str());
        }
        EXPECT_EQ(traces[0], traces[1]) << game;
    }
}

TEST_F(OpenPlayerTest, RefusesTheGamesItsModelDoesNotFit) {
    for (const int game : {Spider, FreeCell})
        ExpectRefused(table::PlayOpenGame, table::OpenPlayerFits, game);
    ASSERT_TRUE(table::SetUpHeadlessGame(BeleagueredCastle, "0000000000003"));
    EXPECT_TRUE(table::OpenPlayerFits());
}

} // namespace
} // namespace kel::testing
