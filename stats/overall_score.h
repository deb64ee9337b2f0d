// The overall score store STAT_GLO.DAT: per player the best score and its time in every
// built-in game, and the two totals over all games, enciphered with check values so that
// the values cannot be edited by hand; and the published overall-score code the player
// pastes into the maker's web page. A store that fails a check is reported and reset.
#pragma once

#include "core/util1.h"

#include <string>
#include <vector>

namespace kel {

inline constexpr const char* OverallVersionKey = "VOvS";
inline constexpr const char* OverallVersion = "0300";
inline constexpr int OverallCodeLength = 68;
inline constexpr const char* CorruptOverallScoresText =
    "It appears as if the Overall Score Values are incorrect or corrupted.\r"
    "The Overall Score Values will be deleted and reset to zero.";

// ---- the plain values, with fresh filler digits ----
// "T01": two fillers, the 12 digits of the total score each followed by a filler, two fillers.
std::string OverallTotalScorePlain(long long totalScore);
// "T02": a filler, the 12 digits of the total time each followed by a filler, three fillers.
std::string OverallTotalTimePlain(long long totalTime);
// "T03": the tag and the 8-digit check of the tag, plain T01 and plain T02.
std::string OverallTotalsCheckPlain(const std::string& plainT01, const std::string& plainT02);
// "GS-nnnn": the six-digit score at 2-3, 5-6, 8-9 among fillers, then the 6-digit check.
std::string OverallGameScorePlain(int score);
// "GT-nnnn": the six-digit time at 3-4, 6-7, 9-10 among fillers, then the 6-digit check.
std::string OverallGameTimePlain(int seconds);

// The enciphered T01, T02 and T03 of two totals, freshly generated.
struct OverallTotalsCode {
    std::string T01;
    std::string T02;
    std::string T03;
};
OverallTotalsCode EncodeOverallTotals(long long totalScore, long long totalTime);
// The published code of two totals: T01, T02 and T03 joined (68 characters).
std::string OverallPublishedCode(long long totalScore, long long totalTime);

// Enters a result of a built-in game (0..7999) for the player when it beats the stored
// best (a higher score, or the same score in less time), keeping the totals in step.
// forced: sets the game's values whatever they were (clearing a player's hi-scores).
// Only counted games reach it unless forced. A store that fails a check is reset. False
// when a write failed (the player was told; the store is as it was).
bool UpdateOverallGameScore(int gameNumber, const std::string& player, int score,
                            int elapsedSeconds, bool forced);
// Clearing the player's hi-scores of a game: when the player has a section in the
// store (letter case ignored), the game's values go to 0.
void ResetOverallGameScore(int gameNumber, const std::string& player);

// One player of the champions table.
struct OverallPlayer {
    std::string Name;
    long long Score = 0;
    long long Time = 0;
    std::string Code; // the published code, 68 characters
};
// Every section of the store (the "Version" header too), the totals taken from the
// games' values, best first (higher score, then shorter time). False when there is no
// store; a store that fails a check is reset and gives an empty list.
bool ReadOverallScores(std::vector<OverallPlayer>& players);

// One line per catalogue game, sorted by name: name padded to 50, score (6 digits), time
// (6 digits), the game's maximum-score row and card-count row (10 characters each); and
// the sums of the scores and times. False when the store failed a check (it was reset
// and the lines are empty).
struct OverallGameValues {
    long long TotalScore = 0;
    long long TotalTime = 0;
    LineList Lines;
};
bool ReadOverallGameValues(const std::string& player, OverallGameValues& values);

// Deletes the store and tells the player. True.
bool ResetCorruptOverallScores();

// The notice shown once when stored totals disagree with the sums of the games (a store
// of an older version); the default is the dialog. nullptr puts it back.
using OverallChangeNotice = void (*)(const std::string& player, long long storedTotal,
                                     long long sum);
void SetOverallChangeNotice(OverallChangeNotice notice);

} // namespace kel
