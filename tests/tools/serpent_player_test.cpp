// The serpent player of the win figures: it clears a deal of Serpent of the Nile with
// serpents clicked through the table input, the same every time, and refuses the games
// its model does not fit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/win_detection.h"
#include "tests/tools/player_test_support.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/serpent_player.h"

namespace kel::testing {
namespace {

constexpr int SerpentOfTheNile = 215;
constexpr int Klondike = 0;
constexpr int FreeCell = 1;
constexpr int Pyramid = 500; // cards chosen by clicks too, but not serpents

class SerpentPlayerTest : public CatalogueTest {};

// Every serpent it discards is clicked through the table input, card by card, so the win
// is the table's own.
TEST_F(SerpentPlayerTest, WinsADealTheSameEveryTime) {
    const std::string deal = "0031676095032";
    std::vector<std::string> traces;
    for (int time = 0; time < 2; ++time) {
        table::PlayerTable table(table::PlaySerpentGame);
        std::ostringstream trace;
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(SerpentOfTheNile, deal, &trace, r));
        EXPECT_TRUE(r.won) << trace.str();
        EXPECT_EQ(r.why, "won");
        EXPECT_TRUE(IsGameWon());
        // Every card went out with a serpent: the discard pile holds the whole deck.
        EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[2]), 32);
        EXPECT_NE(trace.str().find("[click Fila"), std::string::npos) << trace.str();
        traces.push_back(trace.str());
    }
    EXPECT_EQ(traces[0], traces[1]);
}

TEST_F(SerpentPlayerTest, RefusesTheGamesItsModelDoesNotFit) {
    for (const int game : {Klondike, FreeCell, Pyramid})
        ExpectRefused(table::PlaySerpentGame, table::SerpentPlayerFits, game);
    ASSERT_TRUE(table::SetUpHeadlessGame(SerpentOfTheNile, "0000000000003"));
    EXPECT_TRUE(table::SerpentPlayerFits());
}

} // namespace
} // namespace kel::testing
