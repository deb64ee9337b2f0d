// Timing of one move with its undo step: a card between two tableau piles of a dealt
// Klondike-sized table, and a card from the waste to a foundation.
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/undo_redo.h"
#include "core/wait_service.h"
#include "rules/move_card.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using kel::PileLists;

std::string Line(std::initializer_list<int> cards) {
    std::string line;
    for (const int c : cards)
        line += kel::IntToStrZero(c, 3);
    return line;
}

void SetUpTable() {
    kel::ResetCoreGlobals();
    kel::GameRules[kel::RuleFoundationCount] = 4;
    kel::GameRules[kel::RuleTableauCount] = 7;
    kel::CardWidth = 71;
    kel::CardHeight = 96;
    kel::DragHeight = kel::CardHeight;
    kel::MainGame.FillState = 2;
    kel::SetCfg(kel::CfgCardsAnimate, "N");
    kel::SetCfg(kel::CfgAutomaticFaceUp, "Y");
    // Seven piles of a dealt game and a full stock.
    int next = 1;
    for (int i = 0; i < 7; ++i) {
        std::string line;
        for (int k = 0; k <= i; ++k)
            line += kel::IntToStrZero(next++, 3);
        PileLists.TableauPiles[i] = line;
    }
    std::string stock;
    while (next <= 52)
        stock += kel::IntToStrZero(next++, 3);
    PileLists.StockAreaPiles[0] = stock;
}

// The top card of pile 6 goes to pile 5 and back, again and again; the undo history is
// emptied now and then so that it does not grow without end.
void TableauToTableau(benchmark::State& state) {
    kel::FakeWaitService waits;
    kel::SetWaitService(&waits);
    SetUpTable();
    int n = 0;
    for (auto _ : state) {
        const int card = kel::PileTopCard(PileLists.TableauPiles[(n & 1) ? 5 : 6]);
        benchmark::DoNotOptimize(kel::MoveCard(card, kel::PileAddress::Tableau((n & 1) ? 6 : 5)));
        if (++n % 256 == 0) {
            state.PauseTiming();
            kel::UndoLists = {};
            kel::MoveLog = {};
            state.ResumeTiming();
        }
    }
    kel::SetWaitService(nullptr);
}
BENCHMARK(TableauToTableau);

// A waste card to a foundation, taken back by undo-free resetting of the two lines.
void WasteToFoundation(benchmark::State& state) {
    kel::FakeWaitService waits;
    kel::SetWaitService(&waits);
    SetUpTable();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PileLists.StockAreaPiles[1] = Line({40, 41, 27});
        PileLists.FoundationPiles[0].clear();
        if (++n % 256 == 0) {
            kel::UndoLists = {};
            kel::MoveLog = {};
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(kel::MoveCard(27, kel::PileAddress::Foundation(0)));
    }
    kel::SetWaitService(nullptr);
}
BENCHMARK(WasteToFoundation);

} // namespace
