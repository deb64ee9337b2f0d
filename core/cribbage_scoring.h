// The scores of one cribbage hand: four cards and the starter, each category apart, as
// the cribbage games show them. A card of -1 (or 0) is missing and left out of every test.
#pragma once

#include <array>

#include "core/cards.h"

namespace kel {

struct CribbageScores {
    int nobs = 0;
    int flush = 0;
    int runs = 0;
    int pairs = 0;
    int fifteens = 0;

    int Total() const { return nobs + flush + runs + pairs + fifteens; }
};

// 2 points for every choice of cards whose values (court cards 10) add up to 15.
int CountFifteens(const std::array<CardId, 5>& cards);
// 2 points for every pair of cards of one rank.
int CountPairs(const std::array<CardId, 5>& cards);
// A run of five scores 5 alone; otherwise each run of four scores 4 and each run of
// three that does not lie inside a scoring run of four scores 3 (ace low only).
int CribbageRunsScore(const std::array<CardId, 5>& cards);
// As a hand: the four cards of one suit 4, 5 with the starter too. As a crib: 5 only
// when all five share the suit. cards[4] is the starter.
int CribbageFlushScore(bool isHand, const std::array<CardId, 5>& cards);
// 1 for the jack of the starter's suit among the four cards.
int HisNobsScore(const std::array<CardId, 5>& cards);
// 2 when the starter is a jack.
int HisHeelsScore(CardId starter);

// The five categories of one hand or crib (hand: his heels added to the nobs).
CribbageScores ScoreCribbageHand(bool isHand, const std::array<CardId, 4>& cards, CardId starter);

} // namespace kel
