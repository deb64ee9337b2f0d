// "Select a game number" as the player opens it (F3, its own exec()): the lost games of
// the chosen game, one row per deal never won, each deal number whole; and its "Log..."
// button, which opens the log viewer and closes the dialog when a game was started there.
#include "app/program_wiring.h"
#include "tests/app/wired_program.h"

#include "core/cfg_record.h"
#include "core/main_game.h"
#include "core/util1.h"
#include "rules/game_flow.h"
#include "shell/select_number.h"
#include "shell/sort_grid.h"
#include "stats/log_grid.h"
#include "stats/log_viewer.h"
#include "stats/stat_log.h"
#include "tests/stats/modal_script.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace kel {
namespace {

class SelectNumberCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.Start(folders, messages, waits, painter, records);
        if (HasFatalFailure()) return;
        CreateLongLivedWindows(*window);
        ASSERT_TRUE(Open("Klondike"));
    }
    void TearDown() override { program.Stop(); }

    bool Open(const std::string& name) {
        const int number = MainGame.GameNumberFromName(name);
        return number >= 0 &&
               OpenGameByNumber(number, name, GetCfg(CfgPlayerName), true, StartWithNewDeal);
    }
    // A log line of the game and deal for the player, on the day.
    std::string LogLine(const std::string& game, const std::string& player, long long deal,
                        bool won, int day) {
        const std::string keptName = GetCfg(CfgGameName), keptPlayer = GetCfg(CfgPlayerName),
                          keptDeal = GetCfg(CfgDealNumber), keptNumber = GetCfg(CfgGameNumber);
        SetCfg(CfgGameNumber, IntToStrZero(MainGame.GameNumberFromName(game), 4));
        SetCfg(CfgGameName, game);
        SetCfg(CfgPlayerName, player);
        SetCfg(CfgDealNumber, IntToStrZero(deal, 13));
        const std::string line =
            FormatStatLogLine(won, 60, QDate(2024, 5, day), QTime(9, 5, 3)) + "\r\n";
        SetCfg(CfgGameName, keptName);
        SetCfg(CfgPlayerName, keptPlayer);
        SetCfg(CfgDealNumber, keptDeal);
        SetCfg(CfgGameNumber, keptNumber);
        return line;
    }
    void WriteLog(const std::string& bytes) {
        QFile file(QString::fromStdString(folders.DataPath(StatLogFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
    }
    static bool ShownWhole(TSortGrid* grid, int column) {
        const QFontMetrics metrics(grid->font());
        for (int r = 0; r < grid->RowCount(); ++r)
            if (metrics.horizontalAdvance(grid->Cells(column, r)) > grid->ColWidths(column))
                return false;
        return true;
    }

    testing::StartupFolders folders;
    testing::StartupMessages messages;
    FakeWaitService waits{1000, 1};
    TablePainter painter;
    StatsRecordService records;
    testing::WiredProgram program;
    std::unique_ptr<TfrmMain>& window = program.window;
};

TEST_F(SelectNumberCommandTest, LostGamesListEveryDealNeverWonNewestFirst) {
    // Klondike: deals 11 and 33 only lost (33 twice), 22 lost and then won by another
    // player, 44 lost; a lost Yukon deal belongs to another game.
    WriteLog(LogLine("Klondike", "Player 1", 11, false, 1) +
             LogLine("Klondike", "Player 1", 22, false, 2) +
             LogLine("Klondike", "Player 1", 33, false, 3) +
             LogLine("Klondike", "Player 2", 22, true, 4) +
             LogLine("Klondike", "Player 2", 33, false, 5) +
             LogLine("Yukon", "Player 1", 55, false, 6) +
             LogLine("Klondike", "Player 1", 4444444444444, false, 7));
    std::vector<QString> lost;
    bool lostWhole = false, previousWhole = false;
    {
        testing::ModalScript script;
        script.Then<TfrmSelectGameNumber>([&](TfrmSelectGameNumber& dialog) {
            dialog.TabbedNotebook1->setCurrentIndex(1);
            previousWhole = ShownWhole(dialog.stgPrevious, 0);
            dialog.TabbedNotebook1->setCurrentIndex(2);
            for (int r = 1; r < dialog.stgLostGames->RowCount(); ++r)
                lost.push_back(dialog.stgLostGames->Cells(0, r));
            lostWhole = ShownWhole(dialog.stgLostGames, 0);
            dialog.btnAnnulla->click();
        });
        window->mnuSelect->trigger();
    }
    EXPECT_EQ(lost, (std::vector<QString>{"4444444444444", "0000000000033", "0000000000011"}));
    EXPECT_TRUE(lostWhole) << "a deal number shows its 13 digits";
    EXPECT_TRUE(previousWhole);
}

TEST_F(SelectNumberCommandTest, TheLogButtonPlaysALoggedDealAndClosesTheDialog) {
    WriteLog(LogLine("Yukon", "Player 1", 4711, false, 1));
    bool offered = false, logShown = false;
    {
        testing::ModalScript script;
        script.Then<TfrmSelectGameNumber>([&](TfrmSelectGameNumber& dialog) {
            offered = dialog.btnViewLog->isEnabled();
            dialog.btnViewLog->click();
            // Without a game started from the log the dialog would still be up.
            if (dialog.isVisible()) dialog.btnAnnulla->click();
        });
        script.Then<TfrmStatisLog>([&](TfrmStatisLog& log) {
            logShown = true;
            log.stgLog->setCurrentCell(0, 0);
            log.btnPlay->click();
        });
        window->mnuSelect->trigger();
    }
    EXPECT_TRUE(offered);
    EXPECT_TRUE(logShown);
    EXPECT_EQ(TrimRightSpaces(GetCfg(CfgGameName)), "Yukon");
    EXPECT_EQ(TrimRightSpaces(GetCfg(CfgDealNumber)), "0000000004711");
}

} // namespace
} // namespace kel
