// Loading a saved game and restarting the current one: the game in the file, or the first
// position of the game being played, is put on the table with its clock, score and undo
// history and started again without a new deal. A file is read and checked, and the screen
// asked, before the running game is ended, so a refused load costs the player nothing.
#pragma once

#include <string>

namespace kel {

inline constexpr const char* RestartQuestion = "Restart this game?\rGame number: ";

// The load modes.
inline constexpr int LoadChosenFile = 1; // a saved game chosen in the open dialog
inline constexpr int RestartGame = 2;    // the current game from its first position
inline constexpr int LoadHeldGame = 3;   // the held game in fileName (deleted once loaded)

// True when the game was loaded (or restarted) and started. A held game that cannot be
// loaded is set aside, so that it never blocks a later start.
bool LoadGame(int mode, const std::string& fileName = std::string());

} // namespace kel
