// The score points a card earns when the deal itself plays it to a foundation: the
// running score in the settings record grows by five points a card.
#pragma once

namespace kel {

// Adds 5 x points to the stored score under the standard scoring system; the special
// games that keep their own score (codes 9, 59, 76 and 77) are left alone.
void AddScorePoints(int points);

} // namespace kel
