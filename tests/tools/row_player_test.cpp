// The row player of the win figures: it wins, through the table input, an Accordion deal
// and a Leapfrog Pairs deal the press player loses, and refuses the games its model does
// not fit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/win_detection.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/press_player.h"
#include "tools/kel_table/row_player.h"
#include "tests/tools/player_test_support.h"

namespace kel::testing {
namespace {

constexpr int Accordion = 513;
constexpr int LeapfrogPairs = 557;
constexpr int LoneGoBetween = 577; // one row face up too, but a card between two goes

class RowPlayerTest : public CatalogueTest {};

// Accordion lies face up from the deal: the line to the win is found before the first
// move and made with a player's clicks; the table, not the player, tells the win.
// Leapfrog Pairs hides its stock: the player clears what it can of the row it sees
// before each stock click, with a player's drags.
TEST_F(RowPlayerTest, WinsDealsThePressPlayerLoses) {
    struct Case {
        int game;
        const char* deal;
        const char* search;
    };
    for (const Case& c : {Case{Accordion, "0000000000003", "found a win"},
                          Case{LeapfrogPairs, "0000000000013", "[stock]"}}) {
        table::PlayerTable table(table::PlayRowGame);
        std::ostringstream trace;
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(c.game, c.deal, &trace, r));
        EXPECT_TRUE(r.won) << c.game << trace.str();
        EXPECT_TRUE(IsGameWon()) << c.game;
        EXPECT_NE(trace.str().find(c.search), std::string::npos) << trace.str();

        table::PressTable press;
        ASSERT_TRUE(press.Play(c.game, c.deal, nullptr, r));
        EXPECT_FALSE(r.won) << c.game;
    }
}

TEST_F(RowPlayerTest, RefusesTheGamesItsModelDoesNotFit) {
    for (const int game : {LoneGoBetween, 1})
        ExpectRefused(table::PlayRowGame, table::RowPlayerFits, game);
}

} // namespace
} // namespace kel::testing
