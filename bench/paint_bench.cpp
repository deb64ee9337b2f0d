// Timing of the whole-table repaint at 1920 x 1080, for every game of the catalogue: the
// road the program takes when the table is laid out again (a new size, a new layout, an
// undo of many cards): the piles placed, the bare table put under them, every pile painted
// with its cards, markers, depth edges and overlays, and the back buffer flipped to the
// window. The program's application object exists, as in the program. The summary after
// the run lists the ten slowest games (goal: every game under 2 ms of processor time).
//
//   build/bench/kel_bench --benchmark_filter=WholeTableRepaint [--benchmark_min_time=0.2]
#include "bench/bench_support.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "render/table_scroll.h"
#include "render/table_surfaces.h"
#include "tests/render/table_paint_support.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;

void BM_WholeTableRepaint(benchmark::State& state, int number) {
    kel::bench::BenchApplication();
    const std::string program = kel::bench::BenchProgramFolder();
    kel::testing::RealTable table(program, ScreenWidth, ScreenHeight, program + "/KEL.RGF",
                                  program + "/plus/keladd.rgf");
    if (!table.catalogueLoaded) {
        state.SkipWithError("no catalogue; set KEL_PROGRAM_DIR");
        return;
    }
    table.StartGame(number);
    std::string name;
    kel::MainGame.GameNameFromNumber(number, name);
    state.SetLabel(name);
    // The first repaint builds what later ones reuse, as the start of a game does.
    kel::RelayoutAndRedrawTable();
    for (auto _ : state) {
        kel::RelayoutAndRedrawTable();
        benchmark::DoNotOptimize(kel::TableBackBuffer.constBits());
        // The test shell notes every call; the notes would only grow.
        table.shell.calls.clear();
    }
}

// One benchmark per catalogue game, named by its number.
void RegisterRepaintBenchmarks() {
    for (int number : kel::bench::CatalogueGameNumbers()) {
        benchmark::RegisterBenchmark(
            ("BM_WholeTableRepaint/" + kel::IntToStrZero(number, 3)).c_str(),
            [number](benchmark::State& state) { BM_WholeTableRepaint(state, number); })
            ->Unit(benchmark::kMillisecond);
    }
    kel::bench::SummarisedFamilies().push_back("BM_WholeTableRepaint/");
}

const bool registered =
    (kel::bench::LateRegistrations().push_back(&RegisterRepaintBenchmarks), true);

} // namespace
