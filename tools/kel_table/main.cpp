// kel-table: the headless table driver. It reads the catalogue beside the program and
// plays the engine from the command line, so that whole games can be tested without
// a window. Run without arguments for the usage text.
#include "tools/kel_table/table_commands.h"

#include "core/globals.h"
#include "rules/tutor.h"

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    kel::ProgramFolderPath =
        QCoreApplication::applicationDirPath().toLocal8Bit().toStdString() + "/";
    // Undo and redo keep the demo's tutor history in step, as in the program.
    kel::InstallTutorHooks();
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return kel::table::RunCommandLine(args, std::cout, std::cerr);
}
