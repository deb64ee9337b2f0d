// The Tutor commands on the real main window after a real start-up, offscreen, with the
// window's own shell service: the hint shown by the "M" key and taken away on the third
// tick, the game demo played in the demo window and steered by its buttons, and the
// window's place kept in the preferences. The demo's pauses go through a wait service
// that only counts, and that presses a button of the demo window when a test asks.
#include "shell/demo_window.h"

#include "core/card_positions.h"
#include "core/clock_service.h"
#include "core/game_rules.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/preferences.h"
#include "core/random_service.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/wait_service.h"
#include "render/table_painter.h"
#include "render/table_window.h"
#include "rules/game_flow.h"
#include "rules/tutor.h"
#include "shell/main_window.h"
#include "shell/main_window_shell.h"
#include "shell/table_view.h"
#include "started_window.h"
#include "startup_support.h"
#include "steering_waits.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace kel {
namespace {

using testing::StartupFolders;
using testing::StartupMessages;

using testing::SteeringWaits;

void PressKey(QWidget* widget, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

// The yellow of the tutor's arrow on the table window.
int ArrowPixels(const QImage& canvas) {
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if ((canvas.pixel(x, y) & 0xffffff) == 0xfff000) ++n;
    return n;
}

class DemoWindowTest : public testing::StartedWindowTest<SteeringWaits> {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(GameRules[RuleTutorAllowed], 1);
    }

    void TearDown() override {
        if (window) {
            window->hide();
            window.reset();
            EXPECT_EQ(frmDemo, nullptr); // it went with its owner
        }
        StartedWindowTest::TearDown();
    }

    void Deal(int dealNumber) {
        SetCfg(CfgDealNumber, IntToStrZero(dealNumber, 13));
        StartGame(true, false, StartWithStoredDeal, false);
    }

    QImage& Canvas() { return MainTableWindow()->Canvas(); }
};

TEST_F(DemoWindowTest, TheTutorCommandsAreOfferedOnlyInGamesThatAllowTheTutor) {
    EXPECT_TRUE(window->mnuTutorSuggestMove->isEnabled());
    EXPECT_TRUE(window->mnuTutorDemo->isEnabled());
    EXPECT_EQ(window->mnuTutorSuggestMove->shortcut(), QKeySequence(QStringLiteral("M")));

    // A game without the tutor: both commands grey, and "M" does nothing.
    GameRules[RuleTutorAllowed] = 0;
    EnableGameMenus(true);
    EXPECT_FALSE(window->mnuTutorSuggestMove->isEnabled());
    EXPECT_FALSE(window->mnuTutorDemo->isEnabled());
    PressKey(window.get(), Qt::Key_M, QStringLiteral("m"));
    EXPECT_EQ(MainGame.TutorState, TutorIdle);
    EXPECT_TRUE(TutorHistory.empty());
}

TEST_F(DemoWindowTest, TheMKeyShowsAnArrowThatTheThirdTickTakesAway) {
    Deal(1);
    // Some card pictures hold the arrow's yellow too.
    const int yellowOfTheCards = ArrowPixels(Canvas());
    const PileListSet before = PileLists;
    PressKey(window.get(), Qt::Key_M, QStringLiteral("M"));
    EXPECT_EQ(MainGame.TutorState, TutorHinting);
    EXPECT_EQ(PileLists.TableauPiles, before.TableauPiles);
    EXPECT_EQ(PileLists.ReservePiles, before.ReservePiles);
    EXPECT_GT(ArrowPixels(Canvas()), yellowOfTheCards + 50);

    window->Timer1Timer();
    window->Timer1Timer();
    EXPECT_GT(ArrowPixels(Canvas()), yellowOfTheCards + 50);
    window->Timer1Timer();
    EXPECT_EQ(MainGame.TutorState, TutorIdle);
    EXPECT_EQ(ArrowPixels(Canvas()), yellowOfTheCards);
    EXPECT_TRUE(window->Timer1->isActive());
}

TEST_F(DemoWindowTest, TheGameDemoPlaysCountsAndStopLeavesTheTablePlayable) {
    // Stop is pressed in the middle of the demo, during one of its pauses.
    waits.ActAfter(20, [] { frmDemo->tbStop->click(); });
    window->mnuTutorDemo->trigger();
    ASSERT_NE(frmDemo, nullptr);
    EXPECT_TRUE(frmDemo->isVisible()); // Stop leaves the window up
    EXPECT_EQ(frmDemo->windowTitle(), QStringLiteral("Game Demo"));
    EXPECT_TRUE(frmDemo->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(MainGame.TutorState, TutorIdle);
    EXPECT_GT(MainGame.DemoMoveNumber, 0);
    EXPECT_EQ(frmDemo->lblMove->text(), QString::number(MainGame.DemoMoveNumber));
    EXPECT_FALSE(frmDemo->lblDescription->text().isEmpty());
    EXPECT_FALSE(frmDemo->tbPlay->isChecked());
    const int demoSteps = static_cast<int>(UndoLists[0].size());
    EXPECT_GT(demoSteps, 0);

    // The table takes the player's commands again: a hint, then the player's undo.
    window->mnuTutorSuggestMove->trigger();
    EXPECT_FALSE(frmDemo->isVisible()); // the hint closes the demo window
    EXPECT_EQ(MainGame.TutorState, TutorHinting);
    window->mnuUndo->trigger();
    EXPECT_LT(static_cast<int>(UndoLists[0].size()), demoSteps);
}

TEST_F(DemoWindowTest, PauseGreysTheDescriptionAndPlayGoesOn) {
    waits.ActAfter(12, [] { frmDemo->tbPause->click(); });
    window->mnuTutorDemo->trigger();
    EXPECT_EQ(MainGame.TutorState, TutorIdle);
    EXPECT_FALSE(frmDemo->lblDescription->isEnabled());
    EXPECT_TRUE(frmDemo->tbPause->isChecked());
    EXPECT_TRUE(frmDemo->isVisible());
    const int paused = MainGame.DemoMoveNumber;
    ASSERT_GT(paused, 0);

    // Play takes the demo up again from the position it stopped at.
    waits.ActAfter(20, [] { frmDemo->tbStop->click(); });
    frmDemo->tbPlay->click();
    EXPECT_TRUE(frmDemo->lblDescription->isEnabled());
    EXPECT_GT(MainGame.DemoMoveNumber, paused);
    EXPECT_EQ(MainGame.TutorState, TutorIdle);
}

TEST_F(DemoWindowTest, ADemoWithoutAGameDealsOneAndTheCommandWaitsWhileTheWindowIsUp) {
    SetStateFlag(GameInProgress, 0);
    const std::string deal = GetCfg(CfgDealNumber);
    // A known new deal, so the demo surely has moves to make before it is stopped.
    SeededRandomService chance(7);
    SetRandomService(&chance);
    waits.ActAfter(10, [] { frmDemo->tbStop->click(); });
    window->mnuTutorDemo->trigger();
    SetRandomService(nullptr);
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_NE(GetCfg(CfgDealNumber), deal);
    const int moves = MainGame.DemoMoveNumber;
    EXPECT_GT(moves, 0);

    // The window is up: the command does nothing now.
    window->mnuTutorDemo->trigger();
    EXPECT_EQ(MainGame.DemoMoveNumber, moves);
}

TEST_F(DemoWindowTest, AWonDemoEndsTheGameWhichHidesTheWindow) {
    Deal(3); // the demo wins this FreeCell deal (with its group moves whole)
    window->mnuTutorDemo->trigger();
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_FALSE(frmDemo->isVisible());
    EXPECT_EQ(MainGame.TutorState, TutorIdle);
    for (const std::string& line : PileLists.TableauPiles)
        EXPECT_TRUE(line.empty());
}

TEST_F(DemoWindowTest, TheWindowOpensAtItsLastPlace) {
    // The first time: at left 10, its bottom 15 pixels above the main window's.
    window->mnuTutorDemo->trigger(); // deal 1 of FreeCell plays to its end
    frmDemo->show();
    const int expectedTop =
        window->frameGeometry().height() - frmDemo->frameGeometry().height() - DemoWindowBottomGap;
    EXPECT_EQ(frmDemo->x(), DemoWindowDefaultLeft);
    EXPECT_EQ(frmDemo->y(), expectedTop);

    frmDemo->move(120, 90);
    frmDemo->btnClose->click();
    EXPECT_FALSE(frmDemo->isVisible());
    EXPECT_EQ(ReadPreferenceInt(prefsection::Settings, pref::TutorDemoFormLeft, -1), 120);
    EXPECT_EQ(ReadPreferenceInt(prefsection::Settings, pref::TutorDemoFormTop, -1), 90);

    // A window made anew reads the place back at its first show.
    delete frmDemo;
    CreateDemoForm(window.get());
    frmDemo->show();
    EXPECT_EQ(frmDemo->pos(), QPoint(120, 90));
    EXPECT_EQ(frmDemo->lblMove->text(), QStringLiteral("0"));
    EXPECT_TRUE(frmDemo->lblDescription->text().isEmpty());
}

} // namespace
} // namespace kel
