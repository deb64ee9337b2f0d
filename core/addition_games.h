// The tests of the games whose goal or score is a sum of ranks, a run across the grid or
// the point value of a few cards. Only the calls the score refresh and the win test make
// exist so far; except for the point value of a group, they answer as if no goal had been
// reached and nothing scored.
#pragma once

#include <string>

namespace kel {

// The five single-card foundations add up to the target of the deal's digits; score
// gets the game's score either way.
bool IsFoundationTotalReached(int& score);
// The four groups of four tableau piles add up to their targets; score as above.
bool AreTableauGroupTotalsReached(int& score);
// The top cards of the tableau piles, up to the first empty one, add up to 91.
bool TableauTopRanksTotal91();
// The score of the grid rows built up in suit from the ace.
int SuitRunScore();
// The point value 0..9 of a group of up to three cards; step 3 for a pile line, 4 for a
// snapshot line.
int PartialScoreValue(const std::string& text, int step);

} // namespace kel
