// The captions of the counting game played in blocks of twenty moves (its count below
// the waste) and of the reversible columns ("Ascending" over each column that builds
// up). Each is drawn on the window and on the back buffer, so the next flip keeps it.
#pragma once

namespace kel {

// "n/20" in a box 40 pixels wide, 10 pixels below the waste: the moves still to make
// before a tableau card may go to a foundation again.
void DrawStockCountOverlay();
// Over tableau piles 3 to 10: "Ascending" ("Asc." on narrow cards) over each pile that
// builds up; the box of a pile that builds down is erased.
void DrawBuildDirection();

} // namespace kel
