#include "stats/records_journal.h"

#include "core/catalogue_files.h"
#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/file_writes.h"
#include "core/ini_engine.h"
#include "core/player_name_rule.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "stats/progression.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"

#include <QFile>
#include <QFileInfo>

#include <map>

namespace kel {

namespace {

constexpr const char* JournalHeader = "[Pending records]";

std::string JournalPath() {
    return ResolveDataFile(RecordsJournalFileName);
}

struct FileSize {
    bool Existed = false;
    qint64 Size = 0;
};

FileSize SizeOf(const std::string& path) {
    const QFileInfo info(ToQtText(path));
    return {info.exists(), info.exists() ? info.size() : 0};
}

std::string SizeText(const FileSize& size) {
    return size.Existed ? std::to_string(size.Size) : std::string("-1");
}

// The lines "key=value" after the header; empty when the note is not one of ours.
std::map<std::string, std::string> ReadJournal(const std::string& path) {
    std::map<std::string, std::string> values;
    LineList lines;
    if (!ReadTextFileLines(path, lines) || lines.empty() || lines[0] != JournalHeader)
        return values;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t eq = lines[i].find('=');
        if (eq != std::string::npos) values[lines[i].substr(0, eq)] = lines[i].substr(eq + 1);
    }
    return values;
}

bool ParseSize(const std::string& text, FileSize& size) {
    if (text == "-1") {
        size = FileSize{};
        return true;
    }
    long long value = 0;
    if (text.empty() || !IsDigitsOnly(text) || text.size() > 15 || !ParseStatNumber(text, value))
        return false;
    size = {true, qint64(value)};
    return true;
}

// What the log holds past its old end: the game's line (after the line end a log without
// one gets first), something else, or nothing.
enum class LogTail { Nothing, TheGame, CutShort };

LogTail ReadLogTail(const std::string& path, qint64 oldSize, const std::string& line) {
    QFile file(ToQtText(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() <= oldSize) return LogTail::Nothing;
    const std::string whole = line + "\r\n";
    if (!file.seek(oldSize)) return LogTail::CutShort;
    const QByteArray tail = file.read(qint64(whole.size()) + 4);
    const std::string text(tail.constData(), std::size_t(tail.size()));
    if (text == whole || text == "\r\n" + whole) return LogTail::TheGame;
    return LogTail::CutShort;
}

} // namespace

bool WriteRecordsJournal(const FinishedGame& game) {
    if (!GameCountsForRecords()) return true;
    const std::string player = GetCfg(CfgPlayerName);
    if (!IsValidPlayerName(player)) return true;
    const std::string section = StatSectionName(game.GameNumber);
    std::string stored;
    const std::string statPath = ResolveDataFile(StatFileName);
    if (FileExists(statPath)) {
        try {
            ReadIniValue(statPath, section, ZeroStatRecord, player, stored);
        } catch (const FileOpenError&) {
            return false; // the statistics writer tells of it
        }
    } else {
        stored = ZeroStatRecord;
    }
    long long score = 0;
    if (!ParseStatNumber(GetCfg(CfgScore), score)) score = 0;
    const std::string progressName = ProgressFileName();
    const std::string progressPath =
        progressName.empty() ? std::string() : ResolveDataFile(progressName);
    std::string text = std::string(JournalHeader) + "\r\n";
    text += "Log=" + SizeText(SizeOf(ResolveDataFile(StatLogFileName))) + "\r\n";
    text += "LogLine=" + FormatStatLogLine(game.Won, game.Seconds, game.Date, game.Time) + "\r\n";
    text += "Progress=" + progressName + "\r\n";
    text +=
        "ProgressSize=" + (progressPath.empty() ? "-1" : SizeText(SizeOf(progressPath))) + "\r\n";
    text += "Section=" + section + "\r\n";
    text += "Player=" + player + "\r\n";
    text += "Before=" + stored + "\r\n";
    text += "After=" + NextStatRecordText(stored, game.Won, score) + "\r\n";
    return ReplaceFileContent(JournalPath(), text) == FileWriteFault::None;
}

void RemoveRecordsJournal() {
    const std::string path = JournalPath();
    if (FileExists(path)) RemoveFile(path);
}

void ReconcileUnfinishedRecords() {
    const std::string path = JournalPath();
    if (!FileExists(path)) return;
    std::map<std::string, std::string> note = ReadJournal(path);
    FileSize log;
    FileSize progress;
    const bool sound = ParseSize(note["Log"], log) && ParseSize(note["ProgressSize"], progress) &&
                       note["LogLine"].size() == std::size_t(StatLogLineLength) &&
                       IsValidPlayerName(note["Player"]) && IsDigitsOnly(note["Section"]) &&
                       !note["Section"].empty() &&
                       note["Before"].size() == std::size_t(StatRecordLength) &&
                       note["After"].size() == std::size_t(StatRecordLength);
    if (sound) {
        try {
            const std::string logPath = ResolveDataFile(StatLogFileName);
            switch (ReadLogTail(logPath, log.Size, note["LogLine"])) {
            case LogTail::Nothing:
                break; // the log is written first: nothing after it was either
            case LogTail::CutShort: {
                // A line cut off by the kill would break the columns of every reader.
                QFile file(ToQtText(logPath));
                if (file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
                    CutFileBack(file, log.Size);
                break;
            }
            case LogTail::TheGame: {
                EnsureStatFiles();
                const std::string statPath = ResolveDataFile(StatFileName);
                std::string stored;
                ReadIniValue(statPath, note["Section"], ZeroStatRecord, note["Player"], stored);
                if (stored == note["Before"])
                    WriteIniValue(statPath, note["Section"], note["Player"], note["After"]);
                // A progression file that did not get the game is rebuilt from the log.
                const std::string progressName = note["Progress"];
                if (!progressName.empty() && IsValidFileName(progressName)) {
                    const std::string progressPath = ResolveDataFile(progressName);
                    const FileSize now = SizeOf(progressPath);
                    if (now.Existed && progress.Existed && now.Size == progress.Size)
                        RemoveFile(progressPath);
                }
                break;
            }
            }
        } catch (const FileOpenError&) {
            return; // tried again at the next start
        }
    }
    RemoveFile(path);
}

} // namespace kel
