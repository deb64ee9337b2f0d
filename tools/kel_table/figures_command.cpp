#include "tools/kel_table/figures_command.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"
#include "core/util1.h"
#include "tools/kel_table/demo_command.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/press_player.h"
#include "tools/kel_table/search_player.h"
#include "tools/kel_table/table_commands.h"

namespace kel::table {

namespace {

struct Figures {
    int won = 0;
    int played = 0;
    double seconds = 0;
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

std::string FigureLine(int game, const Figures& f) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1fs", f.seconds);
    return IntToStrZero(game, 3) + " won " + std::to_string(f.won) + " played " +
           std::to_string(f.played) + " time " + seconds + " " + GameName(game);
}

// Whether the tutor may play the game (its rules loaded from the catalogue); -1 when
// they cannot be loaded.
int TutorAllowed(int game) {
    SetHeadlessGameSettings(game);
    GameRules.fill(0);
    if (!LoadGameRules()) return -1;
    return Rule(RuleTutorAllowed) != 0 ? 1 : 0;
}

// The players that may play the sample besides the demo, by their names on the command
// line; each plays every game.
struct FigurePlayer {
    const char* name;
    PlayerDealResult (*play)(unsigned long long, std::ostream*);
};

constexpr FigurePlayer FigurePlayers[] = {
    {FigurePlayerPress, PlayPressGame},
    {FigurePlayerSearch, PlaySearchGame},
    {FigurePlayerDeep, PlayDeepGame},
};

// The player of that name; the press player for the demo (it plays the demo's games the
// tutor cannot play).
const FigurePlayer& FindFigurePlayer(const std::string& name) {
    for (const FigurePlayer& p : FigurePlayers)
        if (name == p.name) return p;
    return FigurePlayers[0];
}

// Which deals of the sample one copy plays: of those after the first `after`, every
// count-th from the index-th on (counted from 0).
struct Share {
    int index = 0;
    int count = 1;
    int after = 0;
};

// Plays the sample of one game (or the copy's share of it): the tutor's demo plays it
// where the tutor may, the press player where the tutor is off, unless another player is
// asked for.
bool PlayGame(int game, const std::string& player, int deals, int most, Share share, Figures& f) {
    const auto start = std::chrono::steady_clock::now();
    const int tutor = TutorAllowed(game);
    if (tutor < 0) return false;
    // One deal of the sample played: false when the rules cannot be loaded.
    std::function<bool(const std::string&, bool&)> play;
    std::unique_ptr<DemoTable> demo;
    std::unique_ptr<PlayerTable> table;
    if (player == FigurePlayerDemo && tutor == 1) {
        demo = std::make_unique<DemoTable>();
        play = [&](const std::string& deal, bool& won) {
            DemoDealResult r;
            if (!demo->Play(game, deal, nullptr, r)) return false;
            won = r.won;
            return true;
        };
    } else {
        table = std::make_unique<PlayerTable>(FindFigurePlayer(player).play);
        play = [&](const std::string& deal, bool& won) {
            PlayerDealResult r;
            if (!table->Play(game, deal, nullptr, r)) return false;
            won = r.won;
            return true;
        };
    }
    for (long long k = share.after + 1 + share.index; k <= most && (k <= deals || f.won == 0);
         k += share.count) {
        bool won = false;
        if (!play(FigureDealNumber(k), won)) return false;
        ++f.played;
        f.won += won ? 1 : 0;
    }
    f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return true;
}

// A line a copy of the program printed: "NNN won W played P time S.Ss NAME".
bool ParseFigureLine(const std::string& line, int& game, Figures& f) {
    std::istringstream words(line);
    std::string number, wonWord, won, playedWord, played, timeWord, time;
    if (!(words >> number >> wonWord >> won >> playedWord >> played >> timeWord >> time))
        return false;
    if (wonWord != "won" || playedWord != "played" || timeWord != "time") return false;
    if (!Count(number, game) || !Count(won, f.won) || !Count(played, f.played)) return false;
    f.seconds = std::atof(time.c_str());
    return true;
}

// Runs the games in copies of this program, one game to a copy and at most jobs copies
// at a time, each next game going to the first copy that is done (the games take from a
// second to minutes, so a fixed share per copy would leave some copies idle). One game
// alone is shared out: each copy plays every jobs-th deal of the first deals of its
// sample; where none was won, every jobs-th deal after them to its own first win. The
// copies' counts are added up.
bool PlayInCopies(const std::vector<int>& games, int jobs, const std::string& player, int deals,
                  int most, std::map<int, Figures>& results, std::ostream& err, int after = 0) {
    const bool shared = games.size() == 1;
    std::size_t next = 0;
    int shares = 0;
    std::vector<std::unique_ptr<QProcess>> running;
    bool ok = true;
    // Whether a copy is still to be started: a share, or a game.
    const auto more = [&] { return shared ? shares < jobs : next < games.size(); };
    while (more() || !running.empty()) {
        while (more() && static_cast<int>(running.size()) < jobs) {
            QStringList args{
                QStringLiteral("figures"),  QString::number(games[next]),
                QStringLiteral("--deals"),  QString::number(deals),
                QStringLiteral("--most"),   QString::number(shared && after == 0 ? deals : most),
                QStringLiteral("--player"), QString::fromStdString(player)};
            if (shared)
                args << QStringLiteral("--share")
                     << QString::number(shares++) + "/" + QString::number(jobs) + "/" +
                            QString::number(after);
            else
                ++next;
            auto copy = std::make_unique<QProcess>();
            copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copy->start(QCoreApplication::applicationFilePath(), args);
            running.push_back(std::move(copy));
        }
        for (auto at = running.begin(); at != running.end();) {
            QProcess& copy = **at;
            if (copy.state() != QProcess::NotRunning && !copy.waitForFinished(20)) {
                ++at;
                continue;
            }
            if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0) {
                err << "kel-table: a copy playing the figures failed\n";
                ok = false;
            }
            std::istringstream lines(copy.readAllStandardOutput().toStdString());
            for (std::string line; std::getline(lines, line);) {
                int game = -1;
                Figures f;
                if (!ParseFigureLine(line, game, f)) continue;
                Figures& sum = results[game];
                sum.won += f.won;
                sum.played += f.played;
                sum.seconds = std::max(sum.seconds, f.seconds);
            }
            at = running.erase(at);
        }
    }
    if (ok && shared && after == 0 && most > deals && results[games[0]].won == 0)
        return PlayInCopies(games, jobs, player, deals, most, results, err, deals);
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

bool HasFigures(const std::string& record) {
    std::vector<std::string> numbers;
    std::size_t at = 0;
    std::size_t end = 0;
    int played = 0;
    return RatingsWords(record, numbers, at, end) && numbers.size() == 6 &&
           Count(numbers[5], played) && played > 0;
}

std::string WithFigures(const std::string& record, int won, int played) {
    const std::string key = RatingsKey;
    std::vector<std::string> numbers;
    std::size_t at = 0;
    std::size_t end = 0;
    if (!RatingsWords(record, numbers, at, end)) return record;
    if (numbers.size() != 4 && numbers.size() != 6) return record;
    numbers.resize(4);
    numbers.push_back(std::to_string(won));
    numbers.push_back(std::to_string(played));
    std::string line = key;
    for (const std::string& n : numbers)
        line += " " + n;
    return record.substr(0, at) + line + record.substr(end);
}

int RunFigures(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    int deals = FigureDeals;
    int most = FigureMostDeals;
    int jobs = 1;
    std::string player = FigurePlayerDemo;
    std::string folder;
    bool unmeasured = false;
    Share share;
    std::vector<std::string> named;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--deals" || a == "--most" || a == "--jobs") {
            int value = 0;
            if (i + 1 == args.size() || !Count(args[i + 1], value) || value < 1 ||
                (a != "--jobs" && value > FigureDealsLimit))
                return Usage(err, a + " takes a number from 1" +
                                      (a != "--jobs" ? " to " + std::to_string(FigureDealsLimit)
                                                     : std::string()));
            (a == "--deals" ? deals : a == "--most" ? most : jobs) = value;
            ++i;
        } else if (a == "--player") {
            const bool known =
                i + 1 < args.size() &&
                (args[i + 1] == FigurePlayerDemo ||
                 std::any_of(std::begin(FigurePlayers), std::end(FigurePlayers),
                             [&](const FigurePlayer& p) { return args[i + 1] == p.name; }));
            if (!known) return Usage(err, "--player takes demo, press, search or deep");
            player = args[++i];
        } else if (a == "--share") {
            // A copy's share of one game's sample: "INDEX/COUNT/AFTER".
            const std::string text = i + 1 < args.size() ? args[i + 1] : std::string();
            const std::size_t slash = text.find('/');
            const std::size_t slash2 =
                slash == std::string::npos ? std::string::npos : text.find('/', slash + 1);
            if (slash2 == std::string::npos || !Count(text.substr(0, slash), share.index) ||
                !Count(text.substr(slash + 1, slash2 - slash - 1), share.count) ||
                !Count(text.substr(slash2 + 1), share.after) || share.count < 1 ||
                share.index >= share.count)
                return Usage(err, "--share takes INDEX/COUNT/AFTER");
            ++i;
        } else if (a == "--unmeasured") {
            unmeasured = true;
        } else if (a == "--write") {
            if (i + 1 == args.size()) return Usage(err, "--write takes the records' folder");
            folder = args[++i];
        } else {
            named.push_back(a);
        }
    }
    most = std::max(most, deals);
    if (unmeasured && folder.empty()) return Usage(err, "--unmeasured takes --write FOLDER");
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
    if (unmeasured) {
        // A figure measured once, by whichever player measured it, is kept: only the
        // records that carry none yet are played.
        const std::map<int, RecordFile> files = RecordFiles(folder);
        std::erase_if(games, [&](int game) {
            const auto file = files.find(game);
            return file != files.end() && HasFigures(file->second.text);
        });
    }
    const auto start = std::chrono::steady_clock::now();
    std::map<int, Figures> results;
    if (jobs > 1) {
        if (!PlayInCopies(games, jobs, player, deals, most, results, err)) return kExitRefused;
    } else {
        for (const int game : games) {
            Figures f;
            if (!PlayGame(game, player, deals, most, share, f)) {
                err << "kel-table: the rules of game " << game << " cannot be loaded\n";
                return kExitRefused;
            }
            results[game] = f;
            out << FigureLine(game, f) << std::endl;
        }
    }
    int wonGames = 0;
    long long played = 0;
    for (const int game : games) {
        const auto found = results.find(game);
        if (found == results.end()) {
            err << "kel-table: no figures for game " << game << "\n";
            return kExitRefused;
        }
        if (jobs > 1) out << FigureLine(game, found->second) << "\n";
        wonGames += found->second.won > 0 ? 1 : 0;
        played += found->second.played;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1fs",
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    out << "total games " << games.size() << " with a win " << wonGames << " deals " << played
        << " time " << seconds << "\n";

    if (folder.empty()) return kExitDone;
    // Read afresh: a long run leaves time for the records to be edited meanwhile.
    const std::map<int, RecordFile> files = RecordFiles(folder);
    int written = 0;
    for (const auto& [game, f] : results) {
        const auto file = files.find(game);
        if (file == files.end()) {
            err << "kel-table: no record of game " << game << " in " << folder << "\n";
            continue;
        }
        const std::string& before = file->second.text;
        const std::string after = WithFigures(before, f.won, f.played);
        if (after == before) continue;
        std::ofstream outFile(file->second.path, std::ios::binary | std::ios::trunc);
        outFile << after;
        if (!outFile) {
            err << "kel-table: cannot write " << file->second.path.string() << "\n";
            return kExitRefused;
        }
        ++written;
    }
    out << "records rewritten " << written << "\n";
    return kExitDone;
}

} // namespace kel::table
