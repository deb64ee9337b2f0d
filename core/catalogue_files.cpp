#include "core/catalogue_files.h"

#include "core/data_folder.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/wide_text.h"

#include <functional>
#include <string_view>

namespace kel {

std::string GamesFilePath() {
    return ResolveFileInFolder(ProgramFolderPath, gamesdat::kGamesFileName);
}

std::string CustomGamesFilePath() {
    return ResolveDataFile(gamesdat::kCustomGamesFileName);
}

bool ForEachGamesFileSectionLine(const std::string& header,
                                 const std::function<void(std::string_view)>& take) {
    // As GetSectionLines takes them: the lines after every line that begins with the
    // header, up to the next bracketed line.
    bool inside = false;
    return ForEachTextFileLine(GamesFilePath(), [&](std::string_view line) {
        if (inside) {
            if (line.empty() || line[0] != '[') {
                take(line);
                return;
            }
            inside = false;
        }
        inside = line.substr(0, header.size()) == header;
    });
}

bool ReadGamesFileSection(const std::string& header, LineList& lines) {
    lines.clear();
    return ForEachGamesFileSectionLine(header,
                                       [&](std::string_view line) { lines.emplace_back(line); });
}

} // namespace kel
