#include "stats/stat_log.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/file_writes.h"
#include "core/ini_engine.h"
#include "core/message_boxes.h"
#include "core/player_name_rule.h"
#include "core/qt_text.h"
#include "core/record_service.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "stats/stat_records.h"

#include <QFile>
#include <QString>

#include <algorithm>

namespace kel {

namespace {

std::string TwoDigits(int value) {
    return IntToStrZero(value, 2);
}

// The line end a damaged last line still needs before a new line can follow it.
std::string MissingLineEnd(QFile& file) {
    const qint64 size = file.size();
    if (size == 0) return std::string();
    if (!file.seek(size - 1)) return "\r\n";
    const QByteArray last = file.read(1);
    if (last == "\n") return std::string();
    if (last == "\r") return "\n";
    return "\r\n";
}

} // namespace

std::string FormatStatLogLine(bool won, long long seconds, const QDate& date, const QTime& time) {
    const char sep = TimeSeparator();
    const std::string dateText =
        date.isValid()
            ? IntToStrZero(date.year(), 4) + TwoDigits(date.month()) + TwoDigits(date.day())
            : std::string();
    const std::string timeText = time.isValid()
                                     ? TwoDigits(time.hour()) + sep + TwoDigits(time.minute()) +
                                           sep + TwoDigits(time.second())
                                     : std::string();
    long long gameNumber = 0;
    if (!ParseStatNumber(GetCfg(CfgGameNumber), gameNumber)) gameNumber = 0;
    // Six digits hold more than eleven days; a longer game keeps the largest value
    // rather than a row of asterisks that no reader could take for a number.
    const long long shownSeconds = std::clamp<long long>(seconds, 0, MaxStatLogSeconds);

    std::string line;
    line += PadRight(dateText, 8) + " ";
    line += PadRight(timeText, 8) + " ";
    line += IntToStrZero(shownSeconds, 6) + " ";
    line += IntToStrZero(gameNumber, 4) + " ";
    line += PadRight(GetCfg(CfgGameName), 50) + " ";
    line += PadRight(GetCfg(CfgPlayerName), StatLogPlayerWidth) + " ";
    line += won ? "Won  " : "Lost ";
    line += PadRight(GetCfg(CfgScoringSystem), 2) + " ";
    line += PadRight(GetCfg(CfgScore), 6) + " ";
    line += PadRight(GetCfg(CfgDealNumber), StatLogDealWidth) + " ";
    line += StatLogFormatTag;
    return line;
}

bool AppendStatisticsLog(bool won, long long seconds, const QDate& date, const QTime& time) {
    if (!GameCountsForRecords()) return true;
    // The log takes the names the statistics take: a line under a name that STAT.DAT
    // refuses would make the two disagree.
    if (!AcceptPlayerName(GetCfg(CfgPlayerName))) return true;
    const std::string fileName = ResolveDataFile(StatLogFileName);
    const bool existed = FileExists(fileName);
    QFile file(ToQ(fileName));
    // Unbuffered, so that a failed write leaves no bytes behind that a close would flush.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) throw FileOpenError(fileName);
    const qint64 size = file.size();
    const std::string text =
        MissingLineEnd(file) + FormatStatLogLine(won, seconds, date, time) + "\r\n";
    if (!file.seek(size) || !WriteFileBytes(file, text)) {
        // A half-written line would break the fixed-width columns of every reader.
        CutFileBack(file, size);
        file.close();
        if (!existed) RemoveFile(fileName);
        ShowInfo(WriteErrorMessage(fileName));
        return false;
    }
    return true;
}

int StatLogLineCount() {
    const std::string fileName = ResolveDataFile(StatLogFileName);
    QFile file(ToQ(fileName));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return 0;
    // Counted line by line: a damaged line of another length must not skew the count.
    int count = 0;
    char last = '\n';
    while (true) {
        const QByteArray block = file.read(1 << 16);
        if (block.isEmpty()) break;
        count += int(std::count(block.begin(), block.end(), '\n'));
        last = block.back();
    }
    if (last != '\n') ++count;
    return count;
}

} // namespace kel
