#include "core/catalogue_files.h"

#include "core/data_folder.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/wide_text.h"

#include <QFile>

#include <functional>
#include <string_view>
#include <vector>

namespace kel {

namespace {

constexpr qint64 ReadBlockBytes = 64 * 1024;

// Calls take(line) for every line of the file, read a block at a time, so that a large
// file never lies in memory whole: lines end at CR, LF or CR LF; a last line without its
// line end still counts, and a final line end adds no empty line.
bool ForEachFileLine(const std::string& path, const std::function<void(std::string_view)>& take) {
    QFile file(QString::fromLatin1(path.data(), qsizetype(path.size())));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    std::vector<char> block(static_cast<std::size_t>(ReadBlockBytes));
    std::string pending;  // the start of a line whose end lies in a later block
    bool afterCR = false; // the last block ended on a CR, whose LF may begin the next one
    for (;;) {
        const qint64 count = file.read(block.data(), ReadBlockBytes);
        if (count <= 0) break;
        const char* p = block.data();
        const char* const end = p + count;
        if (afterCR && *p == '\n') ++p;
        afterCR = false;
        while (p < end) {
            const char* stop = p;
            while (stop < end && *stop != '\r' && *stop != '\n')
                ++stop;
            if (stop == end) {
                pending.append(p, end);
                break;
            }
            if (pending.empty()) {
                take(std::string_view(p, static_cast<std::size_t>(stop - p)));
            } else {
                pending.append(p, stop);
                take(pending);
                pending.clear();
            }
            p = stop + 1;
            if (*stop == '\r') {
                if (p == end)
                    afterCR = true;
                else if (*p == '\n')
                    ++p;
            }
        }
    }
    if (!pending.empty()) take(pending);
    return true;
}

} // namespace

bool ReadTextFileLines(const std::string& path, LineList& lines) {
    lines.clear();
    return ForEachFileLine(path, [&](std::string_view line) { lines.emplace_back(line); });
}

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
    return ForEachFileLine(GamesFilePath(), [&](std::string_view line) {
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
