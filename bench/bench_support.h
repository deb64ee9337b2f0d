// What every benchmark sets up alike: the program folder holding GAMES.DAT and KEL.RGF.
#pragma once

#include "core/globals.h"
#include "core/main_game.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kel::bench {

// The folder named by KEL_PROGRAM_DIR, else the program folder beside bench/; without
// a trailing separator.
inline std::string BenchProgramFolder() {
    if (const char* dir = std::getenv("KEL_PROGRAM_DIR")) return dir;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path().parent_path() / "bin").string();
}

// The one application object of the benchmark program, made on first use (offscreen
// unless QT_QPA_PLATFORM says otherwise): painting text and widgets need it.
inline QApplication& BenchApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kel_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Registrations that need the engine's globals (the catalogue, say), which static
// registration runs too early for: a benchmark file adds one here at static time, and
// the program's main runs them once main has begun (bench_main.cpp).
inline std::vector<std::function<void()>>& LateRegistrations() {
    static std::vector<std::function<void()>> registrations;
    return registrations;
}

// The numbers of the catalogue's games (GAMES.DAT of the program folder), in order;
// empty when there is no catalogue. The engine's globals are left as they were found.
inline std::vector<int> CatalogueGameNumbers() {
    const std::string savedFolder = ProgramFolderPath;
    const LineList savedList = MainGame.GameList;
    ProgramFolderPath = BenchProgramFolder() + "/";
    std::vector<int> numbers;
    if (MainGame.LoadGameList())
        for (int number = 0; number < 1000; ++number)
            if (MainGame.CatalogueIndexOfGame(number) >= 0) numbers.push_back(number);
    MainGame.GameList = savedList;
    ProgramFolderPath = savedFolder;
    return numbers;
}

// The benchmark families (by the beginning of their names) whose ten slowest members the
// program lists after the run.
inline std::vector<std::string>& SummarisedFamilies() {
    static std::vector<std::string> families;
    return families;
}

} // namespace kel::bench
