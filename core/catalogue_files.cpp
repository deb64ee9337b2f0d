#include "core/catalogue_files.h"

#include "core/data_folder.h"
#include "core/games_dat_format.h"
#include "core/globals.h"

#include <QByteArray>
#include <QFile>

#include <string_view>

namespace kel {

namespace {

// Calls take(line) for every line of the text: lines end at CR, LF or CR LF; a last line
// without its line end still counts, and a final line end adds no empty line.
template <typename Take> void ForEachLine(const QByteArray& bytes, Take take) {
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    const char* line = begin;
    while (line < end) {
        const char* stop = line;
        while (stop < end && *stop != '\r' && *stop != '\n')
            ++stop;
        if (stop == end) {
            take(std::string_view(line, static_cast<std::size_t>(end - line)));
            break;
        }
        take(std::string_view(line, static_cast<std::size_t>(stop - line)));
        line = stop + 1;
        if (*stop == '\r' && line < end && *line == '\n') ++line;
    }
}

bool ReadFileBytes(const std::string& path, QByteArray& bytes) {
    QFile file(QString::fromLatin1(path.data(), qsizetype(path.size())));
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    return true;
}

} // namespace

bool ReadTextFileLines(const std::string& path, LineList& lines) {
    lines.clear();
    QByteArray bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    ForEachLine(bytes, [&](std::string_view line) { lines.emplace_back(line); });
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
    QByteArray bytes;
    if (!ReadFileBytes(GamesFilePath(), bytes)) return false;
    // As GetSectionLines takes them, without keeping the lines of the other sections: the
    // lines after every line that begins with the header, up to the next bracketed line.
    bool inside = false;
    ForEachLine(bytes, [&](std::string_view line) {
        if (inside) {
            if (line.empty() || line[0] != '[') {
                lines.emplace_back(line);
                return;
            }
            inside = false;
        }
        inside = line.substr(0, header.size()) == header;
    });
    return true;
}

} // namespace kel
