#include "stats/stat_records.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/record_service.h"
#include "core/text_lines.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "stats/player_names.h"
#include "stats/stat_files.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// The 1-based column and width of each stored field, in parsing order.
struct FieldSpot {
    int Column;
    int Width;
};
constexpr FieldSpot StatFields[] = {{1, 6}, {8, 6}, {15, 6}, {22, 6}, {29, 6}, {36, 6}, {43, 12}};
constexpr int ReservedColumn = 56;
constexpr int ReservedWidth = 12;

long long* FieldOf(StatRecord& record, int index) {
    switch (index) {
    case 0:
        return &record.GamesWon;
    case 1:
        return &record.GamesLost;
    case 2:
        return &record.LongestWinStreak;
    case 3:
        return &record.LongestLossStreak;
    case 4:
        return &record.CurrentWinStreak;
    case 5:
        return &record.CurrentLossStreak;
    default:
        return &record.TotalScore;
    }
}

// The text of a fixed field; shorter (or empty) when the record ends inside it.
std::string FieldText(const std::string& value, FieldSpot spot) {
    const size_t at = size_t(spot.Column - 1);
    if (at >= value.size()) return std::string();
    return value.substr(at, size_t(spot.Width));
}

long long Clamp(long long value, long long low, long long high) {
    return std::min(std::max(value, low), high);
}

// A counter that would outgrow its digits stays at its largest value, so that it is
// never written as asterisks that read back as garbage and wipe the later fields.
long long AddCounter(long long value, long long step) {
    return Clamp(value + step, 0, MaxStatCounter);
}

int ReadSessionCounter(CfgField field) {
    long long value = 0;
    if (!ParseStatNumber(GetCfg(field), value)) return 0;
    return int(Clamp(value, 0, MaxSessionCounter));
}

std::string StatFilePath() {
    return ResolveDataFile(StatFileName);
}

// The body lines of the first section whose header line is "[" + section + "]", as the
// INI engine finds it; empty when the file or the section is missing.
LineList SectionLines(const std::string& fileName, const std::string& section) {
    LineList lines;
    QFile file(ToQtText(fileName));
    if (!file.open(QIODevice::ReadOnly)) return lines;
    const std::string header = "[" + section + "]";
    bool inside = false;
    TextLineReader reader(file);
    for (std::string line; reader.Next(line);) {
        if (!inside) {
            inside = line == header;
            continue;
        }
        if (!line.empty() && line[0] == '[') break;
        lines.push_back(line);
    }
    return lines;
}

// A damaged line of the player (the name without its "=", say) can shadow the record
// just written. The section is then written again with the player's one record in
// place of every line of that name.
bool RepairRecordLine(const std::string& fileName, const std::string& section,
                      const std::string& player, const std::string& record) {
    LineList keys;
    LineList values;
    for (const std::string& line : SectionLines(fileName, section)) {
        if (line.empty()) continue;
        const size_t eq = line.find('=');
        const std::string key = eq == std::string::npos ? line : line.substr(0, eq);
        if (TrimRightSpaces(key) == player) continue;
        keys.push_back(key);
        values.push_back(eq == std::string::npos ? std::string()
                                                 : TrimLeftSpaces(line.substr(eq + 1)));
    }
    keys.push_back(player);
    values.push_back(record);
    return RewriteIniSection(fileName, section, keys, values);
}

} // namespace

std::string StatSectionName(int gameNumber) {
    return IntToStrZero(gameNumber, 4);
}

bool ParseStatNumber(const std::string& text, long long& value) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size()) return false;
    long long result = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        // The fields hold at most twelve characters; a longer run of digits is not one
        // of them and must not overflow.
        if (result > (MaxStatScore * 10)) return false;
        result = result * 10 + (c - '0');
    }
    value = negative ? -result : result;
    return true;
}

StatRecord ParseStatRecord(const std::string& value) {
    StatRecord record;
    int index = 0;
    for (const FieldSpot spot : StatFields) {
        long long number = 0;
        if (!ParseStatNumber(FieldText(value, spot), number)) break;
        *FieldOf(record, index) = number;
        ++index;
    }
    return record;
}

std::string FormatStatRecord(const StatRecord& record) {
    std::string text;
    StatRecord copy = record;
    for (int i = 0; i < 6; ++i) {
        text += IntToStrZero(Clamp(*FieldOf(copy, i), 0, MaxStatCounter), 6);
        text += ' ';
    }
    text += IntToStrZero(Clamp(copy.TotalScore, MinStatScore, MaxStatScore), 12);
    text += ' ';
    text += std::string(size_t(ReservedWidth), '0');
    static_assert(ReservedColumn + ReservedWidth - 1 == StatRecordLength);
    return text;
}

std::string NextStatRecordText(const std::string& stored, bool won, long long score) {
    StatRecord record = ParseStatRecord(stored);
    if (won) {
        record.GamesWon = AddCounter(record.GamesWon, 1);
        record.CurrentWinStreak = AddCounter(record.CurrentWinStreak, 1);
        record.CurrentLossStreak = 0;
    } else {
        record.GamesLost = AddCounter(record.GamesLost, 1);
        record.CurrentLossStreak = AddCounter(record.CurrentLossStreak, 1);
        record.CurrentWinStreak = 0;
    }
    record.LongestWinStreak = std::max(record.LongestWinStreak, record.CurrentWinStreak);
    record.LongestLossStreak = std::max(record.LongestLossStreak, record.CurrentLossStreak);
    record.TotalScore = Clamp(record.TotalScore + score, MinStatScore, MaxStatScore);
    return FormatStatRecord(record);
}

bool RecordGameResult(bool won) {
    if (!GameCountsForRecords()) return true;
    const std::string player = GetCfg(CfgPlayerName);
    // A name that would break the file's lines is never written as a key.
    if (!AcceptPlayerName(player)) return true;
    EnsureStatFiles();

    // Without a current game there is nothing to count the result for: it is never
    // written under some other game's number.
    const int game = CurrentGameNumber();
    if (game < 0) return true;

    const std::string fileName = StatFilePath();
    const std::string section = StatSectionName(game);
    std::string value;
    ReadIniValue(fileName, section, ZeroStatRecord, player, value);
    int sessionWon = ReadSessionCounter(CfgSessionGamesWon);
    int sessionLost = ReadSessionCounter(CfgSessionGamesLost);
    if (won)
        sessionWon = std::min(sessionWon + 1, MaxSessionCounter);
    else
        sessionLost = std::min(sessionLost + 1, MaxSessionCounter);
    long long score = 0;
    if (!ParseStatNumber(GetCfg(CfgScore), score)) score = 0;

    const std::string text = NextStatRecordText(value, won, score);
    if (!WriteIniValue(fileName, section, player, text)) return false;
    std::string written;
    ReadIniValue(fileName, section, std::string(), player, written);
    if (written != text && !RepairRecordLine(fileName, section, player, text)) return false;
    SetCfg(CfgSessionGamesWon, IntToStrZero(sessionWon, 4));
    SetCfg(CfgSessionGamesLost, IntToStrZero(sessionLost, 4));
    return true;
}

GameStatistics ReadGameStatistics(int gameNumber, const std::string& player, bool ensureFiles) {
    if (ensureFiles) EnsureStatFiles();
    GameStatistics stats;
    const std::string name = TrimRightSpaces(TrimLeftSpaces(player));
    std::string value;
    if (ReadIniValue(StatFilePath(), StatSectionName(gameNumber), ZeroStatRecord, name, value))
        stats.Record = ParseStatRecord(value);
    if (name == GetCfg(CfgPlayerName) && gameNumber == CurrentGameNumber()) {
        stats.SessionWon = ReadSessionCounter(CfgSessionGamesWon);
        stats.SessionLost = ReadSessionCounter(CfgSessionGamesLost);
    }
    return stats;
}

int GamePlayState(int gameNumber) {
    const GameStatistics stats = ReadGameStatistics(gameNumber, GetCfg(CfgPlayerName));
    const StatRecord& r = stats.Record;
    const long long winSide =
        stats.SessionWon + r.GamesWon + r.LongestWinStreak + r.CurrentWinStreak;
    const long long lossSide =
        stats.SessionLost + r.GamesLost + r.LongestLossStreak + r.CurrentLossStreak;
    if (winSide == 0 && lossSide == 0) return 0;
    return winSide < 1 ? 2 : 1;
}

float PercentWon(long long won, long long lost) {
    if (won + lost == 0) return 0.0f;
    const double percent = double(won) * 100.0 / double(won + lost);
    // Rounded half away from zero to one decimal, as the "000.0" pattern shows it.
    return float(std::round(percent * 10.0) / 10.0);
}

} // namespace kel
