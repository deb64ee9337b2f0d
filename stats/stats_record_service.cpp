#include "stats/stats_record_service.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/file_writes.h"
#include "core/message_boxes.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "stats/game_won_dialog.h"
#include "stats/hi_scores.h"
#include "stats/progression.h"
#include "stats/records_journal.h"
#include "stats/series.h"
#include "stats/single_game_values.h"
#include "stats/stat_files.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace kel {

namespace {

// Runs one writer; a record file that cannot be opened is shown and the game end goes
// on with the next writer, so one damaged file does not cost the others their record.
template <typename Writer> void Guarded(Writer&& writer) {
    try {
        writer();
    } catch (const FileOpenError& error) {
        ShowInfo(error.what());
    }
}

int ToInt(long long value) {
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Runs one writer of the unit: false when it could not write (it said so, or a file
// could not be opened, which is said here).
template <typename Writer> bool Written(Writer&& writer) {
    try {
        return writer();
    } catch (const FileOpenError& error) {
        ShowInfo(error.what());
        return false;
    }
}

// A file as it was before the game's records were written, so that what a writer
// appended can be taken back.
struct FileMark {
    std::string Path;
    bool Existed = false;
    qint64 Size = 0;
};

FileMark MarkOf(const std::string& path) {
    FileMark mark;
    mark.Path = path;
    if (path.empty()) return mark;
    const QFileInfo info(ToQtText(path));
    mark.Existed = info.exists();
    mark.Size = mark.Existed ? info.size() : 0;
    return mark;
}

// Takes back what a writer appended after the mark (at most appended bytes): cut back to
// the old size, or removed when the file was new. A file that changed in another way
// (rebuilt) is removed when it can be rebuilt, since it can no longer be cut back.
void TakeBack(const FileMark& mark, qint64 appended, bool rebuildable) {
    if (mark.Path.empty()) return;
    const FileMark now = MarkOf(mark.Path);
    if (!now.Existed || (now.Existed == mark.Existed && now.Size == mark.Size)) return;
    if (!mark.Existed) {
        RemoveFile(mark.Path);
        return;
    }
    QFile file(ToQtText(mark.Path));
    const bool onlyAppended = now.Size > mark.Size && now.Size - mark.Size <= appended;
    if (onlyAppended && file.open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
        CutFileBack(file, mark.Size))
        return;
    file.close();
    if (rebuildable) RemoveFile(mark.Path);
}

std::string ListText(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
        text += items[i];
    }
    return text;
}

} // namespace

void StatsRecordService::RecordFinishedGame(const FinishedGame& game) {
    const std::string logName = std::string("the game log (") + StatLogFileName + ")";
    const std::string progressFile = ProgressFileName();
    const std::string progressName = "the progression records (" + progressFile + ")";
    const std::string statsName = std::string("the statistics (") + StatFileName + ")";
    const std::string valuesName =
        std::string("the single-game values (") + SingleGameValuesFileName + ")";
    const std::string scoresName = std::string("the hi-scores (") + HiScoreFileName + ")";
    const std::string overallName = std::string("the overall score (") + OverallScoreFileName + ")";
    std::vector<std::string> notWritten;
    std::vector<std::string> failures;
    bool recordsWritten = false;
    {
        GatheredInfos gathered;
        const FileMark log = MarkOf(ResolveDataFile(StatLogFileName));
        const FileMark progress =
            MarkOf(progressFile.empty() ? std::string() : ResolveDataFile(progressFile));
        // Until the statistics hold the game, a note says how to finish its records
        // should the program be killed in between.
        WriteRecordsJournal(game);
        const bool logWritten = Written(
            [&] { return kel::AppendStatisticsLog(game.Won, game.Seconds, game.Date, game.Time); });
        // The log is the record the others follow (the progression is rebuilt from it):
        // without it none of them is written.
        const bool progressWritten =
            logWritten && Written([&] { return kel::AppendProgressRecord(game.Won, game.Date); });
        const bool statsWritten =
            logWritten && Written([&] { return kel::RecordGameResult(game.Won); });
        if (!logWritten || !statsWritten) {
            // A log line or a progression record for a game the statistics do not count
            // would make the files disagree: both go back to how they were.
            TakeBack(log, StatLogLineLength + 4, false);
            TakeBack(progress, ProgressRecordLength, true);
            notWritten = {logName, progressName, statsName};
            if (GameCountsForSingleGameValues(game.GameNumber)) notWritten.push_back(valuesName);
            notWritten.push_back(scoresName);
            if (game.GameNumber >= 0 && game.GameNumber < 8000) notWritten.push_back(overallName);
        } else if (!progressWritten) {
            // The log holds the game: a progression file without it is removed and rebuilt
            // from the log when next needed.
            if (!progress.Path.empty()) RemoveFile(progress.Path);
            notWritten.push_back(progressName);
        }
        recordsWritten = logWritten && statsWritten;
        RemoveRecordsJournal();
        failures = gathered.Texts();
    }
    if (notWritten.empty()) {
        // Without a failure the texts are notes (a refused name): shown as they came.
        for (const std::string& text : failures)
            ShowInfo(text);
        failures.clear();
    }
    if (recordsWritten) {
        // The writers after the statistics: each gathers its messages, shown as notes
        // when it wrote, kept for the one box when it did not.
        const auto gatheredWriter = [&failures](auto&& writer) {
            GatheredInfos gathered;
            const bool written = Written(writer);
            if (written) {
                for (const std::string& text : gathered.Texts())
                    ShowInfo(text);
            } else {
                failures.insert(failures.end(), gathered.Texts().begin(), gathered.Texts().end());
            }
            return written;
        };
        if (!gatheredWriter([&] {
                return kel::UpdateSingleGameValues(game.GameNumber, game.Player, game.Won, false);
            }))
            notWritten.push_back(valuesName);
        bool scoresWritten = true;
        bool overallWritten = true;
        gatheredWriter([&] {
            // The congratulation of a new entry is no failure: shown with the notes.
            scoresWritten = Written([&] {
                return kel::EnterHiScore(true, game.GameNumber, game.Player,
                                         IntToStrZero(game.ScoringCode, 2), ToInt(game.Score),
                                         ToInt(game.Seconds), game.Date, game.Time, false, false,
                                         &overallWritten) != HiScoreNotWritten;
            });
            return scoresWritten && overallWritten;
        });
        if (!scoresWritten) notWritten.push_back(scoresName);
        if (!overallWritten) notWritten.push_back(overallName);
    }
    if (notWritten.empty()) return;
    std::string text = "Not every record of this game could be written.";
    for (const std::string& reason : failures)
        text += "\r" + reason;
    text += "\rNot written: " + ListText(notWritten) + ".";
    ShowInfo(text);
}

void StatsRecordService::EnsureStatFiles() {
    Guarded([] { kel::EnsureStatFiles(); });
}

void StatsRecordService::AppendStatisticsLog(bool won, long long seconds, const QDate& date,
                                             const QTime& time) {
    Guarded([&] { kel::AppendStatisticsLog(won, seconds, date, time); });
}

void StatsRecordService::AppendProgressRecord(bool won, const QDate& date) {
    Guarded([&] { kel::AppendProgressRecord(won, date); });
}

void StatsRecordService::RecordGameResult(bool won) {
    Guarded([&] { kel::RecordGameResult(won); });
}

void StatsRecordService::UpdateSingleGameValues(int gameNumber, const std::string& player,
                                                int /*scoringCode*/, bool won, bool reset) {
    Guarded([&] { kel::UpdateSingleGameValues(gameNumber, player, won, reset); });
}

int StatsRecordService::EnterHiScore(bool isGame, int number, const std::string& player,
                                     int scoringCode, long long score, long long seconds,
                                     const QDate& date, const QTime& time, bool seriesWon,
                                     bool seriesAllGames) {
    int rank = -1;
    Guarded([&] {
        rank = kel::EnterHiScore(isGame, number, player, IntToStrZero(scoringCode, 2), ToInt(score),
                                 ToInt(seconds), date, time, seriesWon, seriesAllGames);
    });
    return rank;
}

void StatsRecordService::ShowGameWonDialog() {
    ShowGameWonForm();
}

int StatsRecordService::GetSeriesInProgressNumber() {
    return kel::GetSeriesInProgressNumber();
}

std::string StatsRecordService::GetSeriesName(int number) {
    return kel::GetSeriesName(number);
}

void StatsRecordService::RecordSeriesResult(int gameNumber, bool won, long long seconds) {
    Guarded([&] { kel::RecordSeriesResult(gameNumber, won, seconds); });
}

void StatsRecordService::PlayNextSeriesGame(bool skip) {
    kel::PlayNextSeriesGame(skip);
}

void StatsRecordService::QuitSeries(bool ask, bool openManager) {
    kel::QuitSeries(ask, openManager);
}

int StatsRecordService::AskSeriesEnd(const std::string& caption) {
    return SeriesWindows().AskSeriesEnd(caption, SeriesNextGameEnabled());
}

} // namespace kel
