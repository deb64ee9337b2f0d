// Deleting a customized game with everything that refers to it: its record of
// GAM_CUST.DAT, its favorites entries and autoplay choice, its statistics and hi-scores
// (of every scoring system: its number is given to the next new game), its comments, and
// its place among the recent games; the lists that show it are rebuilt.
#pragma once

#include <string>

namespace kel {

// Who asks: the game chooser's Delete, or the rules wizard for the current game.
inline constexpr int DeleteFromChooser = 1;
inline constexpr int DeleteFromRulesWizard = 2;

inline constexpr const char* DeleteStatisticsNote =
    "Note: the statistics for this game will also be deleted.";

// The question before the deletion: the game being played, asked from the chooser, is
// named as such.
std::string DeleteCustomGameQuestion(bool currentGame, int mode, const std::string& name);

// Asks, and on Yes closes the game when it is the current one and deletes it. True when
// it was deleted; false when the player said No or its record could not be taken out of
// the file (the player was told, and nothing else was deleted).
bool DeleteCustomGame(int gameNumber, int mode, const std::string& name);

} // namespace kel
