// What the memory games share: the run of cards turned up in rank order, the count of
// twins matched from memory, and the figures of their end box.
#pragma once

#include <string>

namespace kel {

// With a card (three digits) it joins the run and is judged; with an empty text the run
// is only measured. The length of the run.
int UpdateAscendingRun(const std::string& card);
// The number of tableau piles 1 to 10 that hold the twin of their foundation's card;
// with mark the matched cards are shown inverted.
int CountMatchedPairs(bool mark);

// The pages of the memory games' end box, in its order.
enum class MemoryEndPage { Pairs, AceToKing, ForgetMeNot, Concentration };

// What the end box of a memory game shows.
struct MemoryEndFigures {
    bool won = false;
    MemoryEndPage page = MemoryEndPage::Pairs;
    std::string eachMatch; // points per match
    std::string eachMiss;  // points per miss
    std::string matches;   // how many
    std::string misses;
    std::string totMatches; // matches x points
    std::string totMisses;
    std::string total;       // the game's score
    std::string startScore;  // "-52"
    std::string scoreToWin;  // the target and ")"
    std::string gridCaption; // page "Pairs": "Grid: 4 x 3" ...; empty keeps the design's
};

// The figures of the end box for the current game (codes 36 to 39); false for any other.
bool MemoryGameEndFigures(bool won, MemoryEndFigures& figures);
// Shows the end box of the memory games; nothing for the other games.
void ShowMemoryGameEnd(bool won);

} // namespace kel
