// The captions and marks of the special games that the whole-table repaint draws last.
// The real overlays are installed from the start; a test may put its own in their place.
#pragma once

#include <string>

#include "core/painter_service.h"

namespace kel {

struct SpecialOverlayHooks {
    // The poker-square score panel on the window (codes 9 and 59).
    void (*DrawPokerPanel)(PaintCanvas canvas) = nullptr;
    // The pile numbers of codes 40 and 56 (pile kind 4: the tableau).
    void (*DrawPileNumbers)(int pileKind) = nullptr;
    // The chain step code 40 runs after its numbers.
    void (*SpecialChainMove)(int step) = nullptr;
    // The foundation captions of code 42.
    void (*DrawCompletedOverlay)() = nullptr;
    // The partial-score box of code 64, from the first three tableau lines joined.
    void (*DrawPartialScore)(const std::string& lines) = nullptr;
    // The suit selector of code 65.
    void (*DrawSuitSelector)(PaintCanvas canvas, int suit) = nullptr;
    // The suit pictures of code 68 (-1: every foundation).
    void (*DrawSuitOverlay)(int foundationIndex) = nullptr;
    // A white arrow from (x1, y) to (x2, y); the repaint passes y + 5 as fourth.
    void (*DrawArrow)(int x1, int y, int x2, int fourth) = nullptr;
    // The "Hand", "Crib" and "Starter" captions of code 76.
    void (*DrawCribbageCaptions)(PaintCanvas canvas) = nullptr;
};

// The installed overlays.
const SpecialOverlayHooks& CurrentSpecialOverlayHooks();
void SetSpecialOverlayHooks(const SpecialOverlayHooks& hooks);

// Draws the overlay of the current game: the first of the special games' overlays whose
// game it is, in the repaint's fixed order (poker square, pairs, stock counter, pile
// labels, pile numbers, completed piles, row sums, target sum, partial score, suit
// selector, suit pictures, the arrow of layout code 172, cribbage, build direction).
void DrawSpecialOverlay(PaintCanvas canvas);

} // namespace kel
