// kel-bench-held-game: writes into a data folder what the start-up benchmark needs for
// Kelvaron to open straight onto a game, as a player's next start after "Hold and exit"
// does: a held game of the catalogue game dealt by number, nothing moved yet.
//
//   kel-bench-held-game DATA_FOLDER GAME_NUMBER DEAL_NUMBER
//
// The catalogue is read from the program folder beside the tool (the build's bin folder).
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/saved_games.h"
#include "core/util1.h"
#include "tools/kel_table/headless_table.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER GAME_NUMBER DEAL_NUMBER\n", argv[0]);
        return 2;
    }
    using namespace kel;
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + "/";
    QDir().mkpath(folder);
    ProgramFolderPath =
        QDir(QCoreApplication::applicationDirPath() + "/../bin").absolutePath().toStdString() + "/";
    DataFolderPath = folder.toStdString();
    CreateCfg();
    if (!MainGame.LoadGameList()) {
        std::fprintf(stderr, "no catalogue in %s\n", ProgramFolderPath.c_str());
        return 1;
    }
    const int number = std::atoi(argv[2]);
    std::string name;
    MainGame.GameNameFromNumber(number, name);
    if (name.empty()) {
        std::fprintf(stderr, "no game %d in the catalogue\n", number);
        return 1;
    }
    SetCfg(CfgGameName, name);
    SetCfg(CfgPlayerName, "Player 1");
    if (!table::SetUpHeadlessGame(number, IntToStrZero(std::atoll(argv[3]), 13))) {
        std::fprintf(stderr, "game %d cannot be dealt\n", number);
        return 1;
    }
    if (!SaveGame(SaveHeldGame)) {
        std::fprintf(stderr, "the held game cannot be written in %s\n", DataFolderPath.c_str());
        return 1;
    }
    return 0;
}
