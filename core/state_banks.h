// The state banks: small global tables of flags, times and counters that the main
// window, the game flow and the table input share. The storage is in globals.h.
#pragma once

#include <cstdint>

namespace kel {

// StateFlagBank: bytes, 0 or 1.
constexpr int HoldAndExitRequested = 0;
constexpr int GameInProgress = 2;
constexpr int ClockRunning = 3;
constexpr int FirstActivationPending = 4;
constexpr int SwallowNextClick = 5;
constexpr int WinAnimationPlaying = 6;
constexpr int GameWonFlag = 8;
constexpr int AutoPlayStopRequested = 9;

// StateTimeBank: date-times, a double in days.
constexpr int GameStartTime = 0;
constexpr int PauseStartTime = 2;

// StateCounterBank: signed 32-bit.
constexpr int RankCallCounter = 0;
constexpr int LastMouseMoveTick = 1;

// Indexes outside a bank are ignored when written and read as zero.
void SetStateFlag(int i, int value);
int GetStateFlag(int i);
void SetStateTime(int i, double value);
double GetStateTime(int i);
void SetStateCounter(int i, std::int32_t value);
std::int32_t GetStateCounter(int i);

// The values the start-up loader gives the banks before the preferences are read.
void ResetStateBanksForStartup();

} // namespace kel
