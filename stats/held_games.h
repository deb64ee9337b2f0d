// The resumption of held games at start-up: the lowest-numbered held game in the data
// folder is loaded (and its file deleted), and a series in progress continues with it.
// A held game that cannot be loaded is set aside, so the game chooser opens instead.
#pragma once

namespace kel {

// The file of the series in progress, in the data folder.
inline constexpr const char* SeriesInProgressFileName = "Series_e01.dat";

// resume false: whether a held game ("Stat_e00.dat" to "Stat_e99.dat") exists. resume true:
// loads the lowest-numbered one and restores the series in progress with it; true when a
// game was resumed (false: the caller opens the game chooser). With no held game at all a
// leftover series file is deleted; an empty held file is deleted and the next one tried.
bool ResumeHeldGames(bool resume = true);

} // namespace kel
