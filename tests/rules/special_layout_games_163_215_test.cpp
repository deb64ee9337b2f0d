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
    SetPile("Mazzo", "0200");
    SetPile("Appogg01", "0051");
    SetPile("Fila02", "0311");
    for (int i = 3; i <= 12; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(39 + i));
    table::DragCardTo("Fila02", -1, "Appogg01");
    EXPECT_EQ(Pile("Appogg01"), "0051") << "nothing is put on the waste pile";
    table::DragCardTo("Fila02", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), "") << "a tableau card does not fill a space";
    table::DragCardTo("Appogg01", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), "0051");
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
    SetPile("Mazzo", "0050 0060 0070 0080 0090");
    SetPile("Fila01", "0011");
    for (int i = 2; i <= 6; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(19 + i));
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "0011");
    EXPECT_EQ(Pile("Fila01"), "0091 0081 0071 0061");
    EXPECT_EQ(Pile("Mazzo"), "0050");

    // The spent stock gathers the piles, the last onto the one before.
    ClearTable();
    SetPile("Fila01", "0301 0311");
    SetPile("Fila02", "0321");
    ClickStock();
    EXPECT_EQ(MainGame.DealPass, 2);
    EXPECT_EQ(Cards("Mazzo"), 0);
    EXPECT_EQ(Pile("Fila01"), "0301 0311 0321");
    EXPECT_EQ(Cards("Fila02"), 0);
}

// Mount Olympus: foundations climb by two in suit, the tableau goes down by two in suit,
// and a pile emptied is filled at once from the stock.
TEST_F(SpecialLayoutGames163To215Test, MountOlympusBuildsByTwosAndFillsFromTheStock) {
    Start(402);
    ClearTable();
    SetPile("Mazzo", "0100 0110");
    SetPile("Dest01", "0011");      // Ace of hearts
    SetPile("Fila01", "0051 0031"); // 5 and 3 of hearts
    SetPile("Fila02", "0041");      // 4 of hearts
    for (int i = 3; i <= 9; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(39 + i));
    table::DragCardTo("Fila02", -1, "Dest01");
    EXPECT_EQ(Pile("Fila02"), "0041") << "a 4 is refused on the Ace";
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "0011 0031");
    EXPECT_EQ(Pile("Fila01"), "0051");
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "0011 0031 0051");
    EXPECT_EQ(Pile("Fila01"), "0111") << "filled from the stock";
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
    SetPile("Mazzo", "0100");
    SetPile("Fila01", "0011"); // Ace of hearts, upper row
    SetPile("Fila02", "0021"); // 2 of hearts
    SetPile("Fila03", "0031"); // 3 of hearts
    SetPile("Fila04", "0131"); // King of hearts
    SetPile("Fila05", "0271"); // Ace of clubs, lower row
    SetPile("Fila06", "0141"); // Ace of diamonds, lower row: its foundation is the second
    SetPile("Fila07", "0521"); // King of spades
    SetPile("Fila08", "0391"); // King of clubs

    table::DragCardTo("Fila06", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "") << "the lower row plays only to its own foundation";
    table::DragCardTo("Fila01", -1, "Dest03");
    EXPECT_EQ(Pile("Dest03"), "0011") << "an Ace starts any foundation of the upper row";
    table::DragCardTo("Fila05", -1, "Dest01");
    EXPECT_EQ(Pile("Fila05"), "0271") << "the Aces are of one colour";
    table::DragCardTo("Fila06", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "0141");
    table::DragCardTo("Fila04", -1, "Dest04");
    EXPECT_EQ(Pile("Dest04"), "") << "the Kings are of the other colour";
    table::DragCardTo("Fila08", -1, "Dest04");
    EXPECT_EQ(Pile("Dest04"), "0391");
    table::DragCardTo("Fila02", -1, "Fila03");
    EXPECT_EQ(Pile("Fila03"), "0031") << "no building while the stock holds cards";

    ClickStock();
    EXPECT_EQ(Cards("Mazzo"), 0);
    EXPECT_EQ(Pile("Fila01"), "0101") << "the deal goes onto the empty pile too";
    table::DragCardTo("Fila02", -1, "Fila03");
    EXPECT_EQ(Pile("Fila03"), "0031 0021");
    table::DragCardTo("Fila04", -1, "Fila05");
    EXPECT_EQ(Pile("Fila05"), "0271 0131") << "a King goes on an Ace";
    table::DragCardTo("Fila03", -1, "Fila02");
    EXPECT_EQ(Pile("Fila02"), "") << "a space is not filled";
}

// The Square: the piles build in suit up or down, the direction may change on the same
// pile, a King never goes on an Ace nor an Ace on a King, and a space is filled at once
// from the waste, else from the stock.
TEST_F(SpecialLayoutGames163To215Test, TheSquareBuildsEitherWayInSuitAndFillsSpacesAtOnce) {
    Start(224);
    ClearTable();
    SetPile("Mazzo", "0100");     // 10 of hearts
    SetPile("Mazzo_Vis", "0331"); // 7 of clubs
    SetPile("Dest01", "0011");    // Ace of hearts
    SetPile("Fila01", "0051");    // 5 of hearts
    SetPile("Fila02", "0061");    // 6 of hearts
    SetPile("Fila03", "0571");    // 5 of hearts, second deck
    SetPile("Fila04", "0531");    // Ace of hearts, second deck
    SetPile("Fila05", "0131");    // King of hearts
    SetPile("Fila06", "0321");    // 6 of clubs
    for (int i = 7; i <= 16; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(36 + i)); // spades

    table::DragCardTo("Fila02", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), "0051 0061");
    EXPECT_EQ(Pile("Fila02"), "0331") << "the space takes the waste card";
    table::DragCardTo("Fila03", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), "0051 0061 0571") << "the pile turns from up to down";
    EXPECT_EQ(Pile("Fila03"), "0101") << "with the waste empty, the stock fills the space";
    table::DragCardTo("Fila06", -1, "Fila01");
    EXPECT_EQ(Pile("Fila06"), "0321") << "only in suit";
    table::DragCardTo("Fila05", -1, "Fila04");
    EXPECT_EQ(Pile("Fila04"), "0531") << "no King on an Ace";
    table::DragCardTo("Fila04", -1, "Fila05");
    EXPECT_EQ(Pile("Fila05"), "0131") << "no Ace on a King";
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
    SetPile("Dest01", "0061 0051 0041 0031 0021 0011");      // 6 down to the Ace of hearts
    SetPile("Dest02", "0191");                               // 6 of diamonds
    SetPile("Dest09", "0071 0081 0091 0101 0111 0121 0131"); // 7 up to the King of hearts
    SetPile("Fila01", "0651");                               // King of hearts
    SetPile("Fila02", "0531");                               // Ace of hearts
    SetPile("Fila03", "0181");                               // 5 of diamonds
    SetPile("Fila04", "0171");                               // 4 of diamonds
    SetPile("Mazzo", "0400 0410 0420 0430 0440 0450 0460 0470");
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Fila01"), "0651") << "nothing goes on the Ace";
    table::DragCardTo("Fila02", -1, "Dest09");
    EXPECT_EQ(Pile("Fila02"), "0531") << "nothing goes on the King";
    table::DragCardTo("Fila04", -1, "Fila03");
    EXPECT_EQ(Pile("Fila03"), "0181") << "nothing is built on the piles";
    table::DragCardTo("Fila03", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "0191 0181");
    table::DragCardTo("Fila04", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "0191 0181 0171");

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
    SetPile("Mazzo", "0400");
    SetPile("Mazzo_Vis", "0061"); // 6 of hearts
    SetPile("Dest01", "0271");    // Ace of clubs
    SetPile("Fila01", "0091");    // top row: 9 of hearts
    SetPile("Fila13", "0081");    // middle row, under it: 8 of hearts
    SetPile("Fila02", "0071");    // top row, nothing below: 7 of hearts
    SetPile("Fila15", "0511");    // middle row: Queen of spades
    SetPile("Fila27", "0501");    // bottom row, under it: Jack of spades
    SetPile("Fila04", "0281");    // top row: 2 of clubs
    SetPile("Fila28", "0181");    // bottom row, under it: 5 of diamonds
    SetPile("Fila17", "0191");    // middle row: 6 of diamonds
    SetPile("Fila29", "0301");    // bottom row, under it: 4 of clubs

    table::DragCardTo("Fila04", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "0271") << "a covered card is not played";
    table::DragCardTo("Fila28", -1, "Fila17");
    EXPECT_EQ(Pile("Fila17"), "0191") << "nothing goes on a covered card";
    table::DragCardTo("Fila02", -1, "Fila13");
    EXPECT_EQ(Pile("Fila13"), "0081") << "a card of the top row goes only to a foundation";
    table::DragCardTo("Fila27", -1, "Fila15");
    EXPECT_EQ(Pile("Fila15"), "0511 0501") << "onto the card right above its own pile";
    table::DragCardTo("Fila13", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), "0091 0081");
    table::DragCardTo("Fila15", -1, "Fila27");
    EXPECT_EQ(Pile("Fila27"), "") << "never downwards";
    table::DragCardTo("Mazzo_Vis", -1, "Fila02");
    EXPECT_EQ(Pile("Fila02"), "0071 0061") << "the waste card goes on any available card";

    // The emptied middle-row pile lies under a pile that holds cards: a card of the
    // bottom row fills it, which frees the 2 of clubs for its foundation.
    table::DragCardTo("Fila28", -1, "Fila13");
    EXPECT_EQ(Pile("Fila13"), "0181");
    table::DragCardTo("Fila04", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "0271 0281");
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
    SetPile("Mazzo", "0100 0110"); // 10 and Jack of hearts, the Jack on top
    SetPile("Dest01", "0011");     // Ace of hearts
    SetPile("Dest05", "0131");     // King of hearts
    SetPile("Fila01", "0031");     // 3 of hearts
    SetPile("Fila02", "0021");     // 2 of hearts
    SetPile("Fila04", "0041");     // 4 of hearts
    for (int i = 5; i <= 20; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(26 + i)); // clubs, spades
    table::DragCardTo("Fila01", -1, "Fila03");
    EXPECT_EQ(Pile("Fila01"), "0031") << "no move into a space while the stock lasts";
    EXPECT_EQ(Pile("Fila03"), "0111") << "the space is filled from the stock";
    table::DragCardTo("Fila02", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "0011 0021");
    EXPECT_EQ(Pile("Fila02"), "0101");
    EXPECT_EQ(Cards("Mazzo"), 0);
    table::DragCardTo("Fila02", -1, "Fila03");
    EXPECT_EQ(Pile("Fila03"), "0111") << "nothing is built";
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Fila01"), "") << "with the stock spent a space stays open";
    table::DragCardTo("Fila04", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), "0041") << "a top card moves into the space";
    EXPECT_EQ(Pile("Fila04"), "");
}

} // namespace
} // namespace kel::testing
