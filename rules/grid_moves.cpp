#include "rules/grid_moves.h"

namespace kel {

// The grid games are not played yet: no two piles share a line and nothing moves.

bool GridSameLine(int /*a*/, int /*b*/, int /*w*/) {
    return false;
}

bool CrossSameLine(int /*a*/, int /*b*/) {
    return false;
}

void SwapTableauCards(int /*a*/, int /*b*/) {}

void FillGapsFromLastPile() {}

void CloseTableauGaps() {}

} // namespace kel
