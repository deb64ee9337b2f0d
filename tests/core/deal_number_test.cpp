#include "core/cfg_record.h"
#include "core/deal_number.h"
#include "core/globals.h"
#include "core/message_service.h"
#include "core/random_service.h"
#include "core/rule_params.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace kel {
namespace {

class RecordingMessages final : public MessageService {
public:
    void Info(const std::string& text) override { Texts.push_back(text); }
    std::vector<std::string> Texts;
};

class DealNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        CreateCfg();
        SetMessageService(&messages);
    }
    void TearDown() override {
        SetMessageService(nullptr);
        SetRandomService(nullptr);
        ResetCoreGlobals();
    }

    RecordingMessages messages;
};

// A deal number of 13 digits drawn from a fixed seed, so failures repeat.
std::string SomeDealNumber(std::mt19937_64& gen) {
    std::string number;
    for (int i = 0; i < 13; ++i)
        number.push_back(static_cast<char>('0' + gen() % 10));
    return number;
}

// Each card 1..cards exactly once, each listed joker exactly once, nothing else.
void ExpectWholeDeck(const DeckList& deck, int cards, int jokers, const std::string& number) {
    ASSERT_EQ(deck.size(), static_cast<size_t>(cards + jokers)) << number;
    std::vector<int> sorted(deck);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < cards; ++i)
        ASSERT_EQ(sorted[static_cast<size_t>(i)], i + 1) << "deal " << number;
    for (int j = 0; j < jokers; ++j)
        ASSERT_EQ(sorted[static_cast<size_t>(cards + j)], 209 + j) << "deal " << number;
}

TEST_F(DealNumberTest, DealZeroGivesTheKnownOrder) {
    SetCfg(CfgDealNumber, "0000000000000");
    GameRules[RuleCardCount] = 52;
    DeckList deck;
    fnGameNumberCardsArray(deck);
    const std::vector<int> first{2,  43, 4,  20, 27, 45, 29, 6,  31, 36,
                                 22, 47, 50, 12, 26, 25, 33, 15, 8,  17};
    ASSERT_EQ(deck.size(), 52u);
    EXPECT_EQ(std::vector<int>(deck.begin(), deck.begin() + 20), first);
    EXPECT_TRUE(messages.Texts.empty());
}

TEST_F(DealNumberTest, SameNumberGivesSameOrderAndNumbersDiffer) {
    DeckParams params;
    DeckList a, b, c;
    CardOrderForDeal(a, "4711081500001", params);
    CardOrderForDeal(b, "4711081500001", params);
    CardOrderForDeal(c, "4711081500002", params);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(DealNumberTest, EveryDeckSizeIsAPermutation) {
    std::mt19937_64 gen(20240611);
    for (int cards : {52, 104, 156, 208}) {
        for (int k = 0; k < 300; ++k) {
            const std::string number = k == 0 ? "0000000000000" : SomeDealNumber(gen);
            DeckParams params;
            params.CardCount = cards;
            DeckList deck;
            CardOrderForDeal(deck, number, params);
            ExpectWholeDeck(deck, cards, 0, number);
        }
    }
}

TEST_F(DealNumberTest, JokersKeepTheirCellsAndTheCardsStillFitAround) {
    std::mt19937_64 gen(77);
    for (int cards : {52, 104, 156, 208}) {
        for (int jokers = 1; jokers <= 4; ++jokers) {
            for (int k = 0; k < 50; ++k) {
                const std::string number = SomeDealNumber(gen);
                DeckParams params;
                params.CardCount = cards;
                params.JokersInDeck = true;
                params.JokerCount = jokers;
                DeckList withJokers;
                CardOrderForDeal(withJokers, number, params);
                ExpectWholeDeck(withJokers, cards, jokers, number);

                // The jokers sit where they were put before any card was placed.
                DeckList jokersOnly(static_cast<size_t>(cards + jokers), 0);
                const int pos =
                    (number[1] - '0') * 100 + (number[5] - '0') * 10 + (number[11] - '0');
                PlaceJokersInDeck(jokersOnly, cards + jokers, number[0] - '0', jokers, pos);
                for (size_t i = 0; i < jokersOnly.size(); ++i)
                    if (jokersOnly[i] != 0) {
                        EXPECT_EQ(withJokers[i], jokersOnly[i]) << number;
                    }
            }
        }
    }
}

TEST_F(DealNumberTest, TwoDecksWithTwoJokers) {
    GameRules[RuleCardCount] = 104;
    GameRules[RuleJokersInDeck] = 1;
    GameRules[RuleJokerCount] = 2;
    SetCfg(CfgDealNumber, "0000000000000");
    DeckList deck;
    fnGameNumberCardsArray(deck);
    ExpectWholeDeck(deck, 104, 2, "0");
    // Position 0 plus the first two steps of line 0 (25, then 18 more).
    EXPECT_EQ(deck[25], 209);
    EXPECT_EQ(deck[43], 210);
}

TEST_F(DealNumberTest, JokersAreLeftOutUnlessTheGameAsksForThem) {
    DeckParams params;
    params.JokerCount = 2; // but JokersInDeck off
    DeckList deck;
    CardOrderForDeal(deck, "1234567890123", params);
    ExpectWholeDeck(deck, 52, 0, "1234567890123");
}

TEST_F(DealNumberTest, StrippedDecks) {
    struct Case {
        int stripped;
        int cards;
        size_t expected;
    };
    for (const Case& c : {Case{1, 52, 32}, Case{2, 52, 28}, Case{1, 104, 64}, Case{2, 104, 56}}) {
        DeckParams params;
        params.CardCount = c.cards;
        params.StrippedDeck = c.stripped;
        DeckList deck;
        CardOrderForDeal(deck, "9081726354453", params);
        ASSERT_EQ(deck.size(), c.expected) << c.stripped;
        std::vector<int> sorted(deck);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        for (int card : deck) {
            const int rank = (card - 1) % 13 + 1;
            EXPECT_TRUE(rank == 1 || rank >= 7) << card;
            if (c.stripped == 2) {
                EXPECT_NE(rank, 13) << card;
            }
        }
    }
}

TEST_F(DealNumberTest, StrippedDeckKeepsItsJokers) {
    DeckParams params;
    params.StrippedDeck = 2;
    params.JokersInDeck = true;
    params.JokerCount = 2;
    DeckList deck;
    CardOrderForDeal(deck, "0000000000000", params);
    EXPECT_EQ(deck.size(), 30u);
    EXPECT_EQ(std::count(deck.begin(), deck.end(), 209), 1);
    EXPECT_EQ(std::count(deck.begin(), deck.end(), 210), 1);
}

TEST_F(DealNumberTest, UnknownCardCountShowsErrorAndPlacesNothing) {
    DeckParams params;
    params.CardCount = 100;
    DeckList deck{5, 6, 7};
    CardOrderForDeal(deck, "0000000000000", params);
    ASSERT_EQ(messages.Texts.size(), 1u);
    EXPECT_EQ(messages.Texts[0], "Error 01 - fnGameNumberCardsArray");
    ASSERT_EQ(deck.size(), 100u);
    EXPECT_TRUE(std::all_of(deck.begin(), deck.end(), [](int c) { return c == 0; }));
}

TEST_F(DealNumberTest, NoCardsGivesAnEmptyDeckWithoutFailing) {
    DeckParams params;
    params.CardCount = 0;
    DeckList deck{1};
    CardOrderForDeal(deck, "5555555555555", params);
    EXPECT_TRUE(deck.empty());
    EXPECT_TRUE(messages.Texts.empty());
}

TEST_F(DealNumberTest, SmallDeckHoldsTheFirstCardsPlacedOnce) {
    std::mt19937_64 gen(5);
    for (int cards : {1, 13, 40, 51}) {
        for (int k = 0; k < 40; ++k) {
            const std::string number = SomeDealNumber(gen);
            DeckParams params;
            params.CardCount = cards;
            DeckList deck;
            CardOrderForDeal(deck, number, params);
            ASSERT_EQ(deck.size(), static_cast<size_t>(cards));
            std::vector<int> sorted(deck);
            std::sort(sorted.begin(), sorted.end());
            EXPECT_GE(sorted.front(), 1) << number; // every cell filled
            EXPECT_LE(sorted.back(), 52) << number;
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << number;
        }
    }
}

TEST_F(DealNumberTest, DealNumberFieldIsPaddedOrCut) {
    struct Case {
        const char* field;
        const char* expected;
    };
    for (const Case& c :
         {Case{"123", "0000000000123"}, Case{"", "0000000000000"},
          Case{"1234567890123", "1234567890123"}, Case{"991234567890123", "1234567890123"},
          Case{"42    ", "0000000000042"}}) {
        EXPECT_EQ(NormalizeDealNumber(c.field), c.expected) << c.field;
    }
    SetCfg(CfgDealNumber, "36");
    EXPECT_EQ(CurrentDealNumber(), "0000000000036");

    // A short number deals like the same number written with its zeros.
    DeckParams params;
    DeckList shortOne, longOne;
    CardOrderForDeal(shortOne, "36", params);
    CardOrderForDeal(longOne, "0000000000036", params);
    EXPECT_EQ(shortOne, longOne);
}

TEST_F(DealNumberTest, FindEmptyDeckSlot) {
    //                 0  1  2  3  4  5
    const DeckList deck{7, 0, 9, 0, 4, 8};
    struct Case {
        int start;
        bool forward;
        int expected;
    };
    for (const Case& c : {Case{0, true, 1}, Case{1, true, 1}, Case{2, true, 3},
                          Case{4, true, 1}, // none after: the first from the start
                          Case{5, false, 3}, Case{2, false, 1}, Case{3, false, 3},
                          Case{0, false, 1}, // cell 0 full: the first empty from the start
                          Case{-1, false, 1}, Case{99, false, 3}}) {
        EXPECT_EQ(FindEmptyDeckSlot(deck, c.start, c.forward), c.expected)
            << c.start << (c.forward ? " forward" : " backward");
    }
    EXPECT_EQ(FindEmptyDeckSlot(DeckList{1, 2, 3}, 0, true), -1);
    EXPECT_EQ(FindEmptyDeckSlot(DeckList{1, 2, 3}, 2, false), -1);
    EXPECT_EQ(FindEmptyDeckSlot(DeckList{}, 0, true), -1);
}

TEST_F(DealNumberTest, NewDealNumberDrawsTwoNumbersAndStoresTheirProduct) {
    struct Case {
        int a;
        int b;
        const char* expected;
    };
    for (const Case& c :
         {Case{0, 0, "0000000000000"}, Case{12, 3, "0000000000036"},
          Case{9999998, 999998, "9999978000004"}, Case{1234567, 765432, "0944977087944"}}) {
        ScriptedRandomService script{c.a, c.b};
        SetRandomService(&script);
        NewDealNumber();
        EXPECT_EQ(GetCfg(CfgDealNumber), c.expected);
        ASSERT_EQ(script.RangesAsked.size(), 2u);
        EXPECT_EQ(script.RangesAsked[0], 9999999);
        EXPECT_EQ(script.RangesAsked[1], 999999);
    }
}

TEST_F(DealNumberTest, DefaultGeneratorStaysInRange) {
    SeededRandomService seeded(12345);
    for (int i = 0; i < 1000; ++i) {
        const int v = seeded.Random(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
    EXPECT_EQ(seeded.Random(1), 0);
    EXPECT_EQ(seeded.Random(0), 0);
    for (int i = 0; i < 20; ++i) {
        NewDealNumber(); // the program's own generator
        const std::string number = GetCfg(CfgDealNumber);
        ASSERT_EQ(number.size(), 13u);
        EXPECT_TRUE(std::all_of(number.begin(), number.end(),
                                [](char ch) { return ch >= '0' && ch <= '9'; }));
    }
}

TEST_F(DealNumberTest, TargetDigitsAreFiveDifferentDigitsOfTheNumber) {
    struct Case {
        const char* field;
        const char* expected;
    };
    for (const Case& c : {Case{"0000000000000", "01234"}, Case{"1234567890123", "35802"},
                          Case{"9999999999999", "90123"}, Case{"12", "01234"}}) {
        EXPECT_EQ(TargetDigitsFromField(c.field), c.expected) << c.field;
    }
    SetCfg(CfgDealNumber, "1234567890123");
    EXPECT_EQ(TargetDigitsFromDealNumber(), "35802");
}

} // namespace
} // namespace kel
