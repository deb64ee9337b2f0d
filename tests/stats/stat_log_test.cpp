#include "stats/stat_log.h"

#include "stat_test_folder.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kel;
using kel::testing::StatFixture;

class StatLogTest : public kel::testing::StatFolderTest {
protected:
    const QDate date_{2002, 5, 3};
    const QTime time_{9, 5, 3};
};

TEST_F(StatLogTest, WonGameTwelveGivesTheFixedLine) {
    ASSERT_TRUE(AppendStatisticsLog(true, 754, date_, time_));
    const std::string log = Read(StatLogFileName);
    EXPECT_EQ(log, StatFixture("stat_log_won_game12.dat"));
    ASSERT_EQ(log.size(), size_t(StatLogLineLength + 2));
    EXPECT_EQ(log.substr(StatLogResultColumn - 1, 5), "Won  ");
    EXPECT_EQ(log.substr(143, 4), "1100");
    EXPECT_EQ(StatLogLineCount(), 1);
}

TEST_F(StatLogTest, FieldsKeepTheirColumns) {
    struct Case {
        const char* what;
        bool won;
        long long seconds;
        const char* player;
        const char* deal;
        int column;
        std::string expected;
    };
    const std::string longName(30, 'N');
    const Case cases[] = {
        {"lost", false, 5, "Player 1", "1", StatLogResultColumn, "Lost 01 "},
        {"30-character name fills its field", true, 5, longName.c_str(), "1", StatLogPlayerColumn,
         longName + " Won  "},
        {"time separator", true, 5, "Player 1", "1", 10, "09.05.03 000005"},
        {"deal number of 15", true, 5, "Player 1", "123456789012345", StatLogDealColumn,
         "123456789012345 1100"},
        {"eleven days and more stay six digits", true, 2000000, "Player 1", "1", 19, "999999 0012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCfg(CfgPlayerName, c.player);
        SetCfg(CfgDealNumber, c.deal);
        LocaleTimeSeparator = std::string(c.what) == "time separator" ? '.' : ':';
        const std::string line = FormatStatLogLine(c.won, c.seconds, date_, time_);
        ASSERT_EQ(line.size(), size_t(StatLogLineLength));
        EXPECT_EQ(line.substr(size_t(c.column - 1), c.expected.size()), c.expected);
    }
}

TEST_F(StatLogTest, UncountedGamesAppendNothing) {
    MainGame.PlayerHasMoved = 0;
    EXPECT_TRUE(AppendStatisticsLog(true, 10, date_, time_));
    MainGame.PlayerHasMoved = 1;
    MainGame.StatisticsDisabled = 1;
    EXPECT_TRUE(AppendStatisticsLog(true, 10, date_, time_));
    EXPECT_FALSE(Exists(StatLogFileName));
}

TEST_F(StatLogTest, LineCountOfTenLinesAndOfNoLog) {
    EXPECT_EQ(StatLogLineCount(), 0);
    for (int i = 0; i < 10; ++i)
        AppendStatisticsLog(i % 2 == 0, i, date_, time_);
    EXPECT_EQ(StatLogLineCount(), 10);
    EXPECT_EQ(Read(StatLogFileName).size(), size_t(10 * (StatLogLineLength + 2)));
}

TEST_F(StatLogTest, LineCutShortIsEndedBeforeTheNextLine) {
    const std::string line = FormatStatLogLine(true, 1, date_, time_);
    struct Case {
        const char* what;
        std::string existing;
        std::string joint;
    };
    const Case cases[] = {
        {"cut inside a line", line.substr(0, 60), "\r\n"},
        {"cut between CR and LF", line + "\r", "\n"},
        {"whole line", line + "\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write(StatLogFileName, c.existing);
        ASSERT_TRUE(AppendStatisticsLog(true, 1, date_, time_));
        EXPECT_EQ(Read(StatLogFileName), c.existing + c.joint + line + "\r\n");
    }
}

TEST_F(StatLogTest, FileNameMatchesWhateverItsLetterCase) {
    Write("STAT_LOG.DAT", "");
    AppendStatisticsLog(true, 1, date_, time_);
    EXPECT_FALSE(Exists(StatLogFileName));
    EXPECT_EQ(Read("STAT_LOG.DAT").size(), size_t(StatLogLineLength + 2));
}

// Damaged logs are counted without harm, and the next game's line stands whole on its
// own line at the end.
TEST_F(StatLogTest, DamagedLogsAreReadSafelyAndTheNextLineStandsWhole) {
    for (int i = 0; i < 3; ++i)
        AppendStatisticsLog(true, i, date_, time_);
    const std::string original = Read(StatLogFileName);
    const std::string line = FormatStatLogLine(false, 9, date_, time_) + "\r\n";
    for (const std::string& copy : kel::testing::DamagedCopies(original)) {
        Write(StatLogFileName, copy);
        const int before = StatLogLineCount();
        ASSERT_TRUE(AppendStatisticsLog(false, 9, date_, time_));
        const std::string log = Read(StatLogFileName);
        ASSERT_GE(log.size(), line.size());
        EXPECT_EQ(log.substr(log.size() - line.size()), line);
        EXPECT_TRUE(log.size() == line.size() || log[log.size() - line.size() - 1] == '\n');
        EXPECT_EQ(StatLogLineCount(), before + 1) << ::testing::PrintToString(copy);
    }
}

} // namespace
