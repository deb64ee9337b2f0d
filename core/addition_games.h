// The tests of the games whose goal or score is a sum of ranks, a run across the grid or
// the point value of a few cards.
#pragma once

#include <string>

namespace kel {

// The five single-card foundations add up to the target of the deal's digits; score
// gets the game's score either way (23 reached, -52 not).
bool IsFoundationTotalReached(int& score);
// The four groups of four tableau piles add up to their targets; score 48 reached, -52
// not. A later group is only looked at once the groups before it match.
bool AreTableauGroupTotalsReached(int& score);
// The total to reach in code 58: the sum of the five target digits of the deal number,
// a 0 counting as 10.
int TargetDigitsTotal();
// The top cards of the tableau piles, up to the first empty one, add up to 91.
bool TableauTopRanksTotal91();
// The score of the grid rows built up in suit from the ace.
int SuitRunScore();
// The point value 0..9 of a group of up to three cards; step 3 for a pile line, 4 for a
// snapshot line.
int PartialScoreValue(const std::string& text, int step);
// The cells of tableau pile index that hold a card (the "000" gaps not counted).
int CountFilledSlots(int tableauIndex);

} // namespace kel
