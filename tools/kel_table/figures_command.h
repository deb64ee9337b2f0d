// The win figures of the catalogue: the demo (the press player in the games the tutor
// cannot play), or the player asked for, plays a fixed sample of deal numbers of each
// game, and the games it won and the games it played become the game's reference chance
// of winning (the last two numbers of the record's "ratings:" line), which the game
// information, the game chooser and the statistics show.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kel::table {

// The sample's deals when nothing else is asked for, and the most deals a game the demo
// has not won yet is played on for.
inline constexpr int FigureDeals = 200;
inline constexpr int FigureMostDeals = 2000;
// The most deals a sample may have: a record's ratings hold no more games played.
inline constexpr int FigureDealsLimit = 32767;

// The players that may play the sample: the demo (the press player where the tutor is
// off), the press player, the search player or the deep player, each in every game.
inline constexpr const char* FigurePlayerDemo = "demo";
inline constexpr const char* FigurePlayerPress = "press";
inline constexpr const char* FigurePlayerSearch = "search";
inline constexpr const char* FigurePlayerDeep = "deep";

// The k-th deal number of the sample (k from 1): spread over the whole 13-digit range.
std::string FigureDealNumber(long long k);

// "figures [GAME ...] [--deals N] [--most M] [--jobs J] [--player P] [--write FOLDER
// [--unmeasured]]":
// for each game (every game of the catalogue when none is named) the demo, or the press
// player where the tutor is off (--player demo, the default), or the press, search or
// deep player in every game (--player press, search, deep), plays the sample's first N
// deals (200); a game it won none of is played on along the same
// sample until its first win or M deals in all (2000). Prints per game "NNN won W played P time
// S.Ss NAME", then the totals. --jobs plays in J copies of the program side by side, a game to a
// copy.
// --write rewrites the "ratings:" line of each game's record in FOLDER (the file
// NNN-*.txt whose "number:" is the game's) with the figures as its last two numbers;
// with --unmeasured only the games whose records carry no figures yet are played, so
// that the figures other players measured are kept.
int RunFigures(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Whether the record's "ratings:" line carries figures: six numbers, the last (the deals
// played) above 0.
bool HasFigures(const std::string& record);

// The record text with the last two numbers of its "ratings:" line set to won and played
// (a line of four numbers gets them added); the text as it was when it has no such line.
std::string WithFigures(const std::string& record, int won, int played);

} // namespace kel::table
