// FreeCell (game 1) through the table input: runs are limited by the free cells and the
// empty piles, free cells take single cards, the foundations single cards in suit.
#include "tests/rules/play_support.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

using table::DragCardTo;

// A crafted position: pile 1 holds the run 9S 8D 7C 6D, pile 2 a 10H, the other piles one
// card each; free cells 1-3 full, 4 empty.
class PlayFreeCell : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(1);
        ClearTable();
        SetPile("Fila01", PileCells("9S 8D 7C 6D"));
        SetPile("Fila02", PileCells("10H"));
        const char* singles[] = {"AC", "2C", "3C", "4C", "5C", "6C"};
        for (int i = 0; i < 6; ++i)
            SetPile(PileName(TableauPrefix, i + 3), Cell(singles[i]));
        SetPile("Appogg01", PileCells("5H"));
        SetPile("Appogg02", PileCells("6H"));
        SetPile("Appogg03", PileCells("7H"));
    }
};

TEST_F(PlayFreeCell, RunLongerThanTheFreeCellsAllowIsRefused) {
    // One free cell, no empty pile: two cards at most.
    const std::string before = Table();
    DragCardTo("Fila01", 0, "Fila02");
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(PlayFreeCell, RunWithinTheLimitMoves) {
    SetPile("Appogg02", "");
    SetPile("Appogg03", "");
    // Three free cells: four cards.
    DragCardTo("Fila01", 0, "Fila02");
    EXPECT_EQ(Pile("Fila02"), PileCells("10H 9S 8D 7C 6D"));
    EXPECT_EQ(Pile("Fila01"), "");
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(PlayFreeCell, RunToAnEmptyPileCountsTheTargetOut) {
    SetPile("Fila08", "");
    // One free cell and one empty pile, which is the target: two cards, not three.
    const std::string before = Table();
    DragCardTo("Fila01", 1, "Fila08");
    EXPECT_EQ(Table(), before);
    DragCardTo("Fila01", 2, "Fila08");
    EXPECT_EQ(Pile("Fila08"), PileCells("7C 6D"));
}

// The example of the rules text: one free cell and one empty pile carry a run of three
// onto a card, but not a run of four.
TEST_F(PlayFreeCell, OneFreeCellAndOneEmptyPileCarryThreeCardsOntoACardNotFour) {
    SetPile("Fila08", "");
    SetPile("Fila03", PileCells("9C"));
    const std::string before = Table();
    DragCardTo("Fila01", 0, "Fila02"); // four cards onto 10H
    EXPECT_EQ(Table(), before);
    DragCardTo("Fila01", 1, "Fila03"); // 8D 7C 6D onto 9C
    EXPECT_EQ(Pile("Fila03"), PileCells("9C 8D 7C 6D"));
    EXPECT_EQ(Pile("Fila01"), PileCells("9S"));
}

TEST_F(PlayFreeCell, FreeCellTakesOneCardAndOnlyWhenEmpty) {
    DragCardTo("Fila01", 3, "Appogg04");
    EXPECT_EQ(Pile("Appogg04"), PileCells("6D"));
    const std::string before = Table();
    DragCardTo("Fila01", 2, "Appogg01");
    EXPECT_EQ(Table(), before);
    DragCardTo("Fila02", 0, "Appogg04");
    EXPECT_EQ(Table(), before);
}

TEST_F(PlayFreeCell, FoundationsTakeAcesThenTheNextCardInSuitButNoRun) {
    SetPile("Fila03", PileCells("AH"));
    SetPile("Fila04", PileCells("2H"));
    const std::string before = Table();
    DragCardTo("Fila04", 0, "Dest01"); // a 2 on an empty foundation
    EXPECT_EQ(Table(), before);
    DragCardTo("Fila03", 0, "Dest01");
    DragCardTo("Fila04", 0, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("AH 2H"));
    EXPECT_EQ(UndoSteps(), 2);
    // A run never goes to a foundation.
    SetPile("Fila05", PileCells("3H 9S"));
    SetPile("Appogg02", "");
    const std::string withRun = Table();
    DragCardTo("Fila05", 0, "Dest01");
    EXPECT_EQ(Table(), withRun);
}

} // namespace
} // namespace kel::testing
