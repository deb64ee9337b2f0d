// The spider player of the win figures: it wins a deal of four-suit Spider, the same every
// time, chooses without looking at the cards it has not seen, and refuses a game its
// model does not fit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/util1.h"
#include "core/win_detection.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/spider_player.h"
#include "tests/tools/player_test_support.h"

namespace kel::testing {
namespace {

constexpr int Spider = 2;
constexpr int FreeCell = 1;

class SpiderPlayerTest : public CatalogueTest {};

// Every move it makes goes through the table input, so the win is the table's own.
TEST_F(SpiderPlayerTest, WinsAFourSuitSpiderDealTheSameEveryTime) {
    std::vector<std::string> traces;
    for (int time = 0; time < 2; ++time) {
        table::PlayerTable table(table::PlaySpiderGame);
        std::ostringstream trace;
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(Spider, "0000000000006", &trace, r));
        EXPECT_TRUE(r.won) << trace.str();
        EXPECT_EQ(r.why, "won");
        EXPECT_TRUE(IsGameWon());
        traces.push_back(trace.str());
    }
    EXPECT_EQ(traces[0], traces[1]);
}

// Spider's face-down cards change places among the piles: the player begins the same
// way whatever lies under the backs.
TEST_F(SpiderPlayerTest, ChoosesAlikeWhateverLiesFaceDown) {
    std::vector<std::string> firsts;
    for (int shift = 0; shift < 3; ++shift) {
        table::PlayerTable table(table::PlaySpiderGame);
        ASSERT_TRUE(table::SetUpHeadlessGame(Spider, "0000000000011"));
        ASSERT_EQ(ShiftFaceDownCards(10, static_cast<std::size_t>(shift) * 9), 44U);
        std::ostringstream trace;
        table::PlaySpiderGame(11, &trace);
        firsts.push_back(FirstLine(trace.str()));
    }
    ASSERT_NE(firsts[0].find("  1 ["), std::string::npos) << firsts[0];
    EXPECT_EQ(firsts[0], firsts[1]);
    EXPECT_EQ(firsts[0], firsts[2]);
}

// FreeCell's foundations build up by suit from the Ace and it has cells: the player plays
// nothing there, and says so.
TEST_F(SpiderPlayerTest, RefusesAGameItsModelDoesNotFit) {
    ExpectRefused(table::PlaySpiderGame, table::SpiderPlayerFits, FreeCell);
    ASSERT_TRUE(table::SetUpHeadlessGame(Spider, "0000000000007"));
    EXPECT_TRUE(table::SpiderPlayerFits());
}

} // namespace
} // namespace kel::testing
