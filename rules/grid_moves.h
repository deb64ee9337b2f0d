// The grid and cross games that play by clicks: whether two piles share a row or a
// column, the exchange of two single cards, and the closing of gaps left by removed cards.
#pragma once

namespace kel {

// The refusal of FillGapsFromLastPile when no occupied pile lies after a gap.
inline constexpr const char* NoTableauSpaceText = "No tableau space to fill.";

// a and b differ and lie in one row or one column of a grid w piles wide.
bool GridSameLine(int a, int b, int w);
// a and b (0-based pile indexes) differ and share a row or a column of the cross layout.
bool CrossSameLine(int a, int b);
// Exchanges the cards of tableau piles a and b.
void SwapTableauCards(int a, int b);
// Moves the last occupied tableau pile into the first gap, again and again, as one undo
// step; with nothing to move it says so.
void FillGapsFromLastPile();
// Shifts the occupied tableau piles towards the start of the row of piles.
void CloseTableauGaps();

} // namespace kel
