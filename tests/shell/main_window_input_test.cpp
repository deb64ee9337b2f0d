// The real main window after a real start-up, offscreen: cards dragged with the mouse,
// the keys, the one-second timer with an injected clock, the pause and the input
// filters, and the main-window services.
#include "shell/main_window.h"

#include "core/card_positions.h"
#include "core/cards.h"
#include "core/clock_service.h"
#include "core/game_clock.h"
#include "core/game_rules.h"
#include "core/image_files.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/wait_service.h"
#include "render/table_painter.h"
#include "render/table_window.h"
#include "rules/game_flow.h"
#include "rules/tutor.h"
#include "shell/table_view.h"
#include "shell/text_macros.h"
#include "startup_support.h"
#include "steering_waits.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QToolButton>

#include <memory>
#include <utility>
#include <vector>

namespace kel {
namespace {

using testing::StartupFolders;
using testing::StartupMessages;
using testing::SteeringWaits;

// Mouse and key events sent the way the window system delivers them: through the
// application, so that its input filter sees them first.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(point), widget->mapToGlobal(QPointF(point)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

void PressKey(QWidget* widget, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Keeps what the window asks of the shell that the tests read.
class InputShell final : public ShellService {
public:
    void UpdateStatusHint(int mode, int x, int y) override {
        hints.push_back(std::to_string(mode) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    // As the window's own shell does.
    void UpdateMainCaption() override {
        if (window) window->UpdateMainCaption();
    }
    int ToolbarHeight() override { return window ? window->ToolbarHeight() : 0; }
    int TableScrollPosition() override { return window ? window->scrBarMain->value() : 0; }
    void EnableGameCommands(bool enabled, bool tutorEnabled) override {
        if (window) window->EnableGameMenus(enabled, tutorEnabled);
    }
    bool NewGameCommandEnabled() override { return window && window->mnuNew->isEnabled(); }
    void SetUndoRedoEnabled(bool on) override {
        if (window) window->SetUndoRedoEnabled(on);
    }
    long long DisplayColorCount() override { return colours; }
    std::vector<std::string> hints;
    long long colours = 16777216;
    TfrmMain* window = nullptr;
};

class MainWindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
        ResetRenderGlobals();
        SetMessageService(&messages);
        SetWaitService(&waits);
        SetClockService(&clock);
        SetPainterService(&painter);
        SetShellService(&shell);
        SetFirstActivationHooks({});
        InstallGameFlowHooks();

        folders.LinkProgramFile(ResourceLibraryFileName);
        folders.LinkProgramFile(GamesFileName);
        folders.Use();
        CreateGlobalObjects();
        window = std::make_unique<TfrmMain>();
        SetMainTableWindow(window->imgSfondo);
        shell.window = window.get();
        ASSERT_TRUE(InitializeProgram(window.get()));
        window->resize(1000, 740);
        window->show();
        QApplication::processEvents();
        window->ResizeTable();
        // The first activation opens the current game, FreeCell, with a new deal.
        window->m_AppActivate();
        ASSERT_EQ(GetStateFlag(GameInProgress), 1);
    }

    void TearDown() override {
        window->SetMessageFilter(TfrmMain::MessageFilter::Saved);
        window->hide();
        window.reset();
        SetMainTableWindow(nullptr);
        FreeGlobalObjects();
        SetShellService(nullptr);
        SetPainterService(nullptr);
        SetClockService(nullptr);
        SetWaitService(nullptr);
        SetMessageService(nullptr);
        ResetCoreGlobals();
        ResetRenderGlobals();
    }

    // Deals the current game again with a deal number of our choosing.
    void Deal(int dealNumber) {
        SetCfg(CfgDealNumber, IntToStrZero(dealNumber, 13));
        StartGame(true, false, StartWithStoredDeal, false);
    }

    // A point on the top card of a tableau pile (0-based), in table-window pixels.
    QPoint TopCardPoint(int pile) const {
        const std::string name = TableauPileName(pile);
        return {CardLeftInPile(name, pile, 0, false) + CardWidth / 2,
                CardTopInPile(name, pile, 0, false) + 2};
    }

    static std::string TableauPileName(int pile) {
        return std::string("Fila") + IntToStrZero(pile + 1, 2);
    }

    // Presses the top card of pile from, drags it so that it lies on the top card of pile
    // to and releases it there, all with real mouse events on the table.
    void DragTopCard(int from, int to) {
        QWidget* table = window->imgSfondo;
        const QPoint press = TopCardPoint(from);
        SendMouse(table, QEvent::MouseButtonPress, press, Qt::LeftButton);
        const std::string target = TableauPileName(to);
        const QPoint drop(CardLeftInPile(target, to, 0, false) + GrabOffsetX,
                          CardTopInPile(target, to, 0, false) + GrabOffsetY);
        SendMouse(table, QEvent::MouseMove, drop, Qt::LeftButton);
        SendMouse(table, QEvent::MouseButtonRelease, drop, Qt::NoButton);
    }

    std::string ClockLabel() const { return window->lblTempo->text().toStdString(); }

    StartupFolders folders;
    StartupMessages messages;
    FakeWaitService waits{1000, 1};
    FakeClockService clock{QDateTime(QDate(2024, 3, 1), QTime(23, 59, 30))};
    TablePainter painter;
    InputShell shell;
    std::unique_ptr<TfrmMain> window;
};

// FreeCell: a deal where some tableau top card builds down in alternate colour on another.
bool FindTableauMove(int& from, int& to) {
    for (from = 0; from < 8; ++from)
        for (to = 0; to < 8; ++to) {
            const CardId moving = PileTopCard(PileLists.TableauPiles[from]);
            const CardId onto = PileTopCard(PileLists.TableauPiles[to]);
            if (from == to || moving <= 0 || onto <= 0) continue;
            if (CardRank(moving) + 1 == CardRank(onto) && IsRedCard(moving) != IsRedCard(onto))
                return true;
        }
    return false;
}

TEST_F(MainWindowInputTest, ADraggedCardMovesBetweenTableauPilesAndCtrlZTakesItBack) {
    int from = 0;
    int to = 0;
    int deal = 1;
    for (;; ++deal) {
        ASSERT_LT(deal, 100) << "no deal with a tableau move";
        Deal(deal);
        if (FindTableauMove(from, to)) break;
    }
    const PileListSet before = PileLists;
    const CardId moving = PileTopCard(PileLists.TableauPiles[from]);

    DragTopCard(from, to);
    EXPECT_EQ(PileLists.TableauPiles[from],
              before.TableauPiles[from].substr(0, before.TableauPiles[from].size() - 3));
    EXPECT_EQ(PileLists.TableauPiles[to], before.TableauPiles[to] + CardCellText(moving));
    EXPECT_EQ(MainGame.PlayerHasMoved, 1);

    // Ctrl+Z is the undo command's own shortcut.
    EXPECT_EQ(window->mnuUndo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    window->mnuUndo->trigger();
    EXPECT_EQ(PileLists.TableauPiles[from], before.TableauPiles[from]);
    EXPECT_EQ(PileLists.TableauPiles[to], before.TableauPiles[to]);
}

TEST_F(MainWindowInputTest, TheMouseDragsNothingWhileTheTutorIsActive) {
    Deal(1);
    QWidget* table = window->imgSfondo;
    SendMouse(table, QEvent::MouseButtonPress, TopCardPoint(0), Qt::LeftButton);
    ASSERT_NE(MainGame.DragCard, 0);
    const QPoint away = TopCardPoint(0) + QPoint(40, 60);
    for (const int state : {TutorHinting, TutorDemoRunning}) {
        MainGame.TutorState = static_cast<std::int16_t>(state);
        SendMouse(table, QEvent::MouseMove, away, Qt::LeftButton);
        EXPECT_EQ(MainGame.DragFlag, 0) << state;
    }
    MainGame.TutorState = TutorIdle;
    SendMouse(table, QEvent::MouseMove, away, Qt::LeftButton);
    EXPECT_EQ(MainGame.DragFlag, 1);
    SendMouse(table, QEvent::MouseButtonRelease, away, Qt::NoButton);
}

TEST_F(MainWindowInputTest, TabAndReturnNeverReachTheToolBar) {
    for (QToolButton* button : window->findChildren<QToolButton*>())
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus) << button->objectName().toStdString();
    int from = 0;
    int to = 0;
    for (int deal = 1;; ++deal) {
        ASSERT_LT(deal, 100) << "no deal with a tableau move";
        Deal(deal);
        if (FindTableauMove(from, to)) break;
    }
    DragTopCard(from, to);
    const PileListSet moved = PileLists;
    window->activateWindow();
    for (int key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        PressKey(focus, key, key == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("\t"));
        EXPECT_EQ(qobject_cast<QToolButton*>(QApplication::focusWidget()), nullptr);
    }
    EXPECT_EQ(PileLists.TableauPiles, moved.TableauPiles) << "no command ran";
}

TEST_F(MainWindowInputTest, SpaceClicksTheStock) {
    ASSERT_TRUE(OpenGameByNumber(0, "Klondike", GetCfg(CfgPlayerName), false, StartWithNewDeal));
    const int stock = PileCellCount(PileLists.StockAreaPiles[0]);
    const int waste = PileCellCount(PileLists.StockAreaPiles[1]);
    ASSERT_GT(stock, 0);
    PressKey(window.get(), Qt::Key_Space, QStringLiteral(" "));
    EXPECT_LT(PileCellCount(PileLists.StockAreaPiles[0]), stock);
    EXPECT_GT(PileCellCount(PileLists.StockAreaPiles[1]), waste);
}

// Notes every widget painted and where.
class PaintWatch final : public QObject {
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            if (auto* widget = qobject_cast<QWidget*>(watched))
                painted.push_back({widget, static_cast<QPaintEvent*>(e)->region().boundingRect()});
        return false;
    }
    std::vector<std::pair<QWidget*, QRect>> painted;
};

// Notes every object that receives an event of one type.
class EventWatch final : public QObject {
public:
    explicit EventWatch(QEvent::Type type) : type_(type) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EventWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == type_) seen.push_back(watched);
        return false;
    }
    std::vector<QObject*> seen;

private:
    QEvent::Type type_;
};

TEST_F(MainWindowInputTest, ATickOfTheClockRepaintsOnlyItsField) {
    QApplication::processEvents(); // what the deal left to paint
    for (int second = 1; second <= 3; ++second) {
        PaintWatch watch;
        clock.Advance(1);
        window->Timer1Timer();
        QApplication::processEvents();
        ASSERT_EQ(watch.painted.size(), 1u) << "second " << second;
        EXPECT_EQ(watch.painted[0].first, window->lblTempo);
        EXPECT_TRUE(window->lblTempo->rect().contains(watch.painted[0].second));
    }
    EXPECT_EQ(ClockLabel(), "0:00:03");
}

// The clock's field keeps its size through every tick: a tick asks no widget for a new
// layout, which would wake the idle program once more each second.
TEST_F(MainWindowInputTest, ATickOfTheClockAsksNoNewLayout) {
    QApplication::processEvents();
    const QSize field = window->lblTempo->size();
    // "0:00:09" to "0:00:10" and on past an hour: texts of other widths as well.
    for (const int seconds : {1, 9, 1, 3600}) {
        EventWatch watch(QEvent::LayoutRequest);
        clock.Advance(seconds);
        window->Timer1Timer();
        QApplication::processEvents();
        EXPECT_TRUE(watch.seen.empty())
            << watch.seen.size() << " layout requests, the first to "
            << watch.seen.front()->metaObject()->className() << " after " << seconds << " s";
        EXPECT_EQ(window->lblTempo->size(), field);
    }
    EXPECT_EQ(ClockLabel(), "1:00:11");
}

TEST_F(MainWindowInputTest, TheClockCountsOnAcrossMidnight) {
    // The game started at 23:59:30 by the injected clock.
    clock.Advance(1);
    window->Timer1Timer();
    EXPECT_EQ(ClockLabel(), "0:00:01");
    clock.Advance(30); // 00:00:01
    window->Timer1Timer();
    EXPECT_EQ(ClockLabel(), "0:00:31");
    clock.Advance(29); // 00:00:30
    window->Timer1Timer();
    EXPECT_EQ(ClockLabel(), "0:01:00");
    // A day and more still counts on, it never wraps.
    clock.Advance(25 * 3600);
    window->Timer1Timer();
    EXPECT_EQ(ClockLabel(), "25:01:00");
}

// ---- the pause ----

// The leftmost white pixel on row y of the table window, -1 when there is none.
int LeftmostWhite(const QImage& canvas, int y) {
    for (int x = 0; x < canvas.width(); ++x)
        if ((canvas.pixel(x, y) & 0xffffff) == 0xffffff) return x;
    return -1;
}

TEST_F(MainWindowInputTest, APauseHidesTheTableStopsTheClockAndTheFirstKeyEndsItUnseen) {
    clock.Advance(10);
    window->Timer1Timer();
    ASSERT_EQ(ClockLabel(), "0:00:10");
    const PileListSet before = PileLists;
    const QImage table = window->imgSfondo->Canvas().copy();

    SteeringWaits steering;
    bool seen = false;
    steering.EveryRound = [&](int round) {
        // The table's repaint at the end of the pause lets messages in as well.
        if (round != 3 || !window->mnuPause->isChecked()) return;
        seen = true;
        EXPECT_TRUE(window->mnuPause->isChecked());
        EXPECT_EQ(window->CurrentMessageFilter(),
                  TfrmMain::MessageFilter::ResumeOnInputWhilePaused);
        EXPECT_EQ(GetStateFlag(ClockRunning), 0);
        // Ten minutes of pause are not playing time.
        clock.Advance(600);
        window->Timer1Timer();
        EXPECT_EQ(ClockLabel(), "0:00:10");
        // No card shows: the screen runs from the table green at the top to black.
        const QImage& canvas = window->imgSfondo->Canvas();
        EXPECT_EQ(canvas.pixel(1, 1) & 0xff00ff, 0u);
        EXPECT_GT(qGreen(canvas.pixel(1, 1)), 120);
        EXPECT_LT(qGreen(canvas.pixel(1, canvas.height() - 2)), 8);
        EXPECT_EQ(canvas.pixel(TopCardPoint(0)), canvas.pixel(1, TopCardPoint(0).y()));
        // The key ends the pause and is lost: Space does not reach the stock.
        PressKey(window.get(), Qt::Key_Space, QStringLiteral(" "));
    };
    SetWaitService(&steering);
    window->mnuPauseClick(); // the pause runs in here until the key
    SetWaitService(&waits);

    EXPECT_TRUE(seen);
    EXPECT_FALSE(window->mnuPause->isChecked());
    EXPECT_EQ(window->CurrentMessageFilter(), TfrmMain::MessageFilter::Saved);
    EXPECT_EQ(GetStateFlag(ClockRunning), 1);
    EXPECT_EQ(PileLists.TableauPiles, before.TableauPiles);
    EXPECT_EQ(PileLists.StockAreaPiles, before.StockAreaPiles);
    EXPECT_EQ(window->imgSfondo->Canvas(), table) << "the table is back as it was";
    clock.Advance(5);
    window->Timer1Timer();
    EXPECT_EQ(ClockLabel(), "0:00:15");
}

TEST_F(MainWindowInputTest, TheUpperPausePictureSwingsThreePixelsAStepBetweenItsLimits) {
    const QImage upper = LoadResourceBitmap("BMP_PAUSE_1");
    const QImage lower = LoadResourceBitmap("BMP_PAUSE_2");
    ASSERT_FALSE(upper.isNull());
    ASSERT_FALSE(lower.isNull());
    const int width = window->imgSfondo->width();
    const int height = window->imgSfondo->height();
    const int x1 = std::max(5, (width - upper.width()) / 2);
    const int y1 = std::max(100, (height - upper.height() - 45 - lower.height()) / 2);
    const int x2 = std::max(5, (width - lower.width()) / 2);
    const int d = x1 - x2 + 2;
    const int middle = y1 + upper.height() / 2;

    SteeringWaits steering;
    std::vector<int> offsets;
    steering.EveryRound = [&](int round) {
        if (!window->mnuPause->isChecked()) return;
        offsets.push_back(LeftmostWhite(window->imgSfondo->Canvas(), middle));
        if (round == 150)
            SendMouse(window->imgSfondo, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton);
    };
    SetWaitService(&steering);
    window->mnuPauseClick();
    SetWaitService(&waits);

    ASSERT_EQ(offsets.size(), 150u);
    ASSERT_GE(offsets.front(), 0);
    // The picture's ring starts a few pixels into it: offsets count from where it started.
    const int ring = offsets.front() - (x1 + 3);
    int least = 0;
    int most = 0;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const int p = offsets[i] - ring - x1;
        least = std::min(least, p);
        most = std::max(most, p);
        if (i > 0) {
            const int step = offsets[i] - offsets[i - 1];
            EXPECT_TRUE(step == 3 || step == -3 || step == 0) << i << ": " << step;
        }
    }
    EXPECT_EQ(most, d - d % 3);
    EXPECT_EQ(least, -(d - d % 3));
    EXPECT_FALSE(window->mnuPause->isChecked()) << "the click ended it";
    EXPECT_EQ(MainGame.DragCard, 0);
}

TEST_F(MainWindowInputTest, OnFewColoursThePauseScreenIsPlainGreen) {
    shell.colours = 256;
    SteeringWaits steering;
    int pausedRounds = 0;
    steering.EveryRound = [&](int) {
        if (!window->mnuPause->isChecked()) return;
        ++pausedRounds;
        const QImage& canvas = window->imgSfondo->Canvas();
        EXPECT_EQ(canvas.pixel(1, canvas.height() - 2) & 0xffffff, 0x008000u);
        PressKey(window.get(), Qt::Key_A, QStringLiteral("a"));
    };
    SetWaitService(&steering);
    window->PauseGame(true);
    SetWaitService(&waits);
    EXPECT_EQ(pausedRounds, 1);
    EXPECT_FALSE(window->mnuPause->isChecked());
}

TEST_F(MainWindowInputTest, QuitGameEmptiesTheTableAndLeavesNoGame) {
    window->lblScore->setText(QStringLiteral("-32"));
    window->mnuQuitGameClick();
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    // The panels drop the ended game's score and time.
    EXPECT_TRUE(window->lblScore->text().isEmpty());
    EXPECT_EQ(window->lblTempo->text(), "0:00:00");
    // Nor do the commands that act on a game in progress stay on.
    for (QAction* action :
         {window->mnuUndo, window->mnuRedo, window->mnuRestartGame, window->mnuSave})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(window->mnuNew->isEnabled()) << "a new deal of the game is still at hand";
    EXPECT_TRUE(PileLists.TableauPiles[0].empty());
    // Nothing of the ended game comes back when the table is painted again.
    const QImage empty = window->imgSfondo->Canvas().copy();
    window->RelayoutAndRedrawTable();
    EXPECT_EQ(window->imgSfondo->Canvas(), empty);
}

TEST_F(MainWindowInputTest, TheFiltersSwallowInputOrStopTheAnimation) {
    const PileListSet before = PileLists;
    window->SetMessageFilter(TfrmMain::MessageFilter::SwallowInputMessages);
    DragTopCard(0, 1);
    PressKey(window.get(), Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(PileLists.TableauPiles, before.TableauPiles);
    EXPECT_EQ(MainGame.DragCard, 0);

    window->SetMessageFilter(TfrmMain::MessageFilter::BlockInputDuringAnimation);
    SetStateFlag(WinAnimationPlaying, 1);
    PressKey(window.get(), Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(GetStateFlag(WinAnimationPlaying), 0);
    EXPECT_FALSE(window->StopWinAnimation());
}

TEST_F(MainWindowInputTest, ThePileSizeHintWaitsUntilThePointerRestedHalfASecond) {
    waits.TickStep = 0; // the tick moves only when the test moves it
    SetCfg(CfgShowPilesSize, "Y");
    MainGame.HoverX = 120;
    MainGame.HoverY = 200;
    SetStateCounter(LastMouseMoveTick, static_cast<std::int32_t>(waits.Now));
    waits.Now += 499;
    window->Timer1Timer();
    EXPECT_TRUE(shell.hints.empty());
    waits.Now += 1;
    window->Timer1Timer();
    EXPECT_EQ(shell.hints, std::vector<std::string>{"1 120 200"});
    EXPECT_EQ(GetStateCounter(LastMouseMoveTick), -1);
    window->Timer1Timer();
    EXPECT_EQ(shell.hints.size(), 1u);

    SetCfg(CfgShowPilesSize, "N");
    SetStateCounter(LastMouseMoveTick, static_cast<std::int32_t>(waits.Now));
    waits.Now += 5000;
    window->Timer1Timer();
    EXPECT_EQ(shell.hints.size(), 1u);
}

TEST_F(MainWindowInputTest, ATutorHintGoesOnTheThirdTickAndNothingTicksWhileTheClockStands) {
    MainGame.TutorState = 1;
    MainGame.HintTicks = 0;
    window->Timer1Timer();
    window->Timer1Timer();
    EXPECT_EQ(MainGame.TutorState, 1);
    window->Timer1Timer();
    EXPECT_EQ(MainGame.TutorState, 0);

    MainGame.TutorState = 2;
    StopGameClock();
    for (int i = 0; i < 5; ++i)
        window->Timer1Timer();
    EXPECT_EQ(MainGame.TutorState, 2);
}

TEST_F(MainWindowInputTest, GameSixtyOneTurnsTheTableauDownAfterThreeSeconds) {
    GameRules[RuleScoringScheme] = 61;
    clock.Advance(3);
    window->Timer1Timer();
    const CardId card = PileTopCard(PileLists.TableauPiles[0]);
    EXPECT_FALSE(IsCardFaceDown(card));
    clock.Advance(1);
    window->Timer1Timer();
    EXPECT_TRUE(IsCardFaceDown(card));
}

TEST_F(MainWindowInputTest, TheWheelScrollsOnlyAVisibleScrollBar) {
    bool handled = false;
    window->FormMouseWheelDown(handled);
    EXPECT_FALSE(handled);
    window->scrBarMain->setRange(0, 500);
    window->scrBarMain->setValue(100);
    window->scrBarMain->show();
    window->FormMouseWheelDown(handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(window->scrBarMain->value(), 160);
    window->FormMouseWheelUp(handled);
    EXPECT_EQ(window->scrBarMain->value(), 100);
    EXPECT_EQ(MainGame.ScrollOffset, 100);
    window->scrBarMain->hide();
}

// ---- the main-window services ----

TEST_F(MainWindowInputTest, TheCaptionNamesTheGameThePlayerAndTheDeal) {
    const std::string expected = MainCaptionText("FreeCell", "Player 1", GetCfg(CfgDealNumber));
    EXPECT_EQ(window->windowTitle().toStdString(), expected);
    window->lblScore->setText(QStringLiteral("52"));
    window->lblTempo->setText(QStringLiteral("0:04:20"));
    window->CloseGame();
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    // The closed game leaves neither its name and deal nor its score and time behind.
    EXPECT_EQ(window->windowTitle().toStdString(), std::string(ProductTitle) + " 11.0  [Player 1]");
    EXPECT_EQ(window->lblScore->text(), QString());
    EXPECT_EQ(window->lblTempo->text(), QStringLiteral("0:00:00"));
}

TEST_F(MainWindowInputTest, OnlyUndoPolicyTwoDisablesUndo) {
    for (const char* policy : {"0", "1", "2"}) {
        SetCfg(CfgUndoPolicy, policy);
        window->UpdateUndoMenu();
        EXPECT_EQ(window->mnuUndo->isEnabled(), std::string(policy) != "2") << policy;
    }
    // With no game on the table, no policy turns undo on.
    window->CloseGame();
    SetCfg(CfgUndoPolicy, "0");
    window->UpdateUndoMenu();
    EXPECT_FALSE(window->mnuUndo->isEnabled());
}

TEST_F(MainWindowInputTest, ThePopupMenuOpensOnlyWhenThePreferenceAllowsIt) {
    SetCfg(CfgShowMainPopupMenu, "N");
    window->ShowMainPopupMenu(100, 100);
    EXPECT_FALSE(window->popMain->isVisible());
    SetCfg(CfgShowMainPopupMenu, "Y");
    window->ShowMainPopupMenu(100, 100);
    EXPECT_TRUE(window->popMain->isVisible());
    window->popMain->hide();
}

TEST_F(MainWindowInputTest, ThePointerIsOverTheTableOnlyBelowMenuAndToolBars) {
    const QRect outer = window->frameGeometry();
    const int belowBars =
        window->geometry().top() + window->menuBar()->height() + window->ToolbarHeight();
    struct Case {
        QPoint at;
        bool over;
    };
    for (const Case& c : {
             Case{{outer.center().x(), belowBars + 5}, true},
             Case{{outer.center().x(), outer.bottom() - 2}, true},
             Case{{outer.center().x(), belowBars - 5}, false},
             Case{{outer.left(), belowBars + 5}, false},
             Case{{outer.right() + 10, belowBars + 5}, false},
         }) {
        QCursor::setPos(c.at);
        if (QCursor::pos() != c.at) GTEST_SKIP() << "the platform does not move the pointer";
        EXPECT_EQ(window->IsCursorOverTable(), c.over) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(MainWindowInputTest, TheFirstStartRestoresAMaximisedWindow) {
    window->RestoreWindowState();
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);

    WritePreferenceInt(prefsection::Preference, pref::MainWindowStateLeft, 20);
    WritePreferenceInt(prefsection::Preference, pref::MainWindowStateTop, 30);
    WritePreferenceInt(prefsection::Preference, pref::MainWindowStateWidth, 640);
    WritePreferenceInt(prefsection::Preference, pref::MainWindowStateHeight, 480);
    WritePreference(prefsection::Preference, pref::MainWindowStateMaximized, "N");
    window->RestoreWindowState();
    EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->size(), QSize(640, 480));
}

TEST_F(MainWindowInputTest, TheTimerTurnsTheGuessingGamesCardsDownAfterThreeSeconds) {
    // FreeCell's face-up tableau played as the guessing game: the one-second timer turns
    // its cards down once more than three seconds of the game clock have passed, and not
    // while the game is paused.
    GameRules[RuleScoringScheme] = special::TimedGuessing;
    const auto faceUpCards = [] {
        int up = 0;
        for (const std::string& line : PileLists.TableauPiles)
            for (int i = 0; i < PileCellCount(line); ++i)
                if (!IsCardFaceDown(PileCellCard(line, i))) ++up;
        return up;
    };
    ASSERT_EQ(faceUpCards(), 52);
    clock.Advance(3);
    window->Timer1Timer();
    EXPECT_EQ(faceUpCards(), 52) << "not before three seconds have passed";

    // The pause runs until a key; the timer ticks while it shows.
    SteeringWaits steering;
    steering.EveryRound = [&](int) {
        if (!window->mnuPause->isChecked()) return;
        clock.Advance(5);
        window->Timer1Timer();
        EXPECT_EQ(faceUpCards(), 52) << "the paused clock runs no timed step";
        PressKey(window.get(), Qt::Key_A, QStringLiteral("a"));
    };
    SetWaitService(&steering);
    window->PauseGame(true);
    SetWaitService(&waits);
    ASSERT_FALSE(window->mnuPause->isChecked());

    clock.Advance(1);
    window->Timer1Timer();
    EXPECT_EQ(faceUpCards(), 0);
}

} // namespace
} // namespace kel
