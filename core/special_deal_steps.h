// Rearrangements of the dealt table that particular games ask for after the deal.
#pragma once

namespace kel {

// Every King lying above other cards of a tableau pile moves to the bottom of that
// pile; the card faces stay as they were.
void MoveKingsToPileBottom();

// The stock line rebuilt by picking its cards out in a fixed order (no random number):
// from the middle card on, stepping on by five or three as the cards left are even or
// odd in number and wrapping to the bottom. Ten cards 1..10, bottom first, become 6, 10,
// 1, 5, 2, 8, 3, 4, 7, 9. The face flags stay.
void RearrangeStockForDeal();

} // namespace kel
