// The commands of the headless table driver kel-table: each takes the words of the
// command line after the command's name, writes its report to out and its complaints
// to err, and returns the process exit code (0 done, 1 refused, 2 misused).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kel::table {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// The usage text printed with every usage error.
std::string UsageText();

// Runs the whole command line (argv without the program name).
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "deal GAME DEAL": looks the game up by number or name and checks the deal number,
// deals it and prints one line per pile of the game with its cards.
int RunDeal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Checks the deal number and loads the catalogue, then finds the game: kExitDone with
// number and the 13-digit deal set, or the exit code after telling err why not.
int PrepareGame(const std::string& gameText, const std::string& dealText, int& number,
                std::string& deal, std::ostream& err);

// A game number or name to its catalogue number; -1 when the catalogue has no such game.
int ResolveGame(const std::string& game);

// A deal number of 1 to 13 digits, as the 13 digits the card order reads; empty when
// the text is not a deal number.
std::string ParseDealNumber(const std::string& text);

// The pile names of the game now described by the counts, in snapshot order: the three
// stock-area piles, then the foundations, the tableau piles and the reserves.
std::vector<std::string> PileNames(int foundations, int tableaus, int reserves);

} // namespace kel::table
