// The statistics files as a whole: creating the missing ones with their headers,
// clearing the records of a game, a player or everything, and carrying a player's new
// name through every file. Also the one safe way the records replace a whole file.
#pragma once

#include "core/ini_engine.h"

#include <string>

namespace kel {

inline constexpr const char* OverallScoreFileName = "STAT_GLO.DAT";
inline constexpr const char* SingleGameValuesFileName = "Stat_uni.dat";
inline constexpr const char* StatVersionSection = "Version";
inline constexpr const char* StatFileHeader = "[Version]\r\nVersion=0300\r\n";
inline constexpr const char* OverallScoreFileHeader = "[Version]\r\nVOvS=0300\r\n";

// Creates each missing statistics file with its header, and the current player's
// progression file from the log when it is missing. True.
bool EnsureStatFiles();

// Replaces the file (or creates it) with bytes through the safe writer (file_writes.h):
// a failure leaves the old file as it was, is shown to the player and gives false.
bool ReplaceFileAtomically(const std::string& fileName, const std::string& bytes);
// The step that puts the temporary file in the original's place (the safe writer's own,
// SetFileReplaceStep); replaceable so that tests can make it fail.
void SetStatFileReplaceStep(FileReplaceStep step);

// Clears records in the folder (with its trailing separator): the player's STAT.DAT
// record of the game is zeroed (every game with allGames, every player of the game
// with allPlayers) and the player's single-game values of it reset, and the matching
// lines leave the log; with both flags STAT.DAT starts afresh and the log and the
// single-game values go. gameNumber is the four-digit text. The records stay listed.
void DeleteStatistics(const std::string& folder, const std::string& gameNumber,
                      const std::string& player, bool allGames, bool allPlayers);
// Deletes the progression file of every player of the preferences' [Users].
void DeleteProgressFiles();
// Gives the player's records the new name in every statistics file of the folder and
// renames the progression file; whole names only, so renaming "Player 1" leaves
// "Player 10" alone. False, changing nothing, when the new name breaks the name rule,
// or when a file could not be rewritten (those already rewritten keep the new name).
bool RenamePlayerInStats(const std::string& folder, const std::string& oldName,
                         const std::string& newName, ColumnReplaceProgress* progress);

// Clears hi-scores in the folder for the scoring system: the player's entries of the game
// (every game of the catalogue with allGames, every entry with allPlayers), each also
// leaving the overall score; with both flags STAT_SCR.DAT starts afresh marked as
// cleared (no placeholders again) and the overall score store goes. gameNumber is the
// four-digit text.
void ClearHiScores(const std::string& folder, const std::string& gameNumber,
                   const std::string& player, const std::string& scoringSystem, bool allGames,
                   bool allPlayers);
// Empties the series hi-scores, marked as cleared; asks first when ask. True when they
// were cleared, false when the player declined.
bool ClearSeriesScores(bool ask);
// Keeps the newest keep lines of the log (those of count lines read, counted from the
// top), replacing the log in one step; the current player's progression file goes with
// the old log. False (the player was told) when the log could not be replaced: it is
// then as it was.
bool KeepLastLogRecords(int keep, int count);
// Deletes the log and the current player's progression file.
void ClearWholeLog();

} // namespace kel
