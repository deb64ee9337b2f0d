// The "Play" buttons of the records windows, run as the player runs them: each window
// opened by its menu command (its own exec()), a listed game played from it. Afterwards
// no dialog is left running out of sight, the played game is on the table, and the Game
// Demo plays it, also when the records window was opened in the middle of a demo.
#include "app/program_wiring.h"
#include "tests/app/wired_program.h"

#include "core/cfg_record.h"
#include "core/main_game.h"
#include "core/state_banks.h"
#include "rules/game_flow.h"
#include "rules/tutor.h"
#include "shell/demo_window.h"
#include "shell/sort_grid.h"
#include "stats/log_grid.h"
#include "stats/log_viewer.h"
#include "stats/overall_score_dialogs.h"
#include "stats/single_game_dialog.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"
#include "stats/statistics_dialog.h"
#include "tests/shell/steering_waits.h"
#include "tests/stats/modal_script.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kel {
namespace {

class RecordsPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.Start(folders, messages, waits, painter, records);
        if (HasFatalFailure()) return;
        CreateLongLivedWindows(*window);
        CreateDemoForm(window.get());
        ASSERT_TRUE(OpenByName("Klondike"));
        // Records of three other games for the current player.
        for (const char* name : {"FreeCell", "Spider", "Yukon"}) {
            ASSERT_TRUE(SetCurrent(name));
            RecordGameResult(false);
            SetCfg(CfgDealNumber, "0000000004242");
            log_ += FormatStatLogLine(false, 60, QDate(2024, 5, 3), QTime(9, 5, 3)) + "\r\n";
        }
        WriteData(StatLogFileName, log_);
        ASSERT_TRUE(OpenByName("Klondike"));
    }
    void TearDown() override {
        EXPECT_TRUE(testing::DialogsLeftRunning().empty());
        program.Stop();
    }

    bool SetCurrent(const std::string& name) {
        const int number = MainGame.GameNumberFromName(name);
        if (number < 0) return false;
        SetCfg(CfgGameNumber, IntToStrZero(number, 4));
        SetCfg(CfgGameName, name);
        return true;
    }
    bool OpenByName(const std::string& name) {
        const int number = MainGame.GameNumberFromName(name);
        return number >= 0 &&
               OpenGameByNumber(number, name, GetCfg(CfgPlayerName), true, StartWithNewDeal);
    }
    void WriteData(const std::string& name, const std::string& bytes) {
        QFile file(QString::fromStdString(folders.DataPath(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
    }
    std::string CurrentGame() const { return TrimRightSpaces(GetCfg(CfgGameName)); }

    // Runs the command; its dialog is answered by play, which presses a Play button. The
    // command must come back with no dialog left running.
    void RunAndPlay(QAction* command, const std::function<void(testing::ModalScript&)>& play) {
        testing::ExecWatch watch;
        {
            testing::ModalScript script;
            play(script);
            command->trigger();
        }
        EXPECT_EQ(watch.Rescued(), 0) << "a dialog stayed on the stack after Play";
        EXPECT_TRUE(testing::DialogsLeftRunning().empty());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    // The row of a grid whose first cell reads text; 0 when none.
    template <typename Grid> static int RowOf(Grid* grid, int column, const QString& text) {
        for (int r = 1; r < grid->RowCount(); ++r)
            if (grid->Cells(column, r).trimmed() == text) return r;
        return 0;
    }

    // The plays of the four records windows, each of a game that is not the current one.
    struct Window {
        const char* name;
        QAction* command;
        std::function<void(testing::ModalScript&)> play;
        const char* game; // the game played
    };
    std::vector<Window> Windows() {
        return {
            {"statistics, List tab", window->mnuGameStatistics,
             [](testing::ModalScript& script) {
                 script.Then<TfrmStatistics>([](TfrmStatistics& dialog) {
                     dialog.TabbedNotebook1->setCurrentIndex(2);
                     const int row = RowOf(dialog.stgGames, 0, "Spider");
                     ASSERT_GT(row, 0);
                     dialog.stgGames->setCurrentCell(row - 1, 0);
                     dialog.btnPlay->click();
                 });
             },
             "Spider"},
            {"log viewer", window->mnuLogStatistics,
             [](testing::ModalScript& script) {
                 script.Then<TfrmStatisLog>([](TfrmStatisLog& log) {
                     const int row = RowOf(log.stgLog, 3, "Yukon");
                     ASSERT_GT(row, 0);
                     log.stgLog->setCurrentCell(row - 1, 0);
                     ASSERT_TRUE(log.btnPlay->isEnabled());
                     log.btnPlay->click();
                 });
             },
             "Yukon"},
            {"single-game values", window->mnuSingleGame,
             [](testing::ModalScript& script) {
                 script.Then<TfrmStatInternetSingleGame>([](TfrmStatInternetSingleGame& dialog) {
                     const int row = RowOf(dialog.stgGames, 0, "FreeCell");
                     ASSERT_GT(row, 0);
                     dialog.stgGames->setCurrentCell(row - 1, 0);
                     ASSERT_TRUE(dialog.btnPlay->isEnabled());
                     dialog.btnPlay->click();
                 });
             },
             "FreeCell"},
            {"overall score details", window->mnuOverallScore,
             [](testing::ModalScript& script) {
                 script.Then<TfrmStatisOverall>([](TfrmStatisOverall& table) {
                     const int row = RowOf(table.slScores, 1, "Anna");
                     ASSERT_GT(row, 0);
                     table.slScores->setCurrentCell(row - 1, 1);
                     table.btnDetails->click();
                 });
                 script.Then<TfrmStatisOverallDetails>([](TfrmStatisOverallDetails& details) {
                     const int row = RowOf(details.slDetails, 0, "FreeCell");
                     ASSERT_GT(row, 0);
                     details.slDetails->setCurrentCell(row - 1, 0);
                     details.btnPlay->click();
                 });
             },
             "FreeCell"},
        };
    }

    testing::StartupFolders folders;
    testing::StartupMessages messages;
    testing::SteeringWaits waits;
    TablePainter painter;
    StatsRecordService records;
    testing::WiredProgram program;
    std::unique_ptr<TfrmMain>& window = program.window;
    std::string log_;
};

TEST_F(RecordsPlayTest, EachPlayButtonStartsItsGameAndLeavesNoDialogRunning) {
    WriteData(OverallScoreFileName, [] {
        QFile fixture(
            QStringLiteral(KEL_TEST_SOURCE_DIR "/../stats/fixtures/stat_glo_two_players.dat"));
        EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
        return fixture.readAll().toStdString();
    }());
    for (const Window& records : Windows()) {
        SCOPED_TRACE(records.name);
        if (CurrentGame() != "Klondike") {
            ASSERT_TRUE(OpenByName("Klondike"));
        }
        RunAndPlay(records.command, records.play);
        EXPECT_EQ(CurrentGame(), records.game);
        EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    }
}

TEST_F(RecordsPlayTest, TheDemoPlaysAfterAGameStartedFromARecordsWindow) {
    const Window records = Windows()[0];
    RunAndPlay(records.command, records.play);
    ASSERT_EQ(CurrentGame(), records.game);

    // The demo of the new game: Stop is pressed after some moves (a move's own flights
    // and pauses take rounds of messages too).
    ASSERT_FALSE(frmDemo->isVisible());
    ASSERT_TRUE(window->mnuTutorDemo->isEnabled());
    waits.ActAfter(300, [] { frmDemo->tbStop->click(); });
    window->mnuTutorDemo->trigger();
    EXPECT_GT(MainGame.DemoMoveNumber, 0);
    EXPECT_EQ(frmDemo->lblMove->text(), QString::number(MainGame.DemoMoveNumber));
}

TEST_F(RecordsPlayTest, ARecordsWindowOpenedDuringTheDemoEndsItAndTheNextDemoPlays) {
    // In the middle of the demo, during one of its pauses, the player starts a game from
    // the log viewer: the new game ends the demo, whose loop lets go.
    const Window records = Windows()[1];
    bool played = false;
    waits.ActAfter(6, [&] {
        RunAndPlay(records.command, records.play);
        played = true;
    });
    window->mnuTutorDemo->trigger();
    ASSERT_TRUE(played);
    EXPECT_EQ(CurrentGame(), records.game);
    EXPECT_EQ(MainGame.TutorState, TutorIdle);

    // The demo window (hidden by the game end, or closed by the player) opens again and
    // the demo plays the new game from its first move.
    frmDemo->close();
    waits.ActAfter(300, [] { frmDemo->tbStop->click(); });
    window->mnuTutorDemo->trigger();
    EXPECT_GT(MainGame.DemoMoveNumber, 0);
    EXPECT_EQ(frmDemo->lblMove->text(), QString::number(MainGame.DemoMoveNumber));
}

} // namespace
} // namespace kel
