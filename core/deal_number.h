// The deal number and the card order it stands for. A deal is named by 13 digits;
// the order of the cards follows from those digits alone, through two fixed tables,
// so any deal can be replayed, typed in or compared between players.
#pragma once

#include <string>
#include <vector>

namespace kel {

// The deck in deal order: card ids (1..212), position 0 dealt first; 0 is an empty
// cell ("000").
using DeckList = std::vector<int>;

// What the card order needs to know of the game.
struct DeckParams {
    int CardCount = 52;        // RuleCardCount
    bool JokersInDeck = false; // RuleJokersInDeck = 1
    int JokerCount = 0;        // RuleJokerCount
    int StrippedDeck = 0;      // RuleStrippedDeck: 1 without ranks 2-6, 2 also without Kings
};

// The deck parameters of the game now loaded.
DeckParams DeckParamsFromRules();

// Draws a new deal number and stores it as the current one.
void NewDealNumber();
// The 13-digit text a product of the two draws becomes (a in 0..9999998, b in 0..999998).
std::string DealNumberFromDraws(long long a, long long b);

// The current deal number as the card order reads it: always 13 digits, a shorter
// number padded with leading zeros, a longer one cut to its last 13 characters.
std::string CurrentDealNumber();
std::string NormalizeDealNumber(const std::string& field);

// Fills the deck (cleared first) with the order of the current deal for the current game.
void fnGameNumberCardsArray(DeckList& deck);
// The same for a given deal number and deck parameters.
void CardOrderForDeal(DeckList& deck, const std::string& dealNumber, const DeckParams& params);

// Index of an empty cell: forward, the first at or after start; backward, the last at
// or before start, else the first from index 0; -1 when the deck has no empty cell.
int FindEmptyDeckSlot(const DeckList& deck, int start, bool forward);

// Puts jokers 209 .. 208 + jokerCount into the deck before the cards: stepLine is the
// line of the step table (the first digit of the deal number), start the first position.
void PlaceJokersInDeck(DeckList& deck, int n, int stepLine, int jokerCount, int start);

// Five different digits taken from the deal number, for the games whose target is a
// total of digits; and the step that keeps them different.
std::string TargetDigitsFromDealNumber();
std::string TargetDigitsFromField(const std::string& field);
void AddDistinctDigit(int digit, std::string& digits);

} // namespace kel
