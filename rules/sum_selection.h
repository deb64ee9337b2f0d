// The pairing games that remove cards whose ranks add up to a total: one click adds a
// card to the selection (the first foundation line) or takes it out again, a complete
// selection is discarded at once, and in the pyramid games only a card that no card
// covers may be chosen.
#pragma once

#include "core/cards.h"
#include "core/globals.h"
#include "core/move_mode.h"

namespace kel {

// One click of a pairing game (special codes 3, 4, 33 and 67) on a card; rect is the
// card's rectangle from the hit test. A third card is refused with a beep. A completed
// choice is discarded, or for the tutor (mode) shown.
void SelectCardForSum(CardId card, const TableRect& rect, MoveMode mode);

// Whether a card of the pyramid rows (special codes 4 and 67) may be chosen: no card of
// the row below covers it (code 67 also lets a card pair with the one card covering it).
bool IsCardUncovered(CardId card);

// The mark of a chosen card, inverted on the window and on the back buffer; inverting it
// again removes it.
void InvertSelectionMark(const TableRect& rect);

} // namespace kel
