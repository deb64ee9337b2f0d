// Writing GAMES.DAT from checked game records: the scrambled catalogue [Sect1], the
// rule matrix [Sect2] with one line per parameter and one scrambled 10-character field
// per game, and the three game lists. Single-byte text with CR LF line ends.
#pragma once

#include "tools/gamesdat/gamesdat_source.h"

#include <string>
#include <vector>

namespace kel::gamesdat {

// The plain (unscrambled) catalogue line of a game: family, number, flags, name.
std::string CatalogueLine(const GameRecord& game);

// The whole file's bytes, games in the order given (their catalogue order).
std::string BuildGamesFile(const std::vector<GameRecord>& games);

// The name of a family code as the games list shows it ("Klondike", "two decks" ...);
// empty for a code that names no family.
std::string FamilyName(int family);

// The games list for readers of the source: a Markdown table of every game's number,
// name and family, in catalogue order, with LF line ends (it is no data file of the
// program).
std::string BuildGamesList(const std::vector<GameRecord>& games);

// Writes the bytes to path through a temporary file; false with a message on failure.
bool WriteGamesFile(const std::string& path, const std::string& bytes, std::string& error);

} // namespace kel::gamesdat
