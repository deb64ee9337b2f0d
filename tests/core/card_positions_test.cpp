#include "core/card_positions.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_jitter.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/standin_layout.h"
#include "tests/core/standin_table.h"
#include "tests/core/test_painter.h"

namespace kel {
namespace {

// The stand-in table of tests/core/standin_table.h (foundations at x 172, 253, 334, 415),
// with sideways steps for the row layouts.
class CardPositions_ : public ::testing::Test {
protected:
    void SetUp() override {
        testing::SetUpStandInTable();
        MainGame.FaceUpStepX = 15;
        MainGame.FaceDownStepX = 5;
        MainGame.RowCardGap = 4;
    }
    void TearDown() override { ResetCoreGlobals(); }

    testing::InstalledTablePainting painting;
};

struct Hit {
    std::string pile;
    CardId card = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Hit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Hit& h) {
    return out << "\"" << h.pile << "\" card " << h.card << " (" << h.left << ", " << h.top << ", "
               << h.right << ", " << h.bottom << ")";
}

Hit HitAt(int x, int y, bool emptyToo) {
    Hit h;
    TableHitTest(x, y, h.card, h.left, h.top, h.right, h.bottom, emptyToo, h.pile);
    return h;
}

TEST_F(CardPositions_, StandInLayoutPlacesThePiles) {
    EXPECT_EQ(CardWidth, 71);
    EXPECT_EQ(CardHeight, 96);
    EXPECT_EQ(MainGame.GetStockPileX(1), 91);
    EXPECT_EQ(MainGame.GetStockPileX(2), HiddenPileCoordinate);
    EXPECT_EQ(MainGame.GetFoundationX(3), 415);
    EXPECT_EQ(MainGame.GetFoundationX(4), HiddenPileCoordinate);
    EXPECT_EQ(MainGame.GetReserveY(1), 116);
    EXPECT_EQ(MainGame.GetReserveX(2), HiddenPileCoordinate);
    EXPECT_EQ(TableauX[6], 496);
    EXPECT_EQ(TableauY[6], 116);
    EXPECT_EQ(TableauX[7], HiddenPileCoordinate);
}

// Every shown pile of a game gets its own spot inside the table, whatever the counts.
TEST_F(CardPositions_, StandInLayoutKeepsEveryPlaceApartAndOnTheTable) {
    struct Counts {
        int stock, foundations, tableau, reserves, tableauKind;
    };
    for (const Counts c : {Counts{2, 4, 7, 0, 1}, Counts{1, 8, 10, 4, 1}, Counts{0, 4, 8, 4, 1},
                           Counts{3, 16, 13, 12, 1}, Counts{2, 4, 6, 2, 2}}) {
        ResetCoreGlobals();
        GameRules[RuleStockAreaCount] = static_cast<std::int16_t>(c.stock);
        GameRules[RuleFoundationCount] = static_cast<std::int16_t>(c.foundations);
        GameRules[RuleTableauCount] = static_cast<std::int16_t>(c.tableau);
        GameRules[RuleReserveCount] = static_cast<std::int16_t>(c.reserves);
        GameRules[RuleTableauLayoutKind] = static_cast<std::int16_t>(c.tableauKind);
        ApplyStandInLayout();
        std::vector<std::pair<int, int>> places;
        for (int i = 0; i < c.stock; ++i)
            places.emplace_back(MainGame.GetStockPileX(i), MainGame.GetStockPileY(i));
        for (int i = 0; i < c.foundations; ++i)
            places.emplace_back(MainGame.GetFoundationX(i), MainGame.GetFoundationY(i));
        for (int i = 0; i < c.tableau; ++i)
            places.emplace_back(TableauX[static_cast<std::size_t>(i)],
                                TableauY[static_cast<std::size_t>(i)]);
        for (int i = 0; i < c.reserves; ++i)
            places.emplace_back(MainGame.GetReserveX(i), MainGame.GetReserveY(i));
        for (std::size_t a = 0; a < places.size(); ++a) {
            const auto [x, y] = places[a];
            EXPECT_GE(x, 0);
            EXPECT_GE(y, 0);
            EXPECT_LE(x + CardWidth, StandInTableWidth);
            EXPECT_LE(y + CardHeight, StandInTableHeight);
            for (std::size_t b = 0; b < a; ++b)
                EXPECT_NE(places[a], places[b]) << "piles " << a << " and " << b;
        }
    }
}

TEST_F(CardPositions_, HitTestResolvesPointsToPilesAndCards) {
    struct Case {
        int x, y;
        bool emptyToo;
        Hit expected;
    };
    const Case cases[] = {
        // Stock area, edges inclusive.
        {10, 10, false, {"Mazzo", 31, 10, 10, 81, 106}},
        {81, 106, false, {"Mazzo", 31, 10, 10, 81, 106}},
        {82, 50, false, {}},
        {91, 10, true, {"Mazzo_Vis", 40, 91, 10, 162, 106}},
        // A vertical fan: face-down steps of 6, face-up steps of 20, a band's end is its own.
        {10, 116, false, {"Fila01", 1, 10, 116, 81, 212}},
        {81, 122, false, {"Fila01", 1, 10, 116, 81, 212}},
        {81, 123, false, {"Fila01", 2, 10, 122, 81, 218}},
        {40, 148, false, {"Fila01", 3, 10, 128, 81, 224}},
        {40, 149, false, {"Fila01", 4, 10, 148, 81, 244}},
        {40, 243, false, {"Fila01", 4, 10, 148, 81, 244}},
        // The pile's lower edge holds no card band: only an empty-place hit names the pile.
        {40, 244, false, {}},
        {40, 244, true, {"Fila01", 0, 10, 116, 81, 212}},
        // An empty tableau pile.
        {200, 130, false, {}},
        {200, 130, true, {"Fila03", 0, 172, 116, 243, 212}},
        // Foundations of kind 3: the top card, also when empty.
        {172, 10, false, {"Dest01", 15, 172, 10, 243, 106}},
        {243, 106, false, {"Dest01", 15, 172, 10, 243, 106}},
        {253, 10, false, {"Dest02", 0, 253, 10, 324, 106}},
        // A reserve fan: the card's place, the pile's right and bottom.
        {950, 30, false, {"Appogg01", 20, 943, 10, 1014, 126}},
        {950, 31, false, {"Appogg01", 21, 943, 30, 1014, 126}},
        {950, 150, false, {}},
        {950, 150, true, {"Appogg02", 0, 943, 116, 1014, 212}},
        // Far from every pile.
        {700, 600, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitAt(c.x, c.y, c.emptyToo), c.expected) << "point " << c.x << ", " << c.y;
}

TEST_F(CardPositions_, HitTestFollowsTheScrollOffset) {
    MainGame.ScrollOffset = 50;
    EXPECT_EQ(HitAt(40, 99, false), (Hit{"Fila01", 4, 10, 98, 81, 194}));
    EXPECT_EQ(HitAt(10, -40, false), (Hit{"Mazzo", 31, 10, -40, 81, 56}));
    EXPECT_EQ(HitAt(40, 200, false), Hit{});
}

TEST_F(CardPositions_, WasteOverATableauPileWins) {
    TableauY[1] = 20; // Fila02 now lies under the waste
    EXPECT_EQ(HitAt(100, 50, false).pile, "Mazzo_Vis");
}

TEST_F(CardPositions_, StackedTableauGivesItsTopCard) {
    GameRules[RuleTableauLayoutKind] = 3;
    EXPECT_EQ(HitAt(40, 120, false), (Hit{"Fila01", 4, 10, 116, 81, 212}));
}

TEST_F(CardPositions_, RowsOfKind4LetTheLaterPileWin) {
    GameRules[RuleTableauLayoutKind] = 4;
    TableauX[1] = 50; // Fila02 overlaps the row of Fila01 (cards at 10 and 85)
    EXPECT_EQ(HitAt(60, 150, false), (Hit{"Fila02", 5, 50, 116, 121, 212}));
    EXPECT_EQ(HitAt(130, 150, false), (Hit{"Fila01", 2, 85, 116, 156, 212}));
    // An empty place of the later row lets the earlier row answer.
    PileLists.TableauPiles[1] = "000";
    EXPECT_EQ(HitAt(60, 150, false), (Hit{"Fila01", 1, 10, 116, 81, 212}));
}

TEST_F(CardPositions_, FansToTheRightAndLeft) {
    GameRules[RuleTableauLayoutKind] =
        2; // Fila01 cards at x 10, 15, 20, 35 (two face down, then face up)
    const struct {
        int x;
        Hit expected;
    } right[] = {
        {15, {"Fila01", 1, 10, 116, 81, 212}},
        {16, {"Fila01", 2, 15, 116, 86, 212}},
        {35, {"Fila01", 3, 20, 116, 91, 212}},
        {105, {"Fila01", 4, 35, 116, 106, 212}},
        {106, {}}, // inside the pile's edge, past the top card's band
    };
    for (const auto& c : right)
        EXPECT_EQ(HitAt(c.x, 120, false), c.expected) << "x " << c.x;

    GameRules[RuleTableauLayoutKind] = 10; // the same cards fanned to the left: 10, 5, 0, -15
    EXPECT_EQ(CardLeftInPile("Fila01", 0, 0, false), -15);
    EXPECT_EQ(HitAt(-10, 120, false), (Hit{"Fila01", 4, -15, 116, 56, 212}));
    EXPECT_EQ(HitAt(70, 120, false), Hit{}); // covered cards cannot be touched
}

TEST_F(CardPositions_, FannedRowsOfKind9) {
    GameRules[RuleTableauLayoutKind] =
        9; // Fila01's cards at x 10, 83, 156, 229; the free place at 302
    EXPECT_EQ(HitAt(90, 120, false), (Hit{"Fila01", 2, 83, 116, 154, 212}));
    EXPECT_EQ(HitAt(305, 120, false), Hit{});
    EXPECT_EQ(HitAt(305, 120, true), (Hit{"Fila01", 0, 302, 116, 373, 212}));
    EXPECT_EQ(CardLeftInPile("Fila01", 0, 1, true), 229);
    int left = 0, top = 0, right = 0, bottom = 0;
    EXPECT_TRUE(FindCardPosition(2, left, top, right, bottom));
    EXPECT_EQ(left, 83);
    EXPECT_EQ(bottom, 212);
}

TEST_F(CardPositions_, CardPlacesInVerticalPiles) {
    struct Case {
        const char* pile;
        int k;
        bool nextSlot;
        int top;
    };
    const Case cases[] = {
        {"Fila01", 0, false, 148}, // the top card
        {"Fila01", 3, false, 116}, // the bottom card
        {"Fila01", 0, true, 168},  // the free place below the top card
        {"Fila01", 1, true, 148},  // the top card again, counted from the free place
        {"Fila03", 0, true, 116},  // an empty pile's free place is its own
        {"Dest01", 0, true, 10},   // stacked foundations have no fan
        {"Appogg01", 0, true, 50}, // reserves of kind 1 fan down
        {"Mazzo_Vis", 0, true, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardTopInPile(c.pile, 0, c.k, c.nextSlot), c.top)
            << c.pile << " k " << c.k << " next " << c.nextSlot;
    EXPECT_EQ(PileNextCardTop("Fila01"), 244);
    EXPECT_EQ(PileNextCardTop("Fila03"), 116 + 96);
    EXPECT_EQ(PileNextCardTop("Appogg01"), 126);
}

TEST_F(CardPositions_, Kind7PutsEveryCardButTheBottomOneStepLower) {
    GameRules[RuleTableauLayoutKind] = 7;
    EXPECT_EQ(CardTopInPile("Fila02", 1, 0, false), 116); // one card: the pile's place
    EXPECT_EQ(CardTopInPile("Fila02", 1, 0, true), 136);
    EXPECT_EQ(CardTopInPile("Fila01", 0, 0, false), 136);
    EXPECT_EQ(CardTopInPile("Fila01", 0, 2, false), 136);
    EXPECT_EQ(CardTopInPile("Fila01", 0, 3, false), 116); // the bottom card of four
    EXPECT_EQ(CardTopInPile("Fila01", 0, 4, true), 116);
    EXPECT_EQ(PileNextCardTop("Fila01"), 116 + 20 + 96);
    EXPECT_EQ(PileNextCardTop("Fila02"), 116 + 96);
}

// Kind 5 draws every card of a tableau pile one small step below the one under it; the
// place the position routines give a card must be where a press finds that card, or the
// table input (and the demo, which presses where a card lies) lifts the card below it.
TEST_F(CardPositions_, Kind5CardPlacesAgreeWithTheHitTest) {
    GameRules[RuleTableauLayoutKind] = 5;
    MainGame.WasteStepX = 3;
    const CardId pile[] = {1, 2, 3, 4}; // Fila01, bottom first
    for (int k = 0; k < 4; ++k) {
        const int top = CardTopInPile("Fila01", 0, k, false);
        EXPECT_EQ(top, 116 + 3 * (3 - k)) << "k " << k;
        const Hit hit = HitAt(CardLeftInPile("Fila01", 0, k, false) + 1, top + 1, false);
        EXPECT_EQ(hit.card, pile[3 - k]) << "k " << k;
    }
    EXPECT_EQ(CardTopInPile("Fila01", 0, 0, true), 116 + 3 * 4); // the free place
    EXPECT_EQ(PileNextCardTop("Fila01"), 116 + 3 * 3 + 96);
    int left = 0, top = 0, right = 0, bottom = 0;
    EXPECT_TRUE(FindCardPosition(4, left, top, right, bottom));
    EXPECT_EQ(top, 116 + 3 * 3);
    EXPECT_EQ(HitAt(20, 116 + 3 * 3 + 96 + 1, false).pile, "") << "below the pile";
}

TEST_F(CardPositions_, MixedTableauKindsByPile) {
    GameRules[RuleRowLayoutFlag] = 1;
    const std::pair<int, int> kinds[] = {{0, 2}, {6, 2}, {7, 10}, {11, 10}, {12, -1}, {-1, -1}};
    for (const auto& [pile, kind] : kinds)
        EXPECT_EQ(TableauPileLayoutKind(pile), kind) << "pile " << pile;
    GameRules[RuleRowLayoutFlag] = 0;
    EXPECT_EQ(TableauPileLayoutKind(0), -1);
}

TEST_F(CardPositions_, IrregularPilesShiftTheCardsOfKind1) {
    PileJitterTables[1][3] = 2;  // pile 0, fourth card
    PileJitterTables[1][4] = -1; // pile 0, free place
    SetCfg(CfgIrregularPiles, "Y");
    EXPECT_EQ(CardLeftInPile("Fila01", 0, 0, false), 12);
    EXPECT_EQ(CardLeftInPile("Fila01", 0, 0, true), 9);
    SetCfg(CfgIrregularPiles, "N");
    EXPECT_EQ(CardLeftInPile("Fila01", 0, 0, false), 10);
    PileJitterTables = {};
}

TEST_F(CardPositions_, AFirstCardOfTheWrongRankIsCoveredInGames49And63) {
    GameRules[RuleScoringScheme] = 49;
    GameRules[RuleTableauEmptyRule + 1] = 5; // Fila02 wants a five and holds one
    EXPECT_EQ(CardTopInPile("Fila02", 1, 0, true), 136);
    GameRules[RuleTableauEmptyRule + 1] = 6;
    EXPECT_EQ(CardTopInPile("Fila02", 1, 0, true), 116);
}

TEST_F(CardPositions_, FindCardPositionFindsOnlyCardsAHitCanReach) {
    struct Case {
        CardId card;
        bool found;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {4, true, 10, 148, 81, 244},   // top of a vertical fan
        {2, false, 0, 0, 0, 0},        // face down in the middle of it
        {30, true, 10, 10, 81, 106},   // any card of the stock
        {15, true, 172, 10, 243, 106}, // top of a foundation
        {14, false, 0, 0, 0, 0},       // under it
        {21, true, 943, 30, 1014, 126}, {99, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int left = -1, top = -1, right = -1, bottom = -1;
        EXPECT_EQ(FindCardPosition(c.card, left, top, right, bottom), c.found) << c.card;
        EXPECT_EQ((std::vector<int>{left, top, right, bottom}),
                  (std::vector<int>{c.left, c.top, c.right, c.bottom}))
            << c.card;
    }
}

TEST_F(CardPositions_, InvalidationGoesToTheShell) {
    InvalidateTable();
    InvalidateTableRect(1, 2, 3, 4);
    EXPECT_EQ(painting.shell.calls,
              (std::vector<std::string>{"InvalidateTable", "InvalidateTableRect 1 2 3 4"}));
}

} // namespace
} // namespace kel
