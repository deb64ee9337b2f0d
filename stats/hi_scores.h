// The hi-score tables: the twenty best results per game (STAT_SCR.DAT) or series
// (Series_scr.dat) and per scoring system, as fixed-width INI values. New game tables
// start with twenty placeholder entries so that a new player has scores to beat; a
// counted game enters its result at the end of the game.
#pragma once

#include "core/util1.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <string>

namespace kel {

inline constexpr const char* HiScoreFileName = "STAT_SCR.DAT";
inline constexpr const char* SeriesHiScoreFileName = "Series_scr.dat";
inline constexpr const char* HiScoreVersionSection = "Version";
inline constexpr const char* HiScoreVersionKey = "Version";
inline constexpr const char* HiScoreVersion = "0300";
inline constexpr const char* HiScoreClearSection = "Clear scores";
inline constexpr const char* HiScoreClearKey = "Cleared";
inline constexpr int HiScoreTableSize = 20;
// An entry: 83 characters of record, a blank and the end mark "x".
inline constexpr int HiScoreRecordLength = 83;
inline constexpr int HiScoreValueLength = 85;
// What EnterHiScore gives when the table could not be written (the player was told).
inline constexpr int HiScoreNotWritten = -2;

// Full paths of the two files in the data folder.
std::string HiScoreFilePath(bool gameTable);
// "[0012]"'s name: the number in four digits.
std::string HiScoreSectionName(int number);
// The key of a rank (1..20) in the table of a scoring system: "01-05".
std::string HiScoreKey(const std::string& scoringSystem, int rank);
// 84 blanks and "x".
std::string EmptyHiScoreValue();
// True when the entry's first six characters are empty or blank.
bool IsEmptyHiScore(const std::string& value);
// An entry as a table holds it: the 83-character record of the fields, a blank and "x".
std::string HiScoreValue(int score, int seconds, const QDate& date, const QTime& time,
                         const std::string& player, const std::string& dealColumn, bool won);

// values := the 20 values of the table in rank order (missing keys: empty strings).
// A game table is completed with its placeholders and, while statistics are on,
// written back whole; a series table takes the series engine's placeholders and is not
// written. True when the file could be read.
bool ReadHiScores(bool gameTable, int number, const std::string& scoringSystem, LineList& values);
// Fills values with the twenty placeholder entries of the game when the game is
// counted, firstValue is empty and the tables were never cleared; true when it did.
bool CreateDefaultHiScores(const std::string& firstValue, LineList& values, int gameNumber);
// Enters a result; the 0-based rank it went in at, -1 when it did not go in, or
// HiScoreNotWritten when the table could not be written. For a game table the result
// is the game-won state flag and the deal column the settings record's deal number; the
// two series flags count only for series tables. A game's result also reaches the
// overall score, whether or not it entered the table (overallWritten, when given, tells
// whether that store could be written). Shows the congratulation unless the player
// switched it off ("ConfirmEnterHiScores").
int EnterHiScore(bool gameTable, int number, const std::string& player,
                 const std::string& scoringSystem, int score, int elapsedSeconds, const QDate& date,
                 const QTime& time, bool seriesWon, bool seriesAllGames,
                 bool* overallWritten = nullptr);
// Rewrites the game's table of that system with 20 empty entries. True.
bool ClearGameHiScores(int gameNumber, const std::string& scoringSystem);
// The same for every scoring system the game's section holds a table of, and the current
// one: a deleted custom game's number comes back for the next new one, which must not
// find the old results in any system.
void ClearGameHiScoresOfEverySystem(int gameNumber);
// Removes the player's entries (every entry when allPlayers) from the game's table of
// that system, resetting the player's overall value of the game, and closes the gaps.
void DeletePlayerHiScores(const std::string& gameNumber, const std::string& player,
                          const std::string& scoringSystem, bool allPlayers);
// At the first activation: brings an older STAT_SCR.DAT to version 0300, then turns
// the old value "S" of "Cards_Animate" and "ConfirmQuit" into "Y".
void UpgradeHiScoreFile();
// The "don't show again" entry of the hi-score dialog: asks, and on OK switches the
// congratulation dialog off ("ConfirmEnterHiScores" = "N").
void DisableEnterHiScoreDialog();

} // namespace kel
