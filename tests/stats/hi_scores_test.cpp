// The hi-score tables: the placeholder tables of new games, the insertion rule and the
// congratulation, clearing and deleting entries, the old-file upgrade, and damaged files.
#include "stats/hi_scores.h"

#include "core/cfg_record.h"
#include "core/clock_service.h"
#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "core/preferences.h"
#include "core/state_banks.h"
#include "stats/hi_score_ui.h"
#include "stats/overall_score.h"
#include "tests/core/catalogue_test_support.h"
#include "tests/stats/stat_test_folder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kel {
namespace {

using testing::StatFixture;

class RecordingHiScoreUi : public HiScoreUi {
public:
    struct Shown {
        bool series;
        bool newEntry;
        int rank;
        std::string message;
        int number;
    };
    void ShowGameTable(bool newEntry, int rank, const std::string& message, int game) override {
        shown.push_back({false, newEntry, rank, message, game});
    }
    void ShowSeriesTable(bool newEntry, int rank, const std::string& message, int id) override {
        shown.push_back({true, newEntry, rank, message, id});
    }
    bool ConfirmOkCancel(const std::string& text) override {
        questions.push_back(text);
        return answerOk;
    }
    std::vector<Shown> shown;
    std::vector<std::string> questions;
    bool answerOk = true;
};

// The player's overall totals: the sums of the best score and its time over the games.
std::pair<long long, long long> OverallTotals(const std::string& player = "Player 1") {
    OverallGameValues values;
    ReadOverallGameValues(player, values);
    return {values.TotalScore, values.TotalTime};
}

QDateTime FixedNow() {
    return QDateTime(QDate(2002, 5, 3), QTime(9, 5, 3));
}

// Rows 378 (card count) and 52 (maximum score) of each synthetic catalogue column.
int CardCountOf(int column) {
    switch (column) {
    case 1:
        return 104; // game 1
    default:
        return 52;
    }
}
int MaxScoreOf(int column) {
    switch (column) {
    case 2:
        return 60; // game 3: half of it is the top score
    case 5:
        return 40; // game 5: a top below 30 steps by 2
    case 3:
    case 4:
        return 200; // game 4: a maximum of 92 or more keeps the top at 52
    default:
        return -1;
    }
}

class HiScoreTest : public testing::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        ASSERT_TRUE(programDir_.isValid());
        ProgramFolderPath = programDir_.path().toStdString() + "/";
        testing::WriteGamesFile(ProgramFolderPath, [](int p, int c, std::string value) {
            if (p != 52 && p != 378) return value;
            std::string text = std::to_string(p == 378 ? CardCountOf(c) : MaxScoreOf(c));
            text.resize(value.size(), ' ');
            return text;
        });
        ASSERT_TRUE(MainGame.LoadGameList());
        SetClockService(&clock_);
        SetHiScoreUi(&ui_);
        SetCfg(CfgGameNumber, "0000");
        SetStateFlag(GameWonFlag, 1);
    }
    void TearDown() override {
        SetHiScoreUi(nullptr);
        SetClockService(nullptr);
        StatFolderTest::TearDown();
    }

    LineList Table(int number, const std::string& system = "01", bool game = true) {
        LineList keys;
        for (int r = 1; r <= HiScoreTableSize; ++r)
            keys.push_back(HiScoreKey(system, r));
        LineList values;
        ReadIniSectionValues(HiScoreFilePath(game), HiScoreSectionName(number), keys, values,
                             LineList(keys.size()));
        return values;
    }
    // A file holding one table of game 0 whose scores and times are given, best first.
    void WriteTable(const std::vector<std::pair<int, int>>& entries) {
        std::string text = "[Version]\r\nVersion=0300\r\n[0000]\r\n";
        for (std::size_t i = 0; i < entries.size(); ++i)
            text += HiScoreKey("01", int(i) + 1) + "=" +
                    Entry(entries[i].first, entries[i].second) + "\r\n";
        Write(HiScoreFileName, text);
    }
    static std::string Entry(int score, int seconds, const std::string& player = "Anna") {
        return IntToStrZero(score, 6) + " " + IntToStrZero(seconds, 6) + " 20010203 10:11:12 " +
               PadRight(player, 30) + " " + PadRight("0000000001234", 15) + " Won  x";
    }
    static int ScoreOf(const std::string& value) { return std::stoi(value.substr(0, 6)); }

    int Enter(int score, int seconds, int game = 0) {
        return EnterHiScore(true, game, "Player 1", "01", score, seconds, QDate(2002, 5, 3),
                            QTime(9, 5, 3), false, false);
    }

    QTemporaryDir programDir_;
    RecordingHiScoreUi ui_;
    FakeClockService clock_{FixedNow()};
};

struct PlaceholderCase {
    int game;
    std::vector<int> scores;
};

TEST_F(HiScoreTest, NewGameTablesStartWithTheirPlaceholders) {
    const std::vector<PlaceholderCase> cases = {
        // 52 cards, no maximum: steps of 3 to rank 13, then of 2.
        {0, {52, 49, 46, 43, 40, 37, 34, 31, 28, 25, 22, 19, 16, 14, 12, 10, 8, 6, 4, 2}},
        // 104 cards: steps of 6, then of 5.
        {1, {104, 98, 92, 86, 80, 74, 68, 62, 56, 50, 44, 38, 32, 27, 22, 17, 12, 7, 2, 1}},
        // A maximum of 60: the top is 30 of 52 cards.
        {3, {30, 27, 24, 21, 18, 15, 12, 9, 6, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        // A maximum of 92 or more: 52 cards, top 52.
        {4, {52, 49, 46, 43, 40, 37, 34, 31, 28, 25, 22, 19, 16, 14, 12, 10, 8, 6, 4, 2}},
        // A maximum of 40: top 20, steps of 2 and then of 1, never below 1.
        {5, {20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const PlaceholderCase& c : cases) {
        SCOPED_TRACE(c.game);
        LineList values;
        ASSERT_TRUE(ReadHiScores(true, c.game, "01", values));
        ASSERT_EQ(values.size(), 20u);
        EXPECT_EQ(Table(c.game), values) << "a read leaves the whole table in the file";
        for (int i = 0; i < 20; ++i) {
            const std::string& v = values[std::size_t(i)];
            ASSERT_EQ(v.size(), 85u);
            EXPECT_EQ(ScoreOf(v), c.scores[std::size_t(i)]);
            EXPECT_EQ(v.substr(7, 6), IntToStrZero(c.scores[std::size_t(i)] * 5, 6));
            EXPECT_EQ(v.substr(14, 17), "20020503 09:05:03");
            EXPECT_EQ(v.substr(32, 2), "* ");
            EXPECT_EQ(v.substr(63, 15), "000000000000000");
            EXPECT_EQ(v.substr(79), "Won  x");
        }
    }
}

TEST_F(HiScoreTest, FirstEntryOfA52CardGameGoesInAtItsRankAmongThePlaceholders) {
    EXPECT_EQ(Enter(47, 100), 2);
    const LineList table = Table(0);
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(ScoreOf(table[1]), 49);
    EXPECT_EQ(table[2], "000047 000100 20020503 09:05:03 " + PadRight("Player 1", 30) + " " +
                            PadRight("0000000004711", 15) + " Won  x");
    EXPECT_EQ(ScoreOf(table[3]), 46);
    EXPECT_EQ(ScoreOf(table[19]), 4) << "the placeholder pushed to rank 21 is dropped";
    EXPECT_EQ(testing::ReadBytes(Path(HiScoreFileName)).rfind("[Version]\r\nVersion=0300\r\n", 0),
              0u);

    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_FALSE(ui_.shown[0].series);
    EXPECT_TRUE(ui_.shown[0].newEntry);
    EXPECT_EQ(ui_.shown[0].rank, 2);
    EXPECT_EQ(ui_.shown[0].message,
              "Congratulations! Your score has made the \"Klondike\" Hi-Scores list!");
    EXPECT_EQ(OverallTotals(), std::make_pair(47LL, 100LL));
}

TEST_F(HiScoreTest, ResultsGoInBeforeTheFirstWorseEntry) {
    struct Case {
        const char* name;
        int score;
        int seconds;
        int rank;
    };
    const std::vector<Case> cases = {
        {"best of all", 500, 1, 0},
        {"equal score and time stays below", 60, 300, 5},
        {"equal score, shorter time goes above", 60, 299, 4},
        {"equal score, longer time goes below", 60, 301, 5},
        {"into the first empty entry", 1, 1, 6},
        {"a lost game's negative score still fills an empty entry", -5, 10, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteTable({{100, 10}, {90, 10}, {80, 10}, {70, 10}, {60, 300}, {50, 10}});
        ui_.shown.clear();
        EXPECT_EQ(Enter(c.score, c.seconds), c.rank);
        const LineList table = Table(0);
        EXPECT_EQ(table[std::size_t(c.rank)].substr(32, 8), "Player 1");
        for (const std::string& v : table)
            EXPECT_EQ(v.size(), 85u);
        ASSERT_EQ(ui_.shown.size(), 1u);
        EXPECT_EQ(ui_.shown[0].rank, c.rank);
    }
}

TEST_F(HiScoreTest, AResultThatBeatsNothingChangesNothingButReachesTheOverallScore) {
    std::vector<std::pair<int, int>> full;
    for (int i = 0; i < 20; ++i)
        full.push_back({200 - i, 10});
    WriteTable(full);
    const std::string before = Read(HiScoreFileName);
    EXPECT_EQ(Enter(181, 11), -1);
    EXPECT_EQ(Read(HiScoreFileName), before);
    EXPECT_TRUE(ui_.shown.empty());
    EXPECT_EQ(OverallTotals(), std::make_pair(181LL, 11LL));
}

TEST_F(HiScoreTest, TheCongratulationCanBeSwitchedOff) {
    SetCfg(CfgConfirmEnterHiScores, "N");
    EXPECT_EQ(Enter(47, 100), 2);
    EXPECT_EQ(Table(0)[2].substr(0, 6), "000047");
    EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(HiScoreTest, DisablingTheDialogAsksFirst) {
    ui_.answerOk = false;
    DisableEnterHiScoreDialog();
    ASSERT_EQ(ui_.questions.size(), 1u);
    EXPECT_EQ(ui_.questions[0],
              "The enter Hi-Scores dialog box will not open again.\rIf you "
              "want, you can change this option in the \"Customize\" dialog box.");
    EXPECT_EQ(GetCfg(CfgConfirmEnterHiScores), "");
    ui_.answerOk = true;
    DisableEnterHiScoreDialog();
    EXPECT_EQ(GetCfg(CfgConfirmEnterHiScores), "N");
    EXPECT_EQ(ReadPreference(prefsection::Preference, pref::ConfirmEnterHiScores, "?"), "N");
}

TEST_F(HiScoreTest, UncountedGamesLeaveTheTablesAlone) {
    for (int variant = 0; variant < 2; ++variant) {
        MainGame.PlayerHasMoved = variant == 0 ? 0 : 1;
        MainGame.StatisticsDisabled = variant == 0 ? 0 : 1;
        EXPECT_EQ(Enter(47, 100), -1);
        EXPECT_EQ(Read(HiScoreFileName), "[Version]\r\nVersion=0300\r\n");
        EXPECT_EQ(OverallTotals(), std::make_pair(0LL, 0LL));
    }
    // With statistics off a read shows no placeholders and writes nothing.
    LineList values;
    ReadHiScores(true, 0, "01", values);
    EXPECT_EQ(values, LineList(20));
    EXPECT_EQ(Read(HiScoreFileName), "[Version]\r\nVersion=0300\r\n");
}

TEST_F(HiScoreTest, ClearedTablesFillOnlyWithRealResults) {
    Write(HiScoreFileName, "[Version]\r\nVersion=0300\r\n[Clear scores]\r\nCleared=Y\r\n");
    LineList values;
    ReadHiScores(true, 0, "01", values);
    EXPECT_TRUE(IsEmptyHiScore(values[0]));
    EXPECT_EQ(Enter(3, 100), 0);
    const LineList table = Table(0);
    EXPECT_EQ(table[0].substr(0, 6), "000003");
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_EQ(table[i], EmptyHiScoreValue());
}

TEST_F(HiScoreTest, AnotherScoringSystemsTableInTheSameSectionSurvives) {
    Write(HiScoreFileName, "[Version]\r\nVersion=0300\r\n[0000]\r\n02-01=" + Entry(7, 7, "Vera") +
                               "\r\n02-02=" + Entry(6, 7, "Vera") + "\r\n");
    EXPECT_EQ(Enter(47, 100), 2);
    const LineList other = Table(0, "02");
    EXPECT_EQ(other[0], Entry(7, 7, "Vera"));
    EXPECT_EQ(other[1], Entry(6, 7, "Vera"));
    EXPECT_EQ(Table(0)[2].substr(0, 6), "000047");
}

TEST_F(HiScoreTest, AFieldThatIsNoNumberRanksAsTheEntryAboveIt) {
    std::string text = "[Version]\r\nVersion=0300\r\n[0000]\r\n01-01=" + Entry(100, 10) + "\r\n";
    text += "01-02=" + std::string("abc") + Entry(50, 10).substr(3) + "\r\n"; // reads as 100
    text += "01-03=" + Entry(40, 10) + "\r\n";
    Write(HiScoreFileName, text);
    EXPECT_EQ(Enter(60, 10), 2);
}

TEST_F(HiScoreTest, SeriesTablesCarryTheSeriesFlagsAndTheirOwnMessage) {
    EXPECT_EQ(EnterHiScore(false, 3, "Player 1", "01", 900, 4000, QDate(2002, 5, 3), QTime(9, 5, 3),
                           false, true),
              0);
    const LineList table = Table(3, "01", false);
    EXPECT_EQ(table[0].substr(63), "Y" + std::string(15, ' ') + "Lost x");
    EXPECT_FALSE(IsEmptyHiScore(table[1])) << "the series' placeholders fill the rest";
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_TRUE(ui_.shown[0].series);
    EXPECT_EQ(ui_.shown[0].message,
              "Your score has made the \"World Tour\" Series Hi-Scores list!");
    EXPECT_EQ(OverallTotals(), std::make_pair(0LL, 0LL)) << "series stay out of the overall score";
}

TEST_F(HiScoreTest, DeletingAPlayersEntriesClosesTheGaps) {
    std::string text = "[Version]\r\nVersion=0300\r\n[0000]\r\n";
    const std::vector<std::string> players = {"Anna", "Player 1", "Anna", "player 1", "Player 1"};
    for (std::size_t i = 0; i < players.size(); ++i)
        text += HiScoreKey("01", int(i) + 1) + "=" + Entry(100 - int(i), 10, players[i]) + "\r\n";
    Write(HiScoreFileName, text);
    // Their overall values: game 0 from this table, game 1 elsewhere.
    UpdateOverallGameScore(0, "Player 1", 99, 10, false);
    UpdateOverallGameScore(1, "Player 1", 20, 30, false);
    UpdateOverallGameScore(0, "Anna", 100, 10, false);

    DeletePlayerHiScores("0000", "Player 1", "01", false);
    LineList table = Table(0);
    EXPECT_EQ(table[0], Entry(100, 10, "Anna"));
    EXPECT_EQ(table[1], Entry(98, 10, "Anna"));
    EXPECT_EQ(table[2], Entry(97, 10, "player 1"));
    EXPECT_EQ(table[3], EmptyHiScoreValue());
    EXPECT_EQ(OverallTotals(), std::make_pair(20LL, 30LL))
        << "only game 0 leaves the overall score";
    EXPECT_EQ(OverallTotals("Anna"), std::make_pair(100LL, 10LL));

    DeletePlayerHiScores("0000", "", "01", true);
    table = Table(0);
    EXPECT_EQ(table, LineList(20, EmptyHiScoreValue()));
    EXPECT_EQ(OverallTotals("Anna"), std::make_pair(0LL, 0LL));

    const std::string cleared = Read(HiScoreFileName);
    DeletePlayerHiScores("0000", "Anna", "01", false);
    EXPECT_EQ(Read(HiScoreFileName), cleared) << "nothing named, nothing written";
}

TEST_F(HiScoreTest, ClearingAGameEmptiesItsTable) {
    Enter(47, 100);
    EXPECT_TRUE(ClearGameHiScores(0, "01"));
    EXPECT_EQ(Table(0), LineList(20, EmptyHiScoreValue()));
}

TEST_F(HiScoreTest, AnOldFileIsUpgradedOnce) {
    Write(HiScoreFileName, StatFixture("old_stat_scr.dat"));
    Write("Cfg.dat", "[Preference]\r\nCards_Animate=S\r\nConfirmQuit=S\r\n");
    UpgradeHiScoreFile();
    const std::string upgraded = Read(HiScoreFileName);
    EXPECT_EQ(upgraded.rfind("[Version]\r\nVersion=0300\r\n\r\n[0000]\r\n01-01=", 0), 0u);
    const LineList table = Table(0);
    EXPECT_EQ(table[0].substr(0, 6), "000120");
    EXPECT_EQ(table[0].size(), 85u);
    EXPECT_EQ(table[0].substr(83), " x");
    EXPECT_EQ(table[3], EmptyHiScoreValue()) << "an empty old key becomes an empty entry";
    EXPECT_EQ(Table(3)[0].substr(32, 8), "Player 1");
    EXPECT_EQ(ReadPreference(prefsection::Preference, "Cards_Animate", ""), "Y");
    EXPECT_EQ(ReadPreference(prefsection::Preference, "ConfirmQuit", ""), "Y");

    UpgradeHiScoreFile();
    EXPECT_EQ(Read(HiScoreFileName), upgraded);
}

TEST_F(HiScoreTest, NoFileNoUpgrade) {
    Write("Cfg.dat", "[Preference]\r\nCards_Animate=S\r\n");
    UpgradeHiScoreFile();
    EXPECT_FALSE(Exists(HiScoreFileName));
    EXPECT_EQ(ReadPreference(prefsection::Preference, "Cards_Animate", ""), "S");
}

// Truncated and garbled copies of a table: the readers never fail, and the next entry
// leaves a table of twenty well-formed values holding the new result.
TEST_F(HiScoreTest, DamagedFilesAreReadAndRepairedByTheNextEntry) {
    Enter(47, 100);
    const std::string good = Read(HiScoreFileName);
    std::mt19937 random(20021203);
    std::vector<std::string> copies;
    for (std::size_t n = 0; n < good.size(); n += 37)
        copies.push_back(good.substr(0, n));
    for (int i = 0; i < 60; ++i) {
        std::string copy = good;
        const int flips = 1 + int(random() % 12);
        for (int f = 0; f < flips; ++f)
            copy[random() % copy.size()] = char(random() % 256);
        copies.push_back(copy);
    }
    for (std::size_t i = 0; i < copies.size(); ++i) {
        SCOPED_TRACE(i);
        Write(HiScoreFileName, copies[i]);
        LineList values;
        MainGame.StatisticsDisabled = 1; // a read that writes nothing back
        ReadHiScores(true, 0, "01", values);
        EXPECT_EQ(values.size(), 20u);
        MainGame.StatisticsDisabled = 0;
        Write(HiScoreFileName, copies[i]);
        const int rank = Enter(999999, 0);
        ASSERT_GE(rank, 0);
        const LineList table = Table(0);
        EXPECT_EQ(table[std::size_t(rank)].substr(0, 13), "999999 000000");
        for (const std::string& v : table) {
            EXPECT_EQ(v.size(), 85u);
            EXPECT_EQ(v.substr(83), " x");
        }
    }
}

// A table under a header with text after its "]" is no table of that game: the entry
// goes into a table of its own, where it reads back, and the damaged lines and the other
// games keep their bytes.
TEST_F(HiScoreTest, ADamagedHeaderNeitherTakesNorLosesAnEntry) {
    const std::string damaged = "[Version]\r\nVersion=0300\r\n[0000] x\r\n01-01=" + Entry(900, 5) +
                                "\r\n[0001]\r\n01-01=" + Entry(700, 5, "Bruno") + "\r\n";
    Write(HiScoreFileName, damaged);
    const int rank = Enter(800, 10);
    ASSERT_GE(rank, 0);
    const std::string after = Read(HiScoreFileName);
    EXPECT_EQ(after.compare(0, damaged.size(), damaged), 0) << after;
    EXPECT_EQ(Table(0)[std::size_t(rank)].substr(0, 13), "000800 000010");
    EXPECT_EQ(Table(1)[0], Entry(700, 5, "Bruno"));
}

} // namespace
} // namespace kel
