// The accordion player of the win figures: it wins, through the table input, an Accordion
// deal the press player loses, and refuses the games its model does not fit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/win_detection.h"
#include "tools/kel_table/accordion_player.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/press_player.h"

namespace kel::testing {
namespace {

constexpr int Accordion = 513;
constexpr int LoneGoBetween = 577; // one row face up too, but a card between two goes

class AccordionPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR) + "/";
        ASSERT_TRUE(MainGame.LoadGameList()) << "GAMES.DAT missing in " << KEL_PROGRAM_DIR;
    }
};

// The line it found is made move by move with a player's clicks, and the table, not the
// player, tells the win: every card in one pile.
TEST_F(AccordionPlayerTest, WinsADealThePressPlayerLoses) {
    constexpr const char* deal = "0000000000003";
    table::PlayerTable table(table::PlayAccordionGame);
    std::ostringstream trace;
    table::PlayerDealResult r;
    ASSERT_TRUE(table.Play(Accordion, deal, &trace, r));
    EXPECT_TRUE(r.won) << trace.str();
    EXPECT_EQ(r.moves, 51);
    EXPECT_TRUE(IsGameWon());
    EXPECT_NE(trace.str().find("found a win"), std::string::npos);

    table::PressTable press;
    ASSERT_TRUE(press.Play(Accordion, deal, nullptr, r));
    EXPECT_FALSE(r.won);
}

TEST_F(AccordionPlayerTest, RefusesTheGamesItsModelDoesNotFit) {
    for (const int game : {LoneGoBetween, 1}) {
        table::PlayerTable table(table::PlayAccordionGame);
        ASSERT_TRUE(table::SetUpHeadlessGame(game, "0000000000003"));
        EXPECT_FALSE(table::AccordionPlayerFits()) << game;
        const PileListSet before = PileLists;
        const table::PlayerDealResult r = table::PlayAccordionGame(3, nullptr);
        EXPECT_TRUE(r.refused) << game;
        EXPECT_EQ(PileLists.TableauPiles, before.TableauPiles) << game;
    }
}

} // namespace
} // namespace kel::testing
