#include "stats/stats_record_service.h"

#include "stat_test_folder.h"

#include "core/cfg_record.h"
#include "core/main_game.h"
#include "core/record_service.h"
#include "stats/progression.h"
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
    }
    void TearDown() override {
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
    std::map<std::string, std::string> FolderContents() {
        std::map<std::string, std::string> contents;
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files))
            contents[name.toStdString()] = Read(name.toStdString());
        return contents;
    }

    StatsRecordService service_;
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

} // namespace
