// Rearrangements of the dealt table that particular games ask for after the deal.
#pragma once

namespace kel {

// Every King lying above other cards of a tableau pile moves to the bottom of that
// pile; the card faces stay as they were.
void MoveKingsToPileBottom();

} // namespace kel
