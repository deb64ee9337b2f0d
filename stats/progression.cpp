#include "stats/progression.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/file_writes.h"
#include "core/ini_engine.h"
#include "core/message_boxes.h"
#include "core/qt_text.h"
#include "core/record_service.h"
#include "core/shell_service.h"
#include "core/text_lines.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "stats/player_names.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"

#include <QFile>

namespace kel {

namespace {

// Every byte of a record lies 33 above a two-digit value; the month byte also carries
// the result: month + 50 for a lost game, month + 100 for a won one.
constexpr int ProgressCodeBase = 33;
constexpr int ProgressLostBase = 50;
constexpr int ProgressWonBase = 100;

// The "yymm" of the log's "yyyymmdd" date.
constexpr int LogYymmColumn = StatLogDateColumn + 2;

bool IsTwoDigits(const std::string& s, std::size_t at) {
    return s.size() >= at + 2 && s[at] >= '0' && s[at] <= '9' && s[at + 1] >= '0' &&
           s[at + 1] <= '9';
}

int TwoDigits(const std::string& s, std::size_t at) {
    return (s[at] - '0') * 10 + (s[at + 1] - '0');
}

char CodeChar(int value) {
    return static_cast<char>(static_cast<unsigned char>(value));
}

// The record of a game number text and a "yymm" text; empty when either is not usable.
std::string MakeRecord(const std::string& gameNumber, bool won, const std::string& yymm) {
    const std::string game = EncodeProgressGame(gameNumber);
    const std::string month = EncodeProgressMonth(won, yymm);
    if (game.empty() || month.empty()) return std::string();
    return game + month;
}

// The record of one log line of the player; empty for a line of another player or a
// line too short or too damaged to give a record.
std::string RecordOfLogLine(const std::string& line, const std::string& player) {
    if (line.size() < std::size_t(StatLogResultColumn + 2)) return std::string();
    if (TrimRightSpaces(line.substr(StatLogPlayerColumn - 1, StatLogPlayerWidth)) != player)
        return std::string();
    const bool won = line.compare(StatLogResultColumn - 1, 3, "Won") == 0;
    return MakeRecord(line.substr(StatLogGameColumn - 1, StatLogGameWidth), won,
                      line.substr(LogYymmColumn - 1, 4));
}

// The whole file, or false when it is missing or cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content) {
    QFile file(ToQ(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    content.assign(bytes.constData(), std::size_t(bytes.size()));
    return true;
}

// Replaces the file by content in one rename; tells the player when it cannot.
bool WriteWholeFile(const std::string& path, const std::string& content) {
    return WriteFileSafely(path, content);
}

bool IsWellFormed(const std::string& content) {
    if (content.size() % ProgressRecordLength != 0) return false;
    for (std::size_t at = 0; at < content.size(); at += ProgressRecordLength)
        if (!IsValidProgressRecord(content.substr(at, ProgressRecordLength))) return false;
    return true;
}

// The records of content that are whole and valid, in order.
std::string ValidRecordsOf(const std::string& content) {
    std::string kept;
    for (std::size_t at = 0; at + ProgressRecordLength <= content.size();
         at += ProgressRecordLength) {
        const std::string record = content.substr(at, ProgressRecordLength);
        if (IsValidProgressRecord(record)) kept += record;
    }
    return kept;
}

} // namespace

std::string ProgressFileName(const std::string& player) {
    const std::string name = player.empty() ? GetCfg(CfgPlayerName) : player;
    // The name becomes part of a path: one that could leave the data folder or that the
    // file system cannot hold gets no file at all.
    if (!IsValidPlayerName(name)) return std::string();
    return ProgressFilePrefix + name + ProgressFileSuffix;
}

std::string EncodeProgressGame(const std::string& gameNumber) {
    if (gameNumber.size() != 4 || !IsTwoDigits(gameNumber, 0) || !IsTwoDigits(gameNumber, 2))
        return std::string();
    std::string code;
    code += CodeChar(TwoDigits(gameNumber, 0) + ProgressCodeBase);
    code += CodeChar(TwoDigits(gameNumber, 2) + ProgressCodeBase);
    return code;
}

std::string EncodeProgressMonth(bool won, const std::string& yymm) {
    if (yymm.size() != 4 || !IsTwoDigits(yymm, 0) || !IsTwoDigits(yymm, 2)) return std::string();
    const int month = TwoDigits(yymm, 2);
    if (month < 1 || month > 12) return std::string();
    std::string code;
    code += CodeChar(TwoDigits(yymm, 0) + ProgressCodeBase);
    code += CodeChar(month + (won ? ProgressWonBase : ProgressLostBase));
    return code;
}

bool IsValidProgressRecord(const std::string& record) {
    if (record.size() != std::size_t(ProgressRecordLength)) return false;
    for (int i = 0; i < 3; ++i) {
        const int c = static_cast<unsigned char>(record[std::size_t(i)]);
        if (c < ProgressCodeBase || c > ProgressCodeBase + 99) return false;
    }
    const int c4 = static_cast<unsigned char>(record[3]);
    return (c4 > ProgressLostBase && c4 <= ProgressLostBase + 12) ||
           (c4 > ProgressWonBase && c4 <= ProgressWonBase + 12);
}

bool AppendProgressRecord(bool won, const QDate& date) {
    if (!GameCountsForRecords()) return true;
    if (!AcceptPlayerName(GetCfg(CfgPlayerName))) return true;
    const std::string name = ProgressFileName();
    if (name.empty() || !date.isValid()) return true;
    const int game = CurrentGameNumber();
    if (game < 0 || game > 9999) return true;
    const std::string record =
        MakeRecord(IntToStrZero(game, 4), won, date.toString(QStringLiteral("yyMM")).toStdString());
    if (record.empty()) return true;

    const std::string path = ResolveDataFile(name);
    std::string content;
    const bool present = ReadWholeFile(path, content);
    if (!present || !IsWellFormed(content)) {
        // The log is written before this record and already holds the game, so a file
        // rebuilt from it is complete; appending as well would count the game twice.
        if (FileExists(ResolveDataFile(StatLogFileName))) return RebuildProgressFile();
        // No log to rebuild from: keep what is still whole and valid.
        if (present) return WriteWholeFile(path, ValidRecordsOf(content) + record);
    }
    QFile file(ToQ(path));
    // Unbuffered, so that a failed write can be cut back with nothing left in a buffer.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        ShowInfo("Open error: " + path);
        return false;
    }
    const qint64 size = file.size();
    if (!file.seek(size) || !WriteFileBytes(file, record)) {
        // Half a record would shift every record after it.
        CutFileBack(file, size);
        ShowInfo(WriteErrorMessage(path));
        return false;
    }
    return true;
}

bool RebuildProgressFile() {
    const std::string name = ProgressFileName();
    if (name.empty()) return false;
    const std::string player = GetCfg(CfgPlayerName);
    Shell().SetHourglassCursor(true);
    std::string records;
    const std::string logPath = ResolveDataFile(StatLogFileName);
    const bool logRead = ForEachTextFileLine(logPath, [&](std::string_view line) {
        records += RecordOfLogLine(std::string(line), player);
    });
    // No log means no games; a log that is there but cannot be read would leave a file
    // that looks complete without its games, so the file is left as it is.
    if (!logRead && FileExists(logPath)) {
        Shell().SetHourglassCursor(false);
        return false;
    }
    const bool written = WriteWholeFile(ResolveDataFile(name), records);
    Shell().SetHourglassCursor(false);
    return written;
}

std::vector<std::string> ReadProgressRecords(const std::string& path) {
    std::vector<std::string> records;
    std::string content;
    if (!ReadWholeFile(path, content)) return records;
    for (std::size_t at = 0; at + ProgressRecordLength <= content.size();
         at += ProgressRecordLength)
        records.push_back(content.substr(at, ProgressRecordLength));
    return records;
}

} // namespace kel
