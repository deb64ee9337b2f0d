// Canfield (game 11) through the table input: the reserve gives cards and takes none,
// the foundations start at the dealt base, a tableau pile moves as a whole or gives up
// its top card alone, never a part.
#include "tests/rules/play_support.h"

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
        ASSERT_EQ(Pile("Dest01"), "0401");
        ASSERT_EQ(Pile("Fila01"), "0091");
    }
};

TEST_F(PlayCanfield, ReserveAceStartsAFoundationAndTheReserveTakesNothing) {
    DragCardTo("Appogg01", 12, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "0011");
    EXPECT_EQ(HeadlessPileCards("Appogg01"), 12);
    const std::string before = Table();
    DragCardTo("Fila02", 0, "Appogg01");
    EXPECT_EQ(Table(), before);
}

TEST_F(PlayCanfield, TableauBuildsDownInAlternateColours) {
    const std::string before = Table();
    DragCardTo("Fila01", 0, "Fila03"); // 9H on 10D
    EXPECT_EQ(Table(), before);
    SetPile("Fila03", "0361"); // 10C
    DragCardTo("Fila01", 0, "Fila03");
    EXPECT_EQ(Pile("Fila03"), "0361 0091");
    // The emptied pile takes the reserve's top card (the Ace of hearts) at once.
    EXPECT_EQ(Pile("Fila01"), "0011");
}

TEST_F(PlayCanfield, OnlyAWholePileMovesAsARun) {
    ClearTable();
    SetPile("Fila02", "0241");           // JD
    SetPile("Fila03", "0111 0361 0091"); // JH 10C 9H
    SetPile("Fila04", "0511");           // QS
    const std::string before = Table();
    DragCardTo("Fila03", 1, "Fila02"); // 10C 9H from inside the pile
    EXPECT_EQ(Table(), before);
    DragCardTo("Fila03", 0, "Fila04"); // the whole pile
    EXPECT_EQ(Pile("Fila04"), "0511 0111 0361 0091");
    EXPECT_EQ(Pile("Fila03"), "");
}

// As the rules text says: the top card alone may leave a longer pile.
TEST_F(PlayCanfield, TheTopCardAloneMovesOffALongerPile) {
    ClearTable();
    SetPile("Fila02", "0241");           // JD
    SetPile("Fila03", "0111 0361 0091"); // JH 10C 9H
    SetPile("Fila04", "0481");           // 9S
    DragCardTo("Fila03", 2, "Fila04");   // 9H onto 9S: refused
    DragCardTo("Fila03", 1, "Fila02");   // 10C 9H onto JD: part of the pile, refused
    EXPECT_EQ(Pile("Fila03"), "0111 0361 0091");
    SetPile("Fila04", "0491"); // 10S
    DragCardTo("Fila03", 2, "Fila04");
    EXPECT_EQ(Pile("Fila04"), "0491 0091");
    EXPECT_EQ(Pile("Fila03"), "0111 0361");
}

} // namespace
} // namespace kel::testing
