// What one left press on the stock does in the current game, chosen by its stock rules:
// turn cards to the waste, deal a row onto the tableau or the reserves, top up some
// piles, redeal, or refuse with a message. The cards move through the named actions of
// the move executor; a click that moves cards leaves one undo step.
#pragma once

#include <string>

#include "core/move_mode.h"

namespace kel {

// The refusals of the stock click.
inline constexpr const char* FillFoundationSpacesText =
    "You must fill any space(s) on the foundations before dealing new cards to the reserve.";
inline constexpr const char* FillTableauSpaceText =
    "You must fill any space on the tableau before dealing.";

// A left press on the stock "Mazzo" (and the Space key). Ends a won game of the games
// that are won by a stock click. For the tutor (mode) the click shows what it would do;
// a hint deals nothing.
void StockClick(MoveMode mode);

// ---- What the painter draws after a click ----
// The painter sits above the rules: it installs this. An unset one does nothing.
struct StockClickHooks {
    // The partial score of a pile line (game of tableau kind 13).
    void (*DrawPartialScore)(const std::string& pileLine) = nullptr;
};
void SetStockClickHooks(const StockClickHooks& hooks);
const StockClickHooks& GetStockClickHooks();

} // namespace kel
