#include "core/cards.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/globals.h"

namespace kel {
namespace {

struct CardCase {
    CardId id;
    int suit;
    int rank;
    bool red;
    bool court;
    bool joker;
    int deckLocal;
};

TEST(Cards, FunctionsOfOneCard) {
    const CardCase cases[] = {
        {-5, 0, -5, true, false, false, -6},    // below any card: passed through
        {0, 0, 0, true, false, false, -1},      // the empty cell
        {1, 0, 1, true, false, false, 0},       // ace of hearts
        {13, 0, 13, true, true, false, 12},     // king of hearts
        {14, 1, 1, true, false, false, 13},     // ace of diamonds
        {26, 1, 13, true, true, false, 25},     // king of diamonds
        {27, 2, 1, false, false, false, 26},    // ace of clubs
        {37, 2, 11, false, true, false, 36},    // jack of clubs
        {40, 3, 1, false, false, false, 39},    // ace of spades
        {52, 3, 13, false, true, false, 51},    // king of spades
        {53, 0, 1, true, false, false, 0},      // ace of hearts, deck 2
        {63, 0, 11, true, true, false, 10},     // jack of hearts, deck 2
        {104, 3, 13, false, true, false, 51},   // king of spades, deck 2
        {105, 0, 1, true, false, false, 0},     // deck 3
        {157, 0, 1, true, false, false, 0},     // deck 4
        {182, 1, 13, true, true, false, 25},    // king of diamonds, deck 4
        {208, 3, 13, false, true, false, 51},   // the last deck card
        {209, -1, 100, false, false, true, 52}, // jokers
        {212, -1, 100, false, false, true, 52},
        {213, -1, -1, false, false, false, 52}, // beyond every card
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CardSuit(c.id), c.suit);
        EXPECT_EQ(CardRank(c.id), c.rank);
        EXPECT_EQ(IsRedCard(c.id), c.red);
        EXPECT_EQ(IsCourtCard(c.id), c.court);
        EXPECT_EQ(IsJoker(c.id), c.joker);
        EXPECT_EQ(DeckLocalCard(c.id), c.deckLocal);
    }
    // Below the empty cell: no suit but the first, and the id itself as the rank.
    for (const CardId id : {-1, -7}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CardSuit(id), 0);
        EXPECT_EQ(CardRank(id), id);
    }
}

TEST(Cards, TwinIsTheSameCardOfTheNextDeck) {
    for (CardId id = 1; id + TwinOffset <= 208; ++id) {
        SCOPED_TRACE(id);
        const CardId twin = id + TwinOffset;
        EXPECT_EQ(CardSuit(twin), CardSuit(id));
        EXPECT_EQ(CardRank(twin), CardRank(id));
        EXPECT_EQ(IsRedCard(twin), IsRedCard(id));
        EXPECT_EQ(IsCourtCard(twin), IsCourtCard(id));
        EXPECT_EQ(DeckLocalCard(twin), DeckLocalCard(id));
    }
}

TEST(Cards, RankLettersAndCircularRanks) {
    const std::pair<int, const char*> letters[] = {{0, ""},   {1, "A"},  {2, "2"},  {10, "10"},
                                                   {11, "J"}, {12, "Q"}, {13, "K"}, {100, "100"}};
    for (const auto& [rank, text] : letters)
        EXPECT_EQ(RankLetter(rank), text) << rank;
    EXPECT_EQ(PrevRankCircular(1), 13);
    EXPECT_EQ(PrevRankCircular(7), 6);
    EXPECT_EQ(NextRankCircular(13), 1);
    EXPECT_EQ(NextRankCircular(7), 8);
}

TEST(Cards, PileTextTests) {
    const std::pair<const char*, bool> distinct[] = {
        {"001014000", false}, // two aces
        {"001209000", true},  // the joker and the empty cell are ignored
        {"", true},           // an empty pile
        {"001053", false},    // the same ace of two decks
        {"001002013", true},  // ace, two, king
        {"0010", true},       // a stray partial cell is no card
        {"xyz001xyz", true},  // garbage cells are no cards
    };
    for (const auto& [text, expected] : distinct)
        EXPECT_EQ(AllRanksDistinct(text), expected) << text;

    struct ContainsCase {
        const char* card;
        const char* pile;
        bool expected;
    };
    const ContainsCase contains[] = {
        {"13", "001013", true},  {"013", "001013", true}, {"13", "", false},
        {"13", "0010130", true}, {"14", "001013", false}, {"", "001013", false},
        {"x1", "001013", false}, {"0", "", false},        {"130", "001013", false},
        {"001", "00201", false}, // the partial cell "01" is not card 1
    };
    for (const ContainsCase& c : contains)
        EXPECT_EQ(PileContainsCard(c.card, c.pile), c.expected) << c.card << " in " << c.pile;
}

TEST(Cards, CellText) {
    const std::pair<CardId, const char*> cells[] = {{0, "000"},   {7, "007"},  {52, "052"},
                                                    {212, "212"}, {-3, "000"}, {1000, "000"}};
    for (const auto& [id, text] : cells)
        EXPECT_EQ(CardCellText(id), text) << id;
    EXPECT_EQ(CellValueAt("001212", 3), 212);
    EXPECT_EQ(CellValueAt("000", 0), 0);
    EXPECT_EQ(CellValueAt("00121", 3), -1); // partial cell
    EXPECT_EQ(CellValueAt("001", 9), -1);   // beyond the text
    EXPECT_EQ(CellValueAt("0 1", 0), -1);   // not digits
    EXPECT_EQ(CellValueAt("-01", 0), -1);
}

TEST(Cards, RectangleOverlap) {
    struct RectCase {
        CardRect a;
        CardRect b;
        bool overlap;
        std::int64_t area;
    };
    const CardRect b{0, 0, 10, 10};
    const RectCase cases[] = {
        {{5, 5, 15, 15}, b, true, 25},       // top-left corner inside
        {{-5, -5, 5, 5}, b, true, 25},       // bottom-right corner inside
        {{-5, 5, 5, 15}, b, true, 25},       // top-right corner inside
        {{5, -5, 15, 5}, b, true, 25},       // bottom-left corner inside
        {{10, 10, 20, 20}, b, true, 0},      // touching: bounds are inclusive
        {{20, 20, 30, 30}, b, false, 0},     // apart
        {{5, -100, 15, 200}, b, true, 1500}, // tall, left edge within, sample y = 0 hits
        {{-5, -100, 5, 200}, b, true, 1500}, // tall, right edge within
        {{5, -100, 15, 200}, {0, 10, 10, 40}, false, 0}, // samples step over B's height
        {{-5, -100, 15, 200}, b, false, 0},              // wider than B: neither edge within
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.a.left << "," << c.a.top << "," << c.a.right << "," << c.a.bottom);
        EXPECT_EQ(RectsOverlap(c.a, c.b), c.overlap);
        EXPECT_EQ(RectOverlapArea(c.a, c.b), c.area);
    }
}

TEST(Cards, CardListHelperReorders) {
    struct OrderCase {
        LineList in;
        LineList out;
    };
    const OrderCase cases[] = {
        {{}, {}},
        {{"042"}, {"042"}},
        {{"001", "002", "003", "004"}, {"004", "001", "002", "003"}},
        {{"010", "020", "030", "005", "012"}, {"012", "010", "020", "030", "005"}},
        // Aces only: the index lands inside the list and skips cards.
        {{"001", "053", "105", "157", "014", "027"}, {"053", "014", "001", "105", "157", "027"}},
    };
    for (const OrderCase& c : cases) {
        LineList list = c.in;
        CardListHelper(list);
        EXPECT_EQ(list, c.out);
    }
}

TEST(Cards, CardListHelperIsDeterministicAndKeepsEveryCard) {
    LineList deck;
    for (CardId id = 1; id <= 16; ++id)
        deck.push_back(CardCellText(id * 7 % 212 + 1));
    LineList first = deck;
    LineList second = deck;
    CardListHelper(first);
    CardListHelper(second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, deck);
    std::sort(first.begin(), first.end());
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(first, deck);
}

TEST(Cards, CardListHelperSurvivesCellsThatAreNoCards) {
    LineList list = {"000", "-05", "abc", "209", "013"};
    CardListHelper(list);
    ASSERT_EQ(list.size(), 5u);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (LineList{"-05", "000", "013", "209", "abc"}));
}

TEST(Cards, MasterCardList) {
    const LineList list = MakeMasterCardList();
    ASSERT_EQ(list.size(), 212u);
    for (const std::string& line : list)
        EXPECT_EQ(line.size(), MasterLineLength) << line;
    const std::pair<CardId, const char*> lines[] = {
        {1, "CUORI_A        10011"},   {2, "CUORI_02       10021"},   {10, "CUORI_10       10101"},
        {24, "QUADR_J        20241"},  {38, "FIORI_Q        30381"},  {52, "PICCH_K        40521"},
        {53, "CUORI_A        10531"},  {208, "PICCH_K        42081"}, {209, "JOKER          42091"},
        {212, "JOKER          42121"},
    };
    for (const auto& [id, text] : lines)
        EXPECT_EQ(list[static_cast<std::size_t>(id - 1)], text) << id;

    MasterCardList.clear();
    ResetCoreGlobals();
    EXPECT_EQ(MasterCardList, list);
}

} // namespace
} // namespace kel
