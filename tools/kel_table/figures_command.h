// The win figures of the catalogue: the lookahead player plays a fixed sample of deal
// numbers of each game with the same budget in every game, and the games it won and the
// games it played become the game's reference chance of winning (the last two numbers of
// the record's "ratings:" line), which the game information, the game chooser and the
// statistics show. A solver looking ten times as far checks the figures of the games
// dealt wholly face up.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kel::table {

// The sample's deals when nothing else is asked for.
inline constexpr int FigureDeals = 200;
// The most deals a sample may have: a record's ratings hold no more games played.
inline constexpr int FigureDealsLimit = 32767;

// The k-th deal number of the sample (k from 1): spread over the whole 13-digit range.
std::string FigureDealNumber(long long k);

// "figures [GAME ...] [--deals N] [--jobs J] [--solve] [--write FOLDER]": for each game
// (every game of the catalogue when none is named) the lookahead player plays the
// sample's first N deals (200). Prints per game "NNN won W played P cpu S.Ss NAME" (the
// processor time spent), then the totals. --jobs plays in J copies of the program side by
// side, a game to a copy (one game alone shares its deals out among them).
// --solve lets the solver (the player with ten times the budget) play instead, only the
// games dealt wholly face up with no stock: per game "NNN solved W played P cpu S.Ss
// NAME" and "NNN winnable K ..." (the deals of the sample it won, k from 1); a game named
// that is dealt otherwise is told as "NNN not dealt face up NAME".
// --write rewrites the "ratings:" line of each game's record in FOLDER (the file
// NNN-*.txt whose "number:" is the game's) with the figures as its last two numbers.
int RunFigures(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The record text with the last two numbers of its "ratings:" line set to won and played
// (a line of four numbers gets them added); the text as it was when it has no such line.
std::string WithFigures(const std::string& record, int won, int played);

} // namespace kel::table
