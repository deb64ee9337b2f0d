// The record writers the game end calls, installed in place of the engine's silent
// service: the statistics files, the game log, the progression records, the
// single-game values, the hi-score tables and the overall score. A file that cannot be opened is
// reported and does not keep the writers after it from recording the game. A finished game's
// records are written as one unit: the log first, and when it or the statistics cannot be written
// the others are taken back or not written, so that the files never disagree about the game; the
// player is told in one box which records were not written.
#pragma once

#include "core/record_service.h"

namespace kel {

class StatsRecordService : public RecordService {
public:
    void RecordFinishedGame(const FinishedGame& game) override;
    void EnsureStatFiles() override;
    void AppendStatisticsLog(bool won, long long seconds, const QDate& date,
                             const QTime& time) override;
    void AppendProgressRecord(bool won, const QDate& date) override;
    void RecordGameResult(bool won) override;
    void UpdateSingleGameValues(int gameNumber, const std::string& player, int scoringCode,
                                bool won, bool reset) override;
    int EnterHiScore(bool isGame, int number, const std::string& player, int scoringCode,
                     long long score, long long seconds, const QDate& date, const QTime& time,
                     bool seriesWon, bool seriesAllGames) override;
    // The game-won dialog, made at its first showing and kept.
    void ShowGameWonDialog() override;

    // The series engine (stats/series.h) and its end-of-series question.
    int GetSeriesInProgressNumber() override;
    std::string GetSeriesName(int number) override;
    void RecordSeriesResult(int gameNumber, bool won, long long seconds) override;
    void PlayNextSeriesGame(bool skip) override;
    void QuitSeries(bool ask, bool openManager) override;
    int AskSeriesEnd(const std::string& caption) override;
};

} // namespace kel
