// The row tableaus of layout kinds 8 and 9 (the place of a card and the card at a place)
// and the framed sum captions of the addition games.
#include "paint_test_support.h"

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "render/addition_captions.h"
#include "render/row_tableaus.h"
#include "render/table_surfaces.h"
#include "render/table_window.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace kel::testing {
namespace {

class RowTableauTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        CardWidth = 71;
        CardHeight = 96;
        MainGame.RowStepX = 12;
        MainGame.RowStepY = 8;
    }
};

TEST_F(RowTableauTest, KindNineLaysEachPileInARow) {
    GameRules[RuleTableauLayoutKind] = 9;
    TableauX[1] = 100;
    TableauY[1] = 250;
    MainGame.ScrollOffset = 50;
    EXPECT_EQ(FannedCardX(0, 1), 100);
    EXPECT_EQ(FannedCardX(1, 1), 173);
    EXPECT_EQ(FannedCardX(2, 1), 246);
    PileLists.TableauPiles[1] = "005017042";
    int x = 0;
    int y = 0;
    EXPECT_TRUE(FindCardInFannedRow(1, 42, x, y));
    EXPECT_EQ(x, 246);
    EXPECT_EQ(y, 200);
    EXPECT_FALSE(FindCardInFannedRow(1, 43, x, y));
    EXPECT_EQ(x, -1);
    int card = 0;
    FannedRowCardAt(x, y, card, 4, 1); // the second card's own position
    EXPECT_EQ(card, 17);
    EXPECT_EQ(x, 173);
    EXPECT_EQ(y, 200);
    FannedRowCardAt(x, y, card, 10, 1); // past the line
    EXPECT_EQ(card, 0);
}

TEST_F(RowTableauTest, KindEightRunsItsPlacesToAndFro) {
    GameRules[RuleTableauLayoutKind] = 8;
    GameRules[RuleFannedRowMode] = 4;
    TableauX[0] = 10;
    TableauY[0] = 20;
    const int cell = 71 + 12;
    const int row = 96 + 8;
    struct Case {
        int place;
        int x;
        int y;
    };
    const Case cases[] = {{0, 10, 20},
                          {3, 10 + 3 * cell, 20},
                          {4, 10 + 3 * cell, 20 + row},
                          {7, 10, 20 + row},
                          {8, 10, 20 + 2 * row}};
    for (const Case& c : cases) {
        int x = 0;
        int y = 0;
        SerpentinePlace(c.place, x, y);
        EXPECT_EQ(x, c.x) << c.place;
        EXPECT_EQ(y, c.y) << c.place;
    }
    // Place 0 holds two cards, "000" ends it; place 1 holds one.
    PileLists.TableauPiles[0] = "011012000013000";
    int x = 0;
    int y = 0;
    EXPECT_TRUE(FindCardInFannedRow(0, 12, x, y));
    EXPECT_EQ(x, 10);
    EXPECT_TRUE(FindCardInFannedRow(0, 13, x, y));
    EXPECT_EQ(x, 10 + cell);
    EXPECT_FALSE(FindCardInFannedRow(0, 14, x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    int card = 0;
    FannedRowCardAt(x, y, card, 4, 0); // the entry after the first card
    EXPECT_EQ(card, 11);
    EXPECT_EQ(x, 10);
    FannedRowCardAt(x, y, card, 13, 0);
    EXPECT_EQ(card, 13);
    EXPECT_EQ(x, 10 + cell);
    FannedRowCardAt(x, y, card, 1, 0);
    EXPECT_EQ(card, -1);
    // A line of the same length with other places: the answers follow the line as it is
    // now, not as it was read before.
    PileLists.TableauPiles[0] = "011000012000013";
    EXPECT_TRUE(FindCardInFannedRow(0, 13, x, y));
    EXPECT_EQ(x, 10 + 2 * cell);
    FannedRowCardAt(x, y, card, 13, 0);
    EXPECT_EQ(card, 0);
    EXPECT_EQ(x, 10 + 2 * cell);
}

TEST_F(RowTableauTest, KindEightWithoutACountFillsTheScreenWidth) {
    GameRules[RuleTableauLayoutKind] = 8;
    GameRules[RuleFannedRowMode] = -1;
    shell.screenWidth = 800;
    EXPECT_EQ(SerpentinePlacesPerRow(), 800 / 83);
    // A game definition that gives no room still has one place per row.
    GameRules[RuleFannedRowMode] = 0;
    EXPECT_EQ(SerpentinePlacesPerRow(), 1);
}

TEST_F(RowTableauTest, OtherKindsAreNotRows) {
    GameRules[RuleTableauLayoutKind] = 1;
    int x = 7;
    int y = 8;
    int card = 9;
    EXPECT_FALSE(FindCardInFannedRow(0, 1, x, y));
    FannedRowCardAt(x, y, card, 1, 0);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
    EXPECT_EQ(card, 9);
}

// The captions need fonts, and fonts a GUI application; one is made for the rest of the run.
class SumCaptionTest : public RowTableauTest {
protected:
    void SetUp() override {
        EnsureGuiApplication();
        RowTableauTest::SetUp();
        CreateTableSurfaces(1100, 700);
        TableBackground.fill(qRgb(0, 100, 0));
        TableBackBuffer.fill(qRgb(0, 100, 0));
        SetMainTableWindow(&window);
        window.Canvas().fill(qRgb(0, 100, 0));
        GameRules[RuleTableauLayoutKind] = 9;
        for (int r = 0; r < 4; ++r) {
            TableauX[r] = 20;
            TableauY[r] = static_cast<std::int16_t>(20 + r * 110);
        }
    }
    void TearDown() override {
        SetMainTableWindow(nullptr);
        RowTableauTest::TearDown();
    }
    // The middle of column c's box on both surfaces.
    bool BoxShown(int c) {
        const int x = FannedCardX(c, 0) + CardWidth / 2;
        const int y = TableauY[3] + CardHeight + 20 + 2;
        const bool window_ = Px(window.Canvas(), x - 12, y) == Rgb(255, 255, 255);
        const bool buffer = Px(TableBackBuffer, x - 12, y) == Rgb(255, 255, 255);
        EXPECT_EQ(window_, buffer);
        return window_;
    }
    OffscreenTableWindow window{1100, 700};
};

TEST_F(SumCaptionTest, AColumnOfThirtyShowsItsBoxUntilItStopsSummingToThirty) {
    // Column 0: 10, 10, 5, 5 (hearts); column 1: an empty entry.
    PileLists.TableauPiles[0] = "010001";
    PileLists.TableauPiles[1] = "010000";
    PileLists.TableauPiles[2] = "005002";
    PileLists.TableauPiles[3] = "005003";
    DrawSumScoreOverlay();
    EXPECT_TRUE(BoxShown(0));
    EXPECT_FALSE(BoxShown(1));
    PileLists.TableauPiles[3] = "004003";
    DrawSumScoreOverlay();
    EXPECT_FALSE(BoxShown(0));
}

TEST_F(SumCaptionTest, TheRowSumsAndPlusSignsAreFramed) {
    for (int p = 0; p < 16; ++p) {
        TableauX[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(20 + (p % 4) * 100);
        TableauY[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(20 + (p / 4) * 110);
    }
    DrawRowSumCaptions();
    // The sum box of row 1 right of its fourth pile, and a "+" box between piles 4 and 5.
    const int sumX = TableauX[3] + CardWidth + 20 + 3;
    const int sumY = TableauY[4] + (CardHeight - 18) / 2 + 2;
    EXPECT_EQ(Px(TableBackBuffer, sumX, sumY), Rgb(255, 255, 255));
    const int plusX = TableauX[4] + CardWidth + (100 - CardWidth - 14) / 2 + 1;
    EXPECT_EQ(Px(window.Canvas(), plusX, TableauY[4] + CardHeight / 2), Rgb(255, 255, 255));
}

} // namespace
} // namespace kel::testing
