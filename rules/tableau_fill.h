// The automatic fill of empty tableau piles by the game's fill rule, run after every
// release on the table and between the passes of autoplay: which piles a rule refills,
// where their cards come from, and the placement of each card, folded into the undo step
// of the move that caused the fill. Also the test whether a card lies free on top of a
// tableau or reserve pile.
#pragma once

#include <string>

#include "core/move_mode.h"
#include "core/pile_address.h"

namespace kel {

// The source kinds of a fill card.
inline constexpr int FillSourceStock = 0;
inline constexpr int FillSourceWaste = 1;
inline constexpr int FillSourceOther = -1; // a reserve or a tableau pile

// Fills the empty tableau piles as the game's fill rule (codes 0..21) says; true when a
// card was placed. Adds no undo step of its own. mode is that of the move or search the
// fill follows: a fill during the tutor's hint search is made, as the player's would be.
bool AutoFillEmptyTableaus(MoveMode mode);

// Whether card is the top card of one of the tableau piles or, failing that, of one of
// the reserves; an empty pile never matches.
bool IsCardOnTableauTop(int card);

// Flies card from (sourceX, sourceY) onto the target (a tableau pile or a reserve) and
// moves it there through the move executor, within
// the undo step of the move before it. sourceKind: FillSource...; a card of 0 or less
// means no card was available. True when the card was placed.
bool PlaceFillCard(const PileAddress& target, int sourceX, int sourceY, int card, int sourceKind,
                   MoveMode mode);
// The same with the card left face down on its new pile.
bool PlaceFillCardFaceDown(const PileAddress& target, int sourceX, int sourceY, int card,
                           int sourceKind, MoveMode mode);
// Writes card, taken off the stock, into the empty cell "000" of slot slotIndex (0-based)
// of tableau pile targetName, face up; no undo step, sound or score belongs to it.
bool PlaceCardInEmptySlot(const std::string& targetName, int pileIndex, int slotIndex,
                          int sourceKind, int card, int sourceX, int sourceY);

} // namespace kel
