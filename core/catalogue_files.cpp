#include "core/catalogue_files.h"

#include "core/data_folder.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/wide_text.h"

#include <QFile>

namespace kel {

bool ReadTextFileLines(const std::string& path, LineList& lines) {
    lines.clear();
    QFile file(ToQtText(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    std::string line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
        }
    }
    // A last line without its line end still counts; a final line end adds no empty line.
    if (!line.empty()) lines.push_back(line);
    return true;
}

std::string GamesFilePath() {
    return ResolveFileInFolder(ProgramFolderPath, gamesdat::kGamesFileName);
}

std::string CustomGamesFilePath() {
    return ResolveDataFile(gamesdat::kCustomGamesFileName);
}

bool ReadGamesFileSection(const std::string& header, LineList& lines) {
    lines.clear();
    LineList all;
    if (!ReadTextFileLines(GamesFilePath(), all)) return false;
    GetSectionLines(lines, all, header);
    return true;
}

} // namespace kel
