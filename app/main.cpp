// Kelvaron: the program's entry point. Until the main window exists it loads the
// core services (data folder, preferences, resource library, game catalogue) and
// shows what it loaded.
#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/globals.h"
#include "core/link_service.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/message_service.h"
#include "core/preferences.h"
#include "core/resource_library.h"
#include "core/sound_service.h"
#include "core/util1.h"
#include "shell/qt_link_service.h"
#include "shell/qt_message_service.h"
#include "shell/qt_sound_service.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

using namespace kel;

namespace {

void SystemBeep(int) {
    QApplication::beep();
}

QString StartupReport(const ResourceHandle& library) {
    const ResourceModule* module = library.Module();
    const int sounds = module ? int(module->NamesOfType(ResourceTypeWave).size()) : 0;
    QString report;
    report += "Kelvaron\n\n";
    report += "Program folder: " + QString::fromLatin1(ProgramFolderPath) + "\n";
    report += "Data folder: " + QString::fromLatin1(DataFolderPath) + "\n";
    report += "Player: " + QString::fromLatin1(GetCfg(CfgPlayerName)) + "\n";
    report += "Current game: " + QString::fromLatin1(GetCfg(CfgGameNumber)) + " " +
              QString::fromLatin1(GetCfg(CfgGameName)) + "\n";
    report += QString("Games in the catalogue: %1\n").arg(MainGame.GameList.size());
    report += QString("Sounds in the resource library: %1\n").arg(sounds);
    report += QString("Launches: %1\n").arg(GetLaunchCount());
    return report;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kelvaron");

    QtMessageService messages;
    SetMessageService(&messages);
    QtSoundService sounds;
    SetSoundService(&sounds);
    QtLinkService links;
    SetLinkService(&links);
    SetBeepHandler(&SystemBeep);

    ProgramFolderPath =
        QDir(QCoreApplication::applicationDirPath()).absolutePath().toLatin1().toStdString() + "/";
    CreateCfg();
    SetUpDataFolder();

    const std::string libraryPath = ProgramFolderPath + "KEL.RGF";
    ResourceHandle library = LoadResourceLibrary(libraryPath);
    if (library.IsNull()) {
        Messages().Error("Error", "Can't find/load " + libraryPath);
        return 1;
    }
    SetResourceLibrary(library);

    LoadStartupPreferences(PreferenceLoadEnvironment{});
    if (!ShowMissingFile(ProgramFolderPath + "GAMES.DAT")) return 1;
    MainGame.LoadGameList();
    CheckLastGameNumber([](int n) {
        std::string name;
        MainGame.GameNameFromNumber(n, name);
        return !name.empty();
    });

    QLabel report(StartupReport(library));
    report.setMargin(24);
    report.setWindowTitle("Kelvaron");
    report.show();
    const int result = app.exec();

    SetResourceLibrary(ResourceHandle());
    SetSoundService(nullptr);
    SetMessageService(nullptr);
    SetLinkService(nullptr);
    return result;
}
