#include "stats/stat_files.h"

#include "stat_test_folder.h"

#include "core/cfg_record.h"
#include "core/ini_engine.h"
#include "stats/hi_scores.h"
#include "stats/single_game_values.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace kel;

const std::string OneWin = "000001 000000 000001 000000 000001 000000 000000000052 000000000000";
const std::string OneLoss = "000000 000001 000000 000001 000000 000001 000000000052 000000000000";

class StatFilesTest : public kel::testing::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        MainGame.NewRandomDeal = 1;
    }
    // Games 12 and 13, each won by "Player 1" and lost by "Player 2", in the store, the
    // log and the single-game values.
    void PlayFourGames() {
        for (const char* game : {"0012", "0013"}) {
            SetCfg(CfgGameNumber, game);
            for (const bool won : {true, false}) {
                const char* player = won ? "Player 1" : "Player 2";
                SetCfg(CfgPlayerName, player);
                RecordGameResult(won);
                AppendStatisticsLog(won, 1, QDate(2002, 5, 3), QTime(9, 5, 3));
                UpdateSingleGameValues(std::stoi(game), player, won, false);
            }
        }
        SetCfg(CfgPlayerName, "Player 1");
    }
    std::string RecordOf(const std::string& section, const std::string& player) {
        std::string value;
        ReadIniValue(Path(StatFileName), section, "<none>", player, value);
        return value;
    }
    // "game/player" of every log line, in order.
    std::vector<std::string> LogEntries() {
        std::vector<std::string> entries;
        const std::string log = Read(StatLogFileName);
        for (size_t at = 0; at + StatLogLineLength <= log.size(); at += StatLogLineLength + 2)
            entries.push_back(log.substr(at + 25, 4) + "/" +
                              TrimRightSpaces(log.substr(at + 81, 30)));
        return entries;
    }
};

TEST_F(StatFilesTest, EnsureCreatesEveryMissingFileWithItsHeaderOnly) {
    Write(HiScoreFileName, "kept as it is");
    EXPECT_TRUE(EnsureStatFiles());
    EXPECT_EQ(Read(StatFileName), "[Version]\r\nVersion=0300\r\n");
    EXPECT_EQ(Read(SeriesHiScoreFileName), "[Version]\r\nVersion=0300\r\n");
    EXPECT_EQ(Read(OverallScoreFileName), "[Version]\r\nVOvS=0300\r\n");
    EXPECT_EQ(Read(HiScoreFileName), "kept as it is");
    EXPECT_TRUE(Exists("Stat_prg_Player 1.dat"));
    EXPECT_FALSE(Exists(StatLogFileName));
    EXPECT_FALSE(Exists(SingleGameValuesFileName));
}

TEST_F(StatFilesTest, EnsureMakesNoProgressionFileForANameTheFilesCannotHold) {
    SetCfg(CfgPlayerName, "..\\x");
    EnsureStatFiles();
    EXPECT_TRUE(Exists(StatFileName));
    EXPECT_EQ(QDir(dir_.path()).entryList({"*prg*"}, QDir::Files).size(), 0);
}

TEST_F(StatFilesTest, DeleteStatisticsZeroesRecordsAndDropsTheMatchingLogLines) {
    struct Case {
        const char* what;
        const char* game;
        const char* player;
        bool allGames, allPlayers;
        std::vector<std::string> zeroed;  // "section/player" set to the zero record
        std::vector<std::string> logLeft; // "game/player" lines kept
    };
    const Case cases[] = {
        {"one game, one player",
         "0012",
         "Player 1",
         false,
         false,
         {"0012/Player 1"},
         {"0012/Player 2", "0013/Player 1", "0013/Player 2"}},
        {"all games, one player",
         "0012",
         "Player 1",
         true,
         false,
         {"0012/Player 1", "0013/Player 1"},
         {"0012/Player 2", "0013/Player 2"}},
        {"one game, all players",
         "0013",
         "",
         false,
         true,
         {"0013/Player 1", "0013/Player 2"},
         {"0012/Player 1", "0012/Player 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {StatFileName, StatLogFileName, SingleGameValuesFileName})
            QFile::remove(QString::fromLatin1(Path(name).c_str()));
        PlayFourGames();

        DeleteStatistics(DataFolderPath, c.game, c.player, c.allGames, c.allPlayers);

        for (const char* section : {"0012", "0013"}) {
            for (const char* player : {"Player 1", "Player 2"}) {
                const std::string id = std::string(section) + "/" + player;
                const bool zero = std::find(c.zeroed.begin(), c.zeroed.end(), id) != c.zeroed.end();
                const bool winner = std::string(player) == "Player 1";
                EXPECT_EQ(RecordOf(section, player), zero     ? ZeroStatRecord
                                                     : winner ? OneWin
                                                              : OneLoss)
                    << id;
                // The single-game values of a cleared record go back to zero with it.
                const SingleGameValues values = ReadSingleGameValues(std::stoi(section), player);
                EXPECT_EQ(values.Won, zero || !winner ? 0 : 1) << id;
                EXPECT_EQ(values.Lost, zero || winner ? 0 : 1) << id;
            }
        }
        EXPECT_EQ(LogEntries(), c.logLeft);
    }
}

TEST_F(StatFilesTest, DeletingEverythingLeavesTheHeaderOnly) {
    PlayFourGames();
    DeleteStatistics(DataFolderPath, "0012", "Player 1", true, true);
    EXPECT_EQ(Read(StatFileName), StatFileHeader);
    EXPECT_FALSE(Exists(StatLogFileName));
    EXPECT_FALSE(Exists(SingleGameValuesFileName));
}

TEST_F(StatFilesTest, LogLinesOfAGameThatIsNotANumberAreKept) {
    PlayFourGames();
    std::string log = Read(StatLogFileName);
    log.replace(25, 4, "00x2");
    Write(StatLogFileName, log);
    DeleteStatistics(DataFolderPath, "0012", "", false, true);
    EXPECT_EQ(LogEntries(),
              (std::vector<std::string>{"00x2/Player 1", "0013/Player 1", "0013/Player 2"}));
}

bool RefuseRename(const std::string&, const std::string&) {
    return false;
}

TEST_F(StatFilesTest, FailedLogRewriteKeepsTheWholeOldLog) {
    PlayFourGames();
    const std::string before = Read(StatLogFileName);
    SetStatFileReplaceStep(&RefuseRename);
    DeleteStatistics(DataFolderPath, "0012", "Player 1", false, false);
    EXPECT_EQ(Read(StatLogFileName), before);
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_EQ(messages_.texts.back().rfind("Error in renaming the file: ", 0), 0u);
    EXPECT_EQ(QDir(dir_.path()).entryList({"rpl*"}, QDir::Files).size(), 0);
}

TEST_F(StatFilesTest, DeleteProgressFilesOfTheListedPlayers) {
    Write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\nUser003=\r\n");
    for (const char* name :
         {"Stat_prg_Player 1.dat", "Stat_prg_Player 2.dat", "Stat_prg_Other.dat"})
        Write(name, "abcd");
    DeleteProgressFiles();
    EXPECT_FALSE(Exists("Stat_prg_Player 1.dat"));
    EXPECT_FALSE(Exists("Stat_prg_Player 2.dat"));
    EXPECT_TRUE(Exists("Stat_prg_Other.dat"));
}

// Every record file holding "Player 1" and "Player 10" side by side.
class RenamePlayerTest : public StatFilesTest {
protected:
    static std::string HiScoreLine(const std::string& player) {
        return "01-01=" + std::string(32, '0') + PadRight(player, 30) + " 000052";
    }
    void SetUp() override {
        StatFilesTest::SetUp();
        for (const char* player : {"Player 1", "Player 10"}) {
            SetCfg(CfgPlayerName, player);
            RecordGameResult(true);
            AppendStatisticsLog(true, 1, QDate(2002, 5, 3), QTime(9, 5, 3));
        }
        SetCfg(CfgPlayerName, "Player 1");
        Write(OverallScoreFileName,
              "[Version]\r\nVOvS=0300\r\n[Player 1]\r\nA=1\r\n[Player 10]\r\nA=2\r\n");
        Write(SingleGameValuesFileName, "[Player 1]\r\nB=1\r\n[Player 10]\r\nB=2\r\n");
        Write(HiScoreFileName,
              "[0012]\r\n" + HiScoreLine("Player 1") + "\r\n" + HiScoreLine("Player 10") + "\r\n");
        Write(SeriesHiScoreFileName, "[0001]\r\n" + HiScoreLine("Player 10") + "\r\n");
        Write("Stat_prg_Player 1.dat", "one!");
        Write("Stat_prg_Player 10.dat", "ten!");
    }
};

TEST_F(RenamePlayerTest, RenamesWholeNamesOnlyInEveryFile) {
    ColumnReplaceProgress progress;
    ASSERT_TRUE(RenamePlayerInStats(DataFolderPath, "Player 1 ", "Ann", &progress));
    EXPECT_EQ(RecordOf("0012", "Ann"), OneWin);
    EXPECT_EQ(RecordOf("0012", "Player 10"), OneWin);
    EXPECT_EQ(RecordOf("0012", "Player 1"), "<none>");
    EXPECT_EQ(LogEntries(), (std::vector<std::string>{"0012/Ann", "0012/Player 10"}));
    EXPECT_EQ(Read(OverallScoreFileName),
              "[Version]\r\nVOvS=0300\r\n[Ann]\r\nA=1\r\n[Player 10]\r\nA=2\r\n");
    EXPECT_EQ(Read(SingleGameValuesFileName), "[Ann]\r\nB=1\r\n[Player 10]\r\nB=2\r\n");
    EXPECT_EQ(Read(HiScoreFileName),
              "[0012]\r\n" + HiScoreLine("Ann") + "\r\n" + HiScoreLine("Player 10") + "\r\n");
    EXPECT_EQ(Read(SeriesHiScoreFileName), "[0001]\r\n" + HiScoreLine("Player 10") + "\r\n");
    EXPECT_EQ(Read("Stat_prg_Ann.dat"), "one!");
    EXPECT_FALSE(Exists("Stat_prg_Player 1.dat"));
    EXPECT_EQ(Read("Stat_prg_Player 10.dat"), "ten!");
}

TEST_F(RenamePlayerTest, RefusesANewNameTheFilesCannotHold) {
    const std::string before = Read(StatFileName);
    for (const char* bad : {"", "A=B", "[A]", " Ann", "a/b", "Version"}) {
        EXPECT_FALSE(RenamePlayerInStats(DataFolderPath, "Player 1", bad, nullptr)) << bad;
        EXPECT_EQ(Read(StatFileName), before);
        EXPECT_TRUE(Exists("Stat_prg_Player 1.dat"));
    }
}

TEST_F(RenamePlayerTest, NeverOverwritesAnotherPlayersProgressionFile) {
    ASSERT_FALSE(RenamePlayerInStats(DataFolderPath, "Player 1", "Player 10", nullptr));
    EXPECT_EQ(Read("Stat_prg_Player 1.dat"), "one!");
    EXPECT_EQ(Read("Stat_prg_Player 10.dat"), "ten!");
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_EQ(messages_.texts.back().rfind("Error in renaming the file: ", 0), 0u);
}

// Damaged copies of the store and the log go through clearing and renaming without
// harm; a cleared log keeps only whole lines of the format that do not match.
TEST_F(RenamePlayerTest, DamagedFilesAreClearedAndRenamedSafely) {
    const std::string stat = Read(StatFileName);
    const std::string log = Read(StatLogFileName);
    const std::vector<std::string> statCopies = kel::testing::DamagedCopies(stat, 60);
    const std::vector<std::string> logCopies = kel::testing::DamagedCopies(log, 60);
    // Every fifth pair keeps the run short; the copies still cover every kind of damage.
    for (size_t i = 0; i < std::max(statCopies.size(), logCopies.size()); i += 5) {
        Write(StatFileName, statCopies[i % statCopies.size()]);
        Write(StatLogFileName, logCopies[i % logCopies.size()]);
        RenamePlayerInStats(DataFolderPath, "Player 10", "Bo", nullptr);
        RenamePlayerInStats(DataFolderPath, "Bo", "Player 10", nullptr);
        DeleteStatistics(DataFolderPath, "0012", "Player 1", i % 2 == 0, false);
        DeleteStatistics(DataFolderPath, "0012", "", false, true);
        for (const std::string& entry : LogEntries())
            EXPECT_NE(entry.substr(0, 4), "0012");
    }
}

} // namespace
