// What every benchmark sets up alike: the program folder holding GAMES.DAT and KEL.RGF.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kel::bench {

// The folder named by KEL_PROGRAM_DIR, else the program folder beside bench/; without
// a trailing separator.
inline std::string BenchProgramFolder() {
    if (const char* dir = std::getenv("KEL_PROGRAM_DIR")) return dir;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path().parent_path() / "bin").string();
}

} // namespace kel::bench
