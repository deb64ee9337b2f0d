// The catalogue games laid out by the special codes 163 to 215: random legal play through
// the table input keeps every card on the table once and undoes to the deal, and the
// rules of their own that these games play by (a reserve that serves as the waste, piles
// filled from the stock, redeals that gather the tableau, a deal that turns every other
// card down, a lower row held to its own foundation) work through the table input as
// their rules texts say; so do Mount Olympus's foundations by twos (its table is code
// 076's).
#include "play_support.h"
#include "random_play_support.h"

#include "core/cards.h"
#include "core/game_rules.h"
#include "tests/support/test_cards.h"

#include <random>

namespace kel::testing {
namespace {

class SpecialLayoutGames163To215Test : public PlayTest {
protected:
    static void ClickStock() {
        table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    }
    static int Cards(const std::string& pile) {
        const std::string* line = PileLineByName(pile);
        return line == nullptr ? 0 : PileCellCount(*line);
    }
};

TEST_F(SpecialLayoutGames163To215Test, RandomLegalPlayKeepsEveryCardOnceAndUndoesToTheDeal) {
    const std::vector<int> games = GamesWithTableauCodes(163, 215);
    ASSERT_FALSE(games.empty());
    for (const int game : games) {
        // Each game draws its own deals, so a game added to the catalogue leaves the
        // deals of the others as they were.
        std::mt19937 random(2315u + static_cast<unsigned>(game));
        int changedInGame = 0;
        for (int deal = 0; deal < 6; ++deal) {
            const std::string number =
                IntToStrZero(static_cast<long long>(random() % 10000000000000ULL), 13);
            SCOPED_TRACE("game " + std::to_string(game) + " deal " + number);
            int changed = 0;
            PlayAtRandomAndUndo(game, number, random, 150, changed);
            if (HasFatalFailure()) return;
            changedInGame += changed;
        }
        EXPECT_GT(changedInGame, 0) << "game " << game;
    }
}

// Napoleon's Shoulder: the stock turns one card at a time onto the waste pile, the
// reserve at the right; nothing else goes there, and only its top card fills a space.
TEST_F(SpecialLayoutGames163To215Test, NapoleonsShoulderTurnsTheStockOntoItsWastePile) {
    Start(408);
    EXPECT_EQ(Cards("Appogg01"), 0);
    ClickStock();
    EXPECT_EQ(Cards("Mazzo"), 55);
    ASSERT_EQ(Cards("Appogg01"), 1);
    EXPECT_FALSE(IsCardFaceDown(PileTopCard(*PileLineByName("Appogg01"))));

    ClearTable();
    SetPile("Mazzo", PileCells("[7D]"));
    SetPile("Appogg01", PileCells("5H"));
    SetPile("Fila02", PileCells("5C"));
    for (int i = 3; i <= 12; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(39 + i));
    table::DragCardTo("Fila02", -1, "Appogg01");
    EXPECT_EQ(Pile("Appogg01"), PileCells("5H")) << "nothing is put on the waste pile";
    table::DragCardTo("Fila02", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), "") << "a tableau card does not fill a space";
    table::DragCardTo("Appogg01", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), PileCells("5H"));
    EXPECT_EQ(Cards("Appogg01"), 0);
}

// La Nivernaise: a click deals four cards onto each of the six piles; an emptied pile
// takes four cards from the stock at once; with the stock spent, a click gathers the
// piles into a new stock, pile 1's bottom card on top, and the piles at once take four
// cards each from it.
TEST_F(SpecialLayoutGames163To215Test, LaNivernaiseDealsFoursAndGathersThePiles) {
    Start(403);
    EXPECT_EQ(Cards("Mazzo"), 72);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(Cards(PileName(ReservePrefix, i)), 1) << "cell " << i;
    ClickStock();
    EXPECT_EQ(Cards("Mazzo"), 48);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(Cards(PileName(TableauPrefix, i)), 8) << "pile " << i;

    // Play pile 1's only card: the fill gives it four cards from the stock.
    ClearTable();
    SetPile("Mazzo", PileCells("[5H] [6H] [7H] [8H] [9H]"));
    SetPile("Fila01", PileCells("AH"));
    for (int i = 2; i <= 6; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(19 + i));
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("AH"));
    EXPECT_EQ(Pile("Fila01"), PileCells("9H 8H 7H 6H"));
    EXPECT_EQ(Pile("Mazzo"), PileCells("[5H]"));

    // The spent stock gathers the piles, the last onto the one before.
    ClearTable();
    SetPile("Fila01", PileCells("4C 5C"));
    SetPile("Fila02", PileCells("6C"));
    ClickStock();
    EXPECT_EQ(MainGame.DealPass, 2);
    EXPECT_EQ(Cards("Mazzo"), 0);
    EXPECT_EQ(Pile("Fila01"), PileCells("4C 5C 6C"));
    EXPECT_EQ(Cards("Fila02"), 0);
}

// Mount Olympus: foundations climb by two in suit, the tableau goes down by two in suit,
// and a pile emptied is filled at once from the stock.
TEST_F(SpecialLayoutGames163To215Test, MountOlympusBuildsByTwosAndFillsFromTheStock) {
    Start(402);
    ClearTable();
    SetPile("Mazzo", PileCells("[10H] [JH]"));
    SetPile("Dest01", PileCells("AH"));
    SetPile("Fila01", PileCells("5H 3H"));
    SetPile("Fila02", PileCells("4H"));
    for (int i = 3; i <= 9; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(39 + i));
    table::DragCardTo("Fila02", -1, "Dest01");
    EXPECT_EQ(Pile("Fila02"), PileCells("4H")) << "a 4 is refused on the Ace";
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("AH 3H"));
    EXPECT_EQ(Pile("Fila01"), PileCells("5H"));
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("AH 3H 5H"));
    EXPECT_EQ(Pile("Fila01"), PileCells("JH")) << "filled from the stock";
}

// Legion: the piles of 1, 3, 5, 7, 7, 5, 3 and 1 cards lie face up and face down in
// turn from the bottom card, the top card face up.
TEST_F(SpecialLayoutGames163To215Test, LegionDealsEveryOtherCardFaceDown) {
    Start(409);
    const int sizes[] = {1, 3, 5, 7, 7, 5, 3, 1};
    for (int i = 0; i < 8; ++i) {
        const std::string& line = *PileLineByName(PileName(TableauPrefix, i + 1));
        ASSERT_EQ(PileCellCount(line), sizes[i]) << "pile " << i + 1;
        for (int k = 0; k < sizes[i]; ++k)
            EXPECT_EQ(IsCardFaceDown(PileCellCard(line, k)), k % 2 == 1)
                << "pile " << i + 1 << " card " << k;
    }
    EXPECT_EQ(Cards("Mazzo"), 20);
}

// Little Spider: while the stock lasts nothing is built on the tableau and a card of the
// lower row goes only to the foundation of its own place; an Ace or a King starts any
// foundation, the Aces of one colour and the Kings of the other. With the stock spent the piles
// build up or down regardless of suit, and a space stays empty.
TEST_F(SpecialLayoutGames163To215Test, LittleSpiderHoldsTheLowerRowToItsOwnFoundation) {
    Start(419);
    ClearTable();
    SetPile("Mazzo", PileCells("[10H]"));
    SetPile("Fila01", PileCells("AH")); // upper row
    SetPile("Fila02", PileCells("2H"));
    SetPile("Fila03", PileCells("3H"));
    SetPile("Fila04", PileCells("KH"));
    SetPile("Fila05", PileCells("AC")); // lower row
    SetPile("Fila06", PileCells("AD")); // lower row: its foundation is the second
    SetPile("Fila07", PileCells("KS"));
    SetPile("Fila08", PileCells("KC"));

    table::DragCardTo("Fila06", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "") << "the lower row plays only to its own foundation";
    table::DragCardTo("Fila01", -1, "Dest03");
    EXPECT_EQ(Pile("Dest03"), PileCells("AH")) << "an Ace starts any foundation of the upper row";
    table::DragCardTo("Fila05", -1, "Dest01");
    EXPECT_EQ(Pile("Fila05"), PileCells("AC")) << "the Aces are of one colour";
    table::DragCardTo("Fila06", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), PileCells("AD"));
    table::DragCardTo("Fila04", -1, "Dest04");
    EXPECT_EQ(Pile("Dest04"), "") << "the Kings are of the other colour";
    table::DragCardTo("Fila08", -1, "Dest04");
    EXPECT_EQ(Pile("Dest04"), PileCells("KC"));
    table::DragCardTo("Fila02", -1, "Fila03");
    EXPECT_EQ(Pile("Fila03"), PileCells("3H")) << "no building while the stock holds cards";

    ClickStock();
    EXPECT_EQ(Cards("Mazzo"), 0);
    EXPECT_EQ(Pile("Fila01"), PileCells("10H")) << "the deal goes onto the empty pile too";
    table::DragCardTo("Fila02", -1, "Fila03");
    EXPECT_EQ(Pile("Fila03"), PileCells("3H 2H"));
    table::DragCardTo("Fila04", -1, "Fila05");
    EXPECT_EQ(Pile("Fila05"), PileCells("AC KH")) << "a King goes on an Ace";
    table::DragCardTo("Fila03", -1, "Fila02");
    EXPECT_EQ(Pile("Fila02"), "") << "a space is not filled";
}

// The Square: the piles build in suit up or down, the direction may change on the same
// pile, a King never goes on an Ace nor an Ace on a King, and a space is filled at once
// from the waste, else from the stock.
TEST_F(SpecialLayoutGames163To215Test, TheSquareBuildsEitherWayInSuitAndFillsSpacesAtOnce) {
    Start(224);
    ClearTable();
    SetPile("Mazzo", PileCells("[10H]"));
    SetPile("Mazzo_Vis", PileCells("7C"));
    SetPile("Dest01", PileCells("AH"));
    SetPile("Fila01", PileCells("5H"));
    SetPile("Fila02", PileCells("6H"));
    SetPile("Fila03", PileCells("5H/2"));
    SetPile("Fila04", PileCells("AH/2"));
    SetPile("Fila05", PileCells("KH"));
    SetPile("Fila06", PileCells("6C"));
    for (int i = 7; i <= 16; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(36 + i)); // spades

    table::DragCardTo("Fila02", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), PileCells("5H 6H"));
    EXPECT_EQ(Pile("Fila02"), PileCells("7C")) << "the space takes the waste card";
    table::DragCardTo("Fila03", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), PileCells("5H 6H 5H/2")) << "the pile turns from up to down";
    EXPECT_EQ(Pile("Fila03"), PileCells("10H"))
        << "with the waste empty, the stock fills the space";
    table::DragCardTo("Fila06", -1, "Fila01");
    EXPECT_EQ(Pile("Fila06"), PileCells("6C")) << "only in suit";
    table::DragCardTo("Fila05", -1, "Fila04");
    EXPECT_EQ(Pile("Fila04"), PileCells("AH/2")) << "no King on an Ace";
    table::DragCardTo("Fila04", -1, "Fila05");
    EXPECT_EQ(Pile("Fila05"), PileCells("KH")) << "no Ace on a King";
}

// Two Rings: the Sixes and the Sevens start the two rings of foundations, built down to
// the Ace and up to the King in suit with nothing beyond; nothing is built on the piles;
// a click deals one card onto every pile, empty or not, and the spent stock gathers the
// piles once into a new stock.
TEST_F(SpecialLayoutGames163To215Test, TwoRingsBuildsTheRingsAndGathersThePilesOnce) {
    Start(420);
    EXPECT_EQ(Cards("Mazzo"), 80);
    for (int i = 1; i <= 16; ++i) {
        const int rank = CardRank(PileTopCard(*PileLineByName(PileName(FoundationPrefix, i))));
        EXPECT_EQ(rank, i <= 8 ? 6 : 7) << "foundation " << i;
    }
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(Cards(PileName(TableauPrefix, i)), 1) << "pile " << i;

    ClearTable();
    SetPile("Dest01", PileCells("6H 5H 4H 3H 2H AH")); // 6 down to the Ace of hearts
    SetPile("Dest02", PileCells("6D"));
    SetPile("Dest09", PileCells("7H 8H 9H 10H JH QH KH")); // 7 up to the King of hearts
    SetPile("Fila01", PileCells("KH/2"));
    SetPile("Fila02", PileCells("AH/2"));
    SetPile("Fila03", PileCells("5D"));
    SetPile("Fila04", PileCells("4D"));
    SetPile("Mazzo", PileCells("[AS] [2S] [3S] [4S] [5S] [6S] [7S] [8S]"));
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Fila01"), PileCells("KH/2")) << "nothing goes on the Ace";
    table::DragCardTo("Fila02", -1, "Dest09");
    EXPECT_EQ(Pile("Fila02"), PileCells("AH/2")) << "nothing goes on the King";
    table::DragCardTo("Fila04", -1, "Fila03");
    EXPECT_EQ(Pile("Fila03"), PileCells("5D")) << "nothing is built on the piles";
    table::DragCardTo("Fila03", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), PileCells("6D 5D"));
    table::DragCardTo("Fila04", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), PileCells("6D 5D 4D"));

    ClickStock();
    EXPECT_EQ(Cards("Mazzo"), 0);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(Cards(PileName(TableauPrefix, i)), i <= 2 ? 2 : 1)
            << "pile " << i << " takes one card, empty or not";

    ClickStock();
    EXPECT_EQ(MainGame.DealPass, 2);
    EXPECT_EQ(Cards("Mazzo"), 10) << "the piles are gathered into the stock";
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(Cards(PileName(TableauPrefix, i)), 0);
    ClickStock();
    ClickStock();
    EXPECT_EQ(Cards("Mazzo"), 0);
    ClickStock();
    EXPECT_EQ(MainGame.DealPass, 2) << "the piles are gathered only once";
    EXPECT_EQ(Cards("Mazzo"), 0);
}

// Colonel: only a card no pile below it in its column holds cards is played; tableau cards
// build down in suit and only upwards, onto an available card or the card right above
// their own pile; a space takes a card once available and only under piles that hold
// cards.
TEST_F(SpecialLayoutGames163To215Test, ColonelMovesAvailableCardsUpwards) {
    Start(460);
    ClearTable();
    SetPile("Mazzo", PileCells("[AS]"));
    SetPile("Mazzo_Vis", PileCells("6H"));
    SetPile("Dest01", PileCells("AC"));
    SetPile("Fila01", PileCells("9H")); // top row: 9 of hearts
    SetPile("Fila13", PileCells("8H")); // middle row, under it: 8 of hearts
    SetPile("Fila02", PileCells("7H")); // top row, nothing below: 7 of hearts
    SetPile("Fila15", PileCells("QS")); // middle row: Queen of spades
    SetPile("Fila27", PileCells("JS")); // bottom row, under it: Jack of spades
    SetPile("Fila04", PileCells("2C")); // top row: 2 of clubs
    SetPile("Fila28", PileCells("5D")); // bottom row, under it: 5 of diamonds
    SetPile("Fila17", PileCells("6D")); // middle row: 6 of diamonds
    SetPile("Fila29", PileCells("4C")); // bottom row, under it: 4 of clubs

    table::DragCardTo("Fila04", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("AC")) << "a covered card is not played";
    table::DragCardTo("Fila28", -1, "Fila17");
    EXPECT_EQ(Pile("Fila17"), PileCells("6D")) << "nothing goes on a covered card";
    table::DragCardTo("Fila02", -1, "Fila13");
    EXPECT_EQ(Pile("Fila13"), PileCells("8H")) << "a card of the top row goes only to a foundation";
    table::DragCardTo("Fila27", -1, "Fila15");
    EXPECT_EQ(Pile("Fila15"), PileCells("QS JS")) << "onto the card right above its own pile";
    table::DragCardTo("Fila13", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), PileCells("9H 8H"));
    table::DragCardTo("Fila15", -1, "Fila27");
    EXPECT_EQ(Pile("Fila27"), "") << "never downwards";
    table::DragCardTo("Mazzo_Vis", -1, "Fila02");
    EXPECT_EQ(Pile("Fila02"), PileCells("7H 6H")) << "the waste card goes on any available card";

    // The emptied middle-row pile lies under a pile that holds cards: a card of the
    // bottom row fills it, which frees the 2 of clubs for its foundation.
    table::DragCardTo("Fila28", -1, "Fila13");
    EXPECT_EQ(Pile("Fila13"), PileCells("5D"));
    table::DragCardTo("Fila04", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("AC 2C"));
    table::DragCardTo("Fila29", -1, "Fila25");
    EXPECT_EQ(Pile("Fila25"), "") << "a bottom-row space takes no card of the bottom row";
    table::DragCardTo("Fila29", -1, "Fila28");
    EXPECT_EQ(Pile("Fila28"), "") << "nor one whose column above is empty";
}

// Twenty: nothing is built on the piles; a space is filled at once from the stock, and
// once the stock is spent a pile's top card may be moved into a space. A click on the
// stock deals one card onto every pile.
TEST_F(SpecialLayoutGames163To215Test, TwentyFillsSpacesFromTheStockThenFromThePiles) {
    Start(461);
    EXPECT_EQ(Cards("Mazzo"), 76);
    for (int f = 1; f <= 8; ++f)
        EXPECT_EQ(Cards(PileName(FoundationPrefix, f)), 1) << "foundation " << f;
    ClickStock();
    EXPECT_EQ(Cards("Mazzo"), 56);
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(Cards(PileName(TableauPrefix, i)), 2) << "pile " << i;

    ClearTable();
    SetPile("Mazzo", PileCells("[10H] [JH]")); // the Jack on top
    SetPile("Dest01", PileCells("AH"));
    SetPile("Dest05", PileCells("KH"));
    SetPile("Fila01", PileCells("3H"));
    SetPile("Fila02", PileCells("2H"));
    SetPile("Fila04", PileCells("4H"));
    for (int i = 5; i <= 20; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(26 + i)); // clubs, spades
    table::DragCardTo("Fila01", -1, "Fila03");
    EXPECT_EQ(Pile("Fila01"), PileCells("3H")) << "no move into a space while the stock lasts";
    EXPECT_EQ(Pile("Fila03"), PileCells("JH")) << "the space is filled from the stock";
    table::DragCardTo("Fila02", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("AH 2H"));
    EXPECT_EQ(Pile("Fila02"), PileCells("10H"));
    EXPECT_EQ(Cards("Mazzo"), 0);
    table::DragCardTo("Fila02", -1, "Fila03");
    EXPECT_EQ(Pile("Fila03"), PileCells("JH")) << "nothing is built";
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Fila01"), "") << "with the stock spent a space stays open";
    table::DragCardTo("Fila04", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), PileCells("4H")) << "a top card moves into the space";
    EXPECT_EQ(Pile("Fila04"), "");
}

} // namespace
} // namespace kel::testing
