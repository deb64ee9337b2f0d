// Spider (game 2) on the headless table: a run of one suit from King down to Ace leaves
// the tableau for a free foundation within the undo step of the move that completed it;
// four cards of one rank leave for the discard line the same way.
#include "rules/completed_runs.h"

#include <string>

#include "core/rule_params.h"
#include "core/state_banks.h"
#include "core/win_detection.h"
#include "rules/game_flow.h"
#include "rules/move_card.h"
#include "tests/rules/play_support.h"
#include "tests/support/pristine_state.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

using table::DragCardTo;
using table::HeadlessPileCards;

// Snapshot cells of one suit from rank `from` to rank `to`, bottom card first.
std::string SuitRun(int suit, int from, int to, int deck = 1) {
    std::string cells;
    const int step = from <= to ? 1 : -1;
    for (int rank = from;; rank += step) {
        cells += (cells.empty() ? "" : " ") + Cell(Card(rank, suit, deck));
        if (rank == to) break;
    }
    return cells;
}

class CompletedRuns : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(2);
        InstallGameFlowHooks();
        ClearTable();
        DragHeight = CardHeight;
        SetStateFlag(GameWonFlag, 0);
    }
    void TearDown() override {
        RemoveGameFlowHooks();
        PlayTest::TearDown();
    }
};

TEST_F(CompletedRuns, SpiderFoundationsTakeCompletedRuns) {
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(IsCompletedRunRule(GameRules[RuleFoundationBase + k])) << "foundation " << k;
    for (int rule : {81, 84, 96, 100, 0})
        EXPECT_FALSE(IsCompletedRunRule(rule)) << rule;
}

TEST_F(CompletedRuns, SameSuitRunCompletedByADragLeavesAndOneUndoTakesBothBack) {
    SetPile("Fila01", Cell(Card("5H"), false) + " " + SuitRun(Spades, 13, 2));
    SetPile("Fila02", Cell(Card("AS")));
    const std::string before = Table();

    DragCardTo("Fila02", 0, "Fila01");

    // The run's top card reached the foundation first: Ace at the bottom, King on top.
    EXPECT_EQ(Pile("Dest01"), SuitRun(Spades, 1, 13));
    ASSERT_EQ(HeadlessPileCards("Fila01"), 1);
    EXPECT_EQ(Pile("Fila01").substr(0, 3), "005");
    EXPECT_EQ(Pile("Fila02"), "");
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(GetStateFlag(GameWonFlag), 0);

    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(UndoSteps(), 0);
}

struct KeptRun {
    const char* name;
    std::string fila01; // bottom card first
};

class CompletedRunsKept : public CompletedRuns, public ::testing::WithParamInterface<KeptRun> {};

// The Ace completes thirteen cards on Fila01, but they are no run the foundation takes.
TEST_P(CompletedRunsKept, StayOnTheTableau) {
    SetPile("Fila01", GetParam().fila01);
    SetPile("Fila02", Cell(Card("AS")));
    const int cards = HeadlessPileCards("Fila01");

    EXPECT_TRUE(MoveCard(Card("AS"), PileAddress::Tableau(0)));

    EXPECT_EQ(Pile("Dest01"), "");
    EXPECT_EQ(HeadlessPileCards("Fila01"), cards + 1);
    EXPECT_EQ(UndoSteps(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CompletedRunsKept,
    ::testing::Values(KeptRun{"MixedSuits", SuitRun(Spades, 13, 8) + " " + Cell(Card("7H")) + " " +
                                                SuitRun(Spades, 6, 2)},
                      KeptRun{"FaceDownCardInside", SuitRun(Spades, 13, 8) + " " +
                                                        Cell(Card("7S"), false) + " " +
                                                        SuitRun(Spades, 6, 2)},
                      KeptRun{"TwelveCardsOnly", SuitRun(Spades, 12, 2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompletedRuns, OnlyTheTopThirteenOfALongerPileLeave) {
    const std::string under = Cell(Card("4C")) + " " + Cell(Card("9S", 2));
    SetPile("Fila01", under + " " + SuitRun(Spades, 13, 2));
    SetPile("Fila02", Cell(Card("AS")));

    EXPECT_TRUE(MoveCard(Card("AS"), PileAddress::Tableau(0)));

    EXPECT_EQ(Pile("Fila01"), under);
    EXPECT_EQ(Pile("Dest01"), SuitRun(Spades, 1, 13));
}

TEST_F(CompletedRuns, RunGoesToTheFirstEmptyFoundation) {
    SetPile("Dest01", SuitRun(Hearts, 1, 13));
    SetPile("Fila01", SuitRun(Clubs, 13, 2));
    SetPile("Fila02", Cell(Card("AC")));

    EXPECT_TRUE(MoveCard(Card("AC"), PileAddress::Tableau(0)));

    EXPECT_EQ(Pile("Dest02"), SuitRun(Clubs, 1, 13));
    EXPECT_EQ(Pile("Fila01"), "");
}

// The foundations' own start rule keeps the colours balanced: of eight foundations at
// most four take red suits.
TEST_F(CompletedRuns, AFifthRedSuitIsRefusedByTheFoundationsStartRule) {
    SetPile("Dest01", SuitRun(Hearts, 1, 13));
    SetPile("Dest02", SuitRun(Diamonds, 1, 13));
    SetPile("Dest03", SuitRun(Hearts, 1, 13, 2));
    SetPile("Dest04", SuitRun(Diamonds, 1, 13, 2));
    SetPile("Fila01", SuitRun(Hearts, 13, 2, 3));
    SetPile("Fila02", Cell(Card("AH", 3)));

    EXPECT_TRUE(MoveCard(Card("AH", 3), PileAddress::Tableau(0)));

    EXPECT_EQ(Pile("Dest05"), "");
    EXPECT_EQ(HeadlessPileCards("Fila01"), 13);
}

TEST_F(CompletedRuns, TheEighthRunOutWinsTheGame) {
    const int suits[7][2] = {{Hearts, 1}, {Diamonds, 1}, {Clubs, 1}, {Spades, 1},
                             {Hearts, 2}, {Diamonds, 2}, {Clubs, 2}};
    for (int k = 0; k < 7; ++k)
        SetPile("Dest0" + std::to_string(k + 1), SuitRun(suits[k][0], 1, 13, suits[k][1]));
    SetPile("Fila01", SuitRun(Spades, 13, 2, 2));
    SetPile("Fila02", Cell(Card("AS", 2)));
    ASSERT_FALSE(IsGameWon());

    EXPECT_TRUE(MoveCard(Card("AS", 2), PileAddress::Tableau(0)));

    EXPECT_EQ(Pile("Dest08"), SuitRun(Spades, 1, 13, 2));
    EXPECT_TRUE(IsGameWon());
    EXPECT_EQ(GetStateFlag(GameWonFlag), 1);
}

TEST_F(CompletedRuns, FourOfAKindLeavesForTheDiscardLine) {
    const std::string fives = Cell(Card("5H")) + " " + Cell(Card("5C")) + " " + Cell(Card("5S")) +
                              " " + Cell(Card("5D")) + " " + Cell(Card("2C"));
    SetPile("Fila01", fives); // five cards: not a four of a kind
    SetPile("Fila02", Cell(Card("9H")) + " " + Cell(Card("9C")) + " " + Cell(Card("9S")) + " " +
                          Cell(Card("9D")));
    SetPile("Fila03", Cell(Card("3H")) + " " + Cell(Card("3C")) + " " + Cell(Card("3S")) + " " +
                          Cell(Card("3D")));

    DiscardFourOfAKind(MoveMode::Make);

    EXPECT_EQ(Pile("Fila01"), fives);
    EXPECT_EQ(Pile("Fila02"), "");
    EXPECT_EQ(Pile("Mazzo_Waste"), Cell(Card("9D")) + " " + Cell(Card("9S")) + " " +
                                       Cell(Card("9C")) + " " + Cell(Card("9H")));
    EXPECT_EQ(HeadlessPileCards("Fila03"), 4); // only the first four of a kind goes
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(CompletedRuns, UndoingTheMoveThatLeftFourOfAKindRestoresThem) {
    GameRules[RuleScoringScheme] = 69;
    SetPile("Fila01", Cell(Card("9H")) + " " + Cell(Card("9C")) + " " + Cell(Card("9S")));
    SetPile("Fila02", Cell(Card("9D")));
    const std::string before = Table();

    EXPECT_TRUE(MoveCard(Card("9D"), PileAddress::Tableau(0)));
    EXPECT_EQ(Pile("Fila01"), "");
    EXPECT_EQ(HeadlessPileCards("Mazzo_Waste"), 4);
    EXPECT_EQ(UndoSteps(), 1);

    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), before);
}

} // namespace
} // namespace kel::testing
