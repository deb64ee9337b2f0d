// The table window after the program moved cards by itself, on the real main window after a
// real start-up, offscreen: the opening autoplay, automatic moves of double and right clicks,
// the game demo, a turnover of the waste and undo each leave on the window the table that the
// back buffer holds and that a whole repaint paints, with no picture of a card left behind.
#include "core/card_positions.h"
#include "core/cards.h"
#include "core/clock_service.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "core/wait_service.h"
#include "render/globals.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"
#include "render/table_window.h"
#include "rules/auto_moves.h"
#include "rules/game_flow.h"
#include "rules/tutor.h"
#include "shell/demo_window.h"
#include "shell/main_window.h"
#include "shell/main_window_shell.h"
#include "shell/table_view.h"
#include "started_window.h"
#include "startup_support.h"
#include "table_repaint_support.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace kel {
namespace {

using testing::Click;
using testing::Difference;
using testing::LookingWaits;
using testing::RepaintedTable;
using testing::ScreenModel;
using testing::StartupFolders;
using testing::StartupMessages;
using testing::StockPoint;
using testing::TableWindowCanvas;
using testing::Text;

class TableRepaintTest : public testing::StartedWindowTest<LookingWaits> {
protected:
    void SetUp() override {
        StartedWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // Shadows on, as the card flights of the demo show them.
        ASSERT_NE(GetCfg(CfgCardShadows), "N");
        ASSERT_GT(ShadowWidth, 0);
    }

    // Opens the game and deals the deal with the autoplay command on or off.
    void Play(int game, int deal, bool autoplay) {
        std::string name;
        MainGame.GameNameFromNumber(game, name);
        OpenGameByNumber(game, name, GetCfg(CfgPlayerName), false, StartWithNewDeal);
        window->mnuAutoPlay->setChecked(autoplay);
        SetCfg(CfgDealNumber, IntToStrZero(deal, 13));
        StartGame(true, false, StartWithStoredDeal, false);
    }

    static QImage& Window() { return TableWindowCanvas(); }
    static QImage Repainted() { return RepaintedTable(); }

    // The window shows the back buffer: nothing the program drew on the window alone is
    // left there.
    static void ExpectTheWindowShowsTheBackBuffer(const std::string& when) {
        EXPECT_EQ(Text(Difference(Window(), TableBackBuffer)), "nothing") << when;
    }

    // Within area, the back buffer holds what a whole repaint paints.
    static void ExpectARepaintIn(const QRect& area, const std::string& what) {
        EXPECT_EQ(Text(Difference(TableBackBuffer.copy(area), Repainted().copy(area))), "nothing")
            << what;
    }
};

constexpr int Klondike = 0;
constexpr int FreeCell = 1;
constexpr int Spider = 2;
constexpr int SpiderOneSuit = 67;
constexpr int WickAndTallow = 368;

// The place of the top card of tableau pile i.
QRect TopCardRect(int i) {
    const std::string name = PileName(TableauPrefix, i + 1);
    return {CardLeftInPile(name, i, 0, false), CardTopInPile(name, i, 0, false), CardWidth,
            CardHeight};
}

// The stock with the widest depth it may show up and to the left of its home place.
QRect StockArea() {
    constexpr int deepest = 15;
    return {MainGame.StockHomeX[0] - deepest, MainGame.StockHomeY[0] - deepest,
            CardWidth + deepest + 1, CardHeight + deepest + 1};
}

bool OnAFoundation(CardId card) {
    for (const std::string& line : PileLists.FoundationPiles)
        if (FindCardCell(line, card) >= 0) return true;
    return false;
}

TEST_F(TableRepaintTest, TheOpeningAutoplayShowsTheCardTurnedUpUnderTheMovedAceAndUndoShowsItBack) {
    // Klondike deal 1 shows an Ace on the last pile, which autoplay plays at the start.
    Play(Klondike, 1, true);
    ASSERT_EQ(PileCellCount(PileLists.FoundationPiles[0]), 1);
    ASSERT_EQ(CardRank(PileTopCard(PileLists.FoundationPiles[0])), 1);
    ASSERT_FALSE(IsCardFaceDown(PileTopCard(PileLists.TableauPiles[6])));
    ExpectTheWindowShowsTheBackBuffer("after the opening autoplay");
    ExpectARepaintIn(TopCardRect(6), "the card turned up");

    // Undo puts the Ace back: the window shows the restored table at once.
    window->mnuUndo->trigger();
    ASSERT_EQ(CardRank(PileTopCard(PileLists.TableauPiles[6])), 1);
    ExpectTheWindowShowsTheBackBuffer("after undo");
    ExpectARepaintIn(TopCardRect(6), "the Ace back on its pile");
}

TEST_F(TableRepaintTest, TheOpeningAutoplayOnPilesOfFixedCellsShowsTheEmptyCell) {
    // Piles whose cards keep their cells: the Ace autoplay takes at the start leaves an
    // empty cell, and the window shows it at once, not only after the next resize.
    std::string name;
    MainGame.GameNameFromNumber(Klondike, name);
    OpenGameByNumber(Klondike, name, GetCfg(CfgPlayerName), false, StartWithNewDeal);
    GameRules[RuleTableauLayoutKind] = 12;
    window->mnuAutoPlay->setChecked(true);
    SetCfg(CfgDealNumber, IntToStrZero(1, 13));
    StartGame(true, false, StartWithStoredDeal, false);
    ASSERT_EQ(PileCellCount(PileLists.FoundationPiles[0]), 1);
    ASSERT_EQ(CardRank(PileTopCard(PileLists.FoundationPiles[0])), 1);
    const std::string& line = PileLists.TableauPiles[6];
    ASSERT_EQ(PileCellCount(line), 7);
    ASSERT_EQ(PileTopCard(line), 0) << "the Ace's cell stays empty";
    ExpectTheWindowShowsTheBackBuffer("after the opening autoplay");
    EXPECT_EQ(Text(Difference(Window(), Repainted())), "nothing");
}

TEST_F(TableRepaintTest, AFootCardOfPilesOfFixedCellsPlayedOntoAnotherPileShowsThePileClosedUp) {
    // Wick and Tallow deal 1: the foot card of pile 5, the 7 of Spades, goes onto the 8
    // of Spades on top of pile 11. A card that goes to another pile takes no cell with it:
    // the pile closes up, and the window shows it so.
    Play(WickAndTallow, 1, false);
    const std::string& source = PileLists.TableauPiles[4];
    ASSERT_EQ(PileCellCount(source), 4);
    const CardId foot = PileCellCard(source, 0);
    ASSERT_EQ(PileTopCard(PileLists.TableauPiles[10]), foot + 1) << "the 8 above the 7";
    const std::string name = PileName(TableauPrefix, 5);
    const QPoint from(CardLeftInPile(name, 4, 3, false) + CardWidth / 2,
                      CardTopInPile(name, 4, 3, false) + 4);
    testing::Drag(from, TopCardRect(10).center());
    ASSERT_EQ(PileTopCard(PileLists.TableauPiles[10]), foot);
    ASSERT_EQ(PileCellCount(source), 3) << "no empty cell is left";
    ExpectTheWindowShowsTheBackBuffer("after the move");
    EXPECT_EQ(Text(Difference(Window(), Repainted())), "nothing");
}

TEST_F(TableRepaintTest, DoubleAndRightClicksToAFoundationShowTheCardTurnedUpBeneath) {
    for (const bool twice : {true, false}) {
        SCOPED_TRACE(twice ? "double click" : "right click");
        // Without autoplay, the card under the Ace is turned up after the move.
        Play(Klondike, 1, false);
        const int pile = 6;
        const CardId ace = PileTopCard(PileLists.TableauPiles[pile]);
        ASSERT_EQ(CardRank(ace), 1);
        Click(QPoint(TopCardRect(pile).center()), twice ? Qt::LeftButton : Qt::RightButton, twice);
        ASSERT_TRUE(OnAFoundation(ace));
        ASSERT_FALSE(IsCardFaceDown(PileTopCard(PileLists.TableauPiles[pile])));
        ExpectTheWindowShowsTheBackBuffer("after the automatic move");
        ExpectARepaintIn(TopCardRect(pile), "the card turned up");
    }
}

TEST_F(TableRepaintTest, TheGameDemoLeavesNoPartOfAMovedRunBehind) {
    // With shadows on, the demo's flights show them; a run flies whole.
    Play(FreeCell, 1, false);
    int looks = 0;
    int groups = 0;
    waits.eachRound = [&] {
        if (MainGame.TutorState != TutorDemoRunning) return;
        ++looks;
        if (frmDemo->lblDescription->text() == QLatin1String(DemoMoveGroupText)) ++groups;
        ExpectTheWindowShowsTheBackBuffer("move " + std::to_string(MainGame.DemoMoveNumber));
    };
    window->mnuTutorDemo->trigger();
    waits.eachRound = nullptr;
    EXPECT_GT(looks, 20);
    EXPECT_GT(groups, 0) << "the demo moved no run";
}

TEST_F(TableRepaintTest, EachDemoMoveOnSpiderLeavesTheTableAWholeRepaintPaints) {
    // Spider's demo moves runs within the tableau and sends each completed run card by card
    // to a foundation that grows deeper: once a move has landed, the window holds what a
    // whole repaint paints, with no corner of a card or edge of a pile left from a flight.
    Play(SpiderOneSuit, 1, false);
    ASSERT_NE(frmDemo, nullptr);
    ScreenModel screenModel(static_cast<TableView*>(MainTableWindow()));
    QString shown = frmDemo->lblMove->text();
    int moves = 0;
    waits.eachRound = [&] {
        if (MainGame.TutorState != TutorDemoRunning) return;
        // The move number changes after the pause that follows a landed move.
        if (frmDemo->lblMove->text() == shown) return;
        shown = frmDemo->lblMove->text();
        ++moves;
        const std::string when = "before move " + shown.toStdString();
        ExpectTheWindowShowsTheBackBuffer(when);
        EXPECT_EQ(Text(Difference(Window(), Repainted())), "nothing") << when;
        // And the window system was asked to show every area that changed.
        QApplication::processEvents();
        EXPECT_EQ(Text(Difference(screenModel.screen, Repainted())), "nothing")
            << when << ", on the screen";
        if (moves == 40 || HasFailure()) MainGame.TutorState = TutorIdle;
    };
    window->mnuTutorDemo->trigger();
    waits.eachRound = nullptr;
    EXPECT_EQ(moves, 40);
    EXPECT_FALSE(PileLists.FoundationPiles[0].empty()) << "no run went to a foundation";
}

TEST_F(TableRepaintTest, TheWasteTurnedOverLandsOnTheStockAtItsDepth) {
    Play(Klondike, 1, false);
    for (int clicks = 0; !PileLists.StockAreaPiles[0].empty(); ++clicks) {
        ASSERT_LT(clicks, 30);
        Click(StockPoint(), Qt::LeftButton);
    }
    const int waste = PileCellCount(PileLists.StockAreaPiles[1]);
    // The press and release on the empty stock turn the waste over and deal one card again.
    Click(StockPoint(), Qt::LeftButton);
    ASSERT_EQ(PileCellCount(PileLists.StockAreaPiles[0]), waste - 1);
    ExpectTheWindowShowsTheBackBuffer("after the turnover");
    ExpectARepaintIn(StockArea(), "the turned stock");
}

TEST_F(TableRepaintTest, DealingTheStockOntoThePilesKeepsItsDepthToTheLastCard) {
    Play(Spider, 1, false);
    for (int deal = 1; deal <= 5; ++deal) {
        SCOPED_TRACE("deal " + std::to_string(deal));
        Click(StockPoint(), Qt::LeftButton);
        ASSERT_EQ(PileCellCount(PileLists.StockAreaPiles[0]), 50 - 10 * deal);
        ExpectTheWindowShowsTheBackBuffer("after the deal");
        ExpectARepaintIn(StockArea(), "the stock");
    }
}

} // namespace
} // namespace kel
