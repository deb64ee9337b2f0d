// The game clock: the playing time of the current game, counted in whole seconds from
// the start time in the state banks by the injected wall clock (clock_service.h), shown
// in the main window's clock label as "h:nn:ss", stopped at the game end and held while
// the game is paused. The count is kept as a number, so a game of a day or more and a
// game across midnight show and record their true length.
#pragma once

#include <string>

namespace kel {

// Brings the count up to the clock while it runs (ClockRunning); a stopped clock keeps
// its count.
void UpdateGameClock();
// The playing time the clock shows, in seconds (brought up to date first while running).
long long ElapsedSeconds();
// The count as the label shows it: hours without a leading zero (never wrapping), then
// minutes and seconds in two digits, with the user's time separator.
std::string GameClockText();
std::string ClockTextOf(long long seconds);
// Runs the main window's one-second timer handler once and repaints the clock label.
void RefreshClock();

// The clock stopped at zero and the label showing 0:00:00 (a new deal or a restart).
void ResetGameClock();
// Starts the clock now from zero: GameStartTime := now, ClockRunning set, label refreshed.
void StartGameClock();
// Starts the clock as if the game had already run for that many seconds (a loaded game):
// GameStartTime lies that far back.
void StartGameClockAt(long long elapsedSeconds);
// Stops the clock at its current count (the game end).
void StopGameClock();
// The pause: the clock stops and the moment is kept (PauseStartTime); at the end of the
// pause the start time moves forward by the paused time and the clock runs on. A pause
// that found the clock stopped leaves it stopped.
void PauseGameClock();
void ResumeGameClock();

} // namespace kel
