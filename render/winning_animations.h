// The celebration after a won game: random cards strewn, lined up or bounced over the
// table until the chosen time is up or the player clicks or presses a key (which clears
// WinAnimationPlaying). Pauses and message rounds go through the wait service.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kel {

// The six animations in the order "(Random)" picks from.
inline constexpr std::array<const char*, 6> WinningAnimationNames = {
    "Festoons", "Circles", "Lines", "Open order", "Left to right", "Up to down"};

// Plays one animation for seconds; an empty name takes name and time from the
// preferences. "(Random)" picks one of the six; any other unknown name plays nothing.
// Returns the name that was played (empty when none).
std::string PlayWinningAnimation(const std::string& name, int seconds);

// The animations with routines of their own; top is the upper edge they respect, start
// the tick the animation began at, duration its length in milliseconds.
void AnimateFestoons(int top, std::uint32_t start, int duration);
void AnimateLines(int top, std::uint32_t start, int duration);
void AnimateCircles(int top, std::uint32_t start, int duration);

// Points of the outline of a circle of radius r in a 2r x 2r box: every fourth outline
// row, clockwise from the top; x[0..last] and y[0..last] get them and the slots after
// the last point are left as they are.
inline constexpr int CirclePointCount = 300;
inline constexpr int NoCirclePoint = -10000;
void ComputeCirclePoints(int r, int last, std::array<int, CirclePointCount>& x,
                         std::array<int, CirclePointCount>& y);

} // namespace kel
