#include "tools/kel_table/demo_command.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <unordered_map>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/record_service.h"
#include "core/shell_service.h"
#include "core/snapshot.h"
#include "core/state_banks.h"
#include "core/wait_service.h"
#include "core/win_detection.h"
#include "rules/tutor.h"
#include "rules/tutor_demo.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/table_commands.h"

namespace kel::table {

namespace {

constexpr long long MostDealsInRange = 100000;
// Every reading of this clock moves it on further than any pause of the demo lasts, so
// each pause is one round of (absent) window messages.
constexpr std::uint32_t InstantTickStep = 100000;

bool Digits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// What the demo says about each move, for the trace.
class DemoShell final : public ShellService {
public:
    void ShowDemoMoveText(const std::string& text) override { lastText = text; }
    std::string lastText;
};

// Stops a demo that plays on without getting anywhere: after the move limit, or once a
// position has come back too often (the pass through the stock left out, so that a
// stock turned over and over without a change counts as a repeat). With a trace, tells
// each move: its description and the tutor's record of it.
class DemoDriver final : public DemoLoopObserver {
public:
    DemoDriver(std::ostream* trace, const DemoShell& shell) : trace_(trace), shell_(shell) {}
    bool KeepPlaying() override {
        if (trace_ != nullptr) {
            *trace_ << "  " << moves_ + 1 << " " << shell_.lastText;
            if (TutorHistory.size() >= TutorRecordLength)
                *trace_ << " " << TutorHistory.substr(TutorHistory.size() - TutorRecordLength);
            *trace_ << "\n";
        }
        if (++moves_ >= DemoMoveLimit) {
            why = "limit";
            return false;
        }
        LineList lines;
        SnapshotPiles(lines);
        std::string text;
        for (const std::string& line : lines)
            text += line + '/';
        if (++seen_[std::hash<std::string>{}(text)] >= DemoPositionRepeats) {
            why = "repeat";
            return false;
        }
        return true;
    }
    std::string why;

private:
    std::ostream* trace_;
    const DemoShell& shell_;
    int moves_ = 0;
    std::unordered_map<std::size_t, int> seen_;
};

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3fs", s);
    return text;
}

DemoDealResult PlayDeal(GameEndRecorder& recorder, const DemoShell& shell, std::ostream* trace) {
    const auto start = std::chrono::steady_clock::now();
    recorder.ended = false;
    recorder.won = false;
    TutorHistory.clear();
    MainGame.TutorState = TutorIdle;
    MainGame.TutorMoveDone = 0;
    MainGame.DemoMoveNumber = 0;
    DemoDriver driver(trace, shell);
    DemoDealResult result;
    result.moves = RunTutorDemoLoop(driver);
    result.won = recorder.ended ? recorder.won : IsGameWon();
    if (result.won)
        result.why = "won";
    else if (!driver.why.empty())
        result.why = driver.why;
    else
        result.why = GetStateFlag(GameInProgress) == 0 ? "ended" : "no-move";
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

} // namespace

struct DemoTable::Services {
    HeadlessPainter painter;
    FakeWaitService waits{0, InstantTickStep};
    GameEndRecorder recorder;
    DemoShell shell;
};

DemoTable::DemoTable() : services_(std::make_unique<Services>()) {
    SetPainterService(&services_->painter);
    SetShellService(&services_->shell);
    SetWaitService(&services_->waits);
    SetRecordService(&services_->recorder);
}

DemoTable::~DemoTable() {
    SetRecordService(nullptr);
    SetWaitService(nullptr);
    SetShellService(nullptr);
    SetPainterService(nullptr);
}

bool DemoTable::Play(int game, const std::string& deal, std::ostream* trace,
                     DemoDealResult& result) {
    // The game's rules are read from the catalogue once and kept: every deal starts from
    // them as they were loaded, as a fresh load would give them.
    SetHeadlessGameSettings(game);
    if (game != loadedGame_) {
        GameRules.fill(0);
        if (!LoadGameRules()) return false;
        loadedRules_ = GameRules;
        loadedGame_ = game;
    } else {
        GameRules = loadedRules_;
        BackupPileRules(false);
    }
    DealHeadlessGame(deal);
    if (trace != nullptr) *trace << deal << "\n";
    result = PlayDeal(services_->recorder, services_->shell, trace);
    return true;
}

std::vector<std::string> DemoDealNumbers(const std::string& text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) {
        const std::string deal = ParseDealNumber(text);
        return deal.empty() ? std::vector<std::string>{} : std::vector<std::string>{deal};
    }
    const std::string first = text.substr(0, dash);
    const std::string last = text.substr(dash + 1);
    if (!Digits(first) || !Digits(last) || first.size() > 13 || last.size() > 13) return {};
    const long long a = std::stoll(first);
    const long long b = std::stoll(last);
    if (b < a || b - a >= MostDealsInRange) return {};
    std::vector<std::string> deals;
    for (long long n = a; n <= b; ++n)
        deals.push_back(ParseDealNumber(std::to_string(n)));
    return deals;
}

int ReadDealArguments(const std::vector<std::string>& args, const char* command,
                      std::vector<std::string>& deals, bool& trace, int& number,
                      std::ostream& err) {
    if (args.size() < 2) {
        err << "kel-table: " << command << " takes a game and deal numbers or ranges\n"
            << UsageText();
        return kExitUsage;
    }
    deals.clear();
    trace = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string text = args[i];
        if (text == "--trace") {
            trace = true;
            continue;
        }
        if (text == "--deals") {
            if (i + 1 == args.size()) {
                err << "kel-table: --deals takes a range FIRST-LAST\n" << UsageText();
                return kExitUsage;
            }
            text = args[++i];
        }
        const std::vector<std::string> more = DemoDealNumbers(text);
        if (more.empty()) {
            err << "kel-table: '" << text
                << "' is not a deal number (up to 13 digits) or a range FIRST-LAST\n"
                << UsageText();
            return kExitUsage;
        }
        deals.insert(deals.end(), more.begin(), more.end());
    }
    std::string first;
    return PrepareGame(args[0], deals.front(), number, first, err);
}

int RunDemo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> deals;
    bool trace = false;
    int number = -1;
    if (const int code = ReadDealArguments(args, "demo", deals, trace, number, err);
        code != kExitDone)
        return code;

    DemoTable table;
    int won = 0;
    long long moves = 0;
    double seconds = 0;
    for (const std::string& deal : deals) {
        DemoDealResult r;
        if (!table.Play(number, deal, trace ? &out : nullptr, r)) {
            err << "kel-table: the rules of game " << number << " cannot be loaded\n";
            return kExitRefused;
        }
        won += r.won ? 1 : 0;
        moves += r.moves;
        seconds += r.seconds;
        out << deal << " won " << (r.won ? "Y" : "N") << " moves " << r.moves << " time "
            << Seconds(r.seconds) << " stop " << r.why << "\n";
    }
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f%%",
                  100.0 * won / static_cast<double>(deals.size()));
    out << "total deals " << deals.size() << " won " << won << " (" << percent << ") moves "
        << moves << " time " << Seconds(seconds) << "\n";
    return kExitDone;
}

} // namespace kel::table
