// Four Viziers, Nine Lane Pairs, Seven Piles of Five and Spider's Porch on the headless
// table: the rules their texts give work through the table input, and Spider's Porch,
// whose table shows neither its foundations nor its discard pile, keeps every card the
// player still needs on a pile in view while its score counts the suits gone.
#include <random>
#include <string>

#include "core/scoring.h"
#include "core/state_banks.h"
#include "core/win_detection.h"
#include "rules/drop_card.h"
#include "rules/game_flow.h"
#include "rules/move_card.h"
#include "tests/rules/play_support.h"
#include "tests/rules/random_play_support.h"
#include "tests/support/pristine_state.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

using table::HeadlessPileCards;

constexpr int FourViziers = 846;
constexpr int NineLanePairs = 847;
constexpr int SevenPilesOfFive = 848;
constexpr int SpidersPorch = 849;

// Cells of cards given as (rank, suit) pairs, bottom card first.
std::string Cells(std::initializer_list<std::pair<int, int>> cards, int deck = 1) {
    std::string cells;
    for (const auto& [rank, suit] : cards)
        cells += (cells.empty() ? "" : " ") + Cell(Card(rank, suit, deck));
    return cells;
}

// A run of one suit from King down to rank `to`, bottom card first.
std::string SuitRunDown(int suit, int to, int deck = 1) {
    std::string cells;
    for (int rank = 13; rank >= to; --rank)
        cells += (cells.empty() ? "" : " ") + Cell(Card(rank, suit, deck));
    return cells;
}

std::string Score() {
    UpdateScore();
    return TrimLeftSpaces(TrimRightSpaces(GetCfg(CfgScore)));
}

bool Shown(int x) {
    return x > PileNotShown;
}

class RowAndRaisedGamesTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        InstallGameFlowHooks();
    }
    void TearDown() override {
        RemoveGameFlowHooks();
        PlayTest::TearDown();
    }
    void StartCleared(int game) {
        Start(game);
        ClearTable();
        DragHeight = CardHeight;
        SetStateFlag(GameWonFlag, 0);
    }
    static void Press(const std::string& pile) {
        int x = 0;
        int y = 0;
        table::PointOnCard(pile, -1, x, y);
        table::ClickAt(MouseLeft, x, y);
    }
};

TEST_F(RowAndRaisedGamesTest, FourViziersBuildsAroundARaisedKingThatTakesNothing) {
    Start(FourViziers);
    // The lone King of Hearts stands raised in the middle of the row; the Ace of Hearts
    // starts the foundation at its right.
    EXPECT_EQ(Pile("Dest05"), Cell(Card("KH", 2)));
    EXPECT_EQ(Pile("Dest06"), Cell(Card("AH")));
    EXPECT_LT(MainGame.GetFoundationY(4), MainGame.GetFoundationY(3));
    EXPECT_EQ(MainGame.GetFoundationY(5), MainGame.GetFoundationY(3));

    ClearTable();
    DragHeight = CardHeight;
    SetPile("Dest01", Cell(Card("KH")));
    SetPile("Dest05", Cell(Card("KH", 2)));
    SetPile("Dest06", Cell(Card("AH")));
    SetPile("Fila01", Cell(Card("AH", 2)));
    SetPile("Fila02", Cell(Card("7S")));
    SetPile("Fila03", Cell(Card("2H")));
    EXPECT_FALSE(CanDropOnPile(Card("AH", 2), PileAddress::Foundation(4)))
        << "the raised King takes nothing";
    EXPECT_TRUE(CanDropOnPile(Card("AH", 2), PileAddress::Foundation(0)))
        << "an Ace goes on its King";
    EXPECT_TRUE(CanDropOnPile(Card("2H"), PileAddress::Foundation(5)));
    // The viziers build down in suit.
    EXPECT_TRUE(CanDropOnPile(Card("6S"), PileAddress::Tableau(1)));
    EXPECT_FALSE(CanDropOnPile(Card("6H"), PileAddress::Tableau(1)));
    EXPECT_FALSE(CanDropOnPile(Card("8S"), PileAddress::Tableau(1)));

    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), Cells({{13, Hearts}}) + " " + Cell(Card("AH", 2)));
    table::DragCardTo("Fila03", -1, "Dest05");
    EXPECT_EQ(Pile("Dest05"), Cell(Card("KH", 2)));
    EXPECT_EQ(Pile("Fila03"), Cell(Card("2H")));
}

TEST_F(RowAndRaisedGamesTest, NineLanePairsDiscardsBelowTheMiddlePileAndRefillsFromTheStock) {
    StartCleared(NineLanePairs);
    // The discard pile lies under the middle one of the nine piles, below its fan.
    EXPECT_EQ(MainGame.GetStockPileX(2), TableauX[4]);
    EXPECT_GE(MainGame.GetStockPileY(2), TableauY[4] + 2 * CardHeight);
    EXPECT_TRUE(Shown(MainGame.GetStockPileX(1)));

    SetPile("Mazzo", Cells({{9, Clubs}, {4, Diamonds}}));
    SetPile("Fila01", Cells({{5, Hearts}}));
    SetPile("Fila02", Cells({{3, Clubs}, {5, Spades}}));
    SetPile("Fila03", Cells({{6, Hearts}}));
    SetPile("Fila04", Cells({{7, Clubs}}));
    for (int pile = 5; pile <= 9; ++pile)
        SetPile(PileName(TableauPrefix, pile), Cells({{pile + 3, Diamonds}}));
    Press("Fila01");
    Press("Fila03"); // a 6 with the chosen 5: no pair
    EXPECT_EQ(HeadlessPileCards("Mazzo_Waste"), 0);
    Press("Fila03"); // taken back
    Press("Fila02");
    // The pair is discarded; the emptied pile takes the top card of the stock at once.
    EXPECT_EQ(HeadlessPileCards("Mazzo_Waste"), 2);
    EXPECT_EQ(Pile("Fila01"), Cell(Card("4D")));
    EXPECT_EQ(Pile("Fila02"), Cells({{3, Clubs}}));
    EXPECT_EQ(Pile("Mazzo").substr(0, 3), IntToStrZero(Card("9C"), 3));
    // While the waste is empty, the stock turns its next card onto it.
    table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    EXPECT_EQ(HeadlessPileCards("Mazzo_Vis"), 1);
}

TEST_F(RowAndRaisedGamesTest, SevenPilesOfFiveIsWonWhenEveryPileHoldsFive) {
    StartCleared(SevenPilesOfFive);
    EXPECT_TRUE(Shown(MainGame.GetStockPileX(1)));
    EXPECT_EQ(MainGame.GetStockPileY(1), MainGame.GetStockPileY(0));
    SetPile("Fila01", Cells({{13, Spades}, {12, Hearts}, {11, Spades}, {10, Hearts}, {9, Spades}}));
    SetPile("Fila02",
            Cells({{13, Clubs}, {12, Diamonds}, {11, Clubs}, {10, Diamonds}, {9, Clubs}}));
    SetPile("Fila03", Cells({{13, Hearts}, {12, Spades}, {11, Hearts}, {10, Spades}, {9, Hearts}}));
    SetPile("Fila04",
            Cells({{13, Diamonds}, {12, Clubs}, {11, Diamonds}, {10, Clubs}, {9, Diamonds}}));
    SetPile("Fila05", Cells({{8, Spades}, {7, Hearts}, {6, Spades}, {5, Hearts}, {4, Spades}}));
    SetPile("Fila06", Cells({{8, Clubs}, {7, Diamonds}, {6, Clubs}, {5, Diamonds}, {4, Clubs}}));
    SetPile("Fila07", Cells({{8, Hearts}, {7, Spades}, {6, Hearts}, {5, Spades}}));
    SetPile("Mazzo_Vis", Cells({{3, Hearts}, {4, Hearts}}));
    SetPile("Mazzo", Cell(Card("2S"), false));
    // Five cards at most: the sixth is refused even where it follows in colour and rank.
    EXPECT_FALSE(CanDropOnPile(Card("8D"), PileAddress::Tableau(0)));
    EXPECT_FALSE(IsGameWon());

    table::DragCardTo("Mazzo_Vis", -1, "Fila07");
    EXPECT_EQ(HeadlessPileCards("Fila07"), 5);
    EXPECT_TRUE(IsGameWon()) << "won with cards left in the stock and on the waste";
    EXPECT_EQ(Score(), "123");
}

TEST_F(RowAndRaisedGamesTest, SpidersPorchSendsACompletedSuitOffTheTableAndScoresIt) {
    StartCleared(SpidersPorch);
    // The table shows the stock and the ten piles, the two porch piles under the stock;
    // neither the foundations nor the discard pile that takes the suits.
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(Shown(MainGame.GetFoundationX(i))) << "foundation " << i;
    EXPECT_FALSE(Shown(MainGame.GetStockPileX(2)));
    EXPECT_EQ(TableauX[0], MainGame.GetStockPileX(0));
    EXPECT_GT(TableauY[0], MainGame.GetStockPileY(0));
    EXPECT_EQ(TableauY[2], MainGame.GetStockPileY(0));
    EXPECT_EQ(Score(), "-104");

    SetPile("Fila01", Cell(Card("5H"), false) + " " + SuitRunDown(Spades, 2));
    SetPile("Fila05", Cell(Card("AS")));
    table::DragCardTo("Fila05", -1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), Cell(Card("5H"))) << "the card under the suit turns up";
    EXPECT_EQ(HeadlessPileCards("Mazzo_Waste"), 13);
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(HeadlessPileCards(PileName(FoundationPrefix, i)), 0);
    EXPECT_EQ(Score(), "26");
    EXPECT_FALSE(IsGameWon());

    // One undo step takes the move and the suit's leaving back together.
    UndoRedo(UndoSide);
    EXPECT_EQ(HeadlessPileCards("Mazzo_Waste"), 0);
    EXPECT_EQ(HeadlessPileCards("Fila01"), 13);
    EXPECT_EQ(Score(), "-104");
}

TEST_F(RowAndRaisedGamesTest, SpidersPorchIsWonWhenTheEighthSuitLeaves) {
    StartCleared(SpidersPorch);
    std::string gone;
    for (int deck = 1; deck <= 2; ++deck)
        for (int suit = Hearts; suit <= Spades; ++suit)
            if (deck == 1 || suit != Spades)
                gone += (gone.empty() ? "" : " ") + SuitRunDown(suit, 1, deck);
    SetPile("Mazzo_Waste", gone);
    SetPile("Fila02", SuitRunDown(Spades, 2, 2));
    SetPile("Fila09", Cell(Card("AS", 2)));
    EXPECT_EQ(Score(), "806");
    EXPECT_FALSE(IsGameWon());

    table::DragCardTo("Fila09", -1, "Fila02");
    EXPECT_EQ(HeadlessPileCards("Mazzo_Waste"), 104);
    EXPECT_EQ(Score(), "936");
    EXPECT_TRUE(IsGameWon());
}

// Play at random: whatever happens, every card that is not in a suit gone off the table
// lies on a pile the table shows, and the suits gone never come back but by undo.
TEST_F(RowAndRaisedGamesTest, SpidersPorchKeepsEveryCardInPlayInView) {
    std::mt19937 random(849);
    int suitsGone = 0;
    for (int deal = 0; deal < 8; ++deal) {
        const std::string number =
            IntToStrZero(static_cast<long long>(random() % 10000000000000ULL), 13);
        SCOPED_TRACE("deal " + number);
        ASSERT_TRUE(table::SetUpHeadlessGame(SpidersPorch, number));
        int gone = 0;
        for (int step = 0; step < 300 && GetStateFlag(GameInProgress) != 0; ++step) {
            std::vector<std::pair<std::string, std::string>> legal;
            for (const std::string& from : RandomPlaySources()) {
                DragHeight = CardHeight;
                for (const std::string& to : RandomPlayTargets())
                    if (to != from && CanDropOnPile(PileTopCard(*PileLineByName(from)),
                                                    PileAddress::FromName(to)))
                        legal.emplace_back(from, to);
            }
            if (!legal.empty() && random() % 8 != 0) {
                const auto& [from, to] = legal[random() % legal.size()];
                table::DragCardTo(from, -1, to);
            } else {
                table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1,
                               MainGame.GetStockPileY(0) + 1);
            }
            ExpectEveryCardOnce("after step " + std::to_string(step));
            ASSERT_FALSE(HasFatalFailure());
            const int discarded = HeadlessPileCards("Mazzo_Waste");
            ASSERT_GE(discarded, gone);
            ASSERT_EQ(discarded % 13, 0);
            gone = discarded;
            ASSERT_TRUE(PileLists.StockAreaPiles[1].empty()) << "nothing lies on a hidden waste";
            for (int i = 0; i < 16; ++i)
                ASSERT_TRUE(PileLists.FoundationPiles[static_cast<std::size_t>(i)].empty())
                    << "nothing lies on a hidden foundation";
            for (int i = 0; i < 10; ++i)
                ASSERT_TRUE(Shown(TableauX[static_cast<std::size_t>(i)])) << "pile " << i;
            for (int i = 10; i < 40; ++i)
                ASSERT_TRUE(PileLists.TableauPiles[static_cast<std::size_t>(i)].empty());
            ASSERT_EQ(Score(), std::to_string(-104 + 10 * discarded));
        }
        suitsGone += gone / 13;
    }
    // Random play seldom completes a suit; the staged tests above show one leaving.
    SUCCEED() << suitsGone << " suits left the table in random play";
}

} // namespace
} // namespace kel::testing
