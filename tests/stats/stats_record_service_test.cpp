#include "stats/stats_record_service.h"

#include "stat_test_folder.h"

#include "core/cfg_record.h"
#include "core/clock_service.h"
#include "core/file_writes.h"
#include "core/main_game.h"
#include "core/record_service.h"
#include "stats/hi_scores.h"
#include "stats/progression.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace kel;
using kel::testing::StatFixture;

class StatsRecordServiceTest : public kel::testing::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        SetCfg(CfgConfirmEnterHiScores, "N");
        SetRecordService(&service_);
        SetClockService(&clock_);
    }
    void TearDown() override {
        SetClockService(nullptr);
        SetFileFaults({});
        SetRecordService(nullptr);
        StatFolderTest::TearDown();
    }
    // The writers in the order the game end calls them.
    void EndGame(bool won) {
        const QDate date(2002, 5, 3);
        const QTime time(9, 5, 3);
        Records().EnsureStatFiles();
        Records().AppendStatisticsLog(won, 754, date, time);
        Records().AppendProgressRecord(won, date);
        Records().RecordGameResult(won);
        Records().UpdateSingleGameValues(12, "Player 1", 1, won, false);
        Records().EnterHiScore(true, 12, "Player 1", 1, 52, 754, date, time, false, false);
    }
    // The whole game end of the records, as one unit.
    void RecordFinished(bool won, int game = 12) {
        FinishedGame finished;
        finished.Won = won;
        finished.Seconds = 754;
        finished.Date = QDate(2002, 5, 3);
        finished.Time = QTime(9, 5, 3);
        finished.GameNumber = game;
        finished.Player = GetCfg(CfgPlayerName);
        finished.ScoringCode = 1;
        finished.Score = 52;
        Records().RecordFinishedGame(finished);
    }
    void RestoreFolder(const std::map<std::string, std::string>& contents) {
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files))
            QDir(dir_.path()).remove(name);
        for (const auto& [name, bytes] : contents)
            Write(name, bytes);
    }
    std::map<std::string, std::string> FolderContents() {
        std::map<std::string, std::string> contents;
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files))
            contents[name.toStdString()] = Read(name.toStdString());
        return contents;
    }

    StatsRecordService service_;
    // New hi-score tables start with placeholders dated now: a fixed now.
    FakeClockService clock_{QDateTime(QDate(2002, 5, 3), QTime(9, 5, 3))};
};

TEST_F(StatsRecordServiceTest, WonGameTwelveIsRecordedInEveryFile) {
    EndGame(true);
    EXPECT_EQ(Read(StatFileName), StatFixture("stat_won_game12.dat"));
    EXPECT_EQ(Read(StatLogFileName), StatFixture("stat_log_won_game12.dat"));
    EXPECT_EQ(Read(StatLogFileName).substr(StatLogResultColumn - 1, 3), "Won");
    EXPECT_EQ(ReadProgressRecords(Path("Stat_prg_Player 1.dat")).size(), 1u);
    EXPECT_EQ(GetCfg(CfgSessionGamesWon), "0001");
}

TEST_F(StatsRecordServiceTest, UncountedGamesChangeNoRecord) {
    EndGame(true);
    const auto before = FolderContents();
    struct Case {
        const char* what;
        int playerHasMoved;
        int statisticsDisabled;
    };
    const Case cases[] = {{"moved only by the tutor", 0, 0}, {"statistics disabled", -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainGame.PlayerHasMoved = std::int16_t(c.playerHasMoved);
        MainGame.StatisticsDisabled = std::int16_t(c.statisticsDisabled);
        EndGame(true);
        EXPECT_EQ(FolderContents(), before);
        EXPECT_EQ(GetCfg(CfgSessionGamesWon), "0001");
    }
}

TEST_F(StatsRecordServiceTest, FileThatCannotBeOpenedIsReportedAndTheOtherWritersGoOn) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(StatFileName));
    EXPECT_NO_THROW(EndGame(true));
    bool reported = false;
    for (const std::string& text : messages_.texts)
        reported = reported || text.rfind("Cannot open file ", 0) == 0;
    EXPECT_TRUE(reported);
    EXPECT_EQ(Read(StatLogFileName), StatFixture("stat_log_won_game12.dat"));
}

// A disk that fills after every possible number of bytes while a game of a new game
// number is recorded (every file grows): the log, the progression and the statistics
// either all hold the game or all stay as they were, the single-game values, the
// hi-scores and the overall score each hold the game whole or not at all, and one box
// tells which records were not written.
TEST_F(StatsRecordServiceTest, AFullDiskWritesTheRecordsOfAGameWholeOrNotAtAll) {
    MainGame.NewRandomDeal = 1;
    EndGame(true);
    SetCfg(CfgGameNumber, "0013");
    const auto before = FolderContents();
    RecordFinished(false, 13);
    const auto recorded = FolderContents();
    ASSERT_NE(recorded.at(StatFileName), before.at(StatFileName));
    const std::string progress = "Stat_prg_Player 1.dat";
    for (const std::string& name :
         {std::string(StatLogFileName), progress, std::string(StatFileName),
          std::string(SingleGameValuesFileName), std::string(OverallScoreFileName)})
        ASSERT_NE(recorded.at(name), before.at(name)) << name;

    std::size_t grown = 0;
    for (const auto& [name, bytes] : recorded)
        grown += bytes.size() - before.at(name).size();
    for (qint64 space = 0; space <= qint64(grown) + 400; space += 3) {
        SCOPED_TRACE("room for " + std::to_string(space) + " bytes");
        RestoreFolder(before);
        SetCfg(CfgSessionGamesLost, "0000");
        messages_.texts.clear();
        SetFileFaults({space, false});
        RecordFinished(false, 13);
        SetFileFaults({});
        const auto now = FolderContents();
        const bool logged = now.at(StatLogFileName) == recorded.at(StatLogFileName);
        EXPECT_EQ(now.at(StatLogFileName),
                  logged ? recorded.at(StatLogFileName) : before.at(StatLogFileName));
        EXPECT_EQ(now.at(StatFileName),
                  logged ? recorded.at(StatFileName) : before.at(StatFileName));
        if (!logged) {
            EXPECT_EQ(now.at(progress), before.at(progress));
        } else if (now.count(progress) == 0 || now.at(progress) != recorded.at(progress)) {
            // A progression file that missed the game is gone, and rebuilt from the log.
            EXPECT_EQ(now.count(progress), 0u);
            EnsureStatFiles();
            EXPECT_EQ(Read(progress), recorded.at(progress));
        }
        for (const char* name : {HiScoreFileName, SingleGameValuesFileName, OverallScoreFileName})
            EXPECT_TRUE(now.at(name) == before.at(name) || now.at(name) == recorded.at(name))
                << name << ":\n"
                << now.at(name);
        if (logged && now.at(OverallScoreFileName) != recorded.at(OverallScoreFileName)) {
            ASSERT_FALSE(messages_.texts.empty());
            EXPECT_NE(messages_.texts[0].find("the overall score (STAT_GLO.DAT)"),
                      std::string::npos)
                << messages_.texts[0];
        }
        if (logged && now.at(SingleGameValuesFileName) != recorded.at(SingleGameValuesFileName)) {
            ASSERT_FALSE(messages_.texts.empty());
            EXPECT_NE(messages_.texts[0].find("the single-game values (Stat_uni.dat)"),
                      std::string::npos)
                << messages_.texts[0];
        }
        const bool whole = FolderContents() == recorded;
        if (whole) {
            EXPECT_TRUE(messages_.texts.empty());
            continue;
        }
        ASSERT_EQ(messages_.texts.size(), 1u);
        const std::string& text = messages_.texts[0];
        EXPECT_EQ(text.rfind("Not every record of this game could be written.\r", 0), 0u) << text;
        EXPECT_NE(text.find("\rWrite error on file " + Path("")), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("Not written: ")), std::string::npos) << text;
        if (!logged) {
            EXPECT_NE(text.find("the game log (Stat_log.dat), the progression records"),
                      std::string::npos)
                << text;
        }
        EXPECT_EQ(GetCfg(CfgSessionGamesLost), logged ? "0001" : "0000");
    }
}

// A name given in UTF-8 (as an editor may leave it in Cfg.dat) whose bytes Latin-1 reads as
// control characters: nothing is recorded under it, and the player is told why, once.
TEST_F(StatsRecordServiceTest, ANameLatin1CannotHoldIsRefusedWithAMessageOnce) {
    SetCfg(CfgPlayerName, "\xC5\x81ukasz"); // "Łukasz"
    RecordFinished(true);
    RecordFinished(false);
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_NE(messages_.texts[0].find("\"?ukasz\""), std::string::npos) << messages_.texts[0];
    EXPECT_NE(messages_.texts[0].find("Latin-1"), std::string::npos) << messages_.texts[0];
    EXPECT_FALSE(Exists(StatLogFileName));
    EXPECT_EQ(Read(StatFileName).find("ukasz"), std::string::npos);
    EXPECT_EQ(Read(HiScoreFileName).find("ukasz"), std::string::npos);
}

} // namespace
