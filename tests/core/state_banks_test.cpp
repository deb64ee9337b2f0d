#include "core/globals.h"
#include "core/state_banks.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

class StateBanksTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreGlobals(); }
    void TearDown() override { ResetCoreGlobals(); }
};

TEST_F(StateBanksTest, StoreAndReturn) {
    SetStateFlag(GameInProgress, 1);
    SetStateFlag(GameWonFlag, 1);
    SetStateFlag(GameWonFlag, 0);
    SetStateTime(GameStartTime, 45123.5);
    SetStateTime(PauseStartTime, 0.25);
    SetStateCounter(RankCallCounter, 41);
    SetStateCounter(LastMouseMoveTick, -1);
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_EQ(GetStateFlag(GameWonFlag), 0);
    EXPECT_EQ(GetStateFlag(ClockRunning), 0);
    EXPECT_DOUBLE_EQ(GetStateTime(GameStartTime), 45123.5);
    EXPECT_DOUBLE_EQ(GetStateTime(PauseStartTime), 0.25);
    EXPECT_EQ(GetStateCounter(RankCallCounter), 41);
    EXPECT_EQ(GetStateCounter(LastMouseMoveTick), -1);
}

TEST_F(StateBanksTest, CountersHoldTheWholeSignedRange) {
    SetStateCounter(LastMouseMoveTick, INT32_MIN);
    SetStateCounter(RankCallCounter, INT32_MAX);
    EXPECT_EQ(GetStateCounter(LastMouseMoveTick), INT32_MIN);
    EXPECT_EQ(GetStateCounter(RankCallCounter), INT32_MAX);
}

TEST_F(StateBanksTest, IndexesOutsideABankAreIgnored) {
    const int outside[] = {-1, StateBankSize, 1000};
    for (int i : outside) {
        SetStateFlag(i, 1);
        SetStateTime(i, 2.0);
        SetStateCounter(i, 3);
        EXPECT_EQ(GetStateFlag(i), 0) << i;
        EXPECT_EQ(GetStateTime(i), 0.0) << i;
        EXPECT_EQ(GetStateCounter(i), 0) << i;
    }
    for (int i = 0; i < StateBankSize; ++i) {
        EXPECT_EQ(GetStateFlag(i), 0) << i;
        EXPECT_EQ(GetStateCounter(i), 0) << i;
    }
}

TEST_F(StateBanksTest, StartUpValues) {
    for (int i = 0; i < StateBankSize; ++i) {
        SetStateFlag(i, 1);
        SetStateTime(i, 1.5);
        SetStateCounter(i, 7);
    }
    ResetStateBanksForStartup();
    for (int i = 0; i < StateBankSize; ++i) {
        EXPECT_EQ(GetStateFlag(i), i == FirstActivationPending ? 1 : 0) << i;
        EXPECT_EQ(GetStateTime(i), 0.0) << i;
        EXPECT_EQ(GetStateCounter(i), i == LastMouseMoveTick ? -1 : 0) << i;
    }
}

TEST_F(StateBanksTest, ResetCoreGlobalsClearsTheBanks) {
    SetStateFlag(WinAnimationPlaying, 1);
    SetStateTime(GameStartTime, 3.0);
    SetStateCounter(RankCallCounter, 9);
    ResetCoreGlobals();
    EXPECT_EQ(GetStateFlag(WinAnimationPlaying), 0);
    EXPECT_EQ(GetStateTime(GameStartTime), 0.0);
    EXPECT_EQ(GetStateCounter(RankCallCounter), 0);
}

} // namespace
} // namespace kel
