// The special games' own meanings of a press on the table: a card played to the discard
// pile, turned up in a memory game, added to a sum, placed into a gap of a grid, reversed
// with its column or guessed; and the pile operations those branches share with the
// stock click and the drop road.
#pragma once

#include <string>

#include "core/cards.h"
#include "core/globals.h"
#include "core/move_mode.h"

namespace kel {

// The end of the guessing game once the stock and its passes are spent.
inline constexpr const char* GuessingGameOverText = "This game is over due to an incorrect move.";

// How a special game's click action on a tableau card ends the press.
enum class SpecialClickOutcome {
    Done,   // the action is over; nothing is lifted
    PickUp, // the card is lifted as a single card by the ordinary pick-up
};

// The click actions of the special games on a tableau card (every game whose code has a
// click action of its own, except the guessing game): button 0 left, 1 right, 2 middle.
// mode: the player's press, or the tutor's (which shows what the press would do).
SpecialClickOutcome SpecialTableauClick(int button, const std::string& pileName, CardId card,
                                        const TableRect& cardRect, MoveMode mode);
// The guessing game's press on a tableau card; nothing is lifted.
void GuessingGameClick(const std::string& pileName, CardId card, const TableRect& cardRect,
                       MoveMode mode);
// A left press on the waste card in the sum games and the guessing game.
void SpecialWasteClick(CardId card, const TableRect& cardRect, MoveMode mode);
// A left press on the second waste "Mazzo_Waste" (only one game acts).
void DiscardPileClick(MoveMode mode);

// Reverses tableau pile k (0-based) and its building direction, with the undo step and
// the direction marks; an empty pile is left alone.
void ToggleBuildDirection(int k);
// Flips the direction digit of direction number d (0..7, pile d + 3) between descending
// (1) and ascending (2) in SpecialState1 (d 0..3) or SpecialState2 (d 4..7).
void ToggleDirectionDigit(int d);
// Whether the game's right press on a card sends it to the first gap of the grid that
// takes it (the grid games whose rows build up in suit).
bool RightPressFillsGap();
// Fills the first gap of the grid that takes the card (right press in the grid games).
// For the tutor (mode) the gaps it has shown already are passed over.
void SpecialAutoAction(const std::string& pileName, CardId card, MoveMode mode);
// Whether cell c (1-based) of tableau pile p is a gap that takes card by the game's rule.
bool CardFitsGap(CardId card, int pile, int cell);
// Puts card into cell (1-based) of tableau pile p when it is a gap that takes the card;
// fromTable 0 for a drop, 1 for the automatic action. True when it moved; for the tutor
// (mode), true when it showed the move (a hint) or showed and made it (the demo).
bool MoveCardIntoGap(CardId card, int pile, int cell, int fromTable, MoveMode mode);
// Whether the ring of rows of the suit-rows-from-the-ace game lets card into gap cell
// (1-based) of pile p: its left neighbour one rank below in suit, its right neighbour one
// above in suit, or an Ace after any Queen. The rows wrap into each other.
bool GapAcceptsInRing(CardId card, int p, int c);

// The memory games' press on a face-down card: it turns up while fewer than two cards are
// up; two matching cards leave the table, two others are turned down again.
bool TurnUpMemoryCard(CardId card, int x, int y, int pile, MoveMode mode);
// No tableau card other than an empty cell lies face down.
bool AllTableauCardsFaceUp();

// Offers card to the foundations in order; the first that takes it gets it, flown from
// (x, y). source (a tableau pile, or -1) shows the card it uncovers. True when it moved.
bool TryCardToFoundations(CardId card, int source, int x, int y, MoveMode mode);
// The stock click of the game with a pile per rank: the stock's card goes to the pile of
// its rank, under the pile, whose top card then goes on in its turn, until a card reaches
// a foundation, a King comes up or a pile of one card is reached. One undo step.
void SpecialRedealTableau(MoveMode mode);

} // namespace kel
