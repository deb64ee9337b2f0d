// The game-won dialog's "Restart" on a real game: the won deal is played again from its
// first position, with no question, and the dialog closes.
#include "tests/rules/saved_game_support.h"

#include <QToolButton>

#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/state_banks.h"
#include "stats/game_won_dialog.h"
#include "tests/shell/test_application.h"

namespace kel::testing {
namespace {

class GameWonRestartTest : public SavedGameTest {
protected:
    void SetUp() override {
        TestApplication();
        SavedGameTest::SetUp();
    }
    void TearDown() override {
        FreeGameWonForm();
        SavedGameTest::TearDown();
    }
};

TEST_F(GameWonRestartTest, RestartDealsTheWonGameAgainFromItsFirstPosition) {
    ASSERT_TRUE(Open(0, "0000000000011"));
    const std::string dealt = Table();
    ClickStock();
    ClickStock();
    ASSERT_NE(Table(), dealt);
    MainGame.DealPass = 2;
    // The dialog follows the end of a won game.
    SetStateFlag(GameWonFlag, 1);
    ASSERT_TRUE(EndGame());
    ASSERT_EQ(GetStateFlag(GameInProgress), 0);

    TfrmGameWon& form = EnsureGameWonForm();
    form.show();
    bool finished = false;
    QObject::connect(&form, &QDialog::finished, [&] { finished = true; });
    form.tbRestart_Large->click();

    EXPECT_TRUE(finished);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Table(), dealt);
    EXPECT_TRUE(UndoLists[0].empty());
    EXPECT_EQ(MainGame.DealPass, 1);
    EXPECT_EQ(GetCfg(CfgDealNumber), "0000000000011");
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_TRUE(messages.questions.empty()) << "a won game is restarted without asking";
}

} // namespace
} // namespace kel::testing
