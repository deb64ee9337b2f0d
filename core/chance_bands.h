// The chance of winning of a built-in game: the word of its rating follows from the share
// of its reference sample won, by fixed bands, and a sample with no win shows no figure.
// The catalogue generator refuses a record whose word is not its figure's band, and the
// windows that show the figure ask here whether there is one, so they never disagree.
#pragma once

namespace kel {

// The rating values of the chance of winning (GAMES.DAT line 500).
inline constexpr int kChanceVeryHigh = 0;
inline constexpr int kChanceHigh = 1;
inline constexpr int kChanceMedium = 2;
inline constexpr int kChanceLow = 3;
inline constexpr int kChanceVeryLow = 4;
// No band: a game without a reference sample, or a pair that cannot be one.
inline constexpr int kNoChanceBand = -1;

// The lowest share won, in percent, of very high, high, medium and low; anything below
// the last is very low. A share exactly on a bound belongs to the band above it.
inline constexpr int kChanceBandFloors[] = {75, 50, 25, 10};

// The band of `won` deals won of `played`: kChanceVeryHigh .. kChanceVeryLow, or
// kNoChanceBand when played is not positive or won lies outside 0..played. Whole-number
// arithmetic, so a share on a bound never falls on the wrong side by rounding.
constexpr int ChanceBand(int won, int played) {
    if (played <= 0 || won < 0 || won > played) return kNoChanceBand;
    const long long share = static_cast<long long>(won) * 100;
    int band = kChanceVeryHigh;
    for (int floor : kChanceBandFloors) {
        if (share >= static_cast<long long>(floor) * played) return band;
        ++band;
    }
    return kChanceVeryLow;
}

// Whether a game shows its figure ("W in P"): a sample that the player won at least once.
// A sample without a win says only that the game is seldom won; "0 in P" would read as
// a game nobody can win.
constexpr bool ShowsChanceFigure(int won, int played) {
    return ChanceBand(won, played) != kNoChanceBand && won > 0;
}

} // namespace kel
