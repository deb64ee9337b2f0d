// Timing of the log viewer on a log of 100,000 games: opening the window in its fast mode
// (reading about the last 10,000 lines, keeping 5,000 in the grid) up to its first paint,
// the switch to "All records" (every line in the grid) up to its paint, each with a goal
// of 200 ms, and the reading alone. The memory the process holds more after the viewer
// was shown with every record and closed is reported (goal: nothing kept).
#include "bench/bench_support.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "stats/log_viewer.h"
#include "stats/stat_log.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include <malloc.h>
#include <string>

namespace {

constexpr int LogLines = 100000;

// A data folder holding a log of LogLines games of three players, made once.
const std::string& LogFolder() {
    static std::unique_ptr<QTemporaryDir> dir;
    static std::string folder;
    if (dir) return folder;
    dir = std::make_unique<QTemporaryDir>();
    folder = dir->path().toStdString() + "/";
    kel::DataFolderPath = folder;
    kel::SetCfg(kel::CfgGameNumber, "0012");
    kel::SetCfg(kel::CfgGameName, "Klondike");
    kel::SetCfg(kel::CfgScoringSystem, "01");
    kel::SetCfg(kel::CfgScore, "52");
    const char* players[] = {"Player 1", "Player 2", "Player 3"};
    QByteArray log;
    log.reserve(qsizetype(LogLines) * (kel::StatLogLineLength + 2));
    for (int i = 0; i < LogLines; ++i) {
        kel::SetCfg(kel::CfgPlayerName, players[i % 3]);
        kel::SetCfg(kel::CfgDealNumber, kel::IntToStrZero(1000000 + i, 13));
        log += QByteArray::fromStdString(kel::FormatStatLogLine(i % 3 == 0, 60 + i % 900,
                                                                QDate(2002, 1 + i % 12, 1 + i % 28),
                                                                QTime(9, i % 60, 3)) +
                                         "\r\n");
    }
    QFile file(QString::fromStdString(folder + kel::StatLogFileName));
    if (file.open(QIODevice::WriteOnly)) file.write(log);
    return folder;
}

void BM_LogViewerOpenAndFirstPaint(benchmark::State& state) {
    kel::bench::BenchApplication();
    kel::DataFolderPath = LogFolder();
    for (auto _ : state) {
        kel::TfrmStatisLog window;
        window.cboPlayers->addItems({kel::AllPlayersText, "Player 1", "Player 2", "Player 3"});
        window.cboGames->addItems({kel::AllGamesText, "Klondike"});
        window.show();
        const QPixmap painted = window.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        if (window.lblRecCount->text() != "5000") state.SkipWithError("not the fast mode");
    }
}
BENCHMARK(BM_LogViewerOpenAndFirstPaint)->Unit(benchmark::kMillisecond);

// The resident memory of the process, in kilobytes.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

void BM_LogViewerAllRecords(benchmark::State& state) {
    kel::bench::BenchApplication();
    kel::DataFolderPath = LogFolder();
    long before = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (before == 0) before = ResidentKb();
        {
            kel::TfrmStatisLog window;
            window.cboPlayers->addItems({kel::AllPlayersText, "Player 1", "Player 2", "Player 3"});
            window.cboGames->addItems({kel::AllGamesText, "Klondike"});
            window.show();
            window.grab();
            state.ResumeTiming();
            window.cboBrowse->setCurrentIndex(1);
            const QPixmap painted = window.grab();
            benchmark::DoNotOptimize(painted.cacheKey());
            state.PauseTiming();
            if (window.lblRecCount->text() != QString::number(LogLines))
                state.SkipWithError("not every record");
        }
        // What closing the viewer leaves, as the program's own closing does.
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["kept_kB"] = double(ResidentKb() - before);
}
BENCHMARK(BM_LogViewerAllRecords)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LogFastRead(benchmark::State& state) {
    kel::DataFolderPath = LogFolder();
    for (auto _ : state) {
        const kel::LogRecords records = kel::LoadLogRecords(kel::LogQuery{}, {});
        benchmark::DoNotOptimize(records.Lines.size());
    }
}
BENCHMARK(BM_LogFastRead)->Unit(benchmark::kMillisecond);

} // namespace
