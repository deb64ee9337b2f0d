// The single-game values: only new random deals count, the check values tie each value to
// its game and player key, clearing writes zeros, a value moved by hand is reported and
// the store reset, and the published code of a fixture computed by hand.
#include "stats/single_game_values.h"

#include "core/globals.h"
#include "core/main_game.h"
#include "core/random_service.h"
#include "core/wait_service.h"
#include "stats/stat_cipher.h"
#include "stats/stat_files.h"
#include "tests/stats/stat_test_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace kel {
namespace {

class SingleGameValuesTest : public testing::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        MainGame.NewRandomDeal = 1;
        SetWaitService(&waits_);
    }
    void TearDown() override {
        SetWaitService(nullptr);
        StatFolderTest::TearDown();
    }
    std::pair<int, int> Counts(int game, const std::string& player = "Player 1") {
        const SingleGameValues values = ReadSingleGameValues(game, player);
        return {values.Won, values.Lost};
    }
    FakeWaitService waits_{0, 100};
};

TEST_F(SingleGameValuesTest, OnlyCountedNewDealsOfBuiltInGamesCount) {
    EXPECT_TRUE(UpdateSingleGameValues(12, "Player 1", true, false));
    EXPECT_EQ(Counts(12), std::make_pair(1, 0));
    EXPECT_TRUE(UpdateSingleGameValues(12, "Player 1", false, false));
    EXPECT_EQ(Counts(12), std::make_pair(1, 1));

    struct Case {
        const char* what;
        int game;
        int newDeal, moved, disabled;
    };
    const Case unchanged[] = {
        {"a restarted or chosen deal", 12, 0, 1, 0},
        {"moved by the tutor first", 12, 1, 0, 0},
        {"statistics off", 12, 1, 1, 1},
        {"a custom game", 8000, 1, 1, 0},
    };
    for (const Case& c : unchanged) {
        SCOPED_TRACE(c.what);
        MainGame.NewRandomDeal = std::int16_t(c.newDeal);
        MainGame.PlayerHasMoved = std::int16_t(c.moved);
        MainGame.StatisticsDisabled = std::int16_t(c.disabled);
        const std::string before = Read(SingleGameValuesFileName);
        EXPECT_TRUE(UpdateSingleGameValues(c.game, "Player 1", true, false));
        EXPECT_EQ(Read(SingleGameValuesFileName), before);
    }
    EXPECT_EQ(Counts(8000), std::make_pair(0, 0));
}

TEST_F(SingleGameValuesTest, ValuesAreStoredAsComputedByHandAndResetToZero) {
    ScriptedRandomService twos;
    twos.Values.assign(100, 2);
    SetStatCipherRandom(&twos);
    EXPECT_EQ(SingleGameWonPlain(1, 30), "2002002302004846");
    EXPECT_EQ(SingleGameLostPlain(1, 2), "2200200202004818");
    SetStatCipherRandom(&cipherRandom_);

    Write(SingleGameValuesFileName, testing::StatFixture("stat_uni_anna.dat"));
    EXPECT_EQ(Counts(1, "Anna"), std::make_pair(30, 2));
    // Clearing writes zeros whatever the result.
    EXPECT_TRUE(UpdateSingleGameValues(1, "Anna", true, true));
    EXPECT_EQ(Counts(1, "Anna"), std::make_pair(0, 0));
    EXPECT_NE(Read(SingleGameValuesFileName).find("GW-0001="), std::string::npos);
}

TEST_F(SingleGameValuesTest, AValueMovedToAnotherGameFailsItsCheck) {
    Write(SingleGameValuesFileName, testing::StatFixture("stat_uni_anna.dat"));
    std::string store = Read(SingleGameValuesFileName);
    store.replace(store.find("GW-0001="), 8, "GW-0005=");
    Write(SingleGameValuesFileName, store);
    EXPECT_EQ(Counts(5, "Anna"), std::make_pair(0, 0));
    EXPECT_FALSE(Exists(SingleGameValuesFileName));
    EXPECT_EQ(messages_.texts, std::vector<std::string>{CorruptSingleGameValuesText});
    // The next counted game starts the store afresh.
    MainGame.NewRandomDeal = 1;
    UpdateSingleGameValues(5, "Anna", true, false);
    EXPECT_EQ(Counts(5, "Anna"), std::make_pair(1, 0));
}

TEST_F(SingleGameValuesTest, TheFixturesCodeIsTheOneComputedByHand) {
    Write(SingleGameValuesFileName, testing::StatFixture("stat_uni_anna.dat"));
    const SingleGameValues values = ReadSingleGameValues(1, "Anna");
    ScriptedRandomService digits{1, 8, 7, 4, 6, 2, 5};
    SetStatCipherRandom(&digits);
    const std::string code = BuildSingleGameScore(1, values);
    EXPECT_EQ(code, "fahcefhgigj`mbdhalddfbgbfi`idff`ibdh`ibdfbgkii");
    EXPECT_EQ(DecipherStatValue(code), "0111108073406002152002002302220020020200020953");
    // The ranges of the random digits, in the order they are drawn.
    EXPECT_EQ(digits.RangesAsked, (std::deque<int>{2, 9, 9, 5, 9, 3, 9}));

    // Real random digits: another code each time, always 46 characters.
    SetStatCipherRandom(nullptr);
    std::set<std::string> codes;
    for (int i = 0; i < 3; ++i) {
        const std::string again = BuildSingleGameScore(1, values);
        EXPECT_EQ(again.size(), std::size_t(SingleGameCodeLength));
        EXPECT_EQ(DecipherStatValue(again).substr(18, 20), "20020023022200200202");
        codes.insert(again);
    }
    EXPECT_GT(codes.size(), 1u);
}

TEST_F(SingleGameValuesTest, ACheckFieldThatIsNoNumberResetsTheStoreAndMakesNoCode) {
    Write(SingleGameValuesFileName, testing::StatFixture("stat_uni_anna.dat"));
    SingleGameValues values = ReadSingleGameValues(1, "Anna");
    values.PlainLost[12] = 'x';
    EXPECT_EQ(BuildSingleGameScore(1, values), "");
    EXPECT_FALSE(Exists(SingleGameValuesFileName));
    EXPECT_EQ(messages_.texts, std::vector<std::string>{CorruptSingleGameValuesText});
}

TEST_F(SingleGameValuesTest, DamagedStoresAreReadOrReset) {
    const std::string fixture = testing::StatFixture("stat_uni_anna.dat");
    for (const std::string& copy : testing::DamagedCopies(fixture)) {
        Write(SingleGameValuesFileName, copy);
        const SingleGameValues values = ReadSingleGameValues(1, "Anna");
        if (Exists(SingleGameValuesFileName) && values.Won + values.Lost > 0) {
            EXPECT_EQ(BuildSingleGameScore(1, values).size(), std::size_t(SingleGameCodeLength));
        }
        Write(SingleGameValuesFileName, copy);
        UpdateSingleGameValues(1, "Anna", true, false);
    }
}

} // namespace
} // namespace kel
