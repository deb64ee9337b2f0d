#include "app/program_wiring.h"

#include "customize/customize_command.h"
#include "shell/main_window.h"
#include "shell/open_game.h"
#include "stats/about_game.h"
#include "stats/custom_game_deletion.h"
#include "stats/players.h"
#include "stats/series_commands.h"
#include "stats/statistics_dialog.h"

namespace kel {

void CreateLongLivedWindows(TfrmMain& window) {
    TfrmOpenGame* chooser = CreateOpenGameForm(&window);
    ChooserOperations chooserOperations;
    chooserOperations.ShowStatistics = [chooser](int gameNumber, const std::string& player) {
        ShowStatisticsDialogFor(chooser, gameNumber, player);
    };
    chooserOperations.ShowPlayers = [chooser] { ShowPlayersDialog(chooser); };
    chooserOperations.DeleteCustomGame = [](int gameNumber, const std::string& name) {
        DeleteCustomGame(gameNumber, DeleteFromChooser, name);
    };
    chooser->SetOperations(chooserOperations);
    // Added to what the window was given at its creation (the Customize commands).
    MainWindowOperations operations = window.Operations();
    operations.ShowStatistics = [&window] { ShowStatisticsDialog(&window); };
    operations.ChooseGame = &kel::ChooseGame;
    operations.ShowGameInformation = [&window] { ShowGameInformation(&window); };
    window.SetOperations(operations);
    // After the window's own operations: it adds the players and series commands to them.
    InstallPlayersAndSeries(window);
}

void InstallCustomization(TfrmMain& window) {
    InstallCustomizeOperations(window);
}

} // namespace kel
