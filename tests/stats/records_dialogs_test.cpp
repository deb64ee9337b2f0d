// The records windows the statistics dialog and the menus open: every button of the
// statistics dialog reaches its dialog, the session, streak and totals dialogs, the
// players' ranking, the log viewer (its rows, its fast mode and a declined play), the
// overall score dialogs and the single-game values dialog. A window that starts a game
// runs in its exec() as its command runs it, so that a Play that leaves it running fails.
#include "stats/statistics_dialog.h"

#include "core/cfg_record.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/state_banks.h"
#include "core/wait_service.h"
#include "shell/label_link.h"
#include "shell/pie_chart.h"
#include "shell/sort_grid.h"
#include "stats/clear_values_dialogs.h"
#include "stats/hi_score_dialogs.h"
#include "stats/link_edit.h"
#include "stats/log_grid.h"
#include "stats/log_viewer.h"
#include "stats/overall_score_dialogs.h"
#include "stats/players_ranking.h"
#include "stats/progression_chart.h"
#include "stats/session_dialogs.h"
#include "stats/single_game_dialog.h"
#include "stats/single_game_values.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"
#include "tests/shell/test_application.h"
#include "tests/stats/modal_script.h"
#include "tests/stats/reference_catalogue.h"
#include "tests/stats/stat_test_folder.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kel {
namespace {

// Stands in for the player: a question is recorded and answered at once with the preset answer, so
// no box waits for a click. Tests change the answer between two clicks to decline first and accept
// afterwards.
class ConfirmAnswers : public testing::CollectedMessages {
public:
    bool Confirm(const std::string& text) override {
        questions.push_back(text);
        return answer;
    }
    bool answer = true;
    std::vector<std::string> questions;
};

// Synthetic catalogue: FreeCell 0 (reference 1 in 3), Klondike 1 (30 in 100), Spider 3,
// Decoy Four and Canfield 4, Yukon 5 (1 in 5); Klondike the current game of "Player 1".
class RecordsDialogsTest : public testing::StatFolderTest {
protected:
    // The order matters: the base prepares the data folder, the application object must exist
    // before a widget is made, and the catalogue must be written before LoadGameList reads it.
    void SetUp() override {
        StatFolderTest::SetUp();
        testing::TestApplication();
        // The expected texts, such as "5/3/02" for a date, are those of US English, whatever the
        // machine is set to.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetMessageService(&answers_);
        SetWaitService(&waits_);
        ASSERT_TRUE(programDir_.isValid());
        ProgramFolderPath = programDir_.path().toStdString() + "/";
        testing::WriteReferenceCatalogue(ProgramFolderPath);
        ASSERT_TRUE(MainGame.LoadGameList());
        Write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\n");
        SetCfg(CfgGameNumber, "0001");
        SetCfg(CfgGameName, "Klondike");
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        // waits_ ends with the fixture, so the global pointer to it must be gone before that.
        SetWaitService(nullptr);
        StatFolderTest::TearDown();
    }
    // Results of the current player in a game, in order.
    void Results(int game, const std::string& results) {
        // A letter other than W counts as a loss. The number is put back to Klondike's afterwards,
        // since the tests take that as the current game.
        SetCfg(CfgGameNumber, IntToStrZero(game, 4));
        for (char r : results)
            RecordGameResult(r == 'W');
        SetCfg(CfgGameNumber, "0001");
    }
    // A missing label yields a text like "<no lblX>", so the comparison fails with the label's
    // name instead of a null pointer ending the run.
    static QString Text(const QWidget& d, const char* name) {
        const auto* label = d.findChild<QLabel*>(name);
        return label ? label->text() : QString("<no %1>").arg(name);
    }
    // A log of count lines of game 1 "Klondike", numbered in the deal column.
    void WriteLog(int count, const std::string& player = "Player 1") {
        // Deals are numbered from 1 and even ones are won, so of three deals the second is the one
        // win. Player and deal reach the line through the configuration; the player is put back at
        // the end, the deal number stays at the last one.
        SetCfg(CfgPlayerName, player);
        std::string log;
        for (int i = 1; i <= count; ++i) {
            SetCfg(CfgDealNumber, IntToStrZero(i, 13));
            log += FormatStatLogLine(i % 2 == 0, 60, QDate(2002, 5, 3), QTime(9, 5, 3)) + "\r\n";
        }
        Write(StatLogFileName, log);
        SetCfg(CfgPlayerName, "Player 1");
    }

    QTemporaryDir programDir_;
    ConfirmAnswers answers_;
    FakeWaitService waits_{0, 100};
};

TEST_F(RecordsDialogsTest, EveryEnabledButtonOfTheStatisticsDialogOpensItsDialog) {
    // The hi-score window is reached through a global hook, which is set for this test and cleared
    // at its end so that later tests start without it.
    InstallHiScoreDialogs();
    Results(1, "WWL");
    TfrmStatistics dialog;
    dialog.show();
    // Class names come from the meta object, with the namespace. A clicked button that is not in
    // the table stops the test, so a new one cannot go unnoticed.
    const std::map<std::string, std::string> expected = {
        {"btnHiScore", "kel::TfrmHiScore"},
        {"btnPlayers", "kel::TfrmStatisOperat"},
        {"btnSession", "kel::TfrmStatSession"},
        {"btnSequences", "kel::TfrmStatSequences"},
        {"btnListPlayed", "kel::TfrmStatisLog"},
        {"btnLog", "kel::TfrmStatisLog"},
        {"btnTotWon", "kel::TfrmStatTotWon"},
        {"btnTotAverage", "kel::TfrmStatTotAverage"},
        {"btnProgWonZoom", "kel::TfrmStatisProgression"},
        {"btnProgTotalZoom", "kel::TfrmStatisProgression"},
    };
    int checked = 0;
    for (int tab = 0; tab < dialog.TabbedNotebook1->count(); ++tab) {
        dialog.TabbedNotebook1->setCurrentIndex(tab);
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            const std::string name = button->objectName().toStdString();
            // findChildren also returns the buttons of the tabs not in front; the visibility test
            // leaves those for their own turn.
            if (!button->isVisible() || !button->isEnabled()) continue;
            // OK closes the dialog, Play starts a game: both checked on their own.
            if (name == "btnOK" || name == "btnPlay") continue;
            SCOPED_TRACE(name);
            ASSERT_TRUE(expected.count(name)) << "a button without a known action";
            std::string opened;
            {
                // The step must be queued before the click, since click() returns once the opened
                // dialog has closed, and reject() in the step is what closes it.
                testing::ModalScript script;
                script.Then<QDialog>([&](QDialog& modal) {
                    opened = modal.metaObject()->className();
                    modal.reject();
                });
                button->click();
            }
            EXPECT_EQ(opened, expected.at(name));
            ++checked;
        }
    }
    // The total guards against buttons skipped as hidden or disabled. Ten names are in the table,
    // two of them clicked once per tab: with three tabs that makes 8 + 2 x 3 = 14.
    EXPECT_EQ(checked, 14) << "Hi-Scores and Players on every tab";
    // The popup menu's "Clear values...".
    std::string opened;
    {
        testing::ModalScript script;
        script.Then<QDialog>([&](QDialog& modal) {
            opened = modal.metaObject()->className();
            modal.reject();
        });
        dialog.mnuClearstatisticsClick();
    }
    EXPECT_EQ(opened, "kel::TfrmClearValues");
    SetHiScoreUi(nullptr);
}

TEST_F(RecordsDialogsTest, PlayThisGameStartsTheListedGameOrComesBack) {
    // The dialog as its command runs it: Play hides it while the question is asked, brings
    // it back when the player declines, and ends its exec() when the game started.
    SetStateFlag(GameInProgress, 1);
    std::string name;
    bool backAfterNo = false;
    int resultAfterNo = -1;
    std::string gameAfterNo;
    testing::ExecWatch watch;
    {
        testing::ModalScript script;
        script.Then<TfrmStatistics>([&](TfrmStatistics& dialog) {
            dialog.TabbedNotebook1->setCurrentIndex(2);
            dialog.stgGames->ShowCell(0, 1); // Canfield, the first name
            name = dialog.stgGames->Cells(0, 1).toStdString();
            answers_.answer = false;
            // The question is answered within click(), so the next lines already see the state
            // after the refusal.
            dialog.btnPlay->click();
            backAfterNo = dialog.isVisible();
            resultAfterNo = dialog.result();
            gameAfterNo = GetCfg(CfgGameNumber);
            answers_.answer = true;
            dialog.btnPlay->click();
        });
        ShowStatisticsDialog(nullptr);
    }
    EXPECT_EQ(watch.Rescued(), 0);
    EXPECT_EQ(answers_.questions, (std::vector<std::string>{"Quit this game?", "Quit this game?"}));
    EXPECT_TRUE(backAfterNo) << "declined: the dialog is back";
    EXPECT_EQ(resultAfterNo, 0);
    EXPECT_EQ(gameAfterNo, "0001");
    EXPECT_EQ(GetCfg(CfgGameNumber), "0004");
    // Number 4 is shared by Decoy Four and Canfield, so the number alone would not prove the right
    // game; the name read from the list does.
    EXPECT_EQ(TrimRightSpaces(GetCfg(CfgGameName)), name);
    EXPECT_TRUE(testing::DialogsLeftRunning().empty());
}

TEST_F(RecordsDialogsTest, SessionAndStreaksShowTheirCounts) {
    // Seven wins in nine games are 77.8 %. The longest runs are four won and two lost, and the
    // last three wins are the current streak.
    Results(1, "WWWWLLWWW");
    TfrmStatSession session(1, "Player 1");
    EXPECT_EQ(Text(session, "lblGraphSesWon"), "7");
    EXPECT_EQ(Text(session, "lblGraphSesLost"), "2");
    EXPECT_EQ(Text(session, "lblGraphSesTotal"), "9");
    EXPECT_EQ(Text(session, "lblGraphSesPercWon"), "(77.8%)");
    // The pie takes a whole number and the fraction is cut: 77.78 becomes 77.
    EXPECT_EQ(session.pieWonLost->Value(), 77);
    // Another game than the current one has no session.
    TfrmStatSession other(5, "Player 1");
    EXPECT_EQ(Text(other, "lblGraphSesTotal"), "0");
    EXPECT_EQ(Text(other, "lblGraphSesPercWon"), "");
    EXPECT_EQ(other.pieWonLost->Value(), 0);

    TfrmStatSequences streaks(1, "Player 1");
    ASSERT_EQ(streaks.GraphSer->Bars().size(), 2u);
    // The bar of losses comes first and the bar of wins second, each with its longest run.
    EXPECT_EQ(streaks.GraphSer->Bars()[0].Value, 2);
    EXPECT_EQ(streaks.GraphSer->Bars()[0].Color, StatLostColor());
    EXPECT_EQ(streaks.GraphSer->Bars()[1].Value, 4);
    EXPECT_EQ(streaks.GraphSer->Bars()[1].Color, StatWonColor());
    EXPECT_EQ(Text(streaks, "lblGraphSerWon"), "4");
    EXPECT_EQ(Text(streaks, "lblGraphSerLost"), "2");
    EXPECT_EQ(streaks.lblSerCur->text(), "Current: 3 Won");
    TfrmStatSequences none(5, "Player 1");
    EXPECT_EQ(none.lblSerCur->text(), "Current:");
    Results(3, "WL");
    TfrmStatSequences lost(3, "Player 1");
    EXPECT_EQ(lost.lblSerCur->text(), "Current: 1 Lost");
}

TEST_F(RecordsDialogsTest, TheTotalsDialogsCountTheCataloguesGames) {
    // The three counts make up the whole, here 10, so 3 becomes 30 %. A count of 0 with 6 unplayed
    // gives an empty text, not "(0%)".
    const TotalCounts shares = TotalShares(3, 2, 5);
    EXPECT_EQ(shares.FirstPercent, "(30%)");
    EXPECT_EQ(shares.SecondPercent, "(20%)");
    EXPECT_EQ(shares.NotPlayedPercent, "(50%)");
    EXPECT_EQ(TotalShares(0, 0, 6).FirstPercent, "");

    Results(1, "WL");
    Results(3, "L");
    TfrmStatTotWon won;
    // One win is enough for a game to count as won, so Klondike with a win and a loss is on this
    // side and Spider with its loss on the other. FreeCell, Decoy Four, Canfield and Yukon remain:
    // 1 + 1 + 4 = 6.
    EXPECT_EQ(Text(won, "lblTotGamesWon"), "1");
    EXPECT_EQ(Text(won, "lblTotGamesLost"), "1");
    EXPECT_EQ(Text(won, "lblTotGamesNotPlayed"), "4") << "Decoy Four and Canfield share 4";
    EXPECT_EQ(Text(won, "lblTotGamesTotal"), "6");

    // Over the average: FreeCell exactly at its reference (1 in 3), Klondike (50 against
    // 30) and Spider (no reference); under it Yukon (0 against 20).
    Results(0, "WLL");
    Results(5, "LL");
    LineList pairs;
    ListGameRulePairs(ReferenceWonRow, ReferencePlayedRow, pairs);
    TfrmStatTotAverage average("Player 1", pairs);
    // Equal counts as over: FreeCell with 1 of 3 joins Klondike and Spider. Decoy Four and
    // Canfield are unplayed, and 3 of 6 gives the 50 %.
    EXPECT_EQ(Text(average, "lblTotAverageOver"), "3");
    EXPECT_EQ(Text(average, "lblTotAverageUnder"), "1");
    EXPECT_EQ(Text(average, "lblTotAverageNotPlayed"), "2");
    EXPECT_EQ(Text(average, "lblTotAverageTotal"), "6");
    EXPECT_EQ(Text(average, "lblTotAverageOverPerc"), "(50%)");
}

TEST_F(RecordsDialogsTest, TheRankingDrawsTheFiveBestOfAGame) {
    struct Case {
        RankingValue kind;
        long long won, lost, total, value;
    };
    // Percentages are rounded to the nearest, here with the half going up: 2 of 3 is 66.7 and
    // gives 67, 1 of 8 is 12.5 and gives 13. The average is the total over won plus lost, 100 / 3
    // = 33, with the sign kept. No games give 0 instead of a division by zero.
    const Case cases[] = {
        {RankingValue::PercentWon, 2, 1, 0, 67},     {RankingValue::PercentWon, 1, 7, 0, 13},
        {RankingValue::PercentWon, 0, 0, 0, 0},      {RankingValue::GamesWon, 5, 9, 0, 5},
        {RankingValue::AverageScore, 1, 2, 100, 33}, {RankingValue::AverageScore, 1, 2, -100, -33},
        {RankingValue::AverageScore, 0, 0, 50, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankingValueOf(c.kind, c.won, c.lost, c.total), c.value)
            << c.won << "/" << c.lost << "/" << c.total;

    // Three players on 50 %, 75 % and 50 %: the later of the equal ones ranks higher.
    const char* names[] = {"Anna", "Bruno", "Carla"};
    const char* results[] = {"WL", "WWWL", "LW"};
    for (int i = 0; i < 3; ++i) {
        SetCfg(CfgPlayerName, names[i]);
        Results(1, results[i]);
    }
    const auto ranked = RankPlayers(1, {"Anna", "Bruno", "Carla"}, RankingValue::PercentWon);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].Label, "Bruno");
    EXPECT_EQ(ranked[0].Value, 75);
    EXPECT_EQ(ranked[0].Color, QColor(204, 255, 204));
    EXPECT_EQ(ranked[1].Label, "Carla");
    EXPECT_EQ(ranked[1].Color, QColor(255, 219, 157));
    EXPECT_EQ(ranked[2].Label, "Anna");
    EXPECT_EQ(ranked[2].Color, QColor(222, 255, 255));

    // Seven players: five bars; a long name is cut to ten characters.
    const std::vector<std::string> seven = {
        "A", "B", "C", "D", "E", "F", "A player with a long name"};
    const auto five = RankPlayers(1, seven, RankingValue::GamesWon);
    ASSERT_EQ(five.size(), 5u);
    // None of the seven has a win, so all tie at 0 and the last name comes out on top by the rule
    // for equals. Its first ten characters are "A player w".
    EXPECT_EQ(five[0].Label, "A player w");

    // The value axis of small or negative values ticks at whole numbers only, so no two
    // ticks read alike, and reaches below a negative bar.
    for (const std::pair<long long, long long>& values :
         {std::pair<long long, long long>{0, 1}, {-33, 2}, {0, 75}}) {
        RankingChart chart;
        chart.SetBars({{values.first, "Anna", QColor(204, 255, 204)},
                       {values.second, "Bruno", QColor(255, 219, 157)}});
        const ChartAxis& axis = chart.ValueAxis();
        ASSERT_GE(axis.Ticks.size(), 2u);
        const double step = axis.Ticks[1] - axis.Ticks[0];
        // For values from 0 to 1 an even division could give a step such as 0.2, whose ticks would
        // read alike as whole numbers.
        EXPECT_GE(step, 1.0);
        EXPECT_EQ(step, std::floor(step));
        const std::vector<QString> labels = axis.Labels();
        EXPECT_EQ(std::set<QString>(labels.begin(), labels.end()).size(), labels.size());
        EXPECT_LE(axis.Minimum, double(values.first));
        // The lower end may touch the smallest bar, but the upper end must lie above the largest,
        // which leaves room over it.
        EXPECT_GT(axis.Maximum, double(values.second));
    }
}

TEST_F(RecordsDialogsTest, AShortLogShowsEveryLineNewestFirstWithoutTheFastMode) {
    WriteLog(3);
    TfrmStatisLog log;
    log.cboPlayers->addItems({AllPlayersText, "Player 1", "Player 2"});
    log.cboGames->addItems({AllGamesText, "FreeCell", "Klondike"});
    log.show();
    EXPECT_FALSE(log.cboBrowse->isVisible());
    // The header row plus three lines. Cells takes the column first and then the row, with row 0
    // the header; column 7 is the deal.
    EXPECT_EQ(log.stgLog->RowCount(), 4);
    EXPECT_EQ(log.stgLog->Cells(7, 1), "0000000000003") << "the newest first";
    EXPECT_EQ(log.stgLog->Cells(7, 3), "0000000000001");
    EXPECT_EQ(log.lblRecCount->text(), "3");
    // Line 2 was won: its result and its cells.
    const std::vector<QString> cells = LogLineCells(Read(StatLogFileName).substr(149, 147));
    // Offset 149 skips the first line, 147 characters and its line end of two. The logged 60
    // seconds read as 0:01:00, and the time 9:05:03 loses its seconds.
    EXPECT_EQ(cells, (std::vector<QString>{"5/3/02", "09:05", "0:01:00", "Klondike", "Won", "52",
                                           "Player 1", "0000000000002"}));
    EXPECT_TRUE(log.btnPlay->isEnabled());

    // A player without lines: one empty row and nothing to play.
    log.cboPlayers->setCurrentText("Player 2");
    EXPECT_EQ(log.stgLog->RowCount(), 2);
    EXPECT_EQ(log.stgLog->Cells(3, 1), "");
    EXPECT_EQ(log.lblRecCount->text(), "0");
    EXPECT_FALSE(log.btnPlay->isEnabled());
}

// A click on a header sorts the rows by that column as the string grids sort (numbers as
// numbers, a second click the other way), and the current row goes with its line.
TEST_F(RecordsDialogsTest, TheLogSortsByTheClickedColumnAndKeepsTheCurrentLine) {
    WriteLog(3);
    TfrmStatisLog log;
    log.cboPlayers->addItems({AllPlayersText, "Player 1", "Player 2"});
    log.cboGames->addItems({AllGamesText, "FreeCell", "Klondike"});
    log.show();
    ASSERT_EQ(log.stgLog->Row(), 1);
    ASSERT_EQ(log.stgLog->Cells(7, 1), "0000000000003");
    const auto deals = [&] {
        std::vector<QString> column;
        for (int r = 1; r < log.stgLog->RowCount(); ++r)
            column.push_back(log.stgLog->Cells(7, r));
        return column;
    };
    // The first click sorts upwards, which takes deal 3 from row 1 to row 3; the current row must
    // follow it.
    log.stgLog->HeaderClicked(7, false);
    EXPECT_EQ(deals(), (std::vector<QString>{"0000000000001", "0000000000002", "0000000000003"}));
    EXPECT_EQ(log.stgLog->Row(), 3) << "the current line moved with its row";
    log.stgLog->HeaderClicked(7, false);
    EXPECT_EQ(deals(), (std::vector<QString>{"0000000000003", "0000000000002", "0000000000001"}));
    EXPECT_EQ(log.stgLog->Row(), 1);
    // setCurrentCell takes the row first and counts without the header, so index 2 is row 3 in
    // terms of Cells and Row().
    log.stgLog->setCurrentCell(2, 0);   // deal 1
    log.stgLog->HeaderClicked(4, true); // by result, descending: equal results keep their order
    // Deal 2 is the one win and goes first. Deals 3 and 1 are both lost and stay in the order they
    // had before the click, so the current line remains in row 3.
    EXPECT_EQ(deals(), (std::vector<QString>{"0000000000002", "0000000000003", "0000000000001"}));
    EXPECT_EQ(log.stgLog->Cells(4, 1), "Won");
    EXPECT_EQ(log.stgLog->Row(), 3);
}

TEST_F(RecordsDialogsTest, ALongLogIsReadFastFromItsLastLines) {
    // Long enough to pass both limits of the fast mode: of 12000 lines the last 10000 are read,
    // and of these the last 5000 are kept, which leaves deals 7001 to 12000.
    WriteLog(12000);
    long long read = 0;
    const LogRecords fast = LoadLogRecords(LogQuery{}, [&](long long lines) { read = lines; });
    EXPECT_EQ(fast.Estimate, 12000);
    EXPECT_EQ(read, 10000) << "the first 2000 lines are skipped unread";
    ASSERT_EQ(fast.Lines.size(), 5000u);
    EXPECT_EQ(fast.Lines.front().substr(127, 13), "0000000007001");
    EXPECT_EQ(fast.Lines.back().substr(127, 13), "0000000012000");
    LogQuery all;
    all.Fast = false;
    EXPECT_EQ(LoadLogRecords(all, {}).Lines.size(), 12000u);
    LogQuery other;
    other.Player = "Player 2";
    EXPECT_TRUE(LoadLogRecords(other, {}).Lines.empty());

    TfrmStatisLog log;
    log.cboPlayers->addItems({AllPlayersText, "Player 1"});
    log.cboGames->addItems({AllGamesText, "Klondike"});
    log.show();
    EXPECT_TRUE(log.cboBrowse->isVisible());
    EXPECT_EQ(log.lblRecCount->text(), "5000");
    // Choosing the second entry reloads the log in full at once, without a further command.
    log.cboBrowse->setCurrentIndex(1);
    EXPECT_EQ(log.lblRecCount->text(), "12000");
}

TEST_F(RecordsDialogsTest, PlayingALogLineThatThePlayerDeclinesBringsEveryWindowBack) {
    // The log viewer over a statistics dialog, both in their exec(): declined, both come
    // back; accepted, both end and the logged deal starts.
    WriteLog(3);
    SetStateFlag(GameInProgress, 1);
    // The flags start as the opposite of what is expected, so the checks below fail if the step
    // never ran.
    bool logBack = false, ownerBack = false, requestedAfterNo = true;
    std::string dealAfterNo;
    testing::ExecWatch watch;
    {
        testing::ModalScript script;
        // Two steps for two nested dialogs: the first clicks Log and waits inside that click while
        // the second works on the viewer it opened.
        script.Then<TfrmStatistics>([](TfrmStatistics& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("btnLog"))->click();
        });
        script.Then<TfrmStatisLog>([&](TfrmStatisLog& log) {
            auto* owner = qobject_cast<QWidget*>(log.OwnerForm);
            answers_.answer = false;
            log.btnPlay->click();
            logBack = log.isVisible();
            ownerBack = owner && owner->isVisible();
            requestedAfterNo = log.PlayRequested;
            dealAfterNo = GetCfg(CfgDealNumber).substr(0, 13);
            answers_.answer = true;
            log.btnPlay->click();
        });
        ShowStatisticsDialog(nullptr);
    }
    EXPECT_EQ(watch.Rescued(), 0);
    // Two questions for two clicks, although two windows are involved: the player is not asked
    // once per window.
    EXPECT_EQ(answers_.questions, (std::vector<std::string>{"Quit this game?", "Quit this game?"}));
    EXPECT_TRUE(logBack);
    EXPECT_TRUE(ownerBack);
    EXPECT_FALSE(requestedAfterNo);
    EXPECT_EQ(dealAfterNo, "0000000000003") << "not stored";
    EXPECT_EQ(GetCfg(CfgDealNumber).substr(0, 13), "0000000000003") << "the newest line";
    EXPECT_TRUE(testing::DialogsLeftRunning().empty());
}

TEST_F(RecordsDialogsTest, TheChampionsTableRanksThePlayersAndPublishesTheirCodes) {
    {
        // No scores have been written yet, so this is the table without a score file. The block
        // ends it before the file is put in place.
        TfrmStatisOverall empty(nullptr, nullptr);
        empty.show();
        EXPECT_EQ(empty.slScores->RowCount(), 2);
        EXPECT_EQ(empty.slScores->Cells(1, 1), "");
        EXPECT_FALSE(empty.btnDetails->isEnabled());
        EXPECT_FALSE(empty.btnInternet->isEnabled());
    }
    Write(OverallScoreFileName, testing::StatFixture("stat_glo_two_players.dat"));
    TfrmStatisOverall table(nullptr, nullptr);
    table.show();
    // Bruno stands above Anna although both have 92 points: his 7:30 minutes beat her 8:20, so the
    // shorter time decides between equals.
    EXPECT_EQ(table.slScores->Cells(1, 1), "Bruno");
    EXPECT_EQ(table.slScores->Cells(2, 1), "92");
    EXPECT_EQ(table.slScores->Cells(3, 1), "00:07:30");
    EXPECT_EQ(table.slScores->Cells(1, 2), "Anna");
    EXPECT_EQ(table.slScores->Cells(1, 3), "") << "the header section has no score";
    EXPECT_TRUE(table.btnDetails->isEnabled());
    EXPECT_TRUE(table.lblWWWChampion->text().endsWith("/overallscore/champion.htm"));

    std::string shownCode;
    {
        testing::ModalScript script;
        script.Then<TfrmStatisOverallInternet1>([&](TfrmStatisOverallInternet1& page) {
            shownCode = page.edtScore->text().toStdString();
            EXPECT_TRUE(page.edtWeb->text().endsWith("/addscore.htm"));
            // The whole code is selected when the page opens, ready to be copied.
            EXPECT_EQ(page.edtScore->selectedText(), page.edtScore->text());
            page.accept();
        });
        table.btnInternetClick();
    }
    EXPECT_EQ(shownCode, table.Players()[0].Code);
    EXPECT_TRUE(table.isVisible()) << "the table comes back";

    // The details of Anna: FreeCell reached its maximum (52).
    TfrmStatisOverallDetails details("Anna", &table, nullptr);
    EXPECT_EQ(details.windowTitle(), "Overall score details [Anna]");
    EXPECT_EQ(details.lblScore->text(), "92");
    EXPECT_EQ(details.lblTime->text(), "00:08:20");
    EXPECT_EQ(details.slDetails->Cells(0, 3), "FreeCell");
    EXPECT_EQ(details.slDetails->Cells(2, 3), "Yes");
    EXPECT_EQ(details.slDetails->Cells(3, 3), "0:05:00");
    EXPECT_EQ(details.slDetails->Cells(1, 1), "") << "a game without a score";
    // The second choice drops the games that reached their maximum, so FreeCell must be gone from
    // the rows below the header.
    details.rgbShow->button(1)->click();
    for (int r = 1; r < details.slDetails->RowCount(); ++r)
        EXPECT_NE(details.slDetails->Cells(0, r), "FreeCell");
    EXPECT_EQ(details.lblScore->text(), "92") << "the totals count every game";
}

TEST_F(RecordsDialogsTest, TheChangeNoticeLetsThePlayerGoOnOnlyAfterYes) {
    TfrmStatisOverallChangeData notice("Carla", 100, 60);
    EXPECT_EQ(notice.grbPlayer->title(), " Player: Carla ");
    EXPECT_EQ(notice.lblOverallScore->text(), "100");
    EXPECT_EQ(notice.lblSum2->text(), "60");
    // Neither answer is chosen at first. OK follows the choice both ways, so a later No locks it
    // again.
    EXPECT_FALSE(notice.btnOK->isEnabled());
    notice.rgbOK->button(0)->click();
    EXPECT_TRUE(notice.btnOK->isEnabled());
    notice.rgbOK->button(1)->click();
    EXPECT_FALSE(notice.btnOK->isEnabled());
}

TEST_F(RecordsDialogsTest, TheSingleGameDialogPublishesOnlyQualifyingGames) {
    MainGame.NewRandomDeal = 1;
    // The wins come first, then the losses: play(1, 1, 29) stores one won and 29 lost games.
    const auto play = [](int game, int won, int lost) {
        for (int i = 0; i < won + lost; ++i)
            UpdateSingleGameValues(game, "Player 1", i < won, false);
    };
    // The four calls sit around the limits, 30 games and one win. FreeCell lacks the win, Spider
    // with 29 games is one short, Klondike just meets both, and Yukon has won 10 of 40, the 25.00
    // seen below.
    play(0, 0, 30); // 30 games, none won
    play(3, 1, 28); // 29 games
    play(1, 1, 29); // qualifies
    play(5, 10, 30);
    testing::ModalScript script;
    // Queued before ShowSingleGameValues, which runs the dialog and with it this step; the Cancel
    // click at the end lets that call return.
    script.Then<TfrmStatInternetSingleGame>([&](TfrmStatInternetSingleGame& dialog) {
        EXPECT_EQ(dialog.cboPlayers->currentText(), "Player 1");
        EXPECT_EQ(dialog.stgGames->Cells(0, dialog.stgGames->Row()), "Klondike")
            << "the current game";
        EXPECT_EQ(dialog.Notebook1->currentIndex(), SingleGamePublishPage);
        EXPECT_EQ(dialog.lblGameName->text(), "Klondike");
        EXPECT_EQ(dialog.edtScore->text().size(), SingleGameCodeLength);
        EXPECT_EQ(dialog.CodesBuilt(), 1);

        dialog.rgbShow->button(1)->click();
        std::vector<QString> listed;
        for (int r = 1; r < dialog.stgGames->RowCount(); ++r)
            listed.push_back(dialog.stgGames->Cells(0, r));
        // The second choice goes by the games played alone: FreeCell with 30 games and no win is
        // listed, Spider with 29 stays out.
        EXPECT_EQ(listed, (std::vector<QString>{"FreeCell", "Klondike", "Yukon"}));
        EXPECT_EQ(dialog.stgGames->Cells(1, 3), "25.00");
        EXPECT_EQ(dialog.stgGames->Cells(2, 1), "30");
        EXPECT_EQ(dialog.stgGames->Cells(3, 1), "") << "no win shows no count";

        // FreeCell: 30 games without a win shows the information page.
        dialog.stgGames->setCurrentCell(0, 0);
        EXPECT_EQ(dialog.Notebook1->currentIndex(), SingleGameInformationPage);
        EXPECT_EQ(dialog.lblGame3->text(), "FreeCell games");
        const int built = dialog.CodesBuilt();
        dialog.stgGames->setCurrentCell(1, 0);
        dialog.stgGames->setCurrentCell(2, 0);
        // This move changes the column but not the row, so the game stays Yukon and no further
        // code is built.
        dialog.stgGames->setCurrentCell(2, 1);
        EXPECT_EQ(dialog.CodesBuilt(), built + 2) << "Klondike once, then Yukon once";
        EXPECT_EQ(dialog.lblGameName->text(), "Yukon");
        EXPECT_TRUE(dialog.btnPlay->isEnabled());

        // Another player with nothing to publish: the information reads on without a
        // blank line, and there is no game to play.
        dialog.cboPlayers->setCurrentText("Player 2");
        EXPECT_EQ(dialog.stgGames->Cells(0, 1), "");
        EXPECT_EQ(dialog.Notebook1->currentIndex(), SingleGameInformationPage);
        EXPECT_FALSE(dialog.lblGame->isVisible());
        EXPECT_EQ(dialog.lblGame3->text(), "games");
        EXPECT_FALSE(dialog.btnPlay->isEnabled());
        dialog.btnCancel->click();
    });
    ShowSingleGameValues(nullptr);
}

} // namespace
} // namespace kel
