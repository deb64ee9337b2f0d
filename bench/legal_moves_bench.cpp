// Positions per second of a search that looks for every move of a position, makes each
// on the table and takes it back: the rate a player that looks ahead is held to. The
// positions lie along a walk of seeded random moves from a fixed deal of each game.
// Side by side: the moves found by trying every press on a copy of the table, the moves
// the legal-move query gives, each applied and the kept position put back, and the same
// moves each looked at while the query lists them (what a look-ahead calls); what
// keeping a position aside and putting it back costs, the copy against the kept model; and
// the undo step each move writes, put back.
#include "bench/bench_support.h"
#include "core/globals.h"
#include "core/kept_position.h"
#include "core/main_game.h"
#include "core/move.h"
#include "core/undo_redo.h"
#include "rules/legal_moves.h"
#include "tools/kel_table/table_moves.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// The positions walked through in one run of a benchmark.
constexpr int kPositions = 40;
constexpr const char* kDeal = "0000000000007";

struct Walk {
    long long positions = 0;
    long long moves = 0;
};

// From the deal on the table: at each position every move is found (each one tried and
// taken back), then one of them is made, drawn from a fixed sequence.
// The next of a fixed sequence of draws below n (xorshift), the same in every run.
std::size_t NextDraw(std::uint64_t& draw, std::size_t n) {
    draw ^= draw << 13;
    draw ^= draw >> 7;
    draw ^= draw << 17;
    return static_cast<std::size_t>(draw % n);
}

Walk WalkPositions() {
    Walk walk;
    kel::table::TableMoves moves;
    std::uint64_t draw = 88172645463325252ULL;
    for (int p = 0; p < kPositions; ++p) {
        const kel::table::View now = kel::table::Look();
        if (now.won || now.over) break;
        const std::vector<kel::table::Tried> found = moves.TryAll(now, {});
        ++walk.positions;
        walk.moves += static_cast<long long>(found.size());
        if (found.empty()) break;
        moves.Make(found[NextDraw(draw, found.size())].presses);
    }
    return walk;
}

// Counts a position and its moves; false when it has none, and the walk ends.
bool Counted(Walk& walk, const std::vector<kel::Move>& found) {
    ++walk.positions;
    walk.moves += static_cast<long long>(found.size());
    return !found.empty();
}

// Makes the next drawn move of the position; the undo lists are emptied so that the walk's
// history does not grow from one position to the next.
void MakeDrawnMove(const std::vector<kel::Move>& found, std::uint64_t& draw) {
    kel::ApplyMove(found[NextDraw(draw, found.size())]);
    kel::UndoLists = kel::UndoListSet{};
    kel::RedoLists = kel::UndoListSet{};
}

// The same walk with the query: at each position every legal move is applied and the
// position put back; then one of them is made.
Walk WalkPositionsByQuery() {
    Walk walk;
    std::uint64_t draw = 88172645463325252ULL;
    for (int p = 0; p < kPositions; ++p) {
        const kel::table::View now = kel::table::Look();
        if (now.won || now.over) break;
        const std::vector<kel::Move> found = kel::LegalMoves();
        const kel::KeptPosition kept = kel::KeptPosition::Keep();
        for (const kel::Move& move : found) {
            kel::ApplyMove(move);
            kept.PutBack();
        }
        if (!Counted(walk, found)) break;
        MakeDrawnMove(found, draw);
    }
    return walk;
}

// The same walk with a look at each move while the query lists it, the table lying in the
// position the move leads to: no move is applied a second time to be looked at.
Walk WalkPositionsByVisit() {
    Walk walk;
    std::uint64_t draw = 88172645463325252ULL;
    long long looked = 0;
    for (int p = 0; p < kPositions; ++p) {
        const kel::table::View now = kel::table::Look();
        if (now.won || now.over) break;
        const std::vector<kel::Move> found =
            kel::LegalMoves([&](const kel::Move&, const kel::MoveResult& result) {
                looked += static_cast<long long>(result.piles.size());
            });
        if (!Counted(walk, found)) break;
        MakeDrawnMove(found, draw);
    }
    benchmark::DoNotOptimize(looked);
    return walk;
}

// Keeping the dealt position aside and putting it back, a thousand times: by a copy of the
// whole table (the game object, settings and rules included), or by the kept model.
Walk KeepAndPutBack(bool model) {
    Walk walk;
    for (int i = 0; i < 1000; ++i) {
        if (model) {
            const kel::KeptPosition kept = kel::KeptPosition::Keep();
            kept.PutBack();
        } else {
            const kel::table::KeptTable kept = kel::table::KeptTable::Now();
            kept.Restore();
        }
        ++walk.positions;
    }
    return walk;
}

// The undo step that applying any move writes (every pile, as the undo lists and a saved
// game hold it), and the kept position put back after it, a thousand times on the dealt
// position: what each move looked at costs a search at the least, whatever road the move
// takes to the piles.
Walk WriteUndoSteps() {
    Walk walk;
    const kel::KeptPosition kept = kel::KeptPosition::Keep();
    for (int i = 0; i < 1000; ++i) {
        kel::PushUndoState(kel::UndoSide, false);
        kept.PutBack();
        ++walk.positions;
    }
    return walk;
}

void RunWalks(benchmark::State& state, int game, const std::function<Walk()>& walker) {
    kel::ProgramFolderPath = kel::bench::BenchProgramFolder() + "/";
    if (!kel::MainGame.LoadGameList()) {
        state.SkipWithError("GAMES.DAT not found; set KEL_PROGRAM_DIR");
        return;
    }
    Walk total;
    // Only the walk is timed, not the deal that sets up its table.
    kel::table::PlayerTable table([&](unsigned long long, std::ostream*) {
        state.ResumeTiming();
        const Walk walk = walker();
        state.PauseTiming();
        total.positions += walk.positions;
        total.moves += walk.moves;
        return kel::table::PlayerDealResult{};
    });
    for (auto _ : state) {
        state.PauseTiming();
        kel::table::PlayerDealResult result;
        const bool dealt = table.Play(game, kDeal, nullptr, result);
        state.ResumeTiming();
        if (!dealt) {
            state.SkipWithError("the game cannot be set up");
            return;
        }
    }
    state.SetItemsProcessed(total.positions);
    state.counters["moves per position"] =
        total.positions == 0
            ? 0.0
            : static_cast<double>(total.moves) / static_cast<double>(total.positions);
}

void BM_LegalMovesByTrying(benchmark::State& state, int game) {
    RunWalks(state, game, WalkPositions);
}

void BM_LegalMovesByQuery(benchmark::State& state, int game) {
    RunWalks(state, game, WalkPositionsByQuery);
}

void BM_LegalMovesByVisit(benchmark::State& state, int game) {
    RunWalks(state, game, WalkPositionsByVisit);
}

void BM_KeepTableCopy(benchmark::State& state, int game) {
    RunWalks(state, game, [] { return KeepAndPutBack(false); });
}

void BM_KeepPositionModel(benchmark::State& state, int game) {
    RunWalks(state, game, [] { return KeepAndPutBack(true); });
}

void BM_UndoStepAndPutBack(benchmark::State& state, int game) {
    RunWalks(state, game, WriteUndoSteps);
}

// Klondike, FreeCell, Spider, Pyramid, Montana and Concentration.
#define KEL_SIX_GAMES(bench)                                                                       \
    BENCHMARK_CAPTURE(bench, Klondike, 0)->Unit(benchmark::kMillisecond);                          \
    BENCHMARK_CAPTURE(bench, FreeCell, 1)->Unit(benchmark::kMillisecond);                          \
    BENCHMARK_CAPTURE(bench, Spider, 2)->Unit(benchmark::kMillisecond);                            \
    BENCHMARK_CAPTURE(bench, Pyramid, 500)->Unit(benchmark::kMillisecond);                         \
    BENCHMARK_CAPTURE(bench, Montana, 512)->Unit(benchmark::kMillisecond);                         \
    BENCHMARK_CAPTURE(bench, Concentration, 195)->Unit(benchmark::kMillisecond);

KEL_SIX_GAMES(BM_LegalMovesByTrying)
KEL_SIX_GAMES(BM_LegalMovesByQuery)
KEL_SIX_GAMES(BM_LegalMovesByVisit)
KEL_SIX_GAMES(BM_KeepTableCopy)
KEL_SIX_GAMES(BM_KeepPositionModel)
KEL_SIX_GAMES(BM_UndoStepAndPutBack)

} // namespace
