#include "core/build_rule_service.h"
#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/deal_cards.h"
#include "core/deal_number.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_jitter.h"
#include "core/pile_lists.h"
#include "core/random_service.h"
#include "core/rule_params.h"
#include "core/special_deal_steps.h"
#include "tests/core/deal_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace kel {
namespace {

using testing::SetUpFreeCellLike;
using testing::SetUpKlondikeLike;
using testing::SetUpReserveGame;
using testing::SomeDealNumber;

// Foundations build up in suit from their base rank; records what it was asked.
class SuitUpRules final : public BuildRuleService {
public:
    bool CanPlaceCard(int top, int card, int emptyRule, int, int, int, bool toFoundation, bool,
                      int pileIndex, bool playerMove) override {
        Piles.push_back(pileIndex);
        EXPECT_TRUE(toFoundation);
        EXPECT_FALSE(playerMove);
        if (AcceptAll) return true;
        if (top <= 0) return emptyRule == -1 || CardRank(card) == emptyRule;
        return CardSuit(card) == CardSuit(top) && CardRank(card) == CardRank(top) + 1;
    }
    bool AcceptAll = false;
    std::vector<int> Piles;
};

std::vector<int> Cells(const std::string& line) {
    std::vector<int> cards;
    for (int i = 0; i < PileCellCount(line); ++i)
        cards.push_back(PileCellCard(line, i));
    return cards;
}

bool FaceUp(int card) {
    return !IsCardFaceDown(card);
}

class DealCardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        SetCfg(CfgScoringSystem, "01");
        SetBuildRuleService(&rules);
    }
    void TearDown() override {
        SetBuildRuleService(nullptr);
        SetRandomService(nullptr);
        ResetCoreGlobals();
    }

    // Deals deal number onto an empty table with the rules set up now; the rules that
    // the deal rewrites are put back first, as a new game of the same kind would.
    void Deal(const std::string& number) {
        if (!saved) {
            savedRules = GameRules;
            saved = true;
        }
        GameRules = savedRules;
        PileLists = PileListSet{};
        BuildMasterCardList();
        SetCfg(CfgDealNumber, number);
        DealCards();
    }

    // The order of the deal, for tests that follow the cards.
    DeckList Order(const std::string& number) {
        DeckList deck;
        CardOrderForDeal(deck, number, DeckParamsFromRules());
        return deck;
    }

    // Every card on the table, counted.
    static std::map<int, int> TableCards() {
        std::map<int, int> seen;
        for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                     &PileLists.TableauPiles, &PileLists.ReservePiles})
            for (const std::string& line : *list)
                for (int card : Cells(line))
                    if (card > 0) ++seen[card];
        return seen;
    }

    static void ExpectWholeDeckOnTable(int cards, int jokers, const std::string& number) {
        const std::map<int, int> seen = TableCards();
        ASSERT_EQ(seen.size(), static_cast<size_t>(cards + jokers)) << "deal " << number;
        for (const auto& [card, count] : seen) {
            ASSERT_EQ(count, 1) << "card " << card << " deal " << number;
            ASSERT_TRUE(card <= cards || (card >= 209 && card < 209 + jokers))
                << "card " << card << " deal " << number;
        }
    }

    static void ExpectNoCardTwice(const std::string& number) {
        for (const auto& [card, count] : TableCards())
            ASSERT_EQ(count, 1) << "card " << card << " deal " << number;
    }

    static void SetTableau(int piles, std::vector<int> totals, std::vector<int> ups) {
        GameRules[RuleTableauCount] = static_cast<std::int16_t>(piles);
        for (size_t i = 0; i < totals.size(); ++i) {
            GameRules[RuleTableauDealCountA + i] = static_cast<std::int16_t>(totals[i]);
            GameRules[RuleTableauDealCountB + i] = static_cast<std::int16_t>(ups[i]);
        }
    }

    SuitUpRules rules;
    std::array<std::int16_t, 504> savedRules{};
    bool saved = false;
};

// ---- whole deals over many deal numbers ----

TEST_F(DealCardsTest, KlondikeLikeDealsStockFirstThenPilesWithTopCardsUp) {
    SetUpKlondikeLike();
    std::mt19937_64 gen(1);
    for (int k = 0; k < 300; ++k) {
        const std::string number = SomeDealNumber(gen);
        Deal(number);
        ExpectWholeDeckOnTable(52, 0, number);
        const DeckList order = Order(number);
        const std::vector<int> stock = Cells(PileLists.StockAreaPiles[0]);
        ASSERT_EQ(stock, std::vector<int>(order.begin(), order.begin() + 24)) << number;
        for (int card : stock)
            ASSERT_FALSE(FaceUp(card)) << number;
        size_t next = 24;
        for (int i = 0; i < 7; ++i) {
            const std::vector<int> pile = Cells(PileLists.TableauPiles[static_cast<size_t>(i)]);
            ASSERT_EQ(pile.size(), static_cast<size_t>(i + 1));
            for (size_t c = 0; c < pile.size(); ++c) {
                ASSERT_EQ(pile[c], order[next++]) << number;
                ASSERT_EQ(FaceUp(pile[c]), c + 1 == pile.size()) << number << " pile " << i;
            }
        }
        EXPECT_TRUE(PileLists.StockAreaPiles[1].empty());
    }
}

TEST_F(DealCardsTest, StockDealtFaceUpWhenTheGameSaysSo) {
    SetUpKlondikeLike();
    GameRules[RuleStockFaceDown] = 0;
    Deal("0000000000000");
    for (int card : Cells(PileLists.StockAreaPiles[0]))
        EXPECT_TRUE(FaceUp(card));
}

TEST_F(DealCardsTest, FreeCellLikeDealsEveryCardFaceUp) {
    SetUpFreeCellLike();
    std::mt19937_64 gen(2);
    for (int k = 0; k < 300; ++k) {
        const std::string number = SomeDealNumber(gen);
        Deal(number);
        ExpectWholeDeckOnTable(52, 0, number);
        EXPECT_TRUE(PileLists.StockAreaPiles[0].empty());
        for (int i = 0; i < 8; ++i)
            for (int card : Cells(PileLists.TableauPiles[static_cast<size_t>(i)]))
                ASSERT_TRUE(FaceUp(card)) << number;
    }
}

TEST_F(DealCardsTest, ReserveGameWithStartersKeepsEveryCardOnceWithItsFaces) {
    SetUpReserveGame();
    std::mt19937_64 gen(3);
    for (int k = 0; k < 300; ++k) {
        const std::string number = SomeDealNumber(gen);
        Deal(number);
        // Not every card is dealt: the deck holds more than the piles ask for.
        const std::map<int, int> seen = TableCards();
        for (const auto& [card, count] : seen)
            ASSERT_EQ(count, 1) << card << " deal " << number;
        const std::vector<int> aces{1, 14, 27, 40, 53, 66, 79, 92};
        for (int f = 0; f < 8; ++f) {
            const std::vector<int> line = Cells(PileLists.FoundationPiles[static_cast<size_t>(f)]);
            ASSERT_FALSE(line.empty());
            ASSERT_EQ(line[0], aces[static_cast<size_t>(f)]) << number;
            for (int card : line)
                ASSERT_TRUE(FaceUp(card));
        }
        for (int card : Cells(PileLists.StockAreaPiles[0]))
            ASSERT_FALSE(FaceUp(card));
        EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[0]), 20);
        for (int line : {1, 2})
            for (int card : Cells(PileLists.StockAreaPiles[static_cast<size_t>(line)]))
                ASSERT_TRUE(FaceUp(card));
        EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[1]), 3);
        EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[2]), 2);
        const std::vector<int> first = Cells(PileLists.ReservePiles[0]);
        ASSERT_EQ(first.size(), 13u);
        for (size_t c = 0; c < first.size(); ++c)
            ASSERT_EQ(FaceUp(first[c]), c == 12);
        const std::vector<int> second = Cells(PileLists.ReservePiles[1]);
        ASSERT_EQ(second.size(), 11u);
        for (size_t c = 0; c < second.size(); ++c)
            ASSERT_EQ(FaceUp(second[c]), c % 2 == 0); // pattern -1
        // Starters, stock, waste, discard line, reserves and piles; plays only move cards.
        EXPECT_EQ(seen.size(), 8u + 20 + 3 + 2 + 24 + 40) << number;
    }
}

TEST_F(DealCardsTest, EveryDeckSizeDealtWholeWithJokers) {
    std::mt19937_64 gen(4);
    for (int cards : {52, 104, 156, 208}) {
        GameRules.fill(0);
        saved = false;
        GameRules[RuleCardCount] = static_cast<std::int16_t>(cards);
        GameRules[RuleJokersInDeck] = 1;
        GameRules[RuleJokerCount] = 2;
        GameRules[RuleTableauCount] = 10;
        for (int i = 0; i < 10; ++i) {
            GameRules[RuleTableauDealCountA + i] = static_cast<std::int16_t>(cards / 20);
            GameRules[RuleTableauDealCountB + i] = 1;
        }
        GameRules[RuleStockDealCount] = static_cast<std::int16_t>(cards + 2 - 10 * (cards / 20));
        for (int k = 0; k < 50; ++k) {
            const std::string number = SomeDealNumber(gen);
            Deal(number);
            ExpectWholeDeckOnTable(cards, 2, number);
        }
    }
}

// ---- single steps ----

TEST_F(DealCardsTest, NamedRankGoesToItsPileBeforeTheStock) {
    SetUpKlondikeLike();
    GameRules[RuleTableauDealCountA] = 1001;
    GameRules[RuleTableauDealCountB] = 1;
    const std::string number = "0000000000000";
    const DeckList order = Order(number);
    Deal(number);
    const int firstAce =
        *std::find_if(order.begin(), order.end(), [](int c) { return CardRank(c) == 1; });
    EXPECT_EQ(Cells(PileLists.TableauPiles[0]), std::vector<int>{firstAce});
    EXPECT_TRUE(FaceUp(firstAce));
    // The stock is then the first 24 of what is left.
    DeckList rest = order;
    rest.erase(std::find(rest.begin(), rest.end(), firstAce));
    EXPECT_EQ(Cells(PileLists.StockAreaPiles[0]),
              std::vector<int>(rest.begin(), rest.begin() + 24));
}

TEST_F(DealCardsTest, JokerCodesDealTheirJokerFaceUp) {
    GameRules[RuleCardCount] = 52;
    GameRules[RuleJokersInDeck] = 1;
    GameRules[RuleJokerCount] = 2;
    SetTableau(2, {1502, 1503}, {0, 0});
    Deal("5555555555555");
    EXPECT_EQ(Cells(PileLists.TableauPiles[0]), std::vector<int>{210});
    EXPECT_TRUE(FaceUp(210));
    EXPECT_TRUE(PileLists.TableauPiles[1].empty()); // no third joker in this deck
}

TEST_F(DealCardsTest, DealCardsToPileStopsWhenTheDeckRunsOut) {
    DeckList deck{5, 6, 7};
    LineList lines(2);
    EXPECT_EQ(DealCardsToPile(10, deck, lines, 1), 3);
    EXPECT_EQ(lines[1], "005006007");
    EXPECT_TRUE(deck.empty());
    EXPECT_FALSE(FaceUp(6));
    DeckList more{20, 33};
    EXPECT_EQ(DealCardsToPile(1013, more, lines, 0), 0); // no King in it
    EXPECT_EQ(DealCardsToPile(1007, more, lines, 0), 1);
    EXPECT_EQ(lines[0], "020");
    EXPECT_EQ(more, DeckList{33});
    EXPECT_EQ(DealCardsToPile(1, more, lines, 5), 0); // no such line
}

TEST_F(DealCardsTest, FoundationStarterCodes) {
    struct Case {
        int code;
        int foundation;
        int expected; // card, or -1 for none
    };
    // A deck that begins with 52 and holds every card.
    const std::vector<Case> cases{
        {0, 0, -1},  {93, 0, 1},  {93, 2, 27}, {94, 5, 66}, {95, 0, 13},
        {95, 3, 52}, {95, 4, 1},  {95, 6, 27}, {20, 1, 52}, {7, 2, 33},
        {105, 0, 5}, {91, 0, 13}, {91, 3, 52}, {96, 0, -1}, {98, 1, -1},
    };
    for (const Case& c : cases) {
        GameRules.fill(0);
        PileLists = PileListSet{};
        GameRules[RuleCardCount] = 52;
        GameRules[RuleFoundationCount] = 8;
        GameRules[RuleFoundationDealMoves + c.foundation] = static_cast<std::int16_t>(c.code);
        GameRules[RuleFoundationBase + c.foundation] = 77;
        // Find a deal whose first card is 52.
        std::string number;
        std::mt19937_64 gen(6);
        DeckList deck;
        do {
            number = SomeDealNumber(gen);
            CardOrderForDeal(deck, number, DeckParamsFromRules());
        } while (deck.front() != 52);
        SetCfg(CfgDealNumber, number);
        BuildMasterCardList();
        DealCards();
        const std::vector<int> line =
            Cells(PileLists.FoundationPiles[static_cast<size_t>(c.foundation)]);
        if (c.expected < 0) {
            EXPECT_TRUE(line.empty()) << c.code;
            EXPECT_EQ(GameRules[RuleFoundationBase + c.foundation], 77) << c.code;
        } else {
            EXPECT_EQ(line, std::vector<int>{c.expected}) << c.code << " on " << c.foundation;
            EXPECT_EQ(GameRules[RuleFoundationBase + c.foundation], CardRank(c.expected)) << c.code;
        }
    }
}

TEST_F(DealCardsTest, StarterCodesByRankTakeTheFirstCardOfThatRank) {
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 3;
    GameRules[RuleFoundationDealMoves] = 51;
    GameRules[RuleFoundationDealMoves + 1] = 62;
    GameRules[RuleFoundationDealMoves + 2] = 63;
    const std::string number = "5050505050505";
    DeckList order = Order(number);
    Deal(number);
    for (int f = 0; f < 3; ++f) {
        const int rank = GameRules[RuleFoundationDealMoves + f] - 50;
        const int first = *std::find_if(order.begin(), order.end(),
                                        [rank](int c) { return CardRank(c) == rank; });
        EXPECT_EQ(Cells(PileLists.FoundationPiles[static_cast<size_t>(f)]),
                  std::vector<int>{first});
        EXPECT_EQ(GameRules[RuleFoundationBase + f], rank);
    }
}

TEST_F(DealCardsTest, StarterCode91NeverStartsWithAnEmptyCell) {
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 4;
    for (int f = 0; f < 4; ++f)
        GameRules[RuleFoundationDealMoves + f] = 91;
    std::mt19937_64 gen(7);
    DeckList deck;
    std::string number;
    do {
        number = SomeDealNumber(gen);
        CardOrderForDeal(deck, number, DeckParamsFromRules());
    } while (deck.front() != 39);
    Deal(number);
    // 39 + 13 (f + 1): 52, then 65, 78, 91 reduced into the deck: 13, 26, 39.
    const std::vector<int> expected{52, 13, 26, 39};
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(Cells(PileLists.FoundationPiles[static_cast<size_t>(f)]),
                  std::vector<int>{expected[static_cast<size_t>(f)]});
        EXPECT_EQ(GameRules[RuleFoundationBase + f], 13);
    }
}

TEST_F(DealCardsTest, StarterCodes21And22TakeCardsOfNewSuitsAndRanks) {
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 4;
    for (int f = 0; f < 4; ++f)
        GameRules[RuleFoundationDealMoves + f] = 21;
    Deal("3141592653589");
    std::vector<int> suits;
    for (int f = 0; f < 4; ++f)
        suits.push_back(
            CardSuit(PileCellCard(PileLists.FoundationPiles[static_cast<size_t>(f)], 0)));
    std::sort(suits.begin(), suits.end());
    EXPECT_EQ(suits, (std::vector<int>{0, 1, 2, 3}));

    for (int f = 0; f < 4; ++f)
        GameRules[RuleFoundationDealMoves + f] = 22;
    saved = false;
    Deal("2718281828459");
    std::vector<int> ranks;
    for (int f = 0; f < 4; ++f) {
        const int card = PileCellCard(PileLists.FoundationPiles[static_cast<size_t>(f)], 0);
        EXPECT_NE(CardRank(card), 13);
        ranks.push_back(CardRank(card));
    }
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(std::adjacent_find(ranks.begin(), ranks.end()), ranks.end());
}

TEST_F(DealCardsTest, Starter97OpensTwosToNines) {
    GameRules[RuleCardCount] = 104;
    GameRules[RuleFoundationCount] = 8;
    GameRules[RuleFoundationDealMoves] = 97;
    Deal("1111111111111");
    for (int f = 0; f < 8; ++f) {
        const std::vector<int> line = Cells(PileLists.FoundationPiles[static_cast<size_t>(f)]);
        ASSERT_EQ(line.size(), 1u);
        EXPECT_EQ(CardRank(line[0]), f + 2);
        EXPECT_EQ(GameRules[RuleFoundationBase + f], f + 2);
    }
}

// Finds a deal whose deck begins with a card of the given rank.
std::string DealStartingWithRank(int rank) {
    std::mt19937_64 gen(static_cast<unsigned>(rank) * 31u);
    DeckList deck;
    std::string number;
    do {
        number = SomeDealNumber(gen);
        CardOrderForDeal(deck, number, DeckParamsFromRules());
    } while (CardRank(deck.front()) != rank);
    return number;
}

TEST_F(DealCardsTest, FoundationStartModeSixCountsDown) {
    struct Case {
        int firstRank;
        std::vector<int> bases;
    };
    for (const Case& c : {Case{5, {5, 4, 3, 2}}, Case{1, {1, 13, 12, 11}}}) {
        GameRules.fill(0);
        saved = false;
        GameRules[RuleCardCount] = 52;
        GameRules[RuleFoundationCount] = 4;
        GameRules[RuleFoundationStartMode] = 6;
        Deal(DealStartingWithRank(c.firstRank));
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(GameRules[RuleFoundationBase + f], c.bases[static_cast<size_t>(f)])
                << c.firstRank;
        EXPECT_EQ(CardRank(PileCellCard(PileLists.FoundationPiles[0], 0)), c.firstRank);
    }
}

TEST_F(DealCardsTest, FoundationStartModes) {
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 8;
    GameRules[RuleFoundationStartMode] = 8;
    Deal(DealStartingWithRank(13));
    EXPECT_EQ(CardRank(PileCellCard(PileLists.FoundationPiles[4], 0)), 13);
    EXPECT_EQ(GameRules[RuleFoundationBase + 4], 13);
    for (int p = RuleFoundationBase; p <= RuleFoundationBase + 3; ++p)
        EXPECT_EQ(GameRules[p], 1);
    for (int p = RuleFoundationBase + 5; p <= RuleFoundationBase + 8; ++p)
        EXPECT_EQ(GameRules[p], 12);

    GameRules.fill(0);
    saved = false;
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 4;
    GameRules[RuleFoundationStartMode] = 4;
    Deal(DealStartingWithRank(13));
    EXPECT_EQ(GameRules[RuleFoundationBase], 0); // left as it was
    EXPECT_EQ(GameRules[RuleFoundationBase + 1], 13);
    EXPECT_EQ(GameRules[RuleFoundationBase + 4], 1);

    GameRules.fill(0);
    saved = false;
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 4;
    GameRules[RuleFoundationStartMode] = 1;
    GameRules[RuleTableauEmptyRule] = 91;
    GameRules[RuleTableauEmptyRule + 1] = 5;
    Deal(DealStartingWithRank(7));
    for (int p = RuleFoundationBase; p <= RuleFoundationBase + 15; ++p)
        EXPECT_EQ(GameRules[p], 7);
    EXPECT_EQ(GameRules[RuleTableauEmptyRule], 6); // the rank below the first foundation's base
    EXPECT_EQ(GameRules[RuleTableauEmptyRule + 1], 5);
}

TEST_F(DealCardsTest, FoundationStartModeTwoAndThree) {
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 4;
    GameRules[RuleFoundationStartMode] = 2;
    Deal("8080808080808");
    const int rank = CardRank(PileCellCard(PileLists.FoundationPiles[0], 0));
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(PileCellCount(PileLists.FoundationPiles[static_cast<size_t>(f)]), 1);
        EXPECT_EQ(GameRules[RuleFoundationBase + f], rank);
    }

    GameRules.fill(0);
    saved = false;
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 2;
    GameRules[RuleReserveCount] = 2;
    GameRules[RuleReserveDealCount] = 1;
    GameRules[RuleReserveDealCount + 1] = 3;
    GameRules[RuleFoundationStartMode] = 3;
    Deal("8080808080808");
    for (int f = 0; f < 2; ++f) {
        const int first = PileCellCard(PileLists.ReservePiles[static_cast<size_t>(f)], 0);
        EXPECT_EQ(GameRules[RuleFoundationBase + f],
                  CardRank(first) == 13 ? 1 : CardRank(first) + 1);
    }
}

TEST_F(DealCardsTest, FoundationStartModeFiveGathersOneRank) {
    GameRules[RuleCardCount] = 104;
    GameRules[RuleFoundationCount] = 8;
    GameRules[RuleFoundationStartMode] = 5;
    Deal("1212121212121");
    const int rank = CardRank(PileCellCard(PileLists.FoundationPiles[0], 0));
    for (int f = 0; f < 8; ++f) {
        const std::vector<int> line = Cells(PileLists.FoundationPiles[static_cast<size_t>(f)]);
        ASSERT_EQ(line.size(), 1u) << f;
        EXPECT_EQ(CardRank(line[0]), rank);
    }
    EXPECT_EQ(GameRules[RuleFoundationBase + 15], rank);
}

TEST_F(DealCardsTest, FoundationStartModeSevenPlacesByRankAndKeepsTheSuit) {
    struct Case {
        int rank;
        bool tableau;
        int line;
    };
    for (const Case& c : {Case{1, false, 0}, Case{10, false, 9}, Case{11, true, 0},
                          Case{12, false, 10}, Case{13, false, 11}}) {
        GameRules.fill(0);
        saved = false;
        GameRules[RuleCardCount] = 52;
        GameRules[RuleFoundationCount] = 12;
        GameRules[RuleTableauCount] = 1;
        GameRules[RuleFoundationStartMode] = 7;
        const std::string number = DealStartingWithRank(c.rank);
        const int card = Order(number).front();
        Deal(number);
        const std::string& line = c.tableau
                                      ? PileLists.TableauPiles[static_cast<size_t>(c.line)]
                                      : PileLists.FoundationPiles[static_cast<size_t>(c.line)];
        EXPECT_EQ(Cells(line), std::vector<int>{card}) << c.rank;
        EXPECT_EQ(MainGame.SpecialState1, CardSuit(card));
    }
}

TEST_F(DealCardsTest, SpecialGame50DoublesTheBases) {
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 4;
    GameRules[RuleScoringScheme] = 50;
    GameRules[RuleFoundationDealMoves] = 103;     // three of hearts
    GameRules[RuleFoundationDealMoves + 1] = 107; // seven of hearts
    Deal("0000000000000");
    EXPECT_EQ(GameRules[RuleFoundationBase + 2], 6);
    EXPECT_EQ(GameRules[RuleFoundationBase + 3], 1); // 14 - 13
}

TEST_F(DealCardsTest, WasteLineCardAndExtraFoundationCard) {
    GameRules[RuleCardCount] = 52;
    GameRules[RuleFoundationCount] = 1;
    GameRules[RuleWasteLineCard] = 145; // card 45
    GameRules[RuleExtraFoundationCard] = 1;
    GameRules[RuleStockDealCount] = 10;
    const std::string number = "6666666666666";
    DeckList order = Order(number);
    Deal(number);
    EXPECT_EQ(Cells(PileLists.StockAreaPiles[2]), std::vector<int>{45});
    EXPECT_TRUE(FaceUp(45));
    order.erase(std::find(order.begin(), order.end(), 45));
    EXPECT_EQ(Cells(PileLists.FoundationPiles[0]), std::vector<int>{order[10]});
    ExpectNoCardTwice(number);
}

TEST_F(DealCardsTest, DealTimeFoundationMovesPlayWhatTheRulesAllow) {
    SetUpKlondikeLike();
    for (int f = 0; f < 4; ++f) {
        GameRules[RuleFoundationDealMoves + f] = 93;
        GameRules[RuleFoundationBase + f] = 1;
    }
    std::mt19937_64 gen(9);
    int played = 0;
    for (int k = 0; k < 100; ++k) {
        const std::string number = SomeDealNumber(gen);
        SetCfg(CfgScore, "0");
        Deal(number);
        ExpectWholeDeckOnTable(52, 0, number);
        // Each foundation is its ace and then the next cards of its suit.
        int onFoundations = 0;
        for (int f = 0; f < 4; ++f) {
            const std::vector<int> line = Cells(PileLists.FoundationPiles[static_cast<size_t>(f)]);
            for (size_t c = 0; c < line.size(); ++c)
                ASSERT_EQ(line[c], 13 * f + 1 + static_cast<int>(c)) << number;
            onFoundations += static_cast<int>(line.size()) - 1;
        }
        // Every card the deal played scored five points.
        EXPECT_EQ(GetCfg(CfgScore), std::to_string(5 * onFoundations)) << number;
        played += onFoundations;
    }
    EXPECT_GT(played, 0);
}

TEST_F(DealCardsTest, DealTimeMovesScanRowByRowOrPileByPile) {
    // Pile 0 holds the two of hearts under the three; pile 1 the two of diamonds. A card
    // that moves uncovers the next one at the same place, which is looked at again.
    for (int order : {0, 1}) {
        GameRules.fill(0);
        PileLists = PileListSet{};
        GameRules[RuleFoundationCount] = 2;
        GameRules[RuleTableauCount] = 2;
        GameRules[RuleFoundationDealMoves] = 93;
        GameRules[RuleDealOrder] = static_cast<std::int16_t>(order);
        PileLists.FoundationPiles[0] = "001";
        PileLists.FoundationPiles[1] = "014";
        PileLists.TableauPiles[0] = "002003";
        PileLists.TableauPiles[1] = "015";
        DealTimeFoundationMoves();
        EXPECT_EQ(PileLists.FoundationPiles[0], "001002003") << order;
        EXPECT_EQ(PileLists.FoundationPiles[1], "014015") << order;
        EXPECT_TRUE(PileLists.TableauPiles[0].empty());
        EXPECT_TRUE(PileLists.TableauPiles[1].empty());
    }
    // Code 94 plays a pile only to the foundation of its own number.
    GameRules[RuleFoundationDealMoves] = 94;
    PileLists.FoundationPiles[0] = "001";
    PileLists.FoundationPiles[1] = "014";
    PileLists.TableauPiles[0] = "015";
    PileLists.TableauPiles[1] = "002";
    DealTimeFoundationMoves();
    EXPECT_EQ(PileLists.TableauPiles[0], "015");
    EXPECT_EQ(PileLists.TableauPiles[1], "002");
}

TEST_F(DealCardsTest, GroupPlaysUseThePileAsGroup) {
    GameRules[RuleFoundationCount] = 8;
    rules.AcceptAll = true;
    struct Case {
        int group;
        int foundation;
    };
    for (const Case& c : {Case{0, 0}, Case{3, 0}, Case{6, 4}, Case{9, 4}, Case{4, 0}}) {
        rules.Piles.clear();
        PileLists = PileListSet{};
        EXPECT_TRUE(PlayToFoundationGroup(5, c.group));
        EXPECT_EQ(rules.Piles, std::vector<int>{c.foundation}) << c.group;
        EXPECT_EQ(Cells(PileLists.FoundationPiles[static_cast<size_t>(c.foundation)]),
                  std::vector<int>{5});
    }
    rules.AcceptAll = false;
    rules.Piles.clear();
    EXPECT_FALSE(PlayToFoundationGroup(40, 7)); // only foundations 4-7 are asked
    EXPECT_EQ(rules.Piles, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_FALSE(PlayToFoundation(40, 8)); // beyond the game's foundations
}

TEST_F(DealCardsTest, PlayToFoundationTakesTheCardFromItsPile) {
    GameRules[RuleFoundationCount] = 2;
    GameRules[RuleTableauCount] = 1;
    GameRules[RuleFoundationBase + 1] = 1;
    PileLists.TableauPiles[0] = "005014020";
    SetCfg(CfgScore, "10");
    EXPECT_TRUE(PlayToFoundation(14, -1));
    EXPECT_EQ(PileLists.TableauPiles[0], "005020");
    EXPECT_EQ(PileLists.FoundationPiles[1], "014");
    EXPECT_EQ(GetCfg(CfgScore), "15");
    SetCfg(CfgScoringSystem, "02");
    GameRules[RuleFoundationBase] = 5;
    EXPECT_TRUE(PlayToFoundation(5, 0));
    EXPECT_EQ(GetCfg(CfgScore), "15");
}

TEST_F(DealCardsTest, PutCardInEmptyCell) {
    struct Case {
        const char* line;
        int card;
        bool placed;
        const char* after;
    };
    for (const Case& c :
         {Case{"001000000", 2, true, "001002000"}, Case{"001000000", 14, false, "001000000"},
          Case{"001002003", 4, false, "001002003"}, Case{"", 4, false, ""},
          Case{"000", 13, true, "013"}}) {
        LineList lines{c.line};
        EXPECT_EQ(PutCardInEmptyCell(lines, 0, c.card), c.placed) << c.line;
        EXPECT_EQ(lines[0], c.after);
    }
}

TEST_F(DealCardsTest, ReplaceBottomKings) {
    GameRules[RuleStockFaceDown] = 1;             // the stock lies face down
    PileLists.StockAreaPiles[0] = "026004039008"; // K, 4, K, 8 from the bottom
    PileLists.TableauPiles[0] = "013";
    PileLists.TableauPiles[1] = "007";
    PileLists.TableauPiles[2] = "052030";
    ReplaceBottomKings(PileLists.TableauPiles);
    EXPECT_EQ(PileLists.TableauPiles[0], "004");
    EXPECT_EQ(PileLists.TableauPiles[1], "007");
    // Only the King is exchanged; the card on it stays.
    EXPECT_EQ(PileLists.TableauPiles[2], "008030");
    EXPECT_EQ(PileLists.StockAreaPiles[0], "052013026039");
    EXPECT_TRUE(FaceUp(4));
    EXPECT_TRUE(FaceUp(8));
    // The Kings sent back lie face down like the stock they join, or face up in a stock
    // dealt face up.
    EXPECT_FALSE(FaceUp(13));
    EXPECT_FALSE(FaceUp(52));
    GameRules[RuleStockFaceDown] = 0;
    PileLists.StockAreaPiles[0] = "005";
    PileLists.TableauPiles[3] = "039";
    ReplaceBottomKings(PileLists.TableauPiles);
    EXPECT_EQ(PileLists.TableauPiles[3], "005");
    EXPECT_EQ(PileLists.StockAreaPiles[0], "039");
    EXPECT_TRUE(FaceUp(39));
    GameRules[RuleStockFaceDown] = 1;

    // The stock's top card is turned down before the new bottom card is taken.
    PileLists.StockAreaPiles[0] = "004026039";
    PileLists.FoundationPiles[0] = "013";
    ReplaceBottomKings(PileLists.FoundationPiles);
    EXPECT_EQ(PileLists.FoundationPiles[0], "004");
    EXPECT_EQ(PileLists.StockAreaPiles[0], "013026039");
    EXPECT_FALSE(FaceUp(39));

    // A stock of Kings only: the line loses its King and gets nothing.
    PileLists.StockAreaPiles[0] = "026";
    PileLists.FoundationPiles[1] = "039";
    ReplaceBottomKings(PileLists.FoundationPiles);
    EXPECT_TRUE(PileLists.FoundationPiles[1].empty());
    EXPECT_EQ(PileLists.StockAreaPiles[0], "039026");
}

TEST_F(DealCardsTest, MoveKingsToPileBottom) {
    GameRules[RuleTableauCount] = 3;
    PileLists.TableauPiles[0] = "001013002026003"; // a, K1, b, K2, c
    PileLists.TableauPiles[1] = "013005";
    PileLists.TableauPiles[3] = "005013"; // beyond the game's piles
    MoveKingsToPileBottom();
    EXPECT_EQ(PileLists.TableauPiles[0], "026013001002003");
    EXPECT_EQ(PileLists.TableauPiles[1], "013005");
    EXPECT_EQ(PileLists.TableauPiles[3], "005013");

    GameRules.fill(0);
    saved = false;
    SetUpKlondikeLike();
    GameRules[RuleKingsToPileBottom] = 1;
    Deal("4444444444444");
    for (int i = 0; i < 7; ++i) {
        const std::vector<int> pile = Cells(PileLists.TableauPiles[static_cast<size_t>(i)]);
        bool other = false;
        for (int card : pile) {
            if (CardRank(card) != 13)
                other = true;
            else
                EXPECT_FALSE(other) << "a King above other cards in pile " << i;
        }
    }
    ExpectWholeDeckOnTable(52, 0, "4444444444444");
}

TEST_F(DealCardsTest, MaxCounts) {
    GameRules[RuleTableauCount] = 2;
    GameRules[RuleReserveCount] = 1;
    PileLists.TableauPiles[0] = "001002";
    PileLists.TableauPiles[1] = "003000004";
    PileLists.TableauPiles[2] = "005006007008"; // not in the game
    PileLists.ReservePiles[0] = "009";
    PileLists.ReservePiles[1] = "010011";
    EXPECT_EQ(MaxTableauCount(), 3);
    EXPECT_EQ(MaxReserveCount(), 1);
}

// ---- deal kinds ----

class DealKindTest : public DealCardsTest {
protected:
    void Kind(int kind, int piles, std::vector<int> totals, std::vector<int> ups, int cards = 52) {
        GameRules[RuleCardCount] = static_cast<std::int16_t>(cards);
        GameRules[RuleDealKind] = static_cast<std::int16_t>(kind);
        SetTableau(piles, std::move(totals), std::move(ups));
    }
};

TEST_F(DealKindTest, Kind1ExchangesBottomKings) {
    Kind(1, 8, std::vector<int>(8, 1), std::vector<int>(8, 1));
    GameRules[RuleStockDealCount] = 44;
    std::mt19937_64 gen(11);
    for (int k = 0; k < 100; ++k) {
        const std::string number = SomeDealNumber(gen);
        Deal(number);
        ExpectWholeDeckOnTable(52, 0, number);
        for (int i = 0; i < 8; ++i) {
            const int bottom = PileCellCard(PileLists.TableauPiles[static_cast<size_t>(i)], 0);
            ASSERT_GT(bottom, 0);
            ASSERT_NE(CardRank(bottom), 13) << number;
            ASSERT_TRUE(FaceUp(bottom));
        }
    }
}

TEST_F(DealKindTest, Kind2And4SpreadTheDeckFromKingToKing) {
    for (int kind : {2, 4}) {
        GameRules.fill(0);
        saved = false;
        Kind(kind, 8, {}, {});
        const int leader = kind == 2 ? 13 : 12;
        Deal("9876543210987");
        ExpectWholeDeckOnTable(52, 0, "9876543210987");
        EXPECT_EQ(CardRank(PileCellCard(PileLists.TableauPiles[0], 0)), leader);
        for (int i = 1; i < 4; ++i) {
            const std::vector<int> pile = Cells(PileLists.TableauPiles[static_cast<size_t>(i)]);
            ASSERT_FALSE(pile.empty());
            EXPECT_EQ(CardRank(pile[0]), leader);
            for (size_t c = 1; c < pile.size(); ++c)
                EXPECT_NE(CardRank(pile[c]), leader);
        }
    }
}

TEST_F(DealKindTest, Kind3GivesEveryPileDistinctRanks) {
    Kind(3, 4, {13, 13, 13, 13}, {13, 13, 13, 13});
    std::mt19937_64 gen(12);
    for (int k = 0; k < 100; ++k) {
        const std::string number = SomeDealNumber(gen);
        Deal(number);
        ExpectWholeDeckOnTable(52, 0, number);
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(AllRanksDistinct(PileLists.TableauPiles[static_cast<size_t>(i)])) << number;
    }
}

// Nestor's shape: eight piles of six face up and four cards face down in the stock. The
// last pile gets what the others left, so a fill that puts a card anywhere repeats a rank
// there in most deals.
TEST_F(DealKindTest, Kind3KeepsRanksDistinctInEveryPileOfNestorsShape) {
    Kind(3, 8, std::vector<int>(8, 6), std::vector<int>(8, 6));
    GameRules[RuleStockDealCount] = 4;
    GameRules[RuleStockFaceDown] = 1;
    std::mt19937_64 gen(13);
    int fullLayouts = 0;
    for (int k = 0; k < 200; ++k) {
        const std::string number = SomeDealNumber(gen);
        Deal(number);
        ExpectWholeDeckOnTable(52, 0, number);
        int onTableau = 0;
        for (int i = 0; i < 8; ++i) {
            const std::string& line = PileLists.TableauPiles[static_cast<size_t>(i)];
            ASSERT_TRUE(AllRanksDistinct(line)) << "pile " << i << " deal " << number;
            ASSERT_NE(PileTopCard(line), 0) << "a gap on top of pile " << i << " deal " << number;
            for (int card : Cells(line))
                ASSERT_TRUE(FaceUp(card)) << number;
            onTableau += static_cast<int>(Cells(line).size());
        }
        for (int card : Cells(PileLists.StockAreaPiles[0]))
            ASSERT_FALSE(FaceUp(card)) << number;
        if (onTableau == 48) ++fullLayouts;
    }
    // The stock's cards stand in for the ones a pile cannot take, as in a hand deal.
    EXPECT_EQ(fullLayouts, 200);
}

TEST_F(DealKindTest, Kind3LeavesACellEmptyThatNoCardFits) {
    Kind(3, 2, {1, 2}, {1, 2});
    // A deal whose second and third cards share a rank: the second pile cannot hold both,
    // and no other card is collected, so its second cell stays empty and the card that
    // fits no pile stays in play in the stock.
    std::mt19937_64 gen(3);
    std::string number;
    DeckList order;
    do {
        number = SomeDealNumber(gen);
        order = Order(number);
    } while (CardRank(order[1]) != CardRank(order[2]) || CardRank(order[0]) == CardRank(order[1]));
    Deal(number);
    ExpectNoCardTwice(number);
    EXPECT_EQ(Cells(PileLists.TableauPiles[0]), std::vector<int>{order[0]});
    EXPECT_EQ(Cells(PileLists.TableauPiles[1]), std::vector<int>{order[1]});
    EXPECT_EQ(Cells(PileLists.StockAreaPiles[0]), std::vector<int>{order[2]});
}

TEST_F(DealKindTest, Kind5And6SortTheRestByRank) {
    GameRules[RuleFoundationCount] = 4;
    for (int f = 0; f < 4; ++f)
        GameRules[RuleFoundationDealMoves + f] = 93;
    Kind(5, 12, {}, {});
    Deal("1357913579135");
    ExpectWholeDeckOnTable(52, 0, "k5");
    for (int i = 0; i < 12; ++i)
        for (int card : Cells(PileLists.TableauPiles[static_cast<size_t>(i)])) {
            EXPECT_EQ(CardRank(card), i + 2);
            EXPECT_TRUE(FaceUp(card));
        }
    GameRules.fill(0);
    saved = false;
    Kind(6, 13, {}, {});
    Deal("1357913579135");
    ExpectWholeDeckOnTable(52, 0, "k6");
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(PileCellCount(PileLists.TableauPiles[static_cast<size_t>(i)]), 4);
}

TEST_F(DealKindTest, Kind7TriesEachBottomCardOnItsFoundation) {
    Kind(7, 4, {1, 1, 1, 1}, {1, 1, 1, 1});
    GameRules[RuleFoundationCount] = 4;
    rules.AcceptAll = true;
    Deal("2222222222222");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(PileLists.TableauPiles[static_cast<size_t>(i)].empty());
        EXPECT_EQ(PileCellCount(PileLists.FoundationPiles[static_cast<size_t>(i)]), 1);
    }
}

TEST_F(DealKindTest, Kinds8And15And21BlankCells) {
    // The blanked cards leave the game onto "Mazzo_Waste", face up, and stay on the table.
    Kind(8, 4, {13, 13, 13, 13}, {13, 13, 13, 13});
    Deal("3030303030303");
    ExpectWholeDeckOnTable(52, 0, "k8");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(PileCellCount(PileLists.TableauPiles[static_cast<size_t>(i)]), 13);
        for (int card : Cells(PileLists.TableauPiles[static_cast<size_t>(i)]))
            EXPECT_NE(CardRank(card), 1);
    }
    EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[2]), 4);
    for (int card : Cells(PileLists.StockAreaPiles[2])) {
        EXPECT_EQ(CardRank(card), 1);
        EXPECT_TRUE(FaceUp(card));
    }

    GameRules.fill(0);
    saved = false;
    Kind(15, 8, {7, 7, 7, 7, 6, 6, 6, 6}, {7, 7, 7, 7, 6, 6, 6, 6});
    Deal("3030303030303");
    ExpectWholeDeckOnTable(52, 0, "k15");
    EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[2]), 4);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(PileCellCount(PileLists.TableauPiles[static_cast<size_t>(i)]), 9);

    GameRules.fill(0);
    saved = false;
    Kind(21, 4, {10, 10, 10, 10}, {10, 10, 10, 10});
    GameRules[RuleFoundationCount] = 4;
    Deal("3030303030303");
    EXPECT_EQ(PileLists.FoundationPiles[0], "014027040001");
    EXPECT_EQ(PileLists.FoundationPiles[3], "026039052013");
    for (int card : {1, 14, 27, 40, 11, 24, 37, 50, 13})
        EXPECT_TRUE(FaceUp(card));
    ExpectWholeDeckOnTable(52, 0, "k21");
}

TEST_F(DealKindTest, Kind9KeepsTheFirstCardsAndEmptiesOnePile) {
    Kind(9, 7, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1});
    Deal("7777777777777");
    std::map<int, int> seen = TableCards();
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [card, count] : seen)
        EXPECT_LE(card, 6); // card 7 lay first on the pile that was emptied

    GameRules.fill(0);
    saved = false;
    Kind(9, 16, std::vector<int>(16, 1), std::vector<int>(16, 1));
    Deal("7777777777777");
    seen = TableCards();
    EXPECT_EQ(seen.size(), 15u);
    EXPECT_EQ(seen.count(29), 0u); // the ace of clubs + 2: card 16 + 13
    for (const auto& [card, count] : seen)
        EXPECT_TRUE(card <= 13 || (card >= 27 && card <= 28)) << card;
}

TEST_F(DealKindTest, Kind10EmptiesARandomPileButNeverTheLast) {
    for (int pick = 0; pick < 6; ++pick) {
        GameRules.fill(0);
        saved = false;
        Kind(10, 7, std::vector<int>(7, 2), std::vector<int>(7, 1));
        ScriptedRandomService script{pick};
        SetRandomService(&script);
        Deal("1029384756102");
        ASSERT_EQ(script.RangesAsked, std::deque<int>{6});
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(PileLists.TableauPiles[static_cast<size_t>(i)].empty(), i == pick) << pick;
    }
    GameRules.fill(0);
    saved = false;
    Kind(10, 1, {3}, {1});
    ScriptedRandomService script{4};
    SetRandomService(&script);
    Deal("1029384756102");
    EXPECT_TRUE(PileLists.TableauPiles[0].empty());
}

TEST_F(DealKindTest, Kinds11And14KeepOneCardPerRank) {
    Kind(11, 8, std::vector<int>(8, 1), std::vector<int>(8, 1), 104);
    Deal("5647382910564");
    std::map<int, int> seen = TableCards();
    ASSERT_EQ(seen.size(), 8u);
    std::vector<int> ranks;
    for (const auto& [card, count] : seen)
        ranks.push_back(CardRank(card));
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    GameRules.fill(0);
    saved = false;
    Kind(14, 9, std::vector<int>(9, 1), std::vector<int>(9, 1));
    const int suit = CardSuit(Order("5647382910564").front());
    Deal("5647382910564");
    seen = TableCards();
    ASSERT_EQ(seen.size(), 9u);
    for (const auto& [card, count] : seen) {
        EXPECT_EQ(CardSuit(card), suit);
        EXPECT_LE(CardRank(card), 9);
    }
}

TEST_F(DealKindTest, Kind12KeepsItsListedCards) {
    struct Case {
        int piles;
        size_t cards;
    };
    for (const Case& c : {Case{3, 12}, Case{4, 24}, Case{5, 40}}) {
        GameRules.fill(0);
        saved = false;
        Kind(12, c.piles, {}, {}, 104);
        GameRules[RuleStockDealCount] = 104;
        Deal("1111111111111");
        EXPECT_EQ(TableCards().size(), c.cards) << c.piles;
        EXPECT_EQ(TableCards().count(1), 1u);
    }
}

TEST_F(DealKindTest, Kind13And16And22) {
    Kind(16, 0, {}, {});
    GameRules[RuleStockDealCount] = 52;
    Deal("1212121212121");
    EXPECT_EQ(TableCards().size(), 44u);

    GameRules.fill(0);
    saved = false;
    Kind(13, 0, {}, {});
    GameRules[RuleFoundationCount] = 4;
    GameRules[RuleStockDealCount] = 10;
    const DeckList order = Order("1212121212121");
    Deal("1212121212121");
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(Cells(PileLists.FoundationPiles[static_cast<size_t>(f)]),
                  std::vector<int>{order[static_cast<size_t>(10 + f)]});

    GameRules.fill(0);
    saved = false;
    Kind(22, 4, {}, {});
    Deal("1212121212121");
    EXPECT_EQ(TableCards().size(), 48u);
    for (int i = 0; i < 4; ++i) {
        const std::vector<int> pile = Cells(PileLists.TableauPiles[static_cast<size_t>(i)]);
        ASSERT_EQ(pile.size(), 13u);
        EXPECT_EQ(pile[6], 0);
        for (int card : pile)
            EXPECT_NE(CardRank(card), 1);
    }
}

TEST_F(DealKindTest, Kind17DealsByCounting) {
    Kind(17, 12, {}, {});
    GameRules[RuleReserveCount] = 1;
    std::mt19937_64 gen(17);
    for (int k = 0; k < 50; ++k) {
        const std::string number = SomeDealNumber(gen);
        Deal(number);
        ExpectWholeDeckOnTable(52, 0, number);
        // Replay the count on the order.
        int count = 1;
        std::vector<int> stock;
        for (int card : Order(number)) {
            if (CardRank(card) == count) {
                stock.push_back(card);
                continue;
            }
            count = count % 13 + 1;
        }
        ASSERT_EQ(Cells(PileLists.StockAreaPiles[0]), stock) << number;
        for (int card : stock)
            ASSERT_FALSE(FaceUp(card));
    }
    // An ace while counting at one goes to the stock and the count stays at one.
    Deal(DealStartingWithRank(1));
    const DeckList order = Order(DealStartingWithRank(1));
    EXPECT_EQ(PileCellCard(PileLists.StockAreaPiles[0], 0), order[0]);
    if (CardRank(order[1]) != 1) {
        EXPECT_EQ(PileCellCard(PileLists.TableauPiles[0], 0), order[1]);
    }
}

TEST_F(DealKindTest, Kind18SetsTheFourGroupTotals) {
    Kind(18, 16, {}, {});
    std::mt19937_64 gen(18);
    for (int k = 0; k < 30; ++k) {
        const std::string number = SomeDealNumber(gen);
        // The court cards among the first 21 leave; the next 16 make four groups.
        DeckList order = Order(number);
        for (size_t pos = 0; pos < 21 && pos < order.size();)
            if (CardRank(order[pos]) >= 11)
                order.erase(order.begin() + static_cast<std::ptrdiff_t>(pos));
            else
                ++pos;
        int totals[4] = {0, 0, 0, 0};
        for (size_t pos = 0; pos < 16; ++pos)
            totals[pos / 4] += CardRank(order[pos]);
        order.resize(16);
        Deal(number);
        EXPECT_EQ(MainGame.SpecialState1, totals[0]) << number;
        EXPECT_EQ(MainGame.SpecialState2, totals[1]) << number;
        EXPECT_EQ(MainGame.TargetSum1, totals[2]) << number;
        EXPECT_EQ(MainGame.TargetSum2, totals[3]) << number;
        std::vector<int> dealt;
        for (int i = 0; i < 16; ++i) {
            const std::vector<int> pile = Cells(PileLists.TableauPiles[static_cast<size_t>(i)]);
            ASSERT_EQ(pile.size(), 1u);
            EXPECT_TRUE(FaceUp(pile[0]));
            dealt.push_back(pile[0]);
        }
        std::sort(dealt.begin(), dealt.end());
        std::sort(order.begin(), order.end());
        EXPECT_EQ(dealt, std::vector<int>(order.begin(), order.end())) << number;
    }
}

TEST_F(DealKindTest, Kind19DealsTenCardsAndUsesTheTargetDigits) {
    Kind(19, 10, {}, {});
    std::mt19937_64 gen(19);
    for (int k = 0; k < 50; ++k) {
        const std::string number = SomeDealNumber(gen);
        Deal(number);
        std::string digits = TargetDigitsFromField(number);
        for (int i = 0; i < 10; ++i) {
            const std::vector<int> pile = Cells(PileLists.TableauPiles[static_cast<size_t>(i)]);
            ASSERT_EQ(pile.size(), 1u) << number;
            ASSERT_LE(CardRank(pile[0]), 10);
            const auto at = digits.find(static_cast<char>('0' + CardRank(pile[0]) % 10));
            if (at != std::string::npos) digits.erase(at, 1);
        }
        EXPECT_TRUE(digits.empty()) << number; // every target digit has its card
    }
}

TEST_F(DealKindTest, Kind20SendsKingsToEmptyFoundations) {
    Kind(20, 4, {13, 13, 13, 13}, {13, 13, 13, 13});
    GameRules[RuleFoundationCount] = 8;
    Deal("2468024680246");
    ExpectWholeDeckOnTable(52, 0, "k20");
    for (int i = 0; i < 4; ++i)
        for (int card : Cells(PileLists.TableauPiles[static_cast<size_t>(i)]))
            EXPECT_NE(CardRank(card), 13);
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(CardRank(PileCellCard(PileLists.FoundationPiles[static_cast<size_t>(f)], 0)), 13);
}

TEST_F(DealKindTest, SpecialGames11And22) {
    Kind(0, 1, {5}, {5});
    GameRules[RuleScoringScheme] = 22;
    GameRules[RuleStockDealCount] = 10;
    Deal("1231231231231");
    ExpectNoCardTwice("g22");
    EXPECT_EQ(PileCellCard(PileLists.StockAreaPiles[0], 0), 13);
    EXPECT_EQ(PileTopCard(PileLists.TableauPiles[0]), 12);
    EXPECT_TRUE(FaceUp(12));

    GameRules.fill(0);
    saved = false;
    Kind(0, 0, {}, {});
    GameRules[RuleScoringScheme] = 11;
    GameRules[RuleFoundationCount] = 5;
    GameRules[RuleReserveCount] = 1;
    GameRules[RuleReserveDealCount] = 13;
    GameRules[RuleWasteDealCount] = 30;
    Deal("1231231231231");
    ExpectNoCardTwice("g11");
    for (int card : Cells(PileLists.ReservePiles[0])) {
        EXPECT_NE(CardRank(card), 1);
        EXPECT_TRUE(FaceUp(card));
    }
    EXPECT_EQ(PileCellCount(PileLists.ReservePiles[0]), 13);
}

TEST_F(DealKindTest, Starter96ReplacesPlayedAces) {
    Kind(0, 8, std::vector<int>(8, 3), std::vector<int>(8, 3));
    GameRules[RuleFoundationCount] = 4;
    GameRules[RuleFoundationDealMoves] = 96;
    for (int f = 0; f < 4; ++f)
        GameRules[RuleFoundationBase + f] = 1;
    GameRules[RuleStockDealCount] = 28;
    std::mt19937_64 gen(96);
    for (int k = 0; k < 50; ++k) {
        const std::string number = SomeDealNumber(gen);
        Deal(number);
        ExpectWholeDeckOnTable(52, 0, number);
        for (int i = 0; i < 8; ++i) {
            ASSERT_EQ(PileCellCount(PileLists.TableauPiles[static_cast<size_t>(i)]), 3) << number;
            // Four empty foundations take every ace, the refills included.
            for (int card : Cells(PileLists.TableauPiles[static_cast<size_t>(i)]))
                ASSERT_NE(CardRank(card), 1) << number;
        }
    }
}

TEST_F(DealKindTest, TableauLayoutKind8SpacesOutTheFirstPile) {
    Kind(0, 1, {3}, {3});
    GameRules[RuleTableauLayoutKind] = 8;
    const DeckList order = Order("0000000000000");
    Deal("0000000000000");
    EXPECT_EQ(Cells(PileLists.TableauPiles[0]),
              (std::vector<int>{order[0], 0, order[1], 0, order[2]}));
}

TEST(PileJitter, RowsStayCloseToTheirPile) {
    SeededRandomService seeded(99);
    SetRandomService(&seeded);
    for (int round = 0; round < 200; ++round) {
        RandomPattern();
        for (int row = 1; row <= 7; ++row) {
            EXPECT_EQ(PatternCell(row, 0), 0);
            EXPECT_EQ(PatternCell(row, 13), 0);
            int sum = 0;
            for (int j = 1; j <= 12; ++j) {
                const int v = PatternCell(row, j);
                ASSERT_GE(v, -3);
                ASSERT_LE(v, 2);
                sum += v;
                ASSERT_GE(sum, -2);
                ASSERT_LE(sum, 2);
            }
        }
    }
    EXPECT_EQ(PatternCell(0, 1), 0);
    EXPECT_EQ(PatternCell(8, 1), 0);
    EXPECT_EQ(PatternCell(1, 14), 0);
    SetRandomService(nullptr);
}

TEST(PileJitter, ScriptedDrawsGiveTheKnownRow) {
    // prev 0; then 3 (kept, shown as -1), 1 (after a 3: kept), 2 (after a 1: cleared).
    ScriptedRandomService script{0, 3, 1, 2};
    SetRandomService(&script);
    RandomPattern();
    EXPECT_EQ(PatternCell(1, 1), -1);
    EXPECT_EQ(PatternCell(1, 2), 1);
    EXPECT_EQ(PatternCell(1, 3), 0);
    SetRandomService(nullptr);
}

} // namespace
} // namespace kel
