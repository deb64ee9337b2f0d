// FreeCell (game 1) through the table input: runs are limited by the free cells and the
// empty piles, free cells take single cards, the foundations single cards in suit.
#include "tests/rules/play_support.h"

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
        SetPile("Fila01", "0481 0211 0331 0191");
        SetPile("Fila02", "0101");
        const char* singles[] = {"0271", "0281", "0291", "0301", "0311", "0321"};
        for (int i = 0; i < 6; ++i)
            SetPile(PileName(TableauPrefix, i + 3), singles[i]);
        SetPile("Appogg01", "0051");
        SetPile("Appogg02", "0061");
        SetPile("Appogg03", "0071");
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
    EXPECT_EQ(Pile("Fila02"), "0101 0481 0211 0331 0191");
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
    EXPECT_EQ(Pile("Fila08"), "0331 0191");
}

// The example of the rules text: one free cell and one empty pile carry a run of three
// onto a card, but not a run of four.
TEST_F(PlayFreeCell, OneFreeCellAndOneEmptyPileCarryThreeCardsOntoACardNotFour) {
    SetPile("Fila08", "");
    SetPile("Fila03", "0351"); // 9C
    const std::string before = Table();
    DragCardTo("Fila01", 0, "Fila02"); // four cards onto 10H
    EXPECT_EQ(Table(), before);
    DragCardTo("Fila01", 1, "Fila03"); // 8D 7C 6D onto 9C
    EXPECT_EQ(Pile("Fila03"), "0351 0211 0331 0191");
    EXPECT_EQ(Pile("Fila01"), "0481");
}

TEST_F(PlayFreeCell, FreeCellTakesOneCardAndOnlyWhenEmpty) {
    DragCardTo("Fila01", 3, "Appogg04");
    EXPECT_EQ(Pile("Appogg04"), "0191");
    const std::string before = Table();
    DragCardTo("Fila01", 2, "Appogg01");
    EXPECT_EQ(Table(), before);
    DragCardTo("Fila02", 0, "Appogg04");
    EXPECT_EQ(Table(), before);
}

TEST_F(PlayFreeCell, FoundationsTakeAcesThenTheNextCardInSuitButNoRun) {
    SetPile("Fila03", "0011");
    SetPile("Fila04", "0021");
    const std::string before = Table();
    DragCardTo("Fila04", 0, "Dest01"); // a 2 on an empty foundation
    EXPECT_EQ(Table(), before);
    DragCardTo("Fila03", 0, "Dest01");
    DragCardTo("Fila04", 0, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "0011 0021");
    EXPECT_EQ(UndoSteps(), 2);
    // A run never goes to a foundation.
    SetPile("Fila05", "0031 0481");
    SetPile("Appogg02", "");
    const std::string withRun = Table();
    DragCardTo("Fila05", 0, "Dest01");
    EXPECT_EQ(Table(), withRun);
}

} // namespace
} // namespace kel::testing
