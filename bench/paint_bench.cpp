// Timing of a full table repaint at 1920 x 1080: the layout of the game's piles, the bare
// table over the back buffer, every card painted with its rounded corners and the back
// buffer flipped to the window, for each game of the catalogue (goal: under 4 ms).
#include "bench/bench_support.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "render/layout_engine.h"
#include "render/table_surfaces.h"
#include "tests/render/table_paint_support.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

void BM_FullTableRepaint(benchmark::State& state) {
    const std::string program = kel::bench::BenchProgramFolder();
    kel::testing::RealTable table(program, 1920, 1080, program + "/KEL.RGF",
                                  program + "/plus/keladd.rgf");
    const std::vector<int> games = kel::testing::RealTable::CatalogueGames();
    const auto index = static_cast<std::size_t>(state.range(0));
    if (!table.catalogueLoaded || index >= games.size()) {
        state.SkipWithError("no such catalogue game; set KEL_PROGRAM_DIR");
        return;
    }
    table.StartGame(games[index]);
    std::string name;
    kel::MainGame.GameNameFromNumber(games[index], name);
    state.SetLabel(name);
    for (auto _ : state) {
        kel::ComputePilePositions();
        const auto painted = kel::testing::PaintDealtTable(kel::TableBackBuffer);
        kel::FlipTableToScreen();
        benchmark::DoNotOptimize(painted.data());
    }
}
BENCHMARK(BM_FullTableRepaint)->DenseRange(0, 18)->Unit(benchmark::kMillisecond);

} // namespace
