// The game statistics store STAT.DAT: per game and player the won and lost counts, the
// longest and current streaks and the accumulated score, one fixed-width record per
// line; written once at the end of every counted game, read by the statistics dialogs,
// the game chooser and the game information. Also the session counters of the settings
// record and the counted-game rule every record writer applies.
#pragma once

#include <string>

namespace kel {

inline constexpr const char* StatFileName = "STAT.DAT";
// The record of a player who has no line in a game's section.
inline constexpr const char* ZeroStatRecord =
    "000000 000000 000000 000000 000000 000000 000000000000 000000000000";
inline constexpr int StatRecordLength = 67;
// The largest value of a six-digit counter and of the twelve-character score field.
inline constexpr long long MaxStatCounter = 999999;
inline constexpr long long MaxStatScore = 999999999999LL;
inline constexpr long long MinStatScore = -99999999999LL;
inline constexpr int MaxSessionCounter = 9999;

// The seven stored fields of a record (the eighth is reserved and always zeros).
struct StatRecord {
    long long GamesWon = 0;
    long long GamesLost = 0;
    long long LongestWinStreak = 0;
    long long LongestLossStreak = 0;
    long long CurrentWinStreak = 0;
    long long CurrentLossStreak = 0;
    long long TotalScore = 0;
};

// A game's statistics for one player as the dialogs show them.
struct GameStatistics {
    int SessionWon = 0;
    int SessionLost = 0;
    StatRecord Record;
};

// The section name of a game: its number in four digits ("0012").
std::string StatSectionName(int gameNumber);
// The fields in order; the first that is not a number ends the parsing, and it and
// every later field read 0. A short or damaged record never reads out of bounds.
StatRecord ParseStatRecord(const std::string& value);
// The 67-character record, the reserved field as twelve zeros.
std::string FormatStatRecord(const StatRecord& record);
// True when text (leading blanks allowed) is an optional sign and at least one digit.
bool ParseStatNumber(const std::string& text, long long& value);

// The record that follows the stored one (as read, damaged or not) after one more game
// won or lost with that final score.
std::string NextStatRecordText(const std::string& stored, bool won, long long score);
// Records the end of the current game (settings positions 62, 77 and 122) for the
// current player and counts it in the session counters (positions 112 and 116); nothing
// for a game that is not counted or a player name the files cannot hold. False, after
// telling the player, when the record could not be written; the session counters then
// stay as they were.
bool RecordGameResult(bool won);
// The record of a game and player, and the session counters when they are the current
// game and player (exact name, leading blanks ignored). ensureFiles first creates the
// missing statistics files; a caller that reads many games in a row may do that once.
GameStatistics ReadGameStatistics(int gameNumber, const std::string& player,
                                  bool ensureFiles = true);
// For the current player: 0 not played, 1 won at least once, 2 played and never won.
int GamePlayState(int gameNumber);
// won * 100 / (won + lost) rounded to one decimal; 0 when no game was played.
float PercentWon(long long won, long long lost);

} // namespace kel
