// How many piles of each kind the current game uses: the counts its rule parameters give
// (373 stock-area piles, 374 foundations, 375 tableau piles, 376 reserves), kept within
// the lines the position has, so a damaged definition never reads past them.
#pragma once

#include <algorithm>

#include "core/globals.h"
#include "core/pile_lists.h"

namespace kel {

inline int StockAreaPilesInPlay() {
    return std::clamp<int>(GameRules[373], 0, StockAreaLineCount);
}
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
