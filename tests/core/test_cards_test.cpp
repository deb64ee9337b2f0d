// The tests' card names: every name a player reads gives its card, in any deck, and a
// mistyped name fails loudly instead of standing for another card.
#include "tests/support/test_cards.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace kel {
namespace {

TEST(TestCardsTest, NamesGiveTheirCards) {
    struct Case {
        const char* name;
        int deck;
        CardId id;
    };
    const Case cases[] = {
        {"AH", 1, 1},
        {"KH", 1, 13},
        {"AD", 1, 14},
        {"10C", 1, 36},
        {"QS", 1, 51},
        {"KS", 1, 52},
        {"2H", 2, 54},
        {"KS", 4, 208},
        {"Joker", 1, FirstJokerId},
        {"Joker2", 1, 210},
        {"Joker4", 1, MaxCardId},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Card(c.name, c.deck), c.id) << c.name << " deck " << c.deck;
        const CardId id = Card(c.name, c.deck);
        if (id < FirstJokerId) {
            EXPECT_EQ(RankLetter(CardRank(id)) + "HDCS"[CardSuit(id)], c.name);
        }
    }
    static_assert(Card("7D") == Card(7, Diamonds));
    EXPECT_EQ(Cell("AH"), "0011");
    EXPECT_EQ(Cell("QS", false), "0510");
    EXPECT_EQ(Cell(Card("KS", 2)), "1041");
}

TEST(TestCardsTest, AMistypedNameThrows) {
    for (const char* name :
         {"", "A", "1H", "11H", "0H", "AX", "ah", "10", "AHH", "Joker5", "Joker1", "Jokers"})
        EXPECT_THROW(Card(name), std::invalid_argument) << '"' << name << '"';
    EXPECT_THROW(Card("AH", 0), std::invalid_argument);
    EXPECT_THROW(Card("AH", 5), std::invalid_argument);
    EXPECT_THROW(Card("Joker", 2), std::invalid_argument);
}

TEST(TestCardsTest, PileCellsWriteAPileAsTheSnapshotsDo) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"AH", "0011"},
        {"9H 10C", "0091 0361"},
        {"[QS] 10C", "0510 0361"},
        {"--", "0000"},
        {"AH -- [2D]", "0011 0000 0150"},
        {"KS/2 [AH/4]", "1041 1570"},
        {"Joker [Joker4]", "2091 2120"},
    };
    for (const auto& [names, cells] : cases)
        EXPECT_EQ(PileCells(names), cells) << '"' << names << '"';
}

TEST(TestCardsTest, AMistypedPileThrows) {
    for (const char* names : {"AX", "9H  10C", " 9H", "9H ", "[QS", "QS]", "[]", "[--]", "KS/1",
                              "KS/5", "KS/", "KS/22", "Joker/2", "9H,10C", "-"})
        EXPECT_THROW(PileCells(names), std::invalid_argument) << '"' << names << '"';
}

} // namespace
} // namespace kel
