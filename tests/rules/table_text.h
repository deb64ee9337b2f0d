// The whole table as one text: every pile line as snapshot cells with their face flags,
// each ended by "|"; for tests that compare a table before and after, or remember one.
#pragma once

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/snapshot.h"

namespace kel::testing {

inline std::string TableSnapshotText() {
    LineList lines;
    SnapshotPiles(lines);
    std::string text;
    for (const std::string& line : lines)
        text += line + "|";
    return text;
}

// The number of cards the current game deals: its deck and its jokers, less the cards
// that the deal kinds which thin the deck first set aside.
inline int CardsInPlay() {
    // The stripped packs keep the Aces and the 7 to the King (32 a deck), or without the
    // Kings (28 a deck).
    const int deck = GameRules[RuleStrippedDeck] == 1   ? GameRules[RuleCardCount] / 52 * 32
                     : GameRules[RuleStrippedDeck] == 2 ? GameRules[RuleCardCount] / 52 * 28
                                                        : GameRules[RuleCardCount];
    switch (GameRules[RuleDealKind]) {
    case 9: // one card of one suit per pile, the last card taken out again
        return GameRules[RuleTableauCount] - 1;
    case 10: // one pile but the last taken out at random; every pile is dealt alike
        return deck - GameRules[RuleTableauDealCountA];
    case 11: // one card of each rank up to the tableau count
        return std::min<int>(GameRules[RuleTableauCount], 13);
    case 12: // the twins of the memory games
        return GameRules[RuleTableauCount] == 3 ? 12 : GameRules[RuleTableauCount] == 4 ? 24 : 40;
    case 14: // Ace to 9 of one suit
        return 9;
    case 16: // no Queens and Kings
        return deck / 13 * 11;
    case 18: // sixteen cards below the Jack
        return 16;
    case 19: // ten cards for the target digits
        return 10;
    case 22: // no Aces
        return deck / 13 * 12;
    default:
        // The jokers of the joker games come on top of the deck.
        return deck + (GameRules[RuleJokersInDeck] == 1 ? GameRules[RuleJokerCount] : 0);
    }
}

} // namespace kel::testing
