// The grid and cross games' line tests, the exchange of two cards and the two ways of
// closing the gaps of a row of single-card piles.
#include "rules/grid_moves.h"

#include "tests/rules/play_support.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

TEST(GridLines, TwoPilesShareARowOrAColumn) {
    struct Case {
        int a, b, w;
        bool same;
    };
    const Case cases[] = {
        {0, 4, 5, true},   // one row of five
        {0, 5, 5, true},   // one column
        {0, 6, 5, false},  // a diagonal
        {4, 5, 5, false},  // the end of a row and the start of the next
        {3, 15, 4, true},  // the last column of a grid four wide
        {7, 7, 5, false},  // a pile with itself
        {12, 14, 5, true}, // the middle row
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridSameLine(c.a, c.b, c.w), c.same) << c.a << " " << c.b << " wide " << c.w;
}

TEST(GridLines, TwoCellsShareALineOfTheCross) {
    struct Case {
        int a, b;
        bool same;
    };
    const Case cases[] = {
        {0, 4, true},   // cells 1 and 5 share a column
        {0, 3, false},  // cells 1 and 4 share nothing
        {0, 2, true},   // the top row
        {3, 13, true},  // the short column at the left
        {7, 17, true},  // the short column at the right
        {3, 7, true},   // the second row
        {18, 20, true}, // the bottom row
        {0, 18, true},  // cells 1 and 19: the second column
        {3, 18, false}, // cells 4 and 19
        {10, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CrossSameLine(c.a, c.b), c.same) << c.a << " " << c.b;
}

class GapClosingTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(504); // Monte Carlo: 25 single-card piles
        ClearTable();
        UndoLists = UndoListSet{};
    }
    std::vector<std::string> FirstPiles(int n) const {
        std::vector<std::string> piles;
        for (int i = 1; i <= n; ++i)
            piles.push_back(Pile(PileName(TableauPrefix, i)));
        return piles;
    }
};

TEST_F(GapClosingTest, TheLastPileFillsTheFirstGap) {
    SetPile("Fila01", PileCells("AH"));
    SetPile("Fila03", PileCells("3H"));
    SetPile("Fila04", PileCells("4H"));
    FillGapsFromLastPile();
    EXPECT_EQ(FirstPiles(4),
              (std::vector<std::string>{PileCells("AH"), PileCells("4H"), PileCells("3H"), ""}));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(GapClosingTest, GapsFillUntilNoneLiesBeforeTheLastCard) {
    SetPile("Fila02", PileCells("2H"));
    SetPile("Fila05", PileCells("5H"));
    SetPile("Fila06", PileCells("6H"));
    FillGapsFromLastPile();
    EXPECT_EQ(FirstPiles(6), (std::vector<std::string>{PileCells("6H"), PileCells("2H"),
                                                       PileCells("5H"), "", "", ""}));
    EXPECT_EQ(UndoSteps(), 1) << "one step for all the moves";
}

TEST_F(GapClosingTest, NothingToFillSaysSo) {
    SetPile("Fila01", PileCells("AH"));
    SetPile("Fila02", PileCells("2H"));
    FillGapsFromLastPile();
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"No tableau space to fill."}));
    EXPECT_EQ(UndoSteps(), 0);
    messages.texts.clear();
    ClearTable();
    FillGapsFromLastPile(); // an empty tableau: nothing at all
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(GapClosingTest, ClosingUpKeepsTheOrder) {
    SetPile("Fila01", PileCells("AH"));
    SetPile("Fila03", PileCells("3H"));
    SetPile("Fila04", PileCells("4H"));
    SetPile("Fila07", PileCells("7H"));
    CloseTableauGaps();
    EXPECT_EQ(FirstPiles(7),
              (std::vector<std::string>{PileCells("AH"), PileCells("3H"), PileCells("4H"),
                                        PileCells("7H"), "", "", ""}));
    EXPECT_EQ(UndoSteps(), 0) << "the closing up belongs to the step before it";
    const std::string closed = Table();
    CloseTableauGaps();
    EXPECT_EQ(Table(), closed);
}

TEST_F(GapClosingTest, AnExchangeSwapsTwoCardsAsOneStep) {
    SetPile("Fila02", PileCells("2H"));
    SetPile("Fila09", PileCells("9H"));
    SwapTableauCards(1, 8);
    EXPECT_EQ(Pile("Fila02"), PileCells("9H"));
    EXPECT_EQ(Pile("Fila09"), PileCells("2H"));
    EXPECT_EQ(UndoSteps(), 1);
    UndoRedo(UndoSide);
    EXPECT_EQ(Pile("Fila02"), PileCells("2H"));
    EXPECT_EQ(Pile("Fila09"), PileCells("9H"));
}

} // namespace
} // namespace kel::testing
