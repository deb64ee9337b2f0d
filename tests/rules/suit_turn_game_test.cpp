// Following: its foundations and tableau build with the suits taking turns, hearts,
// clubs, diamonds, spades and round to hearts again, played through the table input on
// crafted positions of the headless table.
#include "play_support.h"

#include "core/cards.h"
#include "core/win_detection.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

constexpr int Following = 136;

// The suits in their turn: each is followed by the next, spades by hearts.
constexpr int SuitTurn[4] = {Hearts, Clubs, Diamonds, Spades};

// A foundation from its Ace, the suit of SuitTurn[first], up to the given rank.
std::string FoundationTo(int first, int rank) {
    std::string cells;
    for (int r = 1; r <= rank; ++r)
        cells += (cells.empty() ? "" : " ") + Cell(Card(r, SuitTurn[(first + r - 1) % 4]));
    return cells;
}

class SuitTurnGameTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(Following);
        ClearTable();
        SetPile("Mazzo", PileCells("[AS]")); // a card left in the stock: the game goes on
    }
    // Turns the card up on the waste and drags it to the pile: whether it was taken.
    static bool PlayFromWaste(CardId card, const std::string& to) {
        SetPile("Mazzo_Vis", Cell(card));
        table::DragCardTo("Mazzo_Vis", 0, to);
        return Pile("Mazzo_Vis").empty();
    }
};

struct Play {
    CardId card;
    bool taken;
};

TEST_F(SuitTurnGameTest, FoundationsStartWithAnyAceAndTakeTheNextSuitInTurn) {
    const Play plays[] = {
        {Card("2C"), false}, // an empty foundation takes an Ace only
        {Card("AD"), true},  // of any suit
        {Card("2D"), false}, {Card("2C"), false},
        {Card("2H"), false}, {Card("2S"), true}, // a spade on a diamond
        {Card("3C"), false}, {Card("3H"), true}, // a heart on a spade
        {Card("5C"), false},                     // one rank up only
        {Card("4C"), true},                      // a club on a heart
        {Card("5D"), true},                      // a diamond on a club
    };
    for (const Play& p : plays) {
        SCOPED_TRACE(p.card);
        EXPECT_EQ(PlayFromWaste(p.card, "Dest01"), p.taken);
    }
    EXPECT_EQ(Pile("Dest01"), Cell(Card("AD")) + " " + Cell(Card("2S")) + " " + Cell(Card("3H")) +
                                  " " + Cell(Card("4C")) + " " + Cell(Card("5D")));
}

TEST_F(SuitTurnGameTest, TableauBuildsDownInTheSameTurnAndMovesItsRuns) {
    SetPile("Fila01", Cell(Card("5S")));
    const Play plays[] = {
        {Card("4S"), false}, {Card("4C"), false},
        {Card("4D"), false}, {Card("6H"), false}, // down only
        {Card("4H"), true},                       // a heart on a spade
        {Card("3C"), true},                       // a club on a heart
    };
    for (const Play& p : plays) {
        SCOPED_TRACE(p.card);
        EXPECT_EQ(PlayFromWaste(p.card, "Fila01"), p.taken);
    }
    const std::string run = Cell(Card("5S")) + " " + Cell(Card("4H")) + " " + Cell(Card("3C"));
    ASSERT_EQ(Pile("Fila01"), run);

    SetPile("Fila02", Cell(Card("6H")));
    table::DragCardTo("Fila01", 0, "Fila02"); // a spade goes on a diamond, not a heart
    EXPECT_EQ(Pile("Fila01"), run);
    SetPile("Fila02", Cell(Card("6D")));
    table::DragCardTo("Fila01", 0, "Fila02"); // the whole run as a unit
    EXPECT_EQ(Pile("Fila01"), "");
    EXPECT_EQ(Pile("Fila02"), Cell(Card("6D")) + " " + run);
    table::DragCardTo("Fila02", 1, "Fila04"); // and any run fills a space
    EXPECT_EQ(Pile("Fila04"), run);
    EXPECT_TRUE(PlayFromWaste(Card("QC"), "Fila01")); // as does any card
}

TEST_F(SuitTurnGameTest, IsWonWhenEveryFoundationEndsWithTheSuitOfItsAce) {
    SetPile("Mazzo", "");
    for (int f = 0; f < 3; ++f)
        SetPile("Dest0" + std::to_string(f + 1), FoundationTo(f, 13));
    SetPile("Dest04", FoundationTo(3, 11)); // from the Ace of spades to the Jack of clubs
    SetPile("Fila03", Cell(Card("QD")));
    SetPile("Fila04", Cell(Card("KS")));
    table::DragCardTo("Fila04", 0, "Dest04");
    EXPECT_EQ(Pile("Fila04"), Cell(Card("KS")));
    table::DragCardTo("Fila03", 0, "Dest04");
    EXPECT_EQ(Pile("Fila03"), "");
    EXPECT_FALSE(IsGameWon());
    table::DragCardTo("Fila04", 0, "Dest04");
    EXPECT_EQ(PileCellCount(PileLists.FoundationPiles[3]), 13);
    EXPECT_TRUE(IsGameWon());
}

} // namespace
} // namespace kel::testing
