// The stand-in table layout used by the tests and the table driver until the real layout
// is built: every pile of the loaded game gets its own spot on a 1024 x 768 table (stock
// area top left, foundations along the top, tableau piles in a row below, reserves on the
// right). It writes the same fields the real layout writes.
#pragma once

namespace kel {

inline constexpr int StandInTableWidth = 1024;
inline constexpr int StandInTableHeight = 768;
// The card size used when none is set yet (the medium size).
inline constexpr int StandInCardWidth = 71;
inline constexpr int StandInCardHeight = 96;
// The margin around the table and the gap between neighbouring piles.
inline constexpr int StandInMargin = 10;
inline constexpr int StandInGap = 10;

// Lays out the game of GameRules: the card size (when unset), the fan steps, the places of
// the stock area, foundations, reserves and tableau piles and their home copies. Piles
// beyond the game's counts are hidden (-10000).
void ApplyStandInLayout();

} // namespace kel
