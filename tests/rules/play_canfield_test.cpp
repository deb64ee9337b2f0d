// Canfield (game 11) through the table input: the reserve gives cards and takes none,
// the foundations start at the dealt base, a tableau pile moves as a whole or gives up
// its top card alone, never a part.
#include "tests/rules/play_support.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

using table::DragCardTo;
using table::HeadlessPileCards;

// Deal 1 of Canfield: AS starts foundation 1, the reserve's top card is AH, the tableau
// holds 9H, 6D, 10D and KS.
class PlayCanfield : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(11);
        ASSERT_EQ(Pile("Dest01"), PileCells("AS"));
        ASSERT_EQ(Pile("Fila01"), PileCells("9H"));
    }
};

TEST_F(PlayCanfield, ReserveAceStartsAFoundationAndTheReserveTakesNothing) {
    DragCardTo("Appogg01", 12, "Dest02");
    EXPECT_EQ(Pile("Dest02"), PileCells("AH"));
    EXPECT_EQ(HeadlessPileCards("Appogg01"), 12);
    const std::string before = Table();
    DragCardTo("Fila02", 0, "Appogg01");
    EXPECT_EQ(Table(), before);
}

TEST_F(PlayCanfield, TableauBuildsDownInAlternateColours) {
    const std::string before = Table();
    DragCardTo("Fila01", 0, "Fila03"); // 9H on 10D
    EXPECT_EQ(Table(), before);
    SetPile("Fila03", PileCells("10C"));
    DragCardTo("Fila01", 0, "Fila03");
    EXPECT_EQ(Pile("Fila03"), PileCells("10C 9H"));
    // The emptied pile takes the reserve's top card (the Ace of hearts) at once.
    EXPECT_EQ(Pile("Fila01"), PileCells("AH"));
}

TEST_F(PlayCanfield, OnlyAWholePileMovesAsARun) {
    ClearTable();
    SetPile("Fila02", PileCells("JD"));
    SetPile("Fila03", PileCells("JH 10C 9H"));
    SetPile("Fila04", PileCells("QS"));
    const std::string before = Table();
    DragCardTo("Fila03", 1, "Fila02"); // 10C 9H from inside the pile
    EXPECT_EQ(Table(), before);
    DragCardTo("Fila03", 0, "Fila04"); // the whole pile
    EXPECT_EQ(Pile("Fila04"), PileCells("QS JH 10C 9H"));
    EXPECT_EQ(Pile("Fila03"), "");
}

// As the rules text says: the top card alone may leave a longer pile.
TEST_F(PlayCanfield, TheTopCardAloneMovesOffALongerPile) {
    ClearTable();
    SetPile("Fila02", PileCells("JD"));
    SetPile("Fila03", PileCells("JH 10C 9H"));
    SetPile("Fila04", PileCells("9S"));
    DragCardTo("Fila03", 2, "Fila04"); // 9H onto 9S: refused
    DragCardTo("Fila03", 1, "Fila02"); // 10C 9H onto JD: part of the pile, refused
    EXPECT_EQ(Pile("Fila03"), PileCells("JH 10C 9H"));
    SetPile("Fila04", PileCells("10S"));
    DragCardTo("Fila03", 2, "Fila04");
    EXPECT_EQ(Pile("Fila04"), PileCells("10S 9H"));
    EXPECT_EQ(Pile("Fila03"), PileCells("JH 10C"));
}

} // namespace
} // namespace kel::testing
