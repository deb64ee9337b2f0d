// How many piles of each kind the current game uses: the counts its rule parameters give
// (RuleStockAreaCount, RuleFoundationCount, RuleTableauCount, RuleReserveCount), kept within
// the lines the position has, so a damaged definition never reads past them.
#pragma once

#include "core/pile_lists.h"
#include "core/rule_params.h"

namespace kel {

inline int StockAreaPilesInPlay() {
    return RuleCount(RuleStockAreaCount, StockAreaLineCount);
}
inline int FoundationPilesInPlay() {
    return RuleCount(RuleFoundationCount, FoundationLineCount);
}
inline int TableauPilesInPlay() {
    return RuleCount(RuleTableauCount, TableauLineCount);
}
inline int ReservePilesInPlay() {
    return RuleCount(RuleReserveCount, ReserveLineCount);
}

} // namespace kel
