// The demo command of the table driver: deals of one game played to their end by the
// tutor's demo loop on the headless table, each move through the same table input the
// window uses, with every pause of the demo passing at once. It tells per deal whether
// the demo won, how many moves it made and how long it took, then the totals.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kel::table {

// A demo that has made this many moves is stopped (a game the tutor only cycles in).
inline constexpr int DemoMoveLimit = 5000;
// A demo stops when it comes back to one position this many times.
inline constexpr int DemoPositionRepeats = 3;

// How the demo played one deal: won or not, its moves, the time taken and why it stopped
// (won, no-move, repeat, limit, ended).
struct DemoDealResult {
    bool won = false;
    int moves = 0;
    double seconds = 0;
    std::string why;
};

// The headless table with the services the demo needs (a painter that draws nothing,
// pauses that pass at once, the game's end caught), installed for its lifetime.
class DemoTable {
public:
    DemoTable();
    ~DemoTable();
    DemoTable(const DemoTable&) = delete;
    DemoTable& operator=(const DemoTable&) = delete;
    // Deals the deal of the catalogue game and lets the demo play it to its end, telling
    // each move to trace when it is not null; false when the game's rules cannot be loaded.
    bool Play(int game, const std::string& deal, std::ostream* trace, DemoDealResult& result);

private:
    struct Services;
    std::unique_ptr<Services> services_;
    int loadedGame_ = -1;
    std::array<std::int16_t, 504> loadedRules_{};
};

// "demo GAME DEAL [DEAL ...] [--trace]", where a DEAL may also be a range "FIRST-LAST"
// (or "--deals FIRST-LAST"). Prints per deal "DEAL won Y|N moves N time S.SSSs stop WHY"
// (WHY: won, no-move, repeat, limit, ended), then
// "total deals N won W (P%) moves M time S.SSSs". --trace also prints the deal before its
// moves and each move: its number, the demo's description and the tutor's record.
int RunDemo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The deal numbers a demo argument names: one deal number, or every number of a range
// "FIRST-LAST" (at most 100000 of them). Empty when the text is neither.
std::vector<std::string> DemoDealNumbers(const std::string& text);

// Reads "GAME DEAL|FIRST-LAST ... [--trace] [--deals FIRST-LAST]" for the commands that play
// deals to their end, and loads the game. Returns kExitDone or the exit code to give.
int ReadDealArguments(const std::vector<std::string>& args, const char* command,
                      std::vector<std::string>& deals, bool& trace, int& number, std::ostream& err);

} // namespace kel::table
