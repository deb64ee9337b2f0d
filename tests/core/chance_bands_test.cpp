// The bands that turn a game's share of won deals into its chance-of-winning word, and
// which samples show their figure at all.
#include "core/chance_bands.h"

#include <gtest/gtest.h>

using namespace kel;

TEST(ChanceBands, ShareWonPicksTheBand) {
    const struct {
        int won;
        int played;
        int band;
    } cases[] = {
        {200, 200, kChanceVeryHigh},
        {3, 4, kChanceVeryHigh}, // exactly on a bound: the band above
        {149, 200, kChanceHigh},
        {1, 2, kChanceHigh},
        {99, 200, kChanceMedium},
        {1, 4, kChanceMedium},
        {1, 3, kChanceMedium},
        {49, 200, kChanceLow},
        {20, 200, kChanceLow},
        {19, 200, kChanceVeryLow},
        {15, 200, kChanceVeryLow}, // FreeCell's old figure, 7.5 %
        {1, 12024, kChanceVeryLow},
        {0, 32767, kChanceVeryLow},
        // Near a bound with the largest counts the ratings hold: no rounding slips.
        {3277, 32767, kChanceLow},
        {3276, 32767, kChanceVeryLow},
        {24576, 32767, kChanceVeryHigh},
        {24575, 32767, kChanceHigh},
        // No sample, or counts that cannot be one.
        {0, 0, kNoChanceBand},
        {1, 0, kNoChanceBand},
        {5, 4, kNoChanceBand},
        {-1, 4, kNoChanceBand},
        {0, -3, kNoChanceBand},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.won) + " in " + std::to_string(c.played));
        EXPECT_EQ(ChanceBand(c.won, c.played), c.band);
    }
}

TEST(ChanceBands, OnlyASampleWithAWinShowsItsFigure) {
    EXPECT_TRUE(ShowsChanceFigure(15, 200));
    EXPECT_TRUE(ShowsChanceFigure(1, 32767));
    EXPECT_TRUE(ShowsChanceFigure(4, 4));
    EXPECT_FALSE(ShowsChanceFigure(0, 32767));
    EXPECT_FALSE(ShowsChanceFigure(0, 0));
    EXPECT_FALSE(ShowsChanceFigure(5, 4));
}
