#include "stats/stat_records.h"

#include "stat_test_folder.h"

#include "core/cfg_record.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "stats/stat_files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kel;
using kel::testing::StatFixture;

class StatRecordsTest : public kel::testing::StatFolderTest {
protected:
    std::string RecordOf(const std::string& section, const std::string& player) {
        std::string value;
        ReadIniValue(Path(StatFileName), section, "<none>", player, value);
        return value;
    }
};

TEST_F(StatRecordsTest, FirstWinWritesTheOneGameRecordAndCountsTheSession) {
    RecordGameResult(true);
    EXPECT_EQ(Read(StatFileName), StatFixture("stat_won_game12.dat"));
    EXPECT_EQ(GetCfg(CfgSessionGamesWon), "0001");
    EXPECT_EQ(GetCfg(CfgSessionGamesLost), "0000");
}

TEST_F(StatRecordsTest, LossAfterThreeWinsEndsTheWinningStreak) {
    for (int i = 0; i < 3; ++i)
        RecordGameResult(true);
    SetCfg(CfgScore, "-7");
    RecordGameResult(false);
    const StatRecord r = ReadGameStatistics(12, "Player 1").Record;
    EXPECT_EQ(r.GamesWon, 3);
    EXPECT_EQ(r.GamesLost, 1);
    EXPECT_EQ(r.LongestWinStreak, 3);
    EXPECT_EQ(r.LongestLossStreak, 1);
    EXPECT_EQ(r.CurrentWinStreak, 0);
    EXPECT_EQ(r.CurrentLossStreak, 1);
    EXPECT_EQ(r.TotalScore, 3 * 52 - 7);
    EXPECT_EQ(GetCfg(CfgSessionGamesWon), "0003");
    EXPECT_EQ(GetCfg(CfgSessionGamesLost), "0001");
}

TEST_F(StatRecordsTest, UncountedGamesWriteNothing) {
    struct Case {
        const char* what;
        int playerHasMoved;
        int statisticsDisabled;
    };
    const Case cases[] = {{"tutor moved first", 0, 0}, {"statistics off", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainGame.PlayerHasMoved = std::int16_t(c.playerHasMoved);
        MainGame.StatisticsDisabled = std::int16_t(c.statisticsDisabled);
        RecordGameResult(true);
        EXPECT_FALSE(Exists(StatFileName));
        EXPECT_EQ(GetCfg(CfgSessionGamesWon), "0000");
    }
}

TEST_F(StatRecordsTest, GameNobodyMovedInCountsLikeAnyOther) {
    MainGame.PlayerHasMoved = -1;
    RecordGameResult(false);
    EXPECT_EQ(ReadGameStatistics(12, "Player 1").Record.GamesLost, 1);
}

TEST_F(StatRecordsTest, NameTheFileCannotHoldIsNotWritten) {
    SetCfg(CfgPlayerName, "[0013]");
    RecordGameResult(true);
    EXPECT_EQ(Read(StatFileName).find("[0013]="), std::string::npos);
}

TEST_F(StatRecordsTest, SessionCountersOnlyForTheCurrentGameAndPlayer) {
    RecordGameResult(true);
    SetCfg(CfgPlayerName, "Player 2");
    RecordGameResult(false);
    SetCfg(CfgPlayerName, "Player 1");

    const GameStatistics own = ReadGameStatistics(12, "  Player 1");
    EXPECT_EQ(own.SessionWon, 1);
    EXPECT_EQ(own.SessionLost, 1);
    const GameStatistics other = ReadGameStatistics(12, "Player 2");
    EXPECT_EQ(other.SessionWon, 0);
    EXPECT_EQ(other.SessionLost, 0);
    EXPECT_EQ(other.Record.GamesLost, 1);
    EXPECT_EQ(ReadGameStatistics(13, "Player 1").SessionWon, 0);

    ResetSessionCounters();
    EXPECT_EQ(ReadGameStatistics(12, "Player 1").SessionWon, 0);
}

TEST_F(StatRecordsTest, DamagedRecordReadsItsGoodFieldsAndHealsOnTheNextResult) {
    EnsureStatFiles();
    WriteIniValue(Path(StatFileName), "0012", "Player 1",
                  "000004 000002 0x0003 000001 000000 000001 000000000100 000000000000");
    StatRecord r = ReadGameStatistics(12, "Player 1").Record;
    EXPECT_EQ(r.GamesWon, 4);
    EXPECT_EQ(r.GamesLost, 2);
    EXPECT_EQ(r.LongestWinStreak, 0);
    EXPECT_EQ(r.LongestLossStreak, 0);
    EXPECT_EQ(r.TotalScore, 0);

    RecordGameResult(true);
    EXPECT_EQ(RecordOf("0012", "Player 1"),
              "000005 000002 000001 000000 000001 000000 000000000052 000000000000");
}

TEST_F(StatRecordsTest, ParseStopsAtTheFirstFieldThatIsNotANumber) {
    struct Case {
        const char* value;
        StatRecord expected;
    };
    const Case cases[] = {
        {"000001 000002 000003 000004 000005 000006 -00000000042 000000000000",
         {1, 2, 3, 4, 5, 6, -42}},
        {"", {}},
        {"000007", {7}},
        {"000007 00", {7, 0}},
        {"000007 000008 ******", {7, 8}},
        {"abc", {}},
        {"000009 000001 000002 000003 00000", {9, 1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const StatRecord r = ParseStatRecord(c.value);
        EXPECT_EQ(r.GamesWon, c.expected.GamesWon);
        EXPECT_EQ(r.GamesLost, c.expected.GamesLost);
        EXPECT_EQ(r.LongestWinStreak, c.expected.LongestWinStreak);
        EXPECT_EQ(r.LongestLossStreak, c.expected.LongestLossStreak);
        EXPECT_EQ(r.CurrentWinStreak, c.expected.CurrentWinStreak);
        EXPECT_EQ(r.CurrentLossStreak, c.expected.CurrentLossStreak);
        EXPECT_EQ(r.TotalScore, c.expected.TotalScore);
    }
}

TEST_F(StatRecordsTest, CountersStopAtTheirLargestValueInsteadOfAsterisks) {
    EnsureStatFiles();
    WriteIniValue(Path(StatFileName), "0012", "Player 1",
                  "999999 000000 999999 000000 999999 000000 999999999990 000000000000");
    RecordGameResult(true);
    EXPECT_EQ(RecordOf("0012", "Player 1"),
              "999999 000000 999999 000000 999999 000000 999999999999 000000000000");
    const std::string negative = FormatStatRecord({0, 0, 0, 0, 0, 0, -123456789012LL});
    EXPECT_EQ(negative.substr(42, 12), "-99999999999");
}

TEST_F(StatRecordsTest, PercentWonRoundsToOneDecimal) {
    struct Case {
        long long won, lost;
        float percent;
    };
    const Case cases[] = {
        {1, 2, 33.3f}, {2, 1, 66.7f}, {0, 0, 0.0f}, {1, 0, 100.0f}, {1, 7, 12.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PercentWon(c.won, c.lost), c.percent) << c.won << "/" << c.lost;
}

TEST_F(StatRecordsTest, PlayStateTellsNotPlayedWonAndNeverWon) {
    EXPECT_EQ(GamePlayState(12), 0);
    RecordGameResult(false);
    EXPECT_EQ(GamePlayState(12), 2);
    RecordGameResult(true);
    EXPECT_EQ(GamePlayState(12), 1);
    // A loss later still leaves the game won once.
    RecordGameResult(false);
    EXPECT_EQ(GamePlayState(12), 1);
    EXPECT_EQ(GamePlayState(13), 0);
}

// A settings field that holds no game number (damaged, or no game open) is no game: the
// result is counted for no game at all, least of all game 0, and game 0's statistics do
// not show this session's counts.
TEST_F(StatRecordsTest, FieldWithoutAGameNumberCountsForNoGame) {
    SetCfg(CfgGameNumber, "0000");
    RecordGameResult(true);
    const std::string gameZero = Read(StatFileName);
    for (const char* field : {"abcd", "    ", "12x", "-001"}) {
        SCOPED_TRACE(field);
        SetCfg(CfgGameNumber, field);
        SetCfg(CfgSessionGamesWon, "0003");
        SetCfg(CfgSessionGamesLost, "0000");
        EXPECT_TRUE(RecordGameResult(false));
        EXPECT_EQ(Read(StatFileName), gameZero);
        EXPECT_EQ(GetCfg(CfgSessionGamesLost), "0000");
        const GameStatistics zero = ReadGameStatistics(0, "Player 1");
        EXPECT_EQ(zero.Record.GamesWon, 1);
        EXPECT_EQ(zero.SessionWon, 0);
    }
}

TEST_F(StatRecordsTest, RecordIsRewrittenInPlaceAndOtherGamesStayByteForByte) {
    RecordGameResult(true);
    SetCfg(CfgGameNumber, "0013");
    RecordGameResult(false);
    SetCfg(CfgGameNumber, "0012");
    RecordGameResult(true);
    EXPECT_EQ(Read(StatFileName),
              "[Version]\r\nVersion=0300\r\n"
              "\r\n[0012]\r\nPlayer 1=000002 000000 000002 000000 000002 000000 000000000104 "
              "000000000000\r\n"
              "\r\n[0013]\r\nPlayer 1=000000 000001 000000 000001 000000 000001 000000000052 "
              "000000000000\r\n");
}

// The rewrite of a section for a new player goes through a temporary file; stopped
// between that file and the rename, the old file is whole and the temporary one new.
std::string seenOriginal;
std::string seenTemp;
bool StopBeforeRename(const std::string& tempName, const std::string& fileName) {
    seenOriginal = kel::testing::ReadBytes(fileName);
    seenTemp = kel::testing::ReadBytes(tempName);
    return false;
}

TEST_F(StatRecordsTest, InterruptedRewriteLeavesTheOldFileWhole) {
    RecordGameResult(true);
    const std::string before = Read(StatFileName);
    SetCfg(CfgPlayerName, "Player 2");
    SetFileReplaceStep(&StopBeforeRename);
    RecordGameResult(true);
    EXPECT_EQ(seenOriginal, before);
    EXPECT_NE(seenTemp.find("Player 2=000001"), std::string::npos);
    EXPECT_EQ(Read(StatFileName), before);

    SetFileReplaceStep(nullptr);
    RecordGameResult(true);
    EXPECT_NE(Read(StatFileName).find("Player 2=000001"), std::string::npos);
}

// Every damaged copy of a statistics file reads without harm, and the next result of
// the game leaves a whole record that reads back as written.
TEST_F(StatRecordsTest, DamagedFilesReadSafelyAndTheNextResultRepairsTheRecord) {
    RecordGameResult(true);
    SetCfg(CfgPlayerName, "Player 2");
    RecordGameResult(false);
    SetCfg(CfgGameNumber, "0013");
    RecordGameResult(true);
    SetCfg(CfgGameNumber, "0012");
    SetCfg(CfgPlayerName, "Player 1");
    const std::string original = Read(StatFileName);

    for (const std::string& copy : kel::testing::DamagedCopies(original)) {
        Write(StatFileName, copy);
        SetCfg(CfgSessionGamesWon, "0000");
        const GameStatistics before = ReadGameStatistics(12, "Player 1");
        GamePlayState(13);
        ReadGameStatistics(12, "Player 2");

        RecordGameResult(true);
        const std::string value = RecordOf("0012", "Player 1");
        ASSERT_EQ(value.size(), size_t(StatRecordLength)) << ::testing::PrintToString(copy);
        EXPECT_EQ(FormatStatRecord(ParseStatRecord(value)), value);
        const StatRecord after = ReadGameStatistics(12, "Player 1").Record;
        EXPECT_EQ(after.GamesWon, std::min(before.Record.GamesWon + 1, MaxStatCounter));
        EXPECT_GE(after.LongestWinStreak, after.CurrentWinStreak);
    }
}

// A header with text after its "]" is no header of that game: the record written goes into
// a section of its own, and the other player's record under the damaged header keeps its
// bytes, as does every other section.
TEST_F(StatRecordsTest, ADamagedHeaderKeepsTheOtherPlayersRecord) {
    const std::string other = "Player 2=000003 000001 000003 000001 000000 000001 "
                              "000000000150 000000000000";
    const std::string damaged = std::string(StatFileHeader) + "\r\n[0012] old\r\n" + other +
                                "\r\n\r\n[0013]\r\n" + other + "\r\n";
    Write(StatFileName, damaged);
    RecordGameResult(true);
    const std::string after = Read(StatFileName);
    ASSERT_EQ(after.compare(0, damaged.size(), damaged), 0) << after;
    EXPECT_EQ(RecordOf("0012", "Player 1").substr(0, 6), "000001");
    RecordGameResult(true);
    EXPECT_EQ(Read(StatFileName).compare(0, damaged.size(), damaged), 0);
    EXPECT_EQ(ReadGameStatistics(12, "Player 1").Record.GamesWon, 2);
    EXPECT_EQ("Player 2=" + RecordOf("0013", "Player 2"), other);
}

// A file copied through an editor that left LF line ends reads as it is: the three wins
// stay, and the next result counts on from them in the same line.
TEST_F(StatRecordsTest, AFileWithLfLineEndsKeepsItsCounts) {
    const std::string record = "000003 000000 000003 000000 000003 000000 000000000150 "
                               "000000000000";
    Write(StatFileName, "[Version]\nVersion=0300\n\n[0012]\nPlayer 1=" + record + "\n");
    EXPECT_EQ(ReadGameStatistics(12, "Player 1").Record.GamesWon, 3);
    EXPECT_EQ(GamePlayState(12), 1);
    RecordGameResult(true);
    const StatRecord after = ReadGameStatistics(12, "Player 1").Record;
    EXPECT_EQ(after.GamesWon, 4);
    EXPECT_EQ(after.CurrentWinStreak, 4);
    EXPECT_EQ(after.TotalScore, 202);
    const std::string file = Read(StatFileName);
    EXPECT_EQ(file.find("Player 1="), file.rfind("Player 1=")); // one line, not two
    EXPECT_EQ(file,
              "[Version]\nVersion=0300\n\n[0012]\nPlayer 1=" + FormatStatRecord(after) + "\n");
}

} // namespace
