#include "tools/kel_table/table_commands.h"

#include "core/game_rules.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "tools/kel_table/demo_command.h"
#include "tools/kel_table/figures_command.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/lookahead_player.h"
#include "tools/kel_table/play_command.h"
#include "tools/kel_table/printed_messages.h"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace kel::table {

namespace {

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string TwoDigits(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

int Usage(std::ostream& err, const std::string& complaint) {
    err << "kel-table: " << complaint << "\n" << UsageText();
    return kExitUsage;
}

} // namespace

std::string UsageText() {
    return "usage: kel-table deal GAME DEAL\n"
           "       kel-table play GAME DEAL [--trace]   (commands on standard input)\n"
           "  GAME  a game number or a game name of the catalogue (GAMES.DAT beside the "
           "program)\n"
           "  DEAL  a deal number of up to 13 digits\n"
           "deal prints one line per pile: its name, then its cards bottom first, each as\n"
           "its three-digit id and face flag (1 up, 0 down).\n"
           "play deals the same way, then carries out one command a line through the table\n"
           "input: drag FROM INDEX TO [PLACE] | click PILE [INDEX] | dblclick PILE [INDEX] |\n"
           "rclick PILE [INDEX] | stock | key SPACE | undo | redo (INDEX counts from the\n"
           "bottom card, 0 first; PLACE drops on that place of a row, gaps counted).\n"
           "dblclick plays as the program does with its default\n"
           "preferences: the card goes to a foundation that takes it (double click to the\n"
           "foundations on, to the tableau off); a card no foundation takes stays put.\n"
           "It prints the piles, score, won and deal-pass after the script, or after every\n"
           "command with --trace.\n"
           "A game is dealt as the program deals it with autoplay off (the spaces the deal\n"
           "leaves are filled by the game's rule at once). What the program would show in a\n"
           "box is printed as a line \"message: TEXT\"; a question, answered yes, as\n"
           "\"question: TEXT (yes)\".\n"
           "       kel-table demo GAME DEAL|FIRST-LAST [...] [--trace]   (or --deals FIRST-LAST)\n"
           "demo deals each deal and lets the tutor's game demo play it to its end through\n"
           "the table input, without pauses; it prints per deal whether it was won, the\n"
           "moves made, the time taken and why the demo stopped, then the totals.\n"
           "       kel-table lookahead GAME DEAL|FIRST-LAST [...] [--trace]\n"
           "lookahead lets the lookahead player play each deal to its end, making the\n"
           "engine's legal moves through the table input: it sees only what a person at\n"
           "the table sees and, before each move, searches a few deals of the cards it has\n"
           "not seen. It prints per deal whether it was won, the moves made and why it\n"
           "stopped, then the totals.\n"
           "       kel-table figures [GAME ...] [--deals N] [--jobs J] [--solve]\n"
           "                         [--write FOLDER]\n"
           "figures lets the lookahead player play the first N deals (200) of a fixed sample\n"
           "of deal numbers of every game named, or of the whole catalogue, with the same\n"
           "budget in every game. It prints per game the deals won and played and the\n"
           "processor time spent; --jobs plays in J copies side by side (one game alone\n"
           "shares its deals out among them); --write puts the figures into the ratings of\n"
           "the game records in FOLDER. --solve lets the solver, looking ten times as far,\n"
           "play the games dealt wholly face up with no stock instead, and prints which\n"
           "deals of the sample it won.\n";
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return Usage(err, "no command given");
    // What the program would tell the player in a box is printed among the report.
    const PrintedMessagesScope messages(out);
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "deal") return RunDeal(rest, out, err);
    if (args[0] == "play") return RunPlay(rest, std::cin, out, err);
    if (args[0] == "demo") return RunDemo(rest, out, err);
    if (args[0] == "figures") return RunFigures(rest, out, err);
    if (args[0] == "lookahead") return RunLookahead(rest, out, err);
    return Usage(err, "unknown command '" + args[0] + "'");
}

std::string ParseDealNumber(const std::string& text) {
    if (!AllDigits(text) || text.size() > 13) return std::string();
    return std::string(13 - text.size(), '0') + text;
}

int ResolveGame(const std::string& game) {
    int number = -1;
    if (AllDigits(game)) {
        if (game.size() > 4) return -1;
        number = std::stoi(game);
    } else {
        number = MainGame.GameNumberFromName(game);
    }
    // Only the catalogue's own games have a rule column to read.
    if (number < 0 || number >= gamesdat::kFirstCustomGameNumber) return -1;
    return MainGame.CatalogueIndexOfGame(number) < 0 ? -1 : number;
}

std::vector<std::string> PileNames(int foundations, int tableaus, int reserves) {
    std::vector<std::string> names = {"Mazzo", "Mazzo_Vis", "Mazzo_Waste"};
    for (int i = 1; i <= foundations; ++i)
        names.push_back("Dest" + TwoDigits(i));
    for (int i = 1; i <= tableaus; ++i)
        names.push_back("Fila" + TwoDigits(i));
    for (int i = 1; i <= reserves; ++i)
        names.push_back("Appogg" + TwoDigits(i));
    return names;
}

int PrepareGame(const std::string& gameText, const std::string& dealText, int& number,
                std::string& deal, std::ostream& err) {
    deal = ParseDealNumber(dealText);
    if (deal.empty())
        return Usage(err, "'" + dealText + "' is not a deal number (up to 13 digits)");
    if (!MainGame.LoadGameList()) {
        err << "kel-table: cannot read the catalogue " << gamesdat::kGamesFileName << " in "
            << ProgramFolderPath << "\n";
        return kExitRefused;
    }
    number = ResolveGame(gameText);
    if (number < 0) {
        err << "kel-table: unknown game '" << gameText << "'\n";
        return kExitRefused;
    }
    return kExitDone;
}

int RunDeal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) return Usage(err, "deal takes a game and a deal number");
    int number = -1;
    std::string deal;
    if (const int code = PrepareGame(args[0], args[1], number, deal, err); code != kExitDone)
        return code;
    if (!SetUpHeadlessGame(number, deal)) {
        err << "kel-table: the rules of game " << number << " cannot be loaded\n";
        return kExitRefused;
    }
    PrintPiles(out);
    return kExitDone;
}

} // namespace kel::table
