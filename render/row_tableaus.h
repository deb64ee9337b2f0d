// The tableaus whose cards lie side by side instead of fanned: layout kind 9 puts each
// tableau pile in a horizontal row, kind 8 spreads the line of the first tableau pile
// over a serpentine grid of places. The place of a card in such a row and the card at a
// place, for the card positions, the hit test, the drop search and the sum captions.
#pragma once

namespace kel {

// Kind 9: the x of card n (0 = first in the line) of tableau pile p: TableauX[p] +
// n x (CardWidth + 2), 16-bit.
int FannedCardX(int n, int pile);

// Kind 9: searches tableau pile p's line for the card; on success x := FannedCardX of
// its index, else x := -1.
bool FindCardInFannedPile(int& x, int cardId, int pile);

// The place (x, scrolled y) of a card. Kind 8 reads the first tableau line (x = y = -1
// when the card is not there); kind 9 the pile's line (y is the pile's y either way).
// Other layout kinds: false, x and y untouched.
bool FindCardInFannedRow(int pile, int cardId, int& x, int& y);

// The card and place at a character position (from 1) of the line. Kind 8: the last
// entry that starts before the position (-1 when none) at the place counted by the
// "000" entries read; callers pass the position of the entry after the card. Kind 9:
// the entry starting at the position (0 when the line is shorter), x of cell
// Trunc(position / 3). Other layout kinds set nothing.
void FannedRowCardAt(int& x, int& y, int& cardId, int position, int pile);

// Kind 8: the number of places in one grid row (RuleFannedRowMode, or as many cards as the
// screen width holds when that is -1; at least 1).
int SerpentinePlacesPerRow();
// Kind 8: the place s (0-based) of the grid, y scrolled.
void SerpentinePlace(int s, int& x, int& y);

} // namespace kel
