// Timing of the card order and of a whole deal for a few kinds of game.
#include "core/cfg_record.h"
#include "core/deal_cards.h"
#include "core/deal_number.h"
#include "core/globals.h"
#include "core/pile_lists.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

using kel::GameRules;

std::vector<std::string> DealNumbers() {
    std::mt19937_64 gen(42);
    std::vector<std::string> numbers;
    for (int k = 0; k < 256; ++k) {
        std::string number;
        for (int i = 0; i < 13; ++i)
            number.push_back(static_cast<char>('0' + gen() % 10));
        numbers.push_back(number);
    }
    return numbers;
}

void CardOrder(benchmark::State& state) {
    const auto numbers = DealNumbers();
    kel::DeckParams params;
    params.CardCount = static_cast<int>(state.range(0));
    kel::DeckList deck;
    size_t k = 0;
    for (auto _ : state) {
        kel::CardOrderForDeal(deck, numbers[k++ % numbers.size()], params);
        benchmark::DoNotOptimize(deck.data());
    }
}
BENCHMARK(CardOrder)->Arg(52)->Arg(104)->Arg(208);

void SetUpKlondike() {
    GameRules[378] = 52;
    GameRules[374] = 4;
    GameRules[379] = 24;
    GameRules[7] = 1;
    GameRules[375] = 7;
    for (int i = 0; i < 7; ++i) {
        GameRules[382 + i] = static_cast<std::int16_t>(i + 1);
        GameRules[422 + i] = 1;
    }
}

void SetUpFreeCell() {
    GameRules[378] = 52;
    GameRules[374] = 4;
    GameRules[376] = 4;
    GameRules[375] = 8;
    for (int i = 0; i < 8; ++i) {
        GameRules[382 + i] = static_cast<std::int16_t>(i < 4 ? 7 : 6);
        GameRules[422 + i] = GameRules[382 + i];
    }
}

void SetUpTwoDeckReserves() {
    GameRules[378] = 104;
    GameRules[374] = 8;
    for (int f = 0; f < 8; ++f) {
        GameRules[103 + f] = 93;
        GameRules[55 + f] = 1;
    }
    GameRules[376] = 2;
    GameRules[463] = 13;
    GameRules[464] = 13;
    GameRules[475] = 1;
    GameRules[476] = 1;
    GameRules[380] = 3;
    GameRules[379] = 30;
    GameRules[375] = 10;
    for (int i = 0; i < 10; ++i) {
        GameRules[382 + i] = 4;
        GameRules[422 + i] = 1;
    }
}

void WholeDeal(benchmark::State& state, void (*setUp)()) {
    kel::ResetCoreGlobals();
    setUp();
    const std::array<std::int16_t, 504> rules = GameRules;
    const auto numbers = DealNumbers();
    size_t k = 0;
    for (auto _ : state) {
        GameRules = rules;
        kel::PileLists = kel::PileListSet{};
        kel::SetCfg(kel::CfgDealNumber, numbers[k++ % numbers.size()]);
        kel::DealCards();
        benchmark::DoNotOptimize(kel::PileLists.TableauPiles.data());
    }
    kel::ResetCoreGlobals();
}
BENCHMARK_CAPTURE(WholeDeal, klondike, SetUpKlondike);
BENCHMARK_CAPTURE(WholeDeal, freecell, SetUpFreeCell);
BENCHMARK_CAPTURE(WholeDeal, two_decks_reserves, SetUpTwoDeckReserves);

} // namespace
