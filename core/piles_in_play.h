// How many piles of each numbered kind the current game uses: the counts its rule
// parameters give (374 foundations, 375 tableau piles, 376 reserves), kept within the
// lines the position has, so a damaged definition never reads past them.
#pragma once

#include <algorithm>

#include "core/globals.h"
#include "core/pile_lists.h"

namespace kel {

inline int FoundationPilesInPlay() {
    return std::clamp<int>(GameRules[374], 0, FoundationLineCount);
}
inline int TableauPilesInPlay() {
    return std::clamp<int>(GameRules[375], 0, TableauLineCount);
}
inline int ReservePilesInPlay() {
    return std::clamp<int>(GameRules[376], 0, ReserveLineCount);
}

} // namespace kel
