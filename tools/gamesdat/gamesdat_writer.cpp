#include "tools/gamesdat/gamesdat_writer.h"

#include "core/games_dat_format.h"
#include "core/scramble.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace kel::gamesdat {

namespace {

constexpr char kLineEnd[] = "\r\n";

std::string PadRight(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string PadLeft(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

std::string ZeroPad(int value, std::size_t width) {
    std::string text = std::to_string(value);
    return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

void AppendList(std::string& out, const char* header, const std::vector<GameRecord>& games,
                unsigned mask) {
    out += header;
    out += kLineEnd;
    for (const GameRecord& game : games) {
        if (game.lists & mask) {
            out += ShiftScramble(ZeroPad(game.number, kGameNumberWidth));
            out += kLineEnd;
        }
    }
}

} // namespace

std::string CatalogueLine(const GameRecord& game) {
    std::string line = PadLeft(std::to_string(game.family), kFamilyCodeWidth); // 1-3
    line += ' ';                                                               // 4
    line += ZeroPad(game.number, kGameNumberWidth);                            // 5-7
    line += ' ';                                 // 8: never the skip mark
    line += game.wideScreen ? kFlagOn : '0';     // 9
    line += game.newGame ? kFlagOn : '0';        // 10
    line += PadRight(game.name, kGameNameWidth); // 11-60
    return line;
}

std::string BuildGamesFile(const std::vector<GameRecord>& games) {
    std::string out;
    out += kCatalogueSection;
    out += kLineEnd;
    for (const GameRecord& game : games) {
        out += ShiftScramble(CatalogueLine(game));
        out += kLineEnd;
    }

    out += kRuleMatrixSection;
    out += kLineEnd;
    for (int parameter = 1; parameter <= kRuleMatrixLineCount; ++parameter) {
        // Columns 1-4 the number, 5-16 free; then a separator and a value per game.
        std::string line = ZeroPad(parameter, kParameterNumberWidth);
        line.append(static_cast<std::size_t>(kFirstValueCol - 2 - kParameterNumberWidth), ' ');
        for (const GameRecord& game : games) {
            line += ' ';
            line += ShiftScramble(PadRight(std::to_string(game.values[parameter]), kValueWidth));
        }
        out += line;
        out += kLineEnd;
    }

    AppendList(out, kSelectedGamesSection, games, kListSelected);
    AppendList(out, kOriginalGamesSection, games, kListOriginal);
    AppendList(out, kChildrenGamesSection, games, kListChildren);
    return out;
}

bool WriteGamesFile(const std::string& path, const std::string& bytes, std::string& error) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot create " + temp;
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + temp;
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot rename " + temp + " to " + path + ": " + ec.message();
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace kel::gamesdat
