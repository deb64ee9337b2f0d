// The actions of the move executor that take cards from the stock: the click on the
// stock (deal to the waste, turn the waste over, redeal) and the deals from the stock
// onto the tableau piles and the reserves. MoveCard dispatches these actions here and
// runs its own entry and common tail around them.
#pragma once

#include "core/move_mode.h"
#include "core/pile_address.h"

namespace kel {

// ---- Actions ----
// A click on the stock: the dealt cards go to the waste (the only click that turns the
// waste over), or to the third stock-area line "Mazzo_Waste".
inline constexpr PileAddress ActionStockToWaste{AddressKind::StockToWaste, 0};
inline constexpr PileAddress ActionStockToDiscard{AddressKind::StockToDiscard, 0};
inline constexpr PileAddress ActionStockRedeal{AddressKind::StockRedeal, 0};
// Deals from the stock onto the tableau piles and the reserves.
inline constexpr PileAddress ActionAddTableaus{AddressKind::AddTableaus, 0};
inline constexpr PileAddress ActionAddTableausLast{AddressKind::AddTableausLast, 0};
inline constexpr PileAddress ActionAddReserves{AddressKind::AddReserves, 0};
inline constexpr PileAddress ActionFillTableaus{AddressKind::FillTableaus, 0};
// The deal of one card onto tableau pile i, or reserve i (0-based).
constexpr PileAddress ActionAddTableau(int i) {
    return {AddressKind::AddTableau, i};
}
constexpr PileAddress ActionAddReserve(int i) {
    return {AddressKind::AddReserve, i};
}

// The message of a reserve deal refused while the tableau has a gap.
inline constexpr const char* FillGapsBeforeDealingText =
    "Fill in any gaps in the tableau before dealing.";

// ---- Dispatch ----
// A click on the stock (the three stock actions).
bool IsStockClickAction(const PileAddress& destination);
// A deal onto the tableau piles or the reserves.
bool IsStockDealAction(const PileAddress& destination);

// What an action hands back to the executor's common tail.
struct NamedActionOutcome {
    // The action was carried out (the tail clears the redo side, scores ...).
    bool Result = false;
    // Refused before anything changed: MoveCard returns false at once, without its tail.
    bool Refused = false;
    // The greatest y (scrolled table) where a dealt card landed; 0 when none.
    int LandingY = 0;
    // The last card the action dealt (the poker square scores with it); 0 when none.
    int LastCard = 0;
    // A click that deals a row onto the tableau before its cards stops after storing its
    // undo step: the executor deals the row (ActionAddTableaus) as a move of its own, folds
    // its step into the click's, then calls FinishStockClick.
    bool RowFirst = false;
};

// A click on the stock: redeal, turn the waste over and deal to the waste (or to
// "Mazzo_Waste"). card only marks the caller. An empty stock answers a press by
// drawing the pressed stock (StockDealPending := 1) and acts at the release. For the
// tutor (mode) the click shows its stock hint; a hint deals nothing.
NamedActionOutcome StockClickAction(int card, const PileAddress& destination, MoveMode mode);
// The rest of a click that stopped for its row (RowFirst): the cards to the waste (or to
// "Mazzo_Waste").
void FinishStockClick(NamedActionOutcome& outcome, const PileAddress& destination, MoveMode mode);

// The deals (all tableau piles, all of them by the last rule, one tableau pile, all
// reserves, one reserve, the fill of the empty tableau piles): one card from the stock to
// each pile of the range that its deal code allows; a pile the game does not have is none. card 1
// lets the tutor show its stock hint. An empty stock deals nothing (false); a reserve deal under
// redeal kind 18 with a gap in the tableau is refused with a message and changes nothing.
NamedActionOutcome StockDealAction(int card, const PileAddress& destination, MoveMode mode);

// Turns the waste over onto the (empty) stock: the waste's top card ends at the bottom
// of the stock, its bottom card on top; the cards lie face down when the stock does
// (RuleStockFaceDown = 1). Cards the stock still holds stay under them.
void TurnWasteOver();

// ---- Undo bookkeeping of compound actions ----
// The number of steps on the undo side.
int UndoStepCount();
// Keeps one step of those stored since the undo side held stepsBefore steps: the oldest
// (the table before the action), carrying the move-log codes of all of them.
void KeepOneUndoStepSince(int stepsBefore);
// Adds a code to the newest undo entry (once), keeping the codes it already holds.
void AddMoveLogCode(int code);

} // namespace kel
