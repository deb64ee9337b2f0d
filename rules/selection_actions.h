// The actions of the move executor that serve the pairing and close-up games: the
// discard of the selected cards to "Mazzo_Waste", the refill of empty tableau piles from
// the stock, and the closing up of the tableau row with its refill. MoveCard dispatches
// these actions here and runs its own entry and common tail around them.
#pragma once

#include "core/move_mode.h"
#include "core/pile_address.h"

namespace kel {

// ---- Actions ----
// The selected cards go to "Mazzo_Waste" face up, or face down.
inline constexpr PileAddress ActionDiscardSelection{AddressKind::DiscardSelection, 0};
inline constexpr PileAddress ActionDiscardSelectionFaceDown{AddressKind::DiscardSelectionFaceDown,
                                                            0};
// Every empty tableau pile gets a card from the stock.
inline constexpr PileAddress ActionRefillFromStock{AddressKind::RefillFromStock, 0};
// The occupied tableau piles close up towards the first, and the piles left empty at the
// end are refilled from the stock.
inline constexpr PileAddress ActionCloseUpAndRefill{AddressKind::CloseUpAndRefill, 0};

bool IsSelectionAction(const PileAddress& destination);

// What an action hands back to the executor's common tail.
struct SelectionActionOutcome {
    bool Result = false;
    // The discard uncovered tableau cards that the tail turns face up (codes 25, 26).
    bool FromTableau = false;
};

// Carries out one of the actions above (card only marks the caller). The discard stores
// one undo step and tests the win; the refill and the close-up store none, so that they
// fold into the step of the discard that came before them. For the tutor (mode) the
// discard shows its hint; a hint discards nothing.
SelectionActionOutcome SelectionAction(int card, const PileAddress& destination, MoveMode mode);

// ---- the rows of seven (special code 47) ----
// Exactly one tableau pile of the row of pile index (0-6, 7-13, 14-20) holds cards.
bool IsLastPileOfRowGroup(int pile);
// The occupied piles of the row of pile index slide towards the row's first pile, in
// their order, so that the gaps end at its right.
void CloseUpRowGroup(int pile);
// Moves the cards of tableau pile source onto pile target one by one, bottom card first.
void MovePileCardsOneByOne(int source, int target);

// ---- the row of tableau layout kind 8 ----
// After cards were deleted from the first tableau line, the cards from the 1-based
// character position on fly to their new places further along the row.
void CloseUpFirstRow(int position);

} // namespace kel
