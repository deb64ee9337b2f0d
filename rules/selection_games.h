// The games played by selecting cards: a press adds a card to the selection (the first
// foundation line) or takes it out, the game's rule judges the new selection (a refused
// card beeps and is taken out again), and a selection the rule completes is discarded at
// once and the tableau refilled. A press on the stock does what the game's rule says.
#pragma once

#include <string>

#include "core/cards.h"
#include "core/move_mode.h"

namespace kel {

// The question of the one-time exchange of the 5 x 5 grid game that pairs fourteens.
inline constexpr const char* ExchangeQuestionText =
    "Would you like to exchange the position of these two cards?";
inline constexpr const char* ExchangeOnceText =
    "You may perform this action only once during a game.";

// The selection step of a press on the table: the button (0 left, 1 right, 2 middle),
// the pile and card of the hit test and the card's rectangle; mode: the player's press,
// or the tutor's.
void SelectionPress(int button, const std::string& pileName, CardId card, int left, int top,
                    int right, int bottom, MoveMode mode);

// The selected cards form one unbroken stretch of the row in the first tableau line (the
// empty cells between its cards do not break it); true also when none lies in the row.
bool SelectionContiguousInRow();
// The cards on both sides of that stretch (the neighbour cards of the row) have equal
// ranks, or failing that equal suits; only in the row games that remove the cards
// between a matching pair.
bool SelectionFlanksMatch();
// The two selected cards of the accordion row: the second is the next card or the third
// card away from the first (either way) and matches it in rank or suit. With act the
// right card is moved onto the left one, which goes to the second foundation (a move of
// the player's unless the demonstration makes it: mode).
bool SpecialDealRow48(bool act, MoveMode mode);

} // namespace kel
