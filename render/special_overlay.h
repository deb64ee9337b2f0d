// The captions and marks of the special games that the whole-table repaint draws last.
#pragma once

#include "core/painter_service.h"

namespace kel {

// The special games' overlays the repaint may draw, in its fixed order.
enum class RepaintOverlay {
    None,
    PokerPanel,       // the poker-square score panel (codes 9 and 59)
    Pairs,            // the stepped foundations' rank hints
    StockCount,       // the moves left of the counting game's block
    PileLabels,       // the joker foundations' labels
    PileNumbersChain, // the pile numbers of code 40, then its chain step
    Completed,        // the foundation captions of code 42
    PileNumbers,      // the pile numbers of code 56
    RowSums,
    TargetSum,
    PartialScore,     // code 64, from the first three tableau lines joined
    SuitSelector,     // code 65
    SuitPictures,     // code 68: every foundation
    Arrow,            // layout code 172
    Cribbage,         // "Hand", "Crib" and "Starter" of code 76
    BuildDirection,
};

// The overlay of the current game: the first of the special games' overlays whose game
// it is.
RepaintOverlay CurrentRepaintOverlay();

// Draws the overlay of the current game (CurrentRepaintOverlay()).
void DrawSpecialOverlay(PaintCanvas canvas);

} // namespace kel
