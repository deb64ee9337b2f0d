// Moves per second through the table input: a scripted FreeCell game of 300 moves played
// by point-and-click presses and releases, with the null painter, shell and sounds.
#include "bench/bench_support.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "rules/table_input.h"
#include "tools/kel_table/headless_table.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kMoves = 300;

std::string ProgramFolder() {
    return kel::bench::BenchProgramFolder() + "/";
}

void Click(const std::string& pile, int index) {
    int x = 0;
    int y = 0;
    kel::table::PointOnCard(pile, index, x, y);
    kel::table::ClickAt(kel::MouseLeft, x, y);
}

// The top card of pile 1 goes to the first free cell, then round the four cells: every
// move is legal, so each one goes the whole road to the move executor.
void PlayScript() {
    Click("Fila01", -1);
    Click("Appogg01", -1);
    for (int m = 1; m < kMoves; ++m) {
        const int from = (m - 1) % 4 + 1;
        const int to = m % 4 + 1;
        Click(kel::PileName(kel::ReservePrefix, from), -1);
        Click(kel::PileName(kel::ReservePrefix, to), -1);
    }
}

void BM_TableInputMoves(benchmark::State& state) {
    kel::ResetCoreGlobals();
    kel::ProgramFolderPath = ProgramFolder();
    if (!kel::MainGame.LoadGameList()) {
        state.SkipWithError("GAMES.DAT not found; set KEL_PROGRAM_DIR");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        kel::table::SetUpHeadlessGame(1, "0000000000001");
        kel::MainGame.ClickToMoveMode = 1;
        state.ResumeTiming();
        PlayScript();
        state.PauseTiming();
        // Every move must have landed, or the script measures refusals.
        if (kel::UndoLists[0].size() != static_cast<std::size_t>(3 * kMoves))
            state.SkipWithError("a scripted move was refused");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kMoves);
}
BENCHMARK(BM_TableInputMoves)->Unit(benchmark::kMillisecond);

} // namespace
