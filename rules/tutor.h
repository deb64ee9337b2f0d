// The tutor: the hint that shows one legal move, the demonstration that plays moves, and
// the filter that keeps the automatic moves from repeating what the tutor has shown.
#pragma once

#include "core/cards.h"
#include "core/globals.h"

namespace kel {

// Shows a found move of card to the target pile (kind, 0-based index) with an arrow from
// the source rectangle; false when the move is not worth showing.
bool ShowDragHint(CardId card, int targetKind, int targetIndex, const TableRect& target,
                  const TableRect& source);
// Whether an automatic move of card to the target pile may be made after the tutor
// recorded a move.
bool TutorMoveAllowed(CardId card, int targetKind, int targetIndex);

} // namespace kel
