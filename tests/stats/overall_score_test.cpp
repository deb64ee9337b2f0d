// The overall score store: its plain values and their places, the updates a result makes
// (better score, same score in less time, forced), the published code of a fixture store
// computed by hand, the reconciliation of an older store's totals, and a store whose
// values were changed by hand, which is reported and reset.
#include "stats/overall_score.h"

#include "core/globals.h"
#include "core/main_game.h"
#include "core/random_service.h"
#include "core/scramble.h"
#include "core/wait_service.h"
#include "stats/stat_cipher.h"
#include "stats/stat_files.h"
#include "tests/core/catalogue_test_support.h"
#include "tests/stats/stat_test_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace kel {
namespace {

std::vector<std::string> NoticesSeen;
void RecordNotice(const std::string& player, long long stored, long long sum) {
    NoticesSeen.push_back(player + " " + std::to_string(stored) + " " + std::to_string(sum));
}

// The synthetic catalogue: FreeCell 0 (maximum score 52), Klondike 1, Spider 3, Decoy
// Four and Canfield 4, Yukon 5.
class OverallScoreTest : public testing::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        ASSERT_TRUE(programDir_.isValid());
        ProgramFolderPath = programDir_.path().toStdString() + "/";
        testing::WriteGamesFile(ProgramFolderPath);
        ASSERT_TRUE(MainGame.LoadGameList());
        SetWaitService(&waits_);
        NoticesSeen.clear();
        SetOverallChangeNotice(&RecordNotice);
    }
    void TearDown() override {
        SetOverallChangeNotice(nullptr);
        SetWaitService(nullptr);
        StatFolderTest::TearDown();
    }
    std::pair<long long, long long> Totals(const std::string& player) {
        OverallGameValues values;
        EXPECT_TRUE(ReadOverallGameValues(player, values));
        return {values.TotalScore, values.TotalTime};
    }

    QTemporaryDir programDir_;
    FakeWaitService waits_{0, 100};
};

TEST_F(OverallScoreTest, PlainValuesHoldTheirDigitsAmongTheFillers) {
    ScriptedRandomService sevens;
    sevens.Values.assign(200, 7);
    SetStatCipherRandom(&sevens);
    EXPECT_EQ(OverallTotalScorePlain(52), "7707070707070707070707572777");
    EXPECT_EQ(OverallTotalTimePlain(300), "7070707070707070707370707777");
    EXPECT_EQ(OverallGameScorePlain(52), "7007007527002010");
    EXPECT_EQ(OverallGameTimePlain(300), "7700703700001956");
    EXPECT_EQ(OverallTotalsCheckPlain(OverallTotalScorePlain(52), OverallTotalTimePlain(300)),
              "110000052816");
    EXPECT_EQ(PickChars(OverallTotalScorePlain(123456789012), 3), "123456789012");
    EXPECT_EQ(PickChars(OverallTotalTimePlain(987654321098), 4), "987654321098");
    // What a missing key reads as.
    EXPECT_EQ(MissingStatValue(), "f`gbdf`gbdf`gbdf`gbdf`gbdf`gbd");
    EXPECT_EQ(MissingStatCheckValue(), "gagbdf`gbdf`gbdf`gbdf`gbdf`gbdf`gb");
}

TEST_F(OverallScoreTest, AFirstResultIsStoredAsComputedByHand) {
    EXPECT_TRUE(UpdateOverallGameScore(0, "Player 1", 52, 300, false));
    const std::string stored = Read(OverallScoreFileName);
    EXPECT_EQ(stored, std::string("[Version]\r\nVOvS=0300\r\n\r\n[Player 1]\r\n") +
                          "T01=f`gbdf`gbdf`gbdf`gbdf`lbff`g\r\n"
                          "T02=f`gbdf`gbdf`gbdf`gbgf`gbdf`g\r\n"
                          "T03=gagbdf`kjlmg\r\n"
                          "GS-0000=f`gbdf`lddf`hkdh\r\n"
                          "GT-0000=f`gbdfcgbdf`hjkn\r\n");
    EXPECT_EQ(Totals("Player 1"), std::make_pair(52LL, 300LL));
}

TEST_F(OverallScoreTest, OnlyABetterResultChangesTheStore) {
    struct Step {
        const char* what;
        int score, seconds;
        long long totalScore, totalTime;
        bool written;
    };
    const Step steps[] = {
        {"a first result", 52, 300, 52, 300, true},
        {"the same score in less time", 52, 250, 52, 250, true},
        {"the same score in more time", 52, 320, 52, 250, false},
        {"a lower score", 40, 10, 52, 250, false},
        {"a score of 0", 0, 1, 52, 250, false},
        {"a higher score", 60, 900, 60, 900, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const std::string before = Exists(OverallScoreFileName) ? Read(OverallScoreFileName) : "";
        EXPECT_TRUE(UpdateOverallGameScore(0, "Player 1", s.score, s.seconds, false));
        EXPECT_EQ(Totals("Player 1"), std::make_pair(s.totalScore, s.totalTime));
        EXPECT_EQ(Read(OverallScoreFileName) != before, s.written);
    }
    // Another game adds to the totals; a forced 0 takes the game out again.
    EXPECT_TRUE(UpdateOverallGameScore(5, "Player 1", 20, 100, false));
    EXPECT_EQ(Totals("Player 1"), std::make_pair(80LL, 1000LL));
    EXPECT_TRUE(UpdateOverallGameScore(0, "Player 1", 0, 0, true));
    EXPECT_EQ(Totals("Player 1"), std::make_pair(20LL, 100LL));
}

TEST_F(OverallScoreTest, CustomAndUncountedGamesStayOutButClearingStillResets) {
    EXPECT_TRUE(UpdateOverallGameScore(8000, "Player 1", 52, 300, false));
    EXPECT_TRUE(UpdateOverallGameScore(-1, "Player 1", 52, 300, false));
    EXPECT_FALSE(Exists(OverallScoreFileName));
    MainGame.PlayerHasMoved = 0; // the tutor moved first
    EXPECT_TRUE(UpdateOverallGameScore(1, "Player 1", 52, 300, false));
    EXPECT_FALSE(Exists(OverallScoreFileName));

    MainGame.PlayerHasMoved = 1;
    UpdateOverallGameScore(1, "Player 1", 52, 300, false);
    // Clearing the player's hi-scores while a tutored game is on the table still takes
    // the game out of the overall score; the player name matches in any letter case.
    MainGame.PlayerHasMoved = 0;
    ResetOverallGameScore(1, "PLAYER 1");
    EXPECT_EQ(Totals("Player 1"), std::make_pair(0LL, 0LL));
    EXPECT_EQ(Read(OverallScoreFileName).find("[PLAYER 1]"), std::string::npos);
}

TEST_F(OverallScoreTest, TheFixtureRanksItsPlayersAndPublishesHandComputedCodes) {
    Write(OverallScoreFileName, testing::StatFixture("stat_glo_two_players.dat"));
    std::vector<OverallPlayer> players;
    ASSERT_TRUE(ReadOverallScores(players));
    ASSERT_EQ(players.size(), 3u);
    // Equal scores: the shorter time first; the header section comes last with nothing.
    EXPECT_EQ(players[0].Name, "Bruno");
    EXPECT_EQ(players[0].Score, 92);
    EXPECT_EQ(players[0].Time, 450);
    EXPECT_EQ(players[1].Name, "Anna");
    EXPECT_EQ(players[1].Score, 92);
    EXPECT_EQ(players[1].Time, 500);
    EXPECT_EQ(players[2].Name, "Version");
    EXPECT_EQ(players[2].Score, 0);
    // Fillers all "0" (the test's scripted digits).
    EXPECT_EQ(players[0].Code,
              "f`gbdf`gbdf`gbdf`gbdf`pbff`gf`gbdf`gbdf`gbdf`gbhfegbdf`ggagbdf`kkefc");
    EXPECT_EQ(players[1].Code,
              "f`gbdf`gbdf`gbdf`gbdf`pbff`gf`gbdf`gbdf`gbdf`gbif`gbdf`ggagbdf`kjmnf");
    EXPECT_TRUE(NoticesSeen.empty());

    OverallGameValues anna;
    ASSERT_TRUE(ReadOverallGameValues("Anna", anna));
    ASSERT_EQ(anna.Lines.size(), 6u) << "one line per catalogue line";
    // Sorted by name; FreeCell's maximum-score row 52 and card-count row 378.
    EXPECT_EQ(anna.Lines[2], PadRight("FreeCell", 50) + "000052000300" + IntToStrZero(52, 10) +
                                 IntToStrZero(378, 10));
    EXPECT_EQ(anna.Lines[4].substr(0, 62), PadRight("Spider", 50) + "000040000200");
}

TEST_F(OverallScoreTest, TwoReadsGiveDifferentCodesOfSixtyEightCharacters) {
    SetStatCipherRandom(nullptr);
    Write(OverallScoreFileName, testing::StatFixture("stat_glo_two_players.dat"));
    std::set<std::string> codes;
    for (int i = 0; i < 2; ++i) {
        std::vector<OverallPlayer> players;
        ReadOverallScores(players);
        ASSERT_FALSE(players.empty());
        EXPECT_EQ(players[0].Code.size(), std::size_t(OverallCodeLength));
        // Whatever the fillers, the code carries the totals.
        EXPECT_EQ(PickChars(DecipherStatValue(players[0].Code.substr(0, 28)), 3), "000000000092");
        EXPECT_EQ(PickChars(DecipherStatValue(players[0].Code.substr(28, 28)), 4), "000000000450");
        codes.insert(players[0].Code);
    }
    EXPECT_EQ(codes.size(), 2u);
}

TEST_F(OverallScoreTest, AnOlderStoresTotalsAreReconciledOnceWithTheNotice) {
    Write(OverallScoreFileName, testing::StatFixture("stat_glo_old_totals.dat"));
    std::vector<OverallPlayer> players;
    ASSERT_TRUE(ReadOverallScores(players));
    ASSERT_EQ(NoticesSeen, std::vector<std::string>{"Carla 100 60"});
    EXPECT_NE(Read(OverallScoreFileName).find("VOvS=0300"), std::string::npos);
    ASSERT_FALSE(players.empty());
    EXPECT_EQ(players[0].Name, "Carla");
    EXPECT_EQ(players[0].Score, 60);
    EXPECT_EQ(players[0].Time, 90);
    ReadOverallScores(players);
    EXPECT_EQ(NoticesSeen.size(), 1u) << "the marker keeps the notice from coming back";
}

TEST_F(OverallScoreTest, AValueChangedByHandIsReportedAndTheStoreReset) {
    const std::string fixture = testing::StatFixture("stat_glo_two_players.dat");
    struct Case {
        const char* what;
        std::string key;
        bool byRead;
    };
    const Case cases[] = {
        {"a total, found by the champions table", "T01=", true},
        {"a total, found by the next result", "T02=", false},
        {"a game's best score, found by the next result", "GS-0001=", false},
        {"a game's time, found by the details", "GT-0000=", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string tampered = fixture;
        const std::size_t at = tampered.find(c.key) + c.key.size() + 6;
        tampered[at] = tampered[at] == 'g' ? 'h' : 'g';
        Write(OverallScoreFileName, tampered);
        messages_.texts.clear();
        if (c.byRead) {
            std::vector<OverallPlayer> players;
            ReadOverallScores(players);
            EXPECT_TRUE(players.empty());
        } else {
            const std::string player = c.key == "GS-0001=" ? "Bruno" : "Anna";
            UpdateOverallGameScore(c.key == "GS-0001=" ? 1 : 0, player, 99, 10, false);
        }
        EXPECT_FALSE(Exists(OverallScoreFileName));
        EXPECT_EQ(messages_.texts, std::vector<std::string>{CorruptOverallScoresText});
    }
}

// Every cut and a few hundred garbled copies of the fixture: each read either passes its
// checks or resets the store with the message, and never reads out of bounds.
TEST_F(OverallScoreTest, DamagedStoresAreReadOrReset) {
    const std::string fixture = testing::StatFixture("stat_glo_two_players.dat");
    for (const std::string& copy : testing::DamagedCopies(fixture)) {
        Write(OverallScoreFileName, copy);
        messages_.texts.clear();
        std::vector<OverallPlayer> players;
        ReadOverallScores(players);
        if (!Exists(OverallScoreFileName)) {
            EXPECT_TRUE(players.empty());
            EXPECT_EQ(messages_.texts, std::vector<std::string>{CorruptOverallScoresText});
            continue;
        }
        for (const OverallPlayer& player : players)
            EXPECT_EQ(player.Code.size(), std::size_t(OverallCodeLength));
        Write(OverallScoreFileName, copy);
        UpdateOverallGameScore(1, "Anna", 500, 5, false);
    }
}

} // namespace
} // namespace kel
