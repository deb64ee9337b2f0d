// Every menu item and tool button of the program's own main window, walked as a player
// would try them during a game: each enabled command must show something (a dialog, a
// window, a box, a page in the browser) or change something (the table, the settings, the
// preferences file, a check mark, the window).
#include "app/program_wiring.h"
#include "tests/app/wired_program.h"

#include "core/cfg_record.h"
#include "core/clock_service.h"
#include "core/game_clock.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/held_games.h"
#include "core/main_game.h"
#include "core/preferences.h"
#include "core/private_profile.h"
#include "core/saved_games.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "render/globals.h"
#include "render/table_painter.h"
#include "render/table_window.h"
#include "rules/build_rules.h"
#include "rules/game_flow.h"
#include "rules/load_game.h"
#include "rules/tutor.h"
#include "shell/card_counter.h"
#include "shell/demo_window.h"
#include "shell/family_icons.h"
#include "shell/main_window.h"
#include "shell/main_window_shell.h"
#include "shell/open_game.h"
#include "shell/table_view.h"
#include "stats/stat_records.h"
#include "stats/stats_record_service.h"
#include "tests/core/test_services.h"
#include "tests/shell/startup_support.h"
#include "tests/shell/steering_waits.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>

namespace kel {
namespace {

// Every box and question the commands raise, answered yes.
class WalkMessages : public testing::StartupMessages {
public:
    bool Confirm(const std::string& text) override {
        asked.push_back(text);
        return true;
    }
    bool AskYesNo(const std::string& text, bool) override {
        asked.push_back(text);
        return false;
    }
    std::vector<std::string> asked;
};

class CommandWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.Start(folders, messages, waits, painter, records);
        if (HasFatalFailure()) return;
        // The windows the start-up makes for the program's whole run.
        CreateDemoForm(window.get());
        CreateCardCounterForm(window.get());
        CreateLongLivedWindows(*window);
        ASSERT_NE(frmOpenGame, nullptr);
        frmOpenGame->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        QApplication::processEvents();

        // A pause or a demo stops at the next round of messages.
        waits.EveryRound = [this](int) {
            if (window->mnuPause->isChecked()) {
                ++pauses;
                window->PauseGame(false);
            }
            if (frmDemo && frmDemo->isVisible() && MainGame.TutorState != 0)
                frmDemo->tbStop->click();
        };
        // Every modal dialog is noted and closed.
        closer.setInterval(0);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            ++dialogs;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        closer.start();
        // The close of the main window is noted, not carried out.
        closeCatcher = std::make_unique<CloseCatcher>(closes);
        window->installEventFilter(closeCatcher.get());
    }

    void TearDown() override {
        closer.stop();
        window->removeEventFilter(closeCatcher.get());
        SetStateFlag(HoldAndExitRequested, 0);
        program.Stop();
    }

    class CloseCatcher : public QObject {
    public:
        explicit CloseCatcher(int& count) : count_(count) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::Close) return false;
            ++count_;
            event->ignore();
            return true;
        }

    private:
        int& count_;
    };

    // A game with a move to undo and one to redo.
    void Prepare() {
        if (MainGame.TutorState != 0) StopTutorDemo(true);
        EndGame();
        SetCfg(CfgDealNumber, IntToStrZero(17, 13));
        ASSERT_TRUE(OpenGameByNumber(0, "Klondike", "Player 1", false, StartWithStoredDeal));
        ASSERT_EQ(GetStateFlag(GameInProgress), 1);
        window->FormKeyPress(QLatin1Char(' '));
        window->FormKeyPress(QLatin1Char(' '));
        window->mnuUndoClick();
    }

    // Everything a command can show or change.
    std::string Snapshot() {
        std::ostringstream s;
        s << CfgRecord[0] << '|' << CfgRecord[1] << '|' << CfgRecord[2] << '\n';
        for (const LineList* lines : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                      &PileLists.TableauPiles, &PileLists.ReservePiles})
            for (const std::string& line : *lines)
                s << line << ',';
        s << '\n';
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) s << top << ' ';
        s << '\n';
        for (QAction* action : window->findChildren<QAction*>())
            s << action->isChecked();
        for (QWidget* widget : window->findChildren<QWidget*>())
            s << widget->isVisible();
        s << '\n'
          << window->isFullScreen() << window->size().width() << window->windowTitle().size()
          << window->lblScore->text().toStdString() << MainGame.TutorState << '\n';
        QFile prefs(QString::fromStdString(folders.DataPath("Cfg.dat")));
        if (prefs.open(QIODevice::ReadOnly)) s << prefs.readAll().toStdString();
        s << '\n'
          << messages.boxes.size() << ' ' << messages.plain.size() << ' ' << messages.asked.size()
          << ' ' << links.service.addresses.size() << ' ' << dialogs << ' ' << closes << ' '
          << pauses;
        return s.str();
    }

    // Runs a command that is enabled and fails when nothing came of it.
    void Try(const std::string& name, const std::function<void()>& run) {
        Prepare();
        const std::string before = Snapshot();
        run();
        QApplication::processEvents();
        const bool changed = Snapshot() != before;
        EXPECT_TRUE(changed) << name << " is enabled and does nothing";
        ++tried;
        // Put back what would stand in the way of the next command.
        SetStateFlag(HoldAndExitRequested, 0);
        if (window->mnuFullScreen->isChecked()) window->mnuFullScreenClick();
        if (MainGame.TutorState != 0) StopTutorDemo(true);
        if (frmDemo && frmDemo->isVisible()) frmDemo->close();
    }

    void Walk(QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            if (action->menu()) {
                Walk(action->menu());
                continue;
            }
            const std::string name = action->objectName().toStdString();
            Prepare();
            if (!action->isEnabled()) continue;
            Try(name, [action] { action->trigger(); });
        }
    }

    testing::StartupFolders folders;
    WalkMessages messages;
    testing::SteeringWaits waits;
    TablePainter painter;
    StatsRecordService records;
    testing::InstalledLinks links;
    testing::WiredProgram program;
    std::unique_ptr<TfrmMain>& window = program.window;
    QTimer closer;
    std::unique_ptr<CloseCatcher> closeCatcher;
    int dialogs = 0;
    int closes = 0;
    int pauses = 0;
    int tried = 0;
};

TEST_F(CommandWalkTest, EveryEnabledCommandShowsOrChangesSomething) {
    // Wired as the program is, the window lacks no command's dialog or operation.
    for (QAction* top : window->MainMenu1->actions()) {
        if (!top->menu()) continue;
        for (const QAction* action : top->menu()->actions()) {
            EXPECT_TRUE(window->CommandAvailable(action)) << action->objectName().toStdString();
        }
    }
    for (QAction* top : window->MainMenu1->actions())
        if (top->menu()) Walk(top->menu());
    for (QMenu* popup : {window->popMain, window->popTB, window->popTime, window->popScore})
        Walk(popup);
    EXPECT_GT(tried, 40);

    for (QToolBar* bar : {window->toolBarLarge, window->toolBarSmall}) {
        for (QAction* action : bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (!button) continue;
            Prepare();
            if (!button->isEnabled()) continue;
            Try(button->objectName().toStdString(), [button] { button->click(); });
        }
    }
}

// The player saves the game into a folder of his choice through the save dialog and opens it
// again through the open dialog, which starts in that folder and lists saved games.
TEST_F(CommandWalkTest, AGameSavedThroughTheFileDialogsLoadsBackIdentical) {
    FakeClockService clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0))};
    SetClockService(&clock);
    Prepare();
    clock.Advance(75);
    closer.stop();
    QTemporaryDir chosen;
    ASSERT_TRUE(chosen.isValid());
    const QString file = chosen.path() + QStringLiteral("/kept.gam");

    // Answers the next file dialog with name, after noting where it opened.
    QString shownFolder;
    QStringList shownFilters;
    auto answer = [&](const QString& name) {
        QTimer::singleShot(0, [&, name] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shownFolder = dialog->directory().absolutePath();
            shownFilters = dialog->nameFilters();
            dialog->selectFile(name);
            static_cast<QDialog*>(dialog)->accept();
        });
    };

    const PileListSet piles = PileLists;
    const UndoListSet undo = UndoLists;
    const std::string score = GetCfg(CfgScore);
    answer(file);
    window->mnuSave->trigger(); // Shift+Ctrl+F12
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(ReadPreference(prefsection::Preference, pref::DirSave, ""),
              QDir::toNativeSeparators(chosen.path() + "/").toStdString());

    // Play on, then open the saved game again.
    window->FormKeyPress(QLatin1Char(' '));
    window->FormKeyPress(QLatin1Char(' '));
    clock.Advance(300);
    ASSERT_NE(PileLists.StockAreaPiles, piles.StockAreaPiles);
    answer(QStringLiteral("kept.gam"));
    LoadGame(LoadChosenFile); // the chooser's "Open a saved game..."
    EXPECT_EQ(shownFolder, QDir(chosen.path()).absolutePath()) << "the folder is remembered";
    ASSERT_FALSE(shownFilters.isEmpty());
    EXPECT_TRUE(shownFilters.front().contains(QStringLiteral("*.gam")));
    EXPECT_EQ(PileLists.StockAreaPiles, piles.StockAreaPiles);
    EXPECT_EQ(PileLists.TableauPiles, piles.TableauPiles);
    EXPECT_EQ(PileLists.FoundationPiles, piles.FoundationPiles);
    EXPECT_EQ(UndoLists, undo);
    EXPECT_EQ(GetCfg(CfgScore), score);
    EXPECT_EQ(ElapsedSeconds(), 75);
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_TRUE(window->mnuNew->isEnabled());

    // A name that is not there is reported and loads nothing.
    const std::size_t boxes = messages.boxes.size();
    answer(QStringLiteral("missing.gam"));
    LoadGame(LoadChosenFile);
    ASSERT_EQ(messages.boxes.size(), boxes + 1);
    EXPECT_EQ(messages.boxes.back().text.rfind("File not found: ", 0), 0u);
    EXPECT_EQ(PileLists.StockAreaPiles, piles.StockAreaPiles);
    SetClockService(nullptr);
}

// A held game resumed at start-up, when no game has turned the commands on yet, plays with
// every game command at hand.
TEST_F(CommandWalkTest, AResumedHeldGameTurnsTheGameCommandsOn) {
    Prepare();
    const PileListSet piles = PileLists;
    HoldAndEndGame();
    const std::string held = HeldGameFileName(FirstHeldGameNumber);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(held)));
    // As the window stands at start-up.
    window->EnableGameMenus(false, false);
    window->SetUndoRedoEnabled(false);
    ASSERT_TRUE(LoadGame(LoadHeldGame, held));
    EXPECT_EQ(PileLists.TableauPiles, piles.TableauPiles);
    for (QAction* action :
         {window->mnuNew, window->mnuRestartGame, window->mnuSave, window->mnuUndo, window->mnuRedo,
          window->mnuPause, window->mnuQuitGame, window->mnuAutoPlay, window->mnuRules})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    for (QToolButton* button : {window->tbNew_Small, window->tbRestart_Small, window->tbUndo_Small})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
}

// A game chosen when no game has turned the commands on yet (the first choice of a fresh
// start) turns them on, but not those its rules forbid: no autoplay where the game allows
// none, no saving, holding or undo where it keeps no snapshots.
TEST_F(CommandWalkTest, AGameChosenAtStartUpKeepsOffTheCommandsItsRulesForbid) {
    struct Case {
        int game;
        const char* name;
        bool autoplay;
        bool keepable;
    };
    for (const Case& c :
         {Case{377, "Homeward Hearts", false, true}, Case{429, "Lantern Steps", true, false}}) {
        SCOPED_TRACE(c.name);
        if (MainGame.TutorState != 0) StopTutorDemo(true);
        EndGame();
        // As the window stands at start-up, before the chooser's first choice.
        window->EnableGameMenus(false, false);
        ASSERT_TRUE(OpenGameByNumber(c.game, c.name, "Player 1", false, StartWithNewDeal));
        EXPECT_TRUE(window->mnuNew->isEnabled());
        EXPECT_EQ(window->mnuAutoPlay->isEnabled(), c.autoplay);
        EXPECT_EQ(window->tbAutoPlay_Small->isEnabled(), c.autoplay);
        EXPECT_EQ(window->mnuSave->isEnabled(), c.keepable);
        EXPECT_EQ(window->mnuUndo->isEnabled(), c.keepable);
        EXPECT_EQ(window->tbUndo_Small->isEnabled(), c.keepable);
    }
}

} // namespace
} // namespace kel
