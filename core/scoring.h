// The running score of the game: recomputed from the table after every change by the
// scheme the game's special-game code chooses (the standard formula for every game
// without one), shown in the main window's score label and stored at settings position
// 122, where the game end, saved games and the statistics read it.
#pragma once

namespace kel {

// Recomputes the score of the current game, shows it and stores it. Called after every
// move, undo and redo, at the game start, after loading a game or a bookmark, by the
// special table actions and by the table painter.
void UpdateScore();
// Adds 5 x points to the stored score under the standard scoring system ("01"), then
// shows and stores the score under any system; the games that keep their own score
// (poker and cribbage squares, cribbage) are left alone. The deal calls it for every card
// it plays to a foundation.
void AddScorePoints(int points);
// The standard formula: 0 unless the scoring system is "01".
int StandardScore();
// The king-down runs in alternate colours from tableau pile 3 on: score gets the scheme's
// score; true when the game is complete (tableau piles 1 and 2 and the stock are empty
// and every pile from 3 on is such a run of at most 13 cards).
bool AlternateKingRunsScore(int& score);
// The stored score (settings position 122) as a number; 0 when it holds no number.
int CurrentScore();

} // namespace kel
