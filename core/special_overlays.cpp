#include "core/special_overlays.h"

#include <algorithm>

#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/undo_redo.h"

namespace kel {

namespace {
constexpr int BlockMoves = 20;
} // namespace

void DrawPileLabels() {}

int StockStepCount(bool& atBoundary) {
    const int n = PileCellCount(PileLists.StockAreaPiles[1]);
    const int r = MoveLogCountCode(UndoSide, MoveCodeTableauDrop) % BlockMoves;
    atBoundary = r == 0 || n == 0;
    return std::min(n, BlockMoves - r);
}

bool StockCountSatisfied() {
    bool atBoundary = false;
    StockStepCount(atBoundary);
    return atBoundary;
}

} // namespace kel
