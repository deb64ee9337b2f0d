// The kinds of game the deal tests and the deal benchmark set up in GameRules, and the
// random deal numbers they deal; free of GoogleTest so the benchmark can include it.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "core/globals.h"
#include "core/rule_params.h"

namespace kel::testing {

// A random thirteen-digit deal number.
inline std::string SomeDealNumber(std::mt19937_64& gen) {
    std::string number;
    for (int i = 0; i < 13; ++i)
        number.push_back(static_cast<char>('0' + gen() % 10));
    return number;
}

// One deck, a face-down stock of 24, seven piles of 1 to 7 cards with the top card up.
inline void SetUpKlondikeLike() {
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 4;
    GameRules[RuleStockDealCount] = 24;
    GameRules[RuleStockFaceDown] = 1;
    GameRules[RuleTableauCount] = 7;
    for (int i = 0; i < 7; ++i) {
        GameRules[RuleTableauDealCountA + i] = static_cast<std::int16_t>(i + 1);
        GameRules[RuleTableauDealCountB + i] = 1;
    }
}

// One deck, four free cells, eight piles of 7 and 6 cards all face up, no stock.
inline void SetUpFreeCellLike() {
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 4;
    GameRules[RuleReserveCount] = 4;
    GameRules[RuleTableauCount] = 8;
    for (int i = 0; i < 8; ++i) {
        GameRules[RuleTableauDealCountA + i] = static_cast<std::int16_t>(i < 4 ? 7 : 6);
        GameRules[RuleTableauDealCountB + i] = GameRules[RuleTableauDealCountA + i];
    }
}

// Two decks: aces as starters, the rest by rule; waste, discard line, reserves and piles.
inline void SetUpReserveGame() {
    GameRules[RuleCardCount] = 104;
    GameRules[RuleFoundationCount] = 8;
    for (int f = 0; f < 8; ++f) {
        GameRules[RuleFoundationDealMoves + f] = 93;
        GameRules[RuleFoundationBase + f] = 1;
    }
    GameRules[RuleReserveCount] = 2;
    GameRules[RuleReserveDealCount] = 13;
    GameRules[RuleReserveDealCount + 1] = 11;
    GameRules[RuleReserveFaceUpCount] = 1;
    GameRules[RuleReserveFaceUpCount + 1] = -1;
    GameRules[RuleWasteDealCount] = 3;
    GameRules[RuleWasteLineDealCount] = 2;
    GameRules[RuleStockDealCount] = 20;
    GameRules[RuleStockFaceDown] = 1;
    GameRules[RuleTableauCount] = 10;
    for (int i = 0; i < 10; ++i) {
        GameRules[RuleTableauDealCountA + i] = 4;
        GameRules[RuleTableauDealCountB + i] = 2;
    }
}

} // namespace kel::testing
