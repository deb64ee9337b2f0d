// The special games' own meanings of a press on the table: a card played to the discard
// pile, turned up in a memory game, added to a sum, placed into a gap of a grid, reversed
// with its column or guessed; and the pile operations those branches share with the
// stock click and the drop road.
#pragma once

#include <string>

#include "core/cards.h"
#include "core/globals.h"

namespace kel {

// How a special game's click action on a tableau card ends the press.
enum class SpecialClickOutcome {
    Done,   // the action is over; nothing is lifted
    PickUp, // the card is lifted as a single card by the ordinary pick-up
};

// The click actions of the special games on a tableau card (every game whose code has a
// click action of its own, except the guessing game): button 0 left, 1 right, 2 middle.
SpecialClickOutcome SpecialTableauClick(int button, const std::string& pileName, CardId card,
                                        const TableRect& cardRect);
// The guessing game's press on a tableau card; nothing is lifted.
void GuessingGameClick(const std::string& pileName, CardId card, const TableRect& cardRect);
// A left press on the waste card in the sum games and the guessing game.
void SpecialWasteClick(CardId card, const TableRect& cardRect);
// A left press on the second waste "Mazzo_Waste" (only one game acts).
void DiscardPileClick();

// Reverses tableau pile k (0-based) and its building direction.
void ToggleBuildDirection(int k);
// Fills the first gap of the grid that takes the card (right press in the grid games).
void SpecialAutoAction(const std::string& pileName, CardId card);
// Puts card into cell (1-based) of tableau pile p when it is a gap that takes the card;
// fromTable 0 for a drop, 1 for the automatic action. True when it moved.
bool MoveCardIntoGap(CardId card, int pile, int cell, int fromTable);

} // namespace kel
