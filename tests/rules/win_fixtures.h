// Recorded winning lines kept as fixtures: one file GGG-DEAL.txt per won deal (the game
// number in three digits, the deal number in thirteen), one table-driver command a line.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kel::testing {

struct WinFixture {
    int game = -1;
    std::string deal;
    std::filesystem::path file;
};

// The fixtures of a folder in file-name order; none when the folder is missing.
inline std::vector<WinFixture> WinFixturesIn(const std::filesystem::path& folder) {
    std::vector<WinFixture> fixtures;
    if (!std::filesystem::exists(folder)) return fixtures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string stem = entry.path().stem().string(); // "000-0000000000001"
        if (entry.path().extension() != ".txt" || stem.size() != 17 || stem[3] != '-') continue;
        fixtures.push_back({std::stoi(stem.substr(0, 3)), stem.substr(4), entry.path()});
    }
    std::sort(fixtures.begin(), fixtures.end(),
              [](const WinFixture& a, const WinFixture& b) { return a.file < b.file; });
    return fixtures;
}

} // namespace kel::testing
