#include "stats/series_commands.h"

#include "shell/main_window.h"
#include "stats/hi_score_ui.h"
#include "stats/hi_scores.h"
#include "stats/players.h"
#include "stats/series.h"
#include "stats/series_manager.h"
#include "stats/series_window.h"

#include <QCoreApplication>

namespace kel {

void InstallPlayersAndSeries(TfrmMain& window) {
    InstallSeriesWindows(&window);
    // The series window keeps its place for the next run.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &window, [] {
        if (SeriesDisplayForm()) SeriesDisplayForm()->hide();
    });

    MainWindowOperations operations = window.Operations();
    operations.ShowPlayers = [&window] { ShowPlayersDialog(&window); };
    operations.RunSeriesCommand = [&window](SeriesCommand command) {
        switch (command) {
        case SeriesCommand::Manager:
            ShowSeriesManager(&window);
            break;
        case SeriesCommand::NextGame:
            PlayNextSeriesGame(true);
            break;
        case SeriesCommand::Display:
            ToggleSeriesDisplay();
            break;
        case SeriesCommand::Situation:
            ShowSeriesSituation(&window);
            break;
        case SeriesCommand::Quit:
            QuitSeries(true, true);
            break;
        }
    };
    operations.UpdateSeriesStatus = [] { UpdateSeriesStatus(); };
    // The tables need their dialog; without it the command stays off.
    if (HiScoreUiInstalled())
        operations.ShowSeriesHiScores = [] { ShowSeriesHiScores(true, 0, std::string(), -1); };
    window.SetOperations(operations);
}

} // namespace kel
