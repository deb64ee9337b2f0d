// The single-game values Stat_uni.dat: per player and built-in game the games won and
// lost that were dealt with a new random deal number, enciphered with check values that
// tie each value to its game; and the published single-game code of a game the player
// may put on the maker's champions list. A store that fails a check is reported and reset.
#pragma once

#include <string>

namespace kel {

inline constexpr int PublishableGameCount = 30;
inline constexpr int SingleGameCodeLength = 46;
inline constexpr const char* CorruptSingleGameValuesText =
    "It appears as if the Internet Single Game Values are incorrect or corrupted.\r"
    "The Internet Single Game Values will be deleted and reset to zero.";

// The plain "GW-nnnn" value: the six-digit count at 2-3, 5-6, 8-9 among fillers, then the
// 6-digit check of the key and those ten characters.
std::string SingleGameWonPlain(int gameNumber, int won);
// The plain "GL-nnnn" value: the count at 3-4, 6-7, 9-10.
std::string SingleGameLostPlain(int gameNumber, int lost);

// The end of a counted game dealt with a new random number adds one to the player's won
// or lost count of the game; reset (clearing statistics) sets both to 0 whatever the
// rest. A store that fails a check is reset. False when the write failed (the player
// was told; the store is as it was).
bool UpdateSingleGameValues(int gameNumber, const std::string& player, bool won, bool reset);

// A player's values of a game: the counts (0 outside 0..7999, without values, or when the
// store failed a check and was reset) and the plain texts as deciphered.
struct SingleGameValues {
    int Won = 0;
    int Lost = 0;
    std::string PlainWon;
    std::string PlainLost;
};
SingleGameValues ReadSingleGameValues(int gameNumber, const std::string& player);

// The published code of a game's values (46 characters enciphered); empty, after the
// store was reset, when a check field of the plain values is not a number.
std::string BuildSingleGameScore(int gameNumber, const SingleGameValues& values);

// Deletes the store and tells the player. True.
bool ResetInternetSingleGameValues();

} // namespace kel
