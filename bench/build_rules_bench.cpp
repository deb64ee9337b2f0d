// Rule checks per second: the candidate moves of random positions of every catalogue
// game (each movable card against every tableau pile and foundation), decided by
// CanPlaceCard with the arguments a drop passes.
#include "bench/bench_support.h"
#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/wait_service.h"
#include "rules/build_rules.h"
#include "rules/drop_card.h"
#include "rules/move_card.h"
#include "rules/stock_click.h"
#include "tools/kel_table/headless_table.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace kel;

struct Check {
    int top, card, emptyRule, base, direction, code, pile;
    bool toFoundation, wrap;
};

std::string ProgramFolder() {
    return kel::bench::BenchProgramFolder() + "/";
}

std::vector<CardId> MovableCards() {
    std::vector<CardId> cards;
    auto top = [&](const std::string& line) {
        const CardId c = PileTopCard(line);
        if (c > 0 && !IsCardFaceDown(c)) cards.push_back(c);
    };
    top(PileLists.StockAreaPiles[1]);
    for (int i = 0; i < GameRules[RuleTableauCount]; ++i)
        top(PileLists.TableauPiles[std::size_t(i)]);
    for (int i = 0; i < GameRules[RuleReserveCount]; ++i)
        top(PileLists.ReservePiles[std::size_t(i)]);
    return cards;
}

// The checks of one position, with the arguments of the drop road.
void CollectChecks(std::vector<Check>& checks) {
    for (const CardId card : MovableCards()) {
        for (int i = 0; i < GameRules[RuleTableauCount]; ++i) {
            const CardId top = PileTopCard(PileLists.TableauPiles[std::size_t(i)]);
            checks.push_back({top > 0 ? top : -1, card, GameRules[RuleTableauEmptyRule + i],
                              GameRules[RuleFoundationBase], GameRules[RuleTableauDirection + i],
                              GameRules[RuleTableauSuitRule + i], i, false,
                              GameRules[RuleTableauWrapRule + i] > 0});
        }
        for (int f = 0; f < GameRules[RuleFoundationCount]; ++f) {
            const CardId top = PileTopCard(PileLists.FoundationPiles[std::size_t(f)]);
            checks.push_back({top > 0 ? top : -1, card, GameRules[RuleFoundationBase + f],
                              GameRules[RuleFoundationBase + f],
                              GameRules[RuleFoundationDirection + f],
                              GameRules[RuleFoundationSuitRule + f], f, true, true});
        }
    }
}

void BM_RuleChecks(benchmark::State& state) {
    static FakeWaitService waits;
    SetWaitService(&waits);
    static table::HeadlessPainter painter;
    SetPainterService(&painter);
    ResetCoreGlobals();
    ProgramFolderPath = ProgramFolder();
    if (!MainGame.LoadGameList()) {
        state.SkipWithError("GAMES.DAT not found; set KEL_PROGRAM_DIR");
        return;
    }
    // Every game's positions; the checks are replayed with that game's rules loaded.
    std::mt19937 random(7);
    struct GameChecks {
        int number;
        std::vector<Check> checks;
    };
    std::vector<GameChecks> games;
    for (const std::string& line : MainGame.GameList) {
        const int number = std::stoi(line.substr(4, 3));
        GameChecks game{number, {}};
        for (int deal = 0; deal < 5; ++deal) {
            table::SetUpHeadlessGame(number, IntToStrZero(random() % 100000000, 13));
            DragHeight = CardHeight;
            for (int step = 0; step < 40; ++step) {
                CollectChecks(game.checks);
                std::vector<std::pair<CardId, PileAddress>> moves;
                for (const CardId card : MovableCards())
                    for (int i = 0; i < GameRules[RuleTableauCount]; ++i)
                        if (CanDropOnPile(card, PileAddress::Tableau(i)))
                            moves.emplace_back(card, PileAddress::Tableau(i));
                if (!moves.empty() && random() % 3 != 0) {
                    const auto& [card, pile] = moves[random() % moves.size()];
                    MoveCard(card, pile);
                } else {
                    StockClick(MoveMode::Make);
                }
            }
        }
        games.push_back(std::move(game));
    }

    std::int64_t checks = 0;
    for (auto _ : state) {
        for (const GameChecks& game : games) {
            state.PauseTiming();
            table::SetUpHeadlessGame(game.number, "0000000000001");
            state.ResumeTiming();
            int accepted = 0;
            for (const Check& c : game.checks)
                accepted += CanPlaceCard(c.top, c.card, c.emptyRule, c.base, c.direction, c.code,
                                         c.toFoundation, c.wrap, c.pile, true);
            benchmark::DoNotOptimize(accepted);
            checks += static_cast<std::int64_t>(game.checks.size());
        }
    }
    state.counters["checks/s"] = benchmark::Counter(double(checks), benchmark::Counter::kIsRate);
    SetPainterService(nullptr);
    SetWaitService(nullptr);
}
BENCHMARK(BM_RuleChecks)->Unit(benchmark::kMillisecond);

} // namespace
