#include "tools/kel_table/figures_command.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include "core/chance_bands.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/util1.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/lookahead_player.h"
#include "tools/kel_table/table_commands.h"

namespace kel::table {

namespace {

struct Figures {
    int won = 0;
    int played = 0;
    double cpu = 0;              // processor seconds spent playing
    std::vector<long long> wins; // the sample's deals won (k from 1)
};

bool Count(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    value = std::stoi(text);
    return true;
}

std::string GameName(int game) {
    std::string name;
    MainGame.GameNameFromNumber(game, name);
    return TrimRightSpaces(name);
}

// "NNN won W played P cpu S.Ss NAME" ("solved" for the solver's count).
std::string FigureLine(int game, const Figures& f, bool solve) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1fs", f.cpu);
    return IntToStrZero(game, 3) + (solve ? " solved " : " won ") + std::to_string(f.won) +
           " played " + std::to_string(f.played) + " cpu " + seconds + " " + GameName(game);
}

// "NNN winnable K K ...": the deals of the sample (k from 1) the solver won.
std::string WinsLine(int game, const Figures& f) {
    std::string line = IntToStrZero(game, 3) + " winnable";
    for (const long long k : f.wins)
        line += " " + std::to_string(k);
    return line;
}

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Which deals of the sample one copy plays: every count-th from the index-th on (counted
// from 0).
struct Share {
    int index = 0;
    int count = 1;
};

// Whether the game's first deal of the sample lies wholly face up with no stock; -1 when
// its rules cannot be loaded.
int GameDealtOpen(int game) {
    LookaheadTable table;
    if (!SetUpHeadlessGame(game, FigureDealNumber(1))) return -1;
    return DealtOpen() ? 1 : 0;
}

// Plays the sample of one game (or the copy's share of it) with the lookahead player, with
// the figures' budget or the solver's.
bool PlayGame(int game, int deals, bool solve, Share share, Figures& f) {
    const double start = ProcessorSeconds();
    const LookaheadBudget budget = solve ? SolverBudget : FigureBudget;
    PlayerTable table([&budget](unsigned long long seed, std::ostream* trace) {
        return PlayLookaheadGame(seed, trace, budget);
    });
    for (long long k = 1 + share.index; k <= deals; k += share.count) {
        PlayerDealResult r;
        if (!table.Play(game, FigureDealNumber(k), nullptr, r)) return false;
        ++f.played;
        if (r.won) {
            ++f.won;
            f.wins.push_back(k);
        }
    }
    f.cpu = ProcessorSeconds() - start;
    return true;
}

// A line a copy of the program printed: a figure line or a winnable line, added to the
// game's figures.
void ReadCopyLine(const std::string& line, std::map<int, Figures>& results) {
    std::istringstream words(line);
    std::string number, word;
    int game = -1;
    if (!(words >> number >> word) || !Count(number, game)) return;
    if (word == "winnable") {
        Figures& sum = results[game];
        for (long long k = 0; words >> k;)
            sum.wins.push_back(k);
        std::sort(sum.wins.begin(), sum.wins.end());
        return;
    }
    std::string won, playedWord, played, cpuWord, cpu;
    if (!(words >> won >> playedWord >> played >> cpuWord >> cpu)) return;
    Figures f;
    if ((word != "won" && word != "solved") || playedWord != "played" || cpuWord != "cpu" ||
        !Count(won, f.won) || !Count(played, f.played))
        return;
    Figures& sum = results[game];
    sum.won += f.won;
    sum.played += f.played;
    sum.cpu += std::atof(cpu.c_str());
}

// Called once a game's figures are all in: a long run prints and keeps each game as it
// finishes, so that what it measured is not lost when it is stopped.
using GameDone = std::function<bool(int game, const Figures& f)>;

// Runs the games in copies of this program, at most jobs copies at a time, each next piece
// going to the first copy that is done; each game is told to done once its pieces are in,
// in the order of the games. Every game is shared out in jobs pieces, each copy
// playing every jobs-th deal of its sample: the games take from a second to hours, and a
// game in one piece would keep the run waiting on one copy long after the others are done.
// The pieces' counts are added up; a deal plays the same in any piece.
bool PlayInCopies(const std::vector<int>& games, int jobs, int deals, bool solve,
                  std::map<int, Figures>& results, const GameDone& done, std::ostream& err) {
    struct Piece {
        int game = 0;
        int index = 0;
    };
    std::vector<Piece> pieces;
    for (const int game : games)
        for (int i = 0; i < jobs; ++i)
            pieces.push_back({game, i});
    std::map<int, int> piecesLeft;
    for (const int game : games)
        piecesLeft[game] = jobs;
    std::size_t next = 0;
    struct Copy {
        std::unique_ptr<QProcess> process;
        int game = 0;
    };
    std::vector<Copy> running;
    std::set<int> failed;
    std::size_t reported = 0;
    bool ok = true;
    while (next < pieces.size() || !running.empty()) {
        while (next < pieces.size() && static_cast<int>(running.size()) < jobs) {
            const Piece& piece = pieces[next++];
            QStringList args{QStringLiteral("figures"), QString::number(piece.game),
                             QStringLiteral("--deals"), QString::number(deals)};
            if (solve) args << QStringLiteral("--solve");
            args << QStringLiteral("--share")
                 << QString::number(piece.index) + "/" + QString::number(jobs);
            Copy copy{std::make_unique<QProcess>(), piece.game};
            copy.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copy.process->start(QCoreApplication::applicationFilePath(), args);
            running.push_back(std::move(copy));
        }
        for (auto at = running.begin(); at != running.end();) {
            QProcess& copy = *at->process;
            if (copy.state() != QProcess::NotRunning && !copy.waitForFinished(20)) {
                ++at;
                continue;
            }
            if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0) {
                err << "kel-table: a copy playing the figures of game " << at->game << " failed\n";
                failed.insert(at->game);
                ok = false;
            }
            std::istringstream lines(copy.readAllStandardOutput().toStdString());
            for (std::string line; std::getline(lines, line);)
                ReadCopyLine(line, results);
            const int game = at->game;
            at = running.erase(at);
            --piecesLeft[game];
            // Told in the order of the games: each as soon as it and those before it are in.
            for (; reported < games.size() && piecesLeft[games[reported]] == 0; ++reported) {
                const int in = games[reported];
                if (failed.count(in) != 0) continue;
                const auto found = results.find(in);
                if (found == results.end() || !done(in, found->second)) ok = false;
            }
        }
    }
    return ok;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A game's record file and its text as read.
struct RecordFile {
    std::filesystem::path path;
    std::string text;
};

// The record files of a folder by the game number their name starts with.
std::map<int, RecordFile> RecordFiles(const std::string& folder) {
    std::map<int, RecordFile> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const std::size_t dash = name.find('-');
        int game = -1;
        if (dash == std::string::npos || entry.path().extension() != ".txt" ||
            !Count(name.substr(0, dash), game))
            continue;
        std::string text = FileText(entry.path());
        if (text.find("number: " + std::to_string(game) + "\n") == std::string::npos) continue;
        files[game] = {entry.path(), std::move(text)};
    }
    return files;
}

int Usage(std::ostream& err, const std::string& complaint) {
    err << "kel-table: " << complaint << "\n" << UsageText();
    return kExitUsage;
}

} // namespace

std::string FigureDealNumber(long long k) {
    const unsigned long long n = (1000003ULL * static_cast<unsigned long long>(k) * 7919ULL +
                                  static_cast<unsigned long long>(k)) %
                                 10000000000000ULL;
    return IntToStrZero(static_cast<long long>(n), 13);
}

namespace {

inline constexpr const char* RatingsKey = "ratings:";

// The words of the record's header line "ratings:" (before the rules text), and where the
// line starts and ends; false when the record has no such line.
bool RatingsWords(const std::string& record, std::vector<std::string>& numbers, std::size_t& at,
                  std::size_t& end) {
    const std::string key = RatingsKey;
    at = record.compare(0, key.size(), key) == 0 ? 0 : record.find("\n" + key);
    if (at == std::string::npos || at > record.find("\nrules:")) return false;
    if (at > 0) ++at;
    end = std::min(record.find('\n', at), record.size());
    std::istringstream words(record.substr(at + key.size(), end - at - key.size()));
    numbers.clear();
    for (std::string w; words >> w;)
        numbers.push_back(w);
    return true;
}

} // namespace

std::string WithFigures(const std::string& record, int won, int played) {
    const std::string key = RatingsKey;
    std::vector<std::string> numbers;
    std::size_t at = 0;
    std::size_t end = 0;
    if (!RatingsWords(record, numbers, at, end)) return record;
    if (numbers.size() != 4 && numbers.size() != 6) return record;
    numbers.resize(4);
    // The word of the chance follows the figure: the catalogue's build refuses a record
    // whose word is another band than its figure's.
    const int band = ChanceBand(won, played);
    if (band != kNoChanceBand) numbers[3] = std::to_string(band);
    numbers.push_back(std::to_string(won));
    numbers.push_back(std::to_string(played));
    std::string line = key;
    for (const std::string& n : numbers)
        line += " " + n;
    return record.substr(0, at) + line + record.substr(end);
}

int RunFigures(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int deals = FigureDeals;
    int jobs = 1;
    bool solve = false;
    std::string folder;
    Share share;
    std::vector<std::string> named;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--deals" || a == "--jobs") {
            int value = 0;
            if (i + 1 == args.size() || !Count(args[i + 1], value) || value < 1 ||
                (a == "--deals" && value > FigureDealsLimit))
                return Usage(err, a + " takes a number from 1" +
                                      (a == "--deals" ? " to " + std::to_string(FigureDealsLimit)
                                                      : std::string()));
            (a == "--deals" ? deals : jobs) = value;
            ++i;
        } else if (a == "--share") {
            // A copy's share of one game's sample: "INDEX/COUNT".
            const std::string text = i + 1 < args.size() ? args[i + 1] : std::string();
            const std::size_t slash = text.find('/');
            if (slash == std::string::npos || !Count(text.substr(0, slash), share.index) ||
                !Count(text.substr(slash + 1), share.count) || share.count < 1 ||
                share.index >= share.count)
                return Usage(err, "--share takes INDEX/COUNT");
            ++i;
        } else if (a == "--solve") {
            solve = true;
        } else if (a == "--write") {
            if (i + 1 == args.size()) return Usage(err, "--write takes the records' folder");
            folder = args[++i];
        } else if (!a.empty() && a[0] == '-') {
            return Usage(err, "figures has no option '" + a + "'");
        } else {
            named.push_back(a);
        }
    }
    // What the solver finds winnable checks the figures; it is no figure of its own.
    if (solve && !folder.empty()) return Usage(err, "--solve writes no records");
    if (!MainGame.LoadGameList()) {
        err << "kel-table: cannot read the catalogue beside the program in " << ProgramFolderPath
            << "\n";
        return kExitRefused;
    }
    std::vector<int> games;
    for (const std::string& name : named) {
        const int game = ResolveGame(name);
        if (game < 0) {
            err << "kel-table: unknown game '" << name << "'\n";
            return kExitRefused;
        }
        games.push_back(game);
    }
    if (named.empty())
        for (const std::string& line : MainGame.GameList)
            games.push_back(std::stoi(line.substr(4, 3)));
    std::sort(games.begin(), games.end());
    games.erase(std::unique(games.begin(), games.end()), games.end());
    if (solve && share.count == 1) {
        // The solver checks only the games whose every card lies face up from the deal
        // on: elsewhere the player cannot know what a solver would see.
        std::vector<int> open;
        for (const int game : games) {
            const int dealtOpen = GameDealtOpen(game);
            if (dealtOpen < 0) {
                err << "kel-table: the rules of game " << game << " cannot be loaded\n";
                return kExitRefused;
            }
            if (dealtOpen == 1)
                open.push_back(game);
            else if (!named.empty())
                out << IntToStrZero(game, 3) << " not dealt face up " << GameName(game) << "\n";
        }
        games = std::move(open);
    }
    // Each game's figures are printed, and written into its record, as soon as they are
    // all in.
    const std::map<int, RecordFile> files =
        folder.empty() ? std::map<int, RecordFile>() : RecordFiles(folder);
    int written = 0;
    const GameDone done = [&](int game, const Figures& f) {
        out << FigureLine(game, f, solve) << std::endl;
        if (solve) out << WinsLine(game, f) << std::endl;
        if (folder.empty()) return true;
        const auto file = files.find(game);
        if (file == files.end()) {
            err << "kel-table: no record of game " << game << " in " << folder << "\n";
            return true;
        }
        // Read afresh: a long run leaves time for the record to be edited meanwhile.
        const std::string before = FileText(file->second.path);
        const std::string after = WithFigures(before, f.won, f.played);
        if (after == before) return true;
        std::ofstream outFile(file->second.path, std::ios::binary | std::ios::trunc);
        outFile << after;
        if (!outFile) {
            err << "kel-table: cannot write " << file->second.path.string() << "\n";
            return false;
        }
        ++written;
        return true;
    };
    std::map<int, Figures> results;
    if (jobs > 1 && !games.empty()) {
        if (!PlayInCopies(games, jobs, deals, solve, results, done, err)) return kExitRefused;
    } else {
        for (const int game : games) {
            Figures f;
            if (!PlayGame(game, deals, solve, share, f)) {
                err << "kel-table: the rules of game " << game << " cannot be loaded\n";
                return kExitRefused;
            }
            results[game] = f;
            if (!done(game, f)) return kExitRefused;
        }
    }
    int wonGames = 0;
    long long played = 0;
    long long won = 0;
    double cpu = 0;
    for (const int game : games) {
        const auto found = results.find(game);
        if (found == results.end()) {
            err << "kel-table: no figures for game " << game << "\n";
            return kExitRefused;
        }
        cpu += found->second.cpu;
        wonGames += found->second.won > 0 ? 1 : 0;
        played += found->second.played;
        won += found->second.won;
    }
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "%.1fs per deal %.3fs", cpu,
                  played > 0 ? cpu / static_cast<double>(played) : 0.0);
    out << "total games " << games.size() << " with a win " << wonGames << " deals " << played
        << " won " << won << " cpu " << seconds << "\n";
    if (!folder.empty()) out << "records rewritten " << written << "\n";
    return kExitDone;
}

} // namespace kel::table
