// Dealing: the card order of the current deal laid out as the opening position of the
// current game. The rule parameters decide how many cards go to each pile, which lie
// face up, which cards start the foundations and how some games rearrange the deck
// before and the table after the deal. Only pile lines and face flags change here.
#pragma once

#include "core/deal_number.h"
#include "core/util1.h"

namespace kel {

// Deals the current game onto a cleared table.
void DealCards();

// Puts cards from the deck onto one pile line: code 1001..1499 the first card of rank
// code - 1000 (face down), 1501..1504 that joker (face up), any other code the next
// code cards (face down). Returns the number of cells appended.
int DealCardsToPile(int code, DeckList& deck, LineList& pileList, int line);

// Plays card to foundation f (0-based), or to the first foundation that takes it when f
// is -1, as the build rules allow while dealing; scores it. True when it moved.
bool PlayToFoundation(int card, int f);
// Groups 0-3 play to foundations 0-3, groups 6-9 to foundations 4-7, others to 0-7.
bool PlayToFoundationGroup(int card, int group);
// Puts card into the first empty cell of the line, unless the line holds its rank.
bool PutCardInEmptyCell(LineList& pileList, int line, int card);
// Sends every King lying at the bottom of a line to the bottom of the stock and puts
// the lowest non-King card of the stock in its place, face up.
void ReplaceBottomKings(LineList& pileList);
// The foundation plays made right after the deal by the starter codes 93, 94 and 95.
void DealTimeFoundationMoves();

// The most cards on one of the game's tableau piles, or on one of its reserves.
int MaxTableauCount();
int MaxReserveCount();

} // namespace kel
