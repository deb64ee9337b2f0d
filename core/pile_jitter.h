// The random offsets of irregular piles: seven rows of small horizontal shifts that
// give the cards of a tableau pile an untidy look. Drawn anew at every game start.
#pragma once

#include <array>
#include <cstdint>

namespace kel {

// Rows 1..7 (index 0 unused) of 14 entries each; entries 0 and 13 are always 0.
using PileJitterRows = std::array<std::array<std::int16_t, 14>, 8>;
extern PileJitterRows PileJitterTables;

// Fills rows 1..7 anew from the random source; the running sum of a row stays in -2..2.
void RandomPattern();
// Entry j (0..13) of row 1..7; 0 outside the table.
int PatternCell(int row, int j);

} // namespace kel
