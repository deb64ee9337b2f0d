// The games played by selecting cards: a press adds a card to the selection (the first
// foundation line) or takes it out, and a selection the game's rule completes is
// discarded at once.
#pragma once

#include <string>

#include "core/cards.h"

namespace kel {

// The selection step of a press on the table: the button (0 left, 1 right, 2 middle),
// the pile and card of the hit test and the card's rectangle.
void SelectionPress(int button, const std::string& pileName, CardId card, int left, int top,
                    int right, int bottom);

} // namespace kel
