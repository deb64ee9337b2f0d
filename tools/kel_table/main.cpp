// kel-table: the headless table driver. It reads the catalogue beside the program and
// plays the engine from the command line, so that whole games can be tested without
// a window. Run without arguments for the usage text.
#include "tools/kel_table/table_commands.h"

#include "core/globals.h"
#include "rules/completed_runs.h"
#include "rules/cribbage.h"
#include "rules/special_moves.h"
#include "rules/tutor.h"

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    kel::ProgramFolderPath =
        QCoreApplication::applicationDirPath().toLocal8Bit().toStdString() + "/";
    // The special moves the executor makes after a move (completed runs leaving the
    // table, the special games' follow-ups and scores) belong to the game as the program plays it.
    kel::InstallCompletedRunHooks();
    kel::InstallSpecialMoveHooks();
    kel::InstallCribbageHooks();
    // The demo's tutor shows and records its moves through the move machinery.
    kel::InstallTutorHooks();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return kel::table::RunCommandLine(args, std::cout, std::cerr);
}
