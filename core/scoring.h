// The running score of the game: recomputed after every move and shown in the score
// label. The score formulas of the scoring schemes are still to come; until then the
// refresh leaves the stored score as it is.
#pragma once

namespace kel {

// Recomputes the score of the current game into settings position 122 and shows it.
void UpdateScore();

} // namespace kel
