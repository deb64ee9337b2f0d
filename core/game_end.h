// The one place a game ends, won or abandoned: the clock stops, a target score decides,
// the result goes to the records (each writer applies the counting rule itself), the
// lists that mark games won or lost are told, a won game plays its sound and animation
// and shows the game-won dialog, and a series takes over its bookkeeping. Also the
// question asked before a running game is abandoned.
#pragma once

#include <string>

namespace kel {

inline constexpr const char* QuitGameQuestion = "Quit this game?";
inline constexpr const char* SeriesInProgressCaption = "Series in progress: ";

// While one is alive, EndGame ends nothing: a move tried on a position kept aside may win
// it, and the win stays in state flag GameWonFlag for the caller to judge.
class GameEndHold {
public:
    GameEndHold();
    ~GameEndHold();
    GameEndHold(const GameEndHold&) = delete;
    GameEndHold& operator=(const GameEndHold&) = delete;
    // Whether the game in progress was to end, won or lost, while this hold lasted.
    bool EndAsked() const;

private:
    long long asksBefore_ = 0;
};

// Whether the game in progress counts as won at its end: a target score decides, where the
// game has one, whatever the table shows; otherwise the table's win (state flag GameWonFlag).
bool WonAtItsEnd();
// Ends the current game; true when it was won, false when it was lost or when no game
// was in progress (then nothing changes but the demonstration window).
bool EndGame();
// True when the running game may be abandoned; message is the question (empty: "Quit
// this game?"). In a series the series-end question decides.
bool AskQuitGame(const std::string& message = std::string());
// While the fast-search window lists the lost games, the game's node leaves it.
void RemoveGameFromLostList(int gameNumber);

} // namespace kel
