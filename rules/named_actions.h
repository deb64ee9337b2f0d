// The actions of the move executor that take cards from the stock: the click on the
// stock (deal to the waste, turn the waste over, redeal) and the deals from the stock
// onto the tableau piles and the reserves. MoveCard dispatches its action texts here and
// runs its own entry and common tail around them.
#pragma once

#include <string_view>

namespace kel {

// ---- Action texts ----
// Every destination that begins with this is a click on the stock.
inline constexpr std::string_view StockActionPrefix = "Mazzo";
// The click whose dealt cards go to the waste; the only one that turns the waste over.
inline constexpr std::string_view ActionStockToWaste = "Mazzo_Vis";
// Clicks whose dealt cards go to the third stock-area line "Mazzo_Waste".
inline constexpr std::string_view ActionStockToDiscard = "Mazzo_Waste";
inline constexpr std::string_view ActionStockRedeal = "Mazzo_Redeal";
// Deals from the stock onto tableau piles and reserves.
inline constexpr std::string_view ActionAddTableaus = "Add_Tableaus";
inline constexpr std::string_view ActionAddTableausLast = "Add_Tableaus_Last";
inline constexpr std::string_view ActionAddTableauPrefix = "Add_Tableau_"; // + two digits
inline constexpr std::string_view ActionAddReserves = "Add_Reserves";
inline constexpr std::string_view ActionAddReservePrefix = "Add_Reserve_"; // + one digit
inline constexpr std::string_view ActionFillTableaus = "Fill_Tableaus";

// The message of a reserve deal refused while the tableau has a gap.
inline constexpr const char* FillGapsBeforeDealingText =
    "Fill in any gaps in the tableau before dealing.";

// ---- Dispatch ----
// The destination begins "Mazzo" (letter case included).
bool IsStockClickAction(std::string_view destination);
// The first 11 characters are "Add_Tableau" or "Add_Reserve", or the text is
// "Fill_Tableaus" or "Add_Tableaus_Last".
bool IsStockDealAction(std::string_view destination);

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
    // undo step: the executor deals the row ("Add_Tableaus") as a move of its own, folds
    // its step into the click's, then calls FinishStockClick.
    bool RowFirst = false;
};

// A destination beginning "Mazzo": redeal, turn the waste over and deal to the waste (or
// to "Mazzo_Waste"). card only marks the caller. An empty stock answers a press by
// drawing the pressed stock (StockDealPending := 1) and acts at the release.
NamedActionOutcome StockClickAction(int card, std::string_view destination);
// The rest of a click that stopped for its row (RowFirst): the cards to the waste (or to
// "Mazzo_Waste").
void FinishStockClick(NamedActionOutcome& outcome, std::string_view destination);

// "Add_Tableaus", "Add_Tableaus_Last", "Add_Tableau_"nn, "Add_Reserves", "Add_Reserve_"n,
// "Fill_Tableaus": one card from the stock to each pile of the range that its deal code
// allows. card 1 lets the tutor show its stock hint. An empty stock deals nothing (false);
// a reserve deal under redeal kind 18 with a gap in the tableau is refused with a message
// and changes nothing.
NamedActionOutcome StockDealAction(int card, std::string_view destination);

// Turns the waste over onto the (empty) stock: the waste's top card ends at the bottom
// of the stock, its bottom card on top; the cards lie face down when the stock does
// ([7] = 1). Cards the stock still holds stay under them.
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
