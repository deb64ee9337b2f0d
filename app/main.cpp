// Kelvaron: the program's entry point. It installs the real services of the engine
// (message boxes, sounds, links, the table painter, the record writers, the main
// window's shell), ties the game flow together and hands over to the start-up, which
// runs the program until the main window closes.
#include "app/program_wiring.h"
#include "core/globals.h"
#include "core/link_service.h"
#include "core/message_service.h"
#include "core/painter_service.h"
#include "core/private_profile.h"
#include "core/record_service.h"
#include "core/shell_service.h"
#include "core/sound_service.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "render/game_overlays.h"
#include "render/table_painter.h"
#include "render/table_window.h"
#include "rules/build_rules.h"
#include "rules/game_flow.h"
#include "shell/family_icons.h"
#include "shell/help_contexts.h"
#include "shell/help_viewer.h"
#include "shell/main_window.h"
#include "shell/main_window_shell.h"
#include "shell/open_game.h"
#include "shell/pulse_sound_service.h"
#include "shell/qt_link_service.h"
#include "shell/qt_message_service.h"
#include "shell/startup.h"
#include "shell/table_view.h"
#include "stats/about_game.h"
#include "stats/held_games.h"
#include "stats/hi_scores.h"
#include "stats/players.h"
#include "stats/records_journal.h"
#include "stats/series_commands.h"
#include "stats/stat_records.h"
#include "stats/statistics_dialog.h"
#include "stats/stats_record_service.h"

#include <QApplication>
#include <QDir>

#include <memory>

using namespace kel;

namespace {

void SystemBeep(int) {
    QApplication::beep();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kelvaron");

    QtMessageService messages;
    SetMessageService(&messages);
    PulseSoundService sounds;
    SetSoundService(&sounds);
    QtLinkService links;
    SetLinkService(&links);
    SetBeepHandler(&SystemBeep);
    InstallContextHelp(app);
    TablePainter painter;
    SetPainterService(&painter);
    StatsRecordService records;
    SetRecordService(&records);
    InstallBuildRuleChecker();
    InstallGameFlowHooks();
    InstallGameOverlayMoveHooks();
    SetGamePlayStateReader(&GamePlayState);
    SetFirstActivationHooks(FirstActivationHooks{
        [] {
            UpgradeHiScoreFile();
            // A game whose records a kill cut off is finished before any other is recorded.
            ReconcileUnfinishedRecords();
        },
        [] { return ResumeHeldGames(true); },
        [] { CheckPlayerNamesOnce(frmMain); },
    });

    ProgramFolderPath =
        FromQtText(QDir(QCoreApplication::applicationDirPath()).absolutePath()) + "/";

    // The preferences are written once per change of state that matters (a game's end, a
    // dialog closed, the exit), not once per key.
    HoldProfileWrites(true);
    std::unique_ptr<MainWindowShell> shell;
    const int result = RunProgram(
        app,
        [&shell](TfrmMain& window) {
            shell = std::make_unique<MainWindowShell>(window);
            SetShellService(shell.get());
            SetMainTableWindow(window.imgSfondo);
            AssignCommandHelpContexts(window);
            InstallCustomization(window);
        },
        &CreateLongLivedWindows);

    HoldProfileWrites(false);
    SetMainTableWindow(nullptr);
    SetRecordService(nullptr);
    SetPainterService(nullptr);
    SetSoundService(nullptr);
    SetMessageService(nullptr);
    SetLinkService(nullptr);
    return result;
}
