// Clearing records: the hi-score and series clearings and the log kept to its newest
// lines (replaced in one step: a failed rename keeps the whole log), the clear-log
// dialog's proposal and its refusal of a number that is not one, the two confirmations
// of clearing everything, and clearing one game of one player leaving every other record
// as it was, byte for byte.
#include "stats/clear_values_dialogs.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "core/record_service.h"
#include "stats/hi_scores.h"
#include "stats/overall_score.h"
#include "stats/progression.h"
#include "stats/single_game_values.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"
#include "stats/stats_record_service.h"
#include "tests/core/catalogue_test_support.h"
#include "tests/shell/test_application.h"
#include "tests/stats/modal_script.h"
#include "tests/stats/stat_test_folder.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace kel {
namespace {

// The player's answers to the questions, in turn (Yes when none is left), and what was
// asked and told.
class ScriptedAnswers : public testing::CollectedMessages {
public:
    bool ConfirmYesNo(const std::string& text) override { return Answer("confirm: " + text); }
    bool WarnYesNo(const std::string& text) override { return Answer("warn: " + text); }
    std::deque<bool> answers;
    std::vector<std::string> questions;

private:
    bool Answer(const std::string& question) {
        questions.push_back(question);
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

bool RefuseRename(const std::string&, const std::string&) {
    return false;
}

// Two players, each with a won and a lost game of FreeCell (0) and Klondike (1) dealt
// anew, every record file written by the real writers.
class ClearingTest : public testing::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        testing::TestApplication();
        SetMessageService(&answers_);
        ASSERT_TRUE(programDir_.isValid());
        ProgramFolderPath = programDir_.path().toStdString() + "/";
        testing::WriteGamesFile(ProgramFolderPath);
        ASSERT_TRUE(MainGame.LoadGameList());
        Write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\n");
        SetCfg(CfgConfirmEnterHiScores, "N");
        MainGame.NewRandomDeal = 1;
        SetRecordService(&records_);
    }
    void TearDown() override {
        SetRecordService(nullptr);
        StatFolderTest::TearDown();
    }
    void PlayGames() {
        int n = 0;
        for (const char* player : {"Player 1", "Player 2"}) {
            SetCfg(CfgPlayerName, player);
            for (int game : {0, 1}) {
                SetCfg(CfgGameNumber, IntToStrZero(game, 4));
                SetCfg(CfgGameName, game == 0 ? "FreeCell" : "Klondike");
                for (const bool won : {true, false}) {
                    FinishedGame finished;
                    finished.Won = won;
                    finished.Seconds = 100 + 10 * ++n;
                    finished.Date = QDate(2002, 5, 3);
                    finished.Time = QTime(9, 5, n);
                    finished.GameNumber = game;
                    finished.Player = player;
                    finished.ScoringCode = 1;
                    finished.Score = 40 + n;
                    SetCfg(CfgScore, std::to_string(40 + n));
                    Records().RecordFinishedGame(finished);
                }
            }
        }
        SetCfg(CfgPlayerName, "Player 1");
    }
    std::map<std::string, std::string> FolderContents() {
        std::map<std::string, std::string> contents;
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files))
            contents[name.toStdString()] = Read(name.toStdString());
        return contents;
    }
    LineList LogLines() {
        LineList lines;
        const std::string log = Read(StatLogFileName);
        for (std::size_t at = 0; at < log.size();) {
            const std::size_t end = log.find("\r\n", at);
            lines.push_back(log.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }

    QTemporaryDir programDir_;
    ScriptedAnswers answers_;
    StatsRecordService records_;
};

TEST_F(ClearingTest, ClearingAllHiScoresMarksTheTablesAndDropsTheOverallScore) {
    PlayGames();
    ASSERT_TRUE(Exists(OverallScoreFileName));
    ClearHiScores(DataFolderPath, "0000", "", "01", true, true);
    EXPECT_EQ(Read(HiScoreFileName), "[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n");
    EXPECT_FALSE(Exists(OverallScoreFileName));
    // A later counted game starts a table without placeholders.
    SetCfg(CfgGameNumber, "0005");
    EXPECT_EQ(EnterHiScore(true, 5, "Player 1", "01", 3, 10, QDate(2002, 5, 3), QTime(9, 0, 0),
                           false, false),
              0);
    LineList table;
    ReadHiScores(true, 5, "01", table);
    EXPECT_EQ(table[1], EmptyHiScoreValue());
}

TEST_F(ClearingTest, ClearingOnePlayersHiScoresOfAllGamesTakesThemOutOfTheOverallScore) {
    PlayGames();
    ClearHiScores(DataFolderPath, "-001", "Player 1", "01", true, false);
    for (int game : {0, 1}) {
        LineList table;
        ReadHiScores(true, game, "01", table);
        for (const std::string& entry : table)
            EXPECT_NE(entry.substr(32, 8), "Player 1") << game;
    }
    OverallGameValues values;
    ReadOverallGameValues("Player 1", values);
    EXPECT_EQ(values.TotalScore, 0);
    ReadOverallGameValues("Player 2", values);
    EXPECT_GT(values.TotalScore, 0);
}

TEST_F(ClearingTest, SeriesScoresAreClearedOnlyAfterYes) {
    Write(SeriesHiScoreFileName, "[Version]\r\nVersion=0300\r\n[0003]\r\n01-01=x\r\n");
    answers_.answers = {false};
    EXPECT_FALSE(ClearSeriesScores(true));
    EXPECT_NE(Read(SeriesHiScoreFileName).find("[0003]"), std::string::npos);
    EXPECT_EQ(answers_.questions,
              std::vector<std::string>{
                  "confirm: Are you sure you want to clear all the Series statistics?"});
    EXPECT_TRUE(ClearSeriesScores(true));
    EXPECT_EQ(Read(SeriesHiScoreFileName),
              "[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n");
}

TEST_F(ClearingTest, KeepingTheNewestRecordsReplacesTheLogInOneStep) {
    PlayGames();
    const LineList lines = LogLines();
    ASSERT_EQ(lines.size(), 8u);
    const std::string progress = ProgressFileName();
    ASSERT_TRUE(Exists(progress));

    // The rename fails: the whole old log stays, and so does the progression file.
    const std::string before = Read(StatLogFileName);
    SetStatFileReplaceStep(&RefuseRename);
    EXPECT_FALSE(KeepLastLogRecords(1, 8));
    SetStatFileReplaceStep(nullptr);
    EXPECT_EQ(Read(StatLogFileName), before);
    EXPECT_TRUE(Exists(progress));
    ASSERT_FALSE(answers_.texts.empty());
    EXPECT_EQ(answers_.texts.back().rfind("Error in renaming the file: ", 0), 0u);
    EXPECT_EQ(QDir(dir_.path()).entryList({"rpl*"}, QDir::Files).size(), 0);

    EXPECT_TRUE(KeepLastLogRecords(1, 8));
    EXPECT_EQ(LogLines(), LineList{lines.back()});
    EXPECT_FALSE(Exists(progress)) << "rebuilt from the log when next needed";
}

TEST_F(ClearingTest, TheClearLogDialogProposesAndRefusesWhatItCannotKeep) {
    struct Case {
        int records;
        int proposed;
        bool okEnabled;
    };
    const Case cases[] = {{0, 0, false}, {3000, 3000, false}, {8000, 5000, true}};
    const std::string line = std::string(StatLogLineLength - 4, 'a') + "1100\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        std::string log;
        for (int i = 0; i < c.records; ++i)
            log += line;
        Write(StatLogFileName, log);
        TfrmStatisDeleteLog dialog;
        EXPECT_EQ(dialog.lblRecCount->text().toStdString(),
                  std::to_string(c.records) + " record(s).");
        EXPECT_EQ(dialog.edtNum->value(), c.proposed);
        EXPECT_EQ(dialog.btnOK->isEnabled(), c.okEnabled);
    }
    // 8000 records: a lower number is fine, an emptied field or letters are no number.
    TfrmStatisDeleteLog dialog;
    dialog.edtNum->setValue(2999);
    EXPECT_TRUE(dialog.btnOK->isEnabled());
    auto* field = dialog.edtNum->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    for (const char* text : {"", "abc", "12x"}) {
        SCOPED_TRACE(text);
        field->setText(QString::fromLatin1(text));
        EXPECT_FALSE(dialog.btnOK->isEnabled());
        const std::string before = Read(StatLogFileName);
        dialog.btnOKClick();
        EXPECT_EQ(Read(StatLogFileName), before) << "nothing kept on a number that is none";
    }
    field->setText("100");
    EXPECT_TRUE(dialog.btnOK->isEnabled());
}

TEST_F(ClearingTest, ClearingEverythingAsksTwiceAndLeavesNoRecord) {
    PlayGames();
    Write(SeriesHiScoreFileName, "[Version]\r\nVersion=0300\r\n[0003]\r\n01-01=x\r\n");
    const auto before = FolderContents();
    for (const std::deque<bool>& declined : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
        TfrmClearValues dialog;
        answers_.answers = declined;
        dialog.btnOKClick();
        EXPECT_EQ(FolderContents(), before);
    }
    TfrmClearValues dialog;
    answers_.questions.clear();
    answers_.texts.clear();
    answers_.answers = {true, true};
    dialog.btnOKClick();
    ASSERT_EQ(answers_.questions.size(), 2u);
    EXPECT_EQ(answers_.questions[0],
              "confirm: Are you sure you want to clear the Statistics, the Hi-Scores, Log, Series "
              "and the Overall Score for all players and all games?");
    EXPECT_EQ(answers_.questions[1],
              "warn: Please confirm to delete ALL your values \r(Statistics, Hi-Scores, Log, "
              "Overall Score, Series) \rfor all players and all games.");
    EXPECT_EQ(answers_.texts,
              std::vector<std::string>{
                  "Statistics, Hi-Scores, Log, Overall Score and Series have been cleared."});
    EXPECT_FALSE(Exists(StatLogFileName));
    EXPECT_FALSE(Exists(SingleGameValuesFileName));
    EXPECT_FALSE(Exists(OverallScoreFileName));
    EXPECT_EQ(QDir(dir_.path()).entryList({"Stat_prg_*"}, QDir::Files).size(), 0);
    EXPECT_EQ(Read(StatFileName), StatFileHeader);
    EXPECT_NE(Read(HiScoreFileName).find("Cleared=Y"), std::string::npos);
    EXPECT_EQ(Read(SeriesHiScoreFileName).find("[0003]"), std::string::npos);
    EXPECT_EQ(GetCfg(CfgSessionGamesWon), "0000");
}

TEST_F(ClearingTest, ClearingOneGameOfOnePlayerLeavesEveryOtherRecordAsItWas) {
    PlayGames();
    SetCfg(CfgGameNumber, "0005"); // another game is the current one
    SetCfg(CfgSessionGamesWon, "0007");
    const auto before = FolderContents();
    const std::string record = "000001 000001 000001 000001 000000 000001";

    testing::ModalScript script;
    script.Then<TfrmStatisDelete>([](TfrmStatisDelete& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Clear statistics");
        EXPECT_EQ(dialog.grbClear->title(), "Clear statistics");
        EXPECT_EQ(dialog.lblClear->text(),
                  "Select (All players) and (All games) to delete all statistics.");
        EXPECT_EQ(dialog.cboPlayers->itemText(0), "[All players]");
        EXPECT_EQ(dialog.cboGames->itemText(0), "[All games]");
        dialog.cboPlayers->setCurrentText("Player 2");
        dialog.cboGames->setCurrentText("Klondike");
        dialog.btnOK->click();
    });
    ShowDeleteStatistics(nullptr, ClearMode::Statistics);

    ASSERT_EQ(answers_.questions.size(), 1u);
    EXPECT_EQ(answers_.questions[0], "warn: Are you sure you want to clear the statistics for "
                                     "player: Player 2\rfor game: Klondike?");
    EXPECT_EQ(answers_.texts.back(), "Statistics have been cleared.");
    EXPECT_EQ(GetCfg(CfgSessionGamesWon), "0007") << "another game than the current one";

    const auto after = FolderContents();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before) {
        SCOPED_TRACE(name);
        if (name == StatFileName) {
            // Only the cleared record changed, in its place.
            std::string expected = bytes;
            const std::size_t section = expected.find("[0001]");
            const std::size_t at = expected.find("Player 2=", section) + 9;
            expected.replace(at, StatRecordLength, ZeroStatRecord);
            EXPECT_EQ(after.at(name), expected);
        } else if (name == StatLogFileName) {
            std::string expected;
            std::size_t at = 0;
            while (at < bytes.size()) {
                const std::size_t end = bytes.find("\r\n", at) + 2;
                const std::string line = bytes.substr(at, end - at);
                const bool cleared =
                    line.substr(25, 4) == "0001" && line.substr(81, 8) == "Player 2";
                if (!cleared) expected += line;
                at = end;
            }
            EXPECT_EQ(after.at(name), expected);
        } else if (name == SingleGameValuesFileName) {
            // Every other value as it was; the cleared game's counts read 0.
            const std::string earlier = programDir_.path().toStdString() + "/earlier.dat";
            testing::WriteBytes(earlier, bytes);
            for (const char* player : {"Player 1", "Player 2"}) {
                LineList keys;
                ReadIniKeys(Path(name), player, keys);
                for (const std::string& key : keys) {
                    if (std::string(player) == "Player 2" && key.substr(3) == "0001") continue;
                    std::string now, then;
                    ReadIniValue(Path(name), player, "", key, now);
                    ReadIniValue(earlier, player, "", key, then);
                    EXPECT_EQ(now, then) << player << " " << key;
                }
            }
            const SingleGameValues cleared = ReadSingleGameValues(1, "Player 2");
            EXPECT_EQ(cleared.Won + cleared.Lost, 0);
            const SingleGameValues kept = ReadSingleGameValues(0, "Player 2");
            EXPECT_EQ(kept.Won + kept.Lost, 2);
        } else {
            EXPECT_EQ(after.at(name), bytes);
        }
    }
}

} // namespace
} // namespace kel
