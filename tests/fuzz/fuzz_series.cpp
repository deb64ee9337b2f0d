// Series.dat, the player's own series: a damaged file is read or set aside whole (never
// half-read), and a series saved after reading a file that was read keeps every series
// the file held, each with its name and games, beside the new one.
#include "fuzz_support.h"

#include "stats/series.h"

#include <map>

using namespace kel;
using namespace kel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzFolder& folder = NewInput().folder;
    UseCatalogue();
    folder.Write("Series.dat", Bytes(data, size));

    LineList ids;
    LineList names;
    ListSeries(ids, names);
    const bool setAside = folder.Exists("Series.dat.bad");
    Check(!setAside || ids.empty(), "Series.dat: a file set aside was read as well");
    std::map<std::string, std::pair<std::string, LineList>> before;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        LineList games;
        GetSeriesGames(std::stoi(ids[i]), games);
        for (const std::string& game : games)
            Check(game.size() == 4 && IsDigitsOnly(game),
                  "Series.dat: a game number not of 4 digits");
        before[ids[i]] = {names[i], games};
    }

    const int id = SaveSeries(-1, "Fuzzed", {1, 28});
    if (id < 0) return 0; // every number in use, told to the player
    LineList after;
    LineList afterNames;
    ListSeries(after, afterNames);
    Check(after.size() == before.size() + 1, "Series.dat: a series lost or doubled by a save");
    for (std::size_t i = 0; i < after.size(); ++i) {
        LineList games;
        GetSeriesGames(std::stoi(after[i]), games);
        if (std::stoi(after[i]) == id) {
            Check(afterNames[i] == "Fuzzed" && games == LineList{"0001", "0028"},
                  "Series.dat: the saved series reads back wrong");
            continue;
        }
        const auto found = before.find(after[i]);
        Check(found != before.end(), "Series.dat: a series made up by a save");
        Check(found->second.first == afterNames[i] && found->second.second == games,
              "Series.dat: a series changed by saving another");
    }
    return 0;
}
