// The games played by choosing cards: the verdict of every selection rule on a press,
// the discard of a complete selection (one undo step, the order and face of the cards on
// the discard pile, the empty cells of the pyramid), the refill and closing up of the
// grid, the row games, the pairing step of the pyramid games and their free cards.
#include "rules/selection_games.h"

#include "core/rule_params.h"
#include "core/special_codes.h"
#include "rules/move_card.h"
#include "rules/selection_actions.h"
#include "rules/sum_selection.h"
#include "tests/rules/play_support.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

class SelectionTest : public PlayTest {
protected:
    // Presses the top card of tableau pile number (or the card of cell index).
    static void Press(int pile, int index = -1, int button = MouseLeft) {
        int x = 0;
        int y = 0;
        table::PointOnCard(PileName(TableauPrefix, pile), index, x, y);
        table::ClickAt(button, x, y);
    }
    static int Discarded() { return PileCellCount(PileLists.StockAreaPiles[2]); }
    static std::string Selection() { return PileLists.FoundationPiles[0]; }
};

// ---- the verdicts of the grid games ----

struct VerdictCase {
    const char* name;
    int code;
    int total;                              // GameRules[RuleSelectionTotal]
    int piles;                              // tableau piles in play
    std::vector<std::pair<int, CardId>> on; // pile number and its card
    std::vector<int> presses;               // pile numbers pressed in turn
    std::string expected; // per press: "+" chosen, "-" taken back, "x" refused, "D" discarded
};

TEST_F(SelectionTest, EachRuleJudgesEveryPress) {
    const VerdictCase cases[] = {
        {"tens: 3 and 7", 1, 10, 13, {{1, Card("3H")}, {2, Card("7D")}}, {1, 2}, "+D"},
        {"tens: a third card with pips",
         1,
         10,
         13,
         {{1, Card("3H")}, {2, Card("2D")}, {3, Card("5C")}},
         {1, 2, 3},
         "++x"},
        {"tens: four Queens",
         1,
         10,
         13,
         {{1, Card("QH")}, {2, Card("QD")}, {3, Card("QC")}, {4, Card("QS")}},
         {1, 2, 3, 4},
         "+++D"},
        {"tens: a Queen after a pip", 1, 10, 13, {{1, Card("3H")}, {2, Card("QD")}}, {1, 2}, "+x"},
        {"tens: a Jack after a Queen", 1, 10, 13, {{1, Card("QH")}, {2, Card("JD")}}, {1, 2}, "+x"},
        {"fifteens: 7, 5 and 3",
         1,
         15,
         16,
         {{1, Card("7H")}, {2, Card("5D")}, {3, Card("3C")}},
         {1, 2, 3},
         "++D"},
        {"fifteens: a pip after a 10",
         1,
         15,
         16,
         {{1, Card("10H")}, {2, Card("5D")}},
         {1, 2},
         "+x"},
        {"choice taken back", 1, 10, 13, {{1, Card("3H")}, {2, Card("8D")}}, {1, 1, 2}, "+-+"},
        {"elevens: Jack, Queen, King",
         17,
         11,
         9,
         {{1, Card("JH")}, {2, Card("QD")}, {3, Card("KC")}},
         {1, 2, 3},
         "++D"},
        {"elevens: a 5 after a Jack", 17, 11, 9, {{1, Card("JH")}, {2, Card("5D")}}, {1, 2}, "+x"},
        {"elevens: Ace and 10", 17, 11, 9, {{1, Card("AH")}, {2, Card("10D")}}, {1, 2}, "+D"},
        {"elevens: two Jacks", 17, 11, 9, {{1, Card("JH")}, {2, Card("JD")}}, {1, 2}, "+x"},
        {"eighteens: a lone Ace", 18, 18, 12, {{1, Card("AH")}}, {1}, "D"},
        {"eighteens: 9, 5, 4 and Queen",
         18,
         18,
         12,
         {{1, Card("9H")}, {2, Card("5D")}, {3, Card("4C")}, {4, Card("QS")}},
         {1, 2, 3, 4},
         "+++D"},
        {"eighteens: two courts", 18, 18, 12, {{1, Card("QH")}, {2, Card("KD")}}, {1, 2}, "+x"},
        {"eighteens: two of a rank", 18, 18, 12, {{1, Card("5H")}, {2, Card("5D")}}, {1, 2}, "+x"},
        {"eighteens: an Ace with another card",
         18,
         18,
         12,
         {{1, Card("5H")}, {2, Card("AD")}},
         {1, 2},
         "+x"},
        {"nines: a lone 9", 24, 9, 12, {{1, Card("9H")}}, {1}, "D"},
        {"nines: 4 and 5", 24, 9, 12, {{1, Card("4H")}, {2, Card("5D")}}, {1, 2}, "+D"},
        {"nines: 10, Jack, Queen, King",
         24,
         9,
         12,
         {{1, Card("10H")}, {2, Card("JD")}, {3, Card("QC")}, {4, Card("KS")}},
         {1, 2, 3, 4},
         "+++D"},
        {"nines: two 10s", 24, 9, 12, {{1, Card("10H")}, {2, Card("10D")}}, {1, 2}, "+x"},
        {"pairs of a rank", 25, 2, 9, {{1, Card("7H")}, {2, Card("7S")}}, {1, 2}, "+D"},
        {"pairs: two ranks", 25, 2, 9, {{1, Card("7H")}, {2, Card("8S")}}, {1, 2}, "+x"},
        {"elevens with turning: 4 and 7",
         26,
         11,
         9,
         {{1, Card("4H")}, {2, Card("7S")}},
         {1, 2},
         "+D"},
        {"two cards of thirteen", 7, 13, 9, {{1, Card("6H")}, {2, Card("7S")}}, {1, 2}, "+D"},
        {"a King alone makes thirteen", 7, 13, 9, {{1, Card("KH")}}, {1}, "D"},
        {"no third card",
         7,
         13,
         9,
         {{1, Card("2H")}, {2, Card("3S")}, {3, Card("4C")}},
         {1, 2, 3},
         "++x"},
        {"aces square: one row", 45, 2, 16, {{1, Card("4H")}, {4, Card("9H")}}, {1, 4}, "+D"},
        {"aces square: one column", 45, 2, 16, {{2, Card("4D")}, {14, Card("9D")}}, {2, 14}, "+D"},
        {"aces square: a diagonal", 45, 2, 16, {{1, Card("4H")}, {6, Card("9H")}}, {1, 6}, "+x"},
        {"aces square: another suit", 45, 2, 16, {{1, Card("4H")}, {2, Card("9D")}}, {1, 2}, "+x"},
        {"aces square: an Ace", 45, 2, 16, {{1, Card("AH")}}, {1}, "x"},
        {"monte carlo: diagonal neighbours",
         8,
         2,
         25,
         {{1, Card("6H")}, {7, Card("6C")}},
         {1, 7},
         "+D"},
        {"monte carlo: not neighbours", 8, 2, 25, {{1, Card("6H")}, {3, Card("6C")}}, {1, 3}, "+x"},
        {"monte carlo: the end of a row",
         8,
         2,
         25,
         {{5, Card("6H")}, {6, Card("6C")}},
         {5, 6},
         "+x"},
        {"rows of seven: piles 3 and 5",
         47,
         2,
         21,
         {{3, Card("8H")}, {4, Card("2D")}, {5, Card("8C")}},
         {3, 5},
         "+D"},
        {"rows of seven: two rows", 47, 2, 21, {{6, Card("8H")}, {8, Card("8C")}}, {6, 8}, "+x"},
        {"rows of seven: next to each other",
         47,
         2,
         21,
         {{3, Card("8H")}, {4, Card("8C")}},
         {3, 4},
         "+x"},
        {"cross: a lone King", 75, 2, 21, {{1, Card("KH")}}, {1}, "D"},
        {"cross: 6 and 7 in a column", 75, 2, 21, {{1, Card("6H")}, {5, Card("7D")}}, {1, 5}, "+D"},
        {"cross: 6 and 7 apart", 75, 2, 21, {{1, Card("6H")}, {4, Card("7D")}}, {1, 4}, "+x"},
        {"fourteens: one column", 71, 2, 25, {{1, Card("6H")}, {11, Card("8D")}}, {1, 11}, "+D"},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(504);
        ClearTable();
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(c.code);
        GameRules[RuleSelectionTotal] = static_cast<std::int16_t>(c.total);
        GameRules[RuleTableauCount] = static_cast<std::int16_t>(c.piles);
        MainGame.SpecialState1 = 1; // code 71's exchange is used up
        for (const auto& [pile, card] : c.on)
            SetPile(PileName(TableauPrefix, pile), Cell(card));
        SetPile("Mazzo", PileCells("[AH/3] [2H/3] [3H/3] [4H/3]")); // cards of another deck
        std::string got;
        for (int pile : c.presses) {
            const int beeps = beepCount;
            const int discarded = Discarded();
            const int chosen = PileCellCount(Selection());
            Press(pile);
            if (Discarded() > discarded)
                got += "D";
            else if (beepCount > beeps)
                got += "x";
            else
                got += PileCellCount(Selection()) > chosen ? "+" : "-";
        }
        EXPECT_EQ(got, c.expected);
        if (c.expected.back() == 'x') {
            EXPECT_EQ(PileCellCount(Selection()), static_cast<int>(c.presses.size()) - 1)
                << "the refused card is taken out again";
        }
    }
}

// ---- the discard ----

TEST_F(SelectionTest, ACompleteChoiceIsDiscardedAndRefilledAsOneUndoStep) {
    Start(5); // Elevens, on three of its piles
    ClearTable();
    GameRules[RuleTableauCount] = 3;
    SetPile("Fila01", Cell(Card("4H")));
    SetPile("Fila02", Cell(Card("9C")));
    SetPile("Fila03", Cell(Card("7S")));
    SetPile("Mazzo", PileCells("[7D] [8D] [9D]"));
    UndoLists = UndoListSet{};
    const std::string before = Table();
    Press(3);
    Press(1);
    // Discarded in the order chosen, face up; the two places filled from the stock's top.
    EXPECT_EQ(Pile("Mazzo_Waste"), Cell(Card("7S")) + " " + Cell(Card("4H")));
    EXPECT_EQ(Pile("Fila01"), PileCells("9D"));
    EXPECT_EQ(Pile("Fila03"), PileCells("8D"));
    EXPECT_EQ(Pile("Mazzo"), PileCells("[7D]"));
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(MainGame.PlayerHasMoved, 1);
    EXPECT_EQ(UndoSteps(), 1);
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), before);
}

TEST_F(SelectionTest, TheDeckDiscardLeavesTheCardsFaceDown) {
    Start(504);
    ClearTable();
    SetPile("Fila01", Cell(Card("5H")));
    SetPile("Fila02", Cell(Card("5S")));
    PileLists.FoundationPiles[0] = IntToStrZero(Card("5S"), 3) + IntToStrZero(Card("5H"), 3);
    EXPECT_TRUE(MoveCard(0, ActionDiscardSelectionFaceDown));
    EXPECT_EQ(Pile("Mazzo_Waste"), PileCells("[5S] [5H]"));
    EXPECT_EQ(Pile("Fila01"), "");
    EXPECT_EQ(Pile("Fila02"), "");
}

TEST_F(SelectionTest, ThePyramidKeepsTheEmptyCellsOfItsRowsAndLosesAWasteCard) {
    Start(500);
    ClearTable();
    SetPile("Fila01", PileCells("AH"));
    SetPile("Fila02", PileCells("2H 3H"));
    SetPile("Mazzo_Vis", PileCells("10H JH"));
    PileLists.FoundationPiles[0] = "003011";
    MoveCard(0, ActionDiscardSelection);
    EXPECT_EQ(Pile("Fila02"), PileCells("2H --"));
    EXPECT_EQ(Pile("Mazzo_Vis"), PileCells("10H"));
    EXPECT_EQ(Pile("Mazzo_Waste"), PileCells("3H JH"));
}

TEST_F(SelectionTest, TheGroupGameDiscardsTheBottomCardsOfItsThreePiles) {
    Start(504);
    ClearTable();
    GameRules[RuleScoringScheme] = special::PointGroups;
    SetPile("Fila01", PileCells("AH 2H"));
    SetPile("Fila02", PileCells("3H"));
    SetPile("Fila03", PileCells("4H 5H"));
    PileLists.FoundationPiles[0] = "021";
    MoveCard(0, ActionDiscardSelection);
    EXPECT_EQ(Pile("Mazzo_Waste"), PileCells("AH 3H 4H"));
    EXPECT_EQ(Pile("Fila01"), PileCells("2H"));
    EXPECT_EQ(Pile("Fila03"), PileCells("5H"));
}

TEST_F(SelectionTest, AHintOnlyShowsTheDiscard) {
    Start(504);
    ClearTable();
    SetPile("Fila01", PileCells("AH"));
    PileLists.FoundationPiles[0] = "001";
    const std::string before = Table();
    EXPECT_TRUE(MoveCard(0, ActionDiscardSelection, MoveMode::Show));
    EXPECT_EQ(Table(), before);
}

// ---- closing up the grid ----

TEST_F(SelectionTest, TheRowClosesUpAndTheEndIsRefilled) {
    Start(504);
    ClearTable();
    GameRules[RuleTableauCount] = 7;
    for (int p : {1, 3, 4, 6, 7})
        SetPile(PileName(TableauPrefix, p), Cell(Card(p, Hearts)));
    SetPile("Mazzo", PileCells("[AS] [2S] [3S]"));
    MoveCard(0, ActionCloseUpAndRefill);
    std::vector<std::string> piles;
    for (int p = 1; p <= 7; ++p)
        piles.push_back(Pile(PileName(TableauPrefix, p)));
    EXPECT_EQ(piles, (std::vector<std::string>{Cell(1), Cell(3), Cell(4), Cell(6), Cell(7),
                                               Cell("3S"), Cell("2S")}));
    EXPECT_EQ(Pile("Mazzo"), PileCells("[AS]"));
}

TEST_F(SelectionTest, AClosedRowWithAnEmptyStockIsLeftAlone) {
    Start(504);
    ClearTable();
    GameRules[RuleTableauCount] = 7;
    for (int p = 1; p <= 5; ++p)
        SetPile(PileName(TableauPrefix, p), Cell(Card(p, Hearts)));
    const std::string before = Table();
    EXPECT_TRUE(MoveCard(0, ActionCloseUpAndRefill));
    EXPECT_EQ(Table(), before);
}

TEST_F(SelectionTest, APressOnTheMonteCarloStockClosesTheSquareUp) {
    Start(504);
    ClearTable();
    SetPile("Fila02", Cell(Card("2H")));
    SetPile("Fila03", Cell(Card("3H")));
    SetPile("Mazzo", PileCells("[AS] [2S]"));
    int x = MainGame.GetStockPileX(0) + 1;
    int y = MainGame.GetStockPileY(0) + 1;
    table::ClickAt(MouseLeft, x, y);
    EXPECT_EQ(Pile("Fila01"), Cell(Card("2H")));
    EXPECT_EQ(Pile("Fila02"), Cell(Card("3H")));
    EXPECT_EQ(Pile("Fila03"), PileCells("2S"));
    EXPECT_EQ(Pile("Fila04"), PileCells("AS"));
}

// ---- the rows of seven ----

TEST_F(SelectionTest, RowsOfSevenTakeThePairsRightPileAndThePileBetween) {
    Start(504);
    ClearTable();
    GameRules[RuleScoringScheme] = special::RowsOfSeven;
    GameRules[RuleSelectionTotal] = 2;
    GameRules[RuleTableauCount] = 21;
    SetPile("Fila01", PileCells("5H"));
    SetPile("Fila02", PileCells("6H"));
    SetPile("Fila03", PileCells("7H 8H"));
    SetPile("Fila04", PileCells("9H"));
    SetPile("Fila05", PileCells("10H 8D"));
    SetPile("Fila06", PileCells("JH"));
    Press(3); // the 8 of Hearts on pile 3
    Press(5); // the 8 of Diamonds on pile 5
    EXPECT_EQ(Pile("Mazzo_Waste"), PileCells("8D 10H 9H"));
    // The row closes up: piles 1, 2, 3 and 6 are left, in their order.
    EXPECT_EQ(Pile("Fila03"), PileCells("7H 8H"));
    EXPECT_EQ(Pile("Fila04"), PileCells("JH"));
    EXPECT_EQ(Pile("Fila05"), "");
    EXPECT_EQ(Selection(), "");
}

// ---- the row games ----

class RowGameTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        Start(514); // Decade: one row of layout kind 8
        ClearTable();
    }
    static void Row(const std::vector<CardId>& cards) {
        std::string row;
        for (CardId card : cards)
            row += (row.empty() ? "" : " 0000 ") + Cell(card);
        SetPile("Fila01", row);
    }
    // Presses the card at place i of the row (every other cell holds a gap).
    static void PressAt(int i) { Press(1, 2 * i); }
    static std::string RowNow() { return Pile("Fila01"); }
};

TEST_F(RowGameTest, TouchingCardsOfTenOrTwentyGo) {
    Row({Card("AH"), Card("9C"), Card("KS"), Card("QH"), Card("3C")});
    PressAt(0);
    PressAt(1);
    EXPECT_EQ(RowNow(),
              Cell(Card("KS")) + " 0000 " + Cell(Card("QH")) + " 0000 " + Cell(Card("3C")));
    PressAt(0);
    PressAt(1);
    EXPECT_EQ(RowNow(), Cell(Card("3C")));
    EXPECT_EQ(Discarded(), 4);
}

TEST_F(RowGameTest, CardsWithAnotherBetweenThemDoNotGo) {
    Row({Card("3H"), Card("5C"), Card("7S")});
    PressAt(0);
    PressAt(2);
    EXPECT_EQ(Discarded(), 0);
    EXPECT_EQ(PileCellCount(Selection()), 2);
}

TEST_F(RowGameTest, RoyalMarriageTakesWhatLiesBetweenAMatchingPair) {
    GameRules[RuleScoringScheme] = special::RoyalMarriage;
    GameRules[RuleSelectionTotal] = 2;
    Row({Card("QH"), Card("5H"), Card("9C"), Card("2S"), Card("9H")});
    const int beeps = beepCount;
    PressAt(0); // the Queen of Hearts is never chosen
    EXPECT_EQ(beepCount, beeps + 1);
    PressAt(3); // the 2 of Spades between the 9 of Clubs and the 9 of Hearts
    EXPECT_EQ(RowNow(), Cell(Card("QH")) + " 0000 " + Cell(Card("5H")) + " 0000 " +
                            Cell(Card("9C")) + " 0000 " + Cell(Card("9H")));
    PressAt(1);
    PressAt(2); // the 5 and the 9 of Clubs between the Queen and the 9 of Hearts
    EXPECT_EQ(RowNow(), Cell(Card("QH")) + " 0000 " + Cell(Card("9H")));
}

TEST_F(RowGameTest, MultiplesOfSevenGoInTheCountingGame) {
    GameRules[RuleScoringScheme] = special::CountInTwenties;
    GameRules[RuleSelectionTotal] = 7;
    Row({Card("3H"), Card("4C"), Card("6S"), Card("8H")});
    PressAt(0);
    PressAt(1);
    EXPECT_EQ(RowNow(), Cell(Card("6S")) + " 0000 " + Cell(Card("8H")));
    PressAt(0);
    PressAt(1);
    EXPECT_EQ(RowNow(), "");
}

TEST_F(RowGameTest, AnAccordionCardMovesOntoItsNeighbourOrTheThirdCard) {
    GameRules[RuleScoringScheme] = special::SecondFoundation;
    GameRules[RuleSelectionTotal] = 2;
    GameRules[RuleFoundationCount] = 2;
    Row({Card("4H"), Card("7C"), Card("9S"), Card("6H"), Card("6C")});
    const std::string dealt = RowNow();
    const int beeps = beepCount;
    PressAt(3);
    PressAt(1); // two cards apart: refused, the 6 of Hearts stays chosen
    EXPECT_EQ(beepCount, beeps + 1);
    EXPECT_EQ(RowNow(), dealt);
    PressAt(0); // three apart, one suit: the 6 of Hearts goes onto the 4 of Hearts
    EXPECT_EQ(RowNow(), Cell(Card("6H")) + " 0000 " + Cell(Card("7C")) + " 0000 " +
                            Cell(Card("9S")) + " 0000 " + Cell(Card("6C")));
    EXPECT_EQ(Pile("Dest02"), Cell(Card("4H")));
    EXPECT_EQ(UndoSteps(), 1);
}

} // namespace
} // namespace kel::testing
