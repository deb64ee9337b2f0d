// The automatic fill of empty tableau piles by the game's fill rule, run after every
// release on the table and between the passes of autoplay.
#pragma once

namespace kel {

// Fills the empty tableau piles as the game's fill rule says; true when a card was placed.
bool AutoFillEmptyTableaus();

} // namespace kel
