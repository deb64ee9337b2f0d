// Timing of the card order and of a whole deal for a few kinds of game.
#include "core/cfg_record.h"
#include "core/deal_cards.h"
#include "core/deal_number.h"
#include "core/globals.h"
#include "core/pile_lists.h"
#include "tests/core/deal_games.h"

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
    for (int k = 0; k < 256; ++k)
        numbers.push_back(kel::testing::SomeDealNumber(gen));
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
BENCHMARK_CAPTURE(WholeDeal, klondike, kel::testing::SetUpKlondikeLike);
BENCHMARK_CAPTURE(WholeDeal, freecell, kel::testing::SetUpFreeCellLike);
BENCHMARK_CAPTURE(WholeDeal, two_decks_reserves, kel::testing::SetUpReserveGame);

} // namespace
