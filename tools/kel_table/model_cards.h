// The cards as the players' own small models of a table know them (the spider, open and
// row players search such models far faster than the table itself can be tried).
#pragma once

#include "core/cards.h"
#include "core/globals.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"

namespace kel::table {

// A card of a model: rank << 3 | suit << 1 | red, in one character; 0 is no card known.
using ModelCard = char;

// A card the model holds a place for but has not seen (turned up at the end of a line).
inline constexpr ModelCard UnseenCard = 0;

inline ModelCard ToModelCard(CardId card) {
    return static_cast<ModelCard>(CardRank(card) << 3 | (CardSuit(card) & 3) << 1 |
                                  (IsRedCard(card) ? 1 : 0));
}

inline int ModelRank(ModelCard c) {
    return static_cast<unsigned char>(c) >> 3;
}

// The card of c's suit with the given rank.
inline ModelCard WithRank(ModelCard c, int rank) {
    return static_cast<ModelCard>(rank << 3 | (c & 7));
}

// Which neighbouring cards belong together.
enum class Kinship { Suit, Colour, Alternate, Any };

inline bool Kin(ModelCard a, ModelCard b, Kinship k) {
    switch (k) {
    case Kinship::Suit:
        return ((a ^ b) & 7) == 0;
    case Kinship::Colour:
        return ((a ^ b) & 1) == 0;
    case Kinship::Alternate:
        return ((a ^ b) & 1) == 1;
    case Kinship::Any:
        return true;
    }
    return false;
}

// Whether lower may lie on upper, built down: one rank lower and akin.
inline bool BuildsDown(ModelCard lower, ModelCard upper, Kinship k) {
    return ModelRank(upper) == ModelRank(lower) + 1 && Kin(lower, upper, k);
}

// Whether the game's first `count` foundations all build up in suit from the Ace.
inline bool FoundationsUpInSuitFromAce(int count) {
    for (int f = 0; f < count; ++f)
        if (Rule(RuleFoundationBase + f) != pile_start::Ace ||
            Rule(RuleFoundationSuitRule + f) != build_rule::InSuit ||
            Rule(RuleFoundationDirection + f) != build_direction::Up)
            return false;
    return true;
}

// The kin a tableau suit rule builds on: false for any rule but the four plain ones (in
// suit, in colour, in alternate colours, any suit).
inline bool PlainBuildKinship(int suitRule, Kinship& kin) {
    switch (suitRule) {
    case build_rule::InSuit:
        kin = Kinship::Suit;
        return true;
    case build_rule::SameColour:
        kin = Kinship::Colour;
        return true;
    case build_rule::AlternateColours:
        kin = Kinship::Alternate;
        return true;
    case build_rule::AnySuit:
        kin = Kinship::Any;
        return true;
    default:
        return false;
    }
}

} // namespace kel::table
