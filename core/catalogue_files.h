// Reading the two catalogue files as lists of lines: GAMES.DAT of the program folder
// (whole, or one of its sections) and GAM_CUST.DAT of the data folder. Both are
// found whatever the letter case of their names on disk and are only ever read here, line
// by line as every text file is (text_lines.h).
#pragma once

#include "core/text_lines.h"
#include "core/util1.h"

#include <functional>
#include <string>
#include <string_view>

namespace kel {

// The path of GAMES.DAT in the program folder.
std::string GamesFilePath();
// The path of GAM_CUST.DAT in the data folder.
std::string CustomGamesFilePath();

// The lines of the given section of GAMES.DAT (header such as "[Sect2]"), read as
// stored (not unscrambled); false, with the list empty, when the file cannot be read.
bool ReadGamesFileSection(const std::string& header, LineList& lines);
// The same lines handed to take one by one as the file is read, none kept; false when
// the file cannot be read.
bool ForEachGamesFileSectionLine(const std::string& header,
                                 const std::function<void(std::string_view)>& take);

} // namespace kel
