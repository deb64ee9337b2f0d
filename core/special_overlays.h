// The captions and marks some special games draw over the table. Only the call the score
// refresh makes exists so far, and it draws nothing yet.
#pragma once

namespace kel {

// The labels over the piles of the games whose first foundation's suit rule is 72 or 75.
void DrawPileLabels();

} // namespace kel
