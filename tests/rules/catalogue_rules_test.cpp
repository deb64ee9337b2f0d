// Catalogue games whose records combine the rule parameters in ways the older games do
// not, played through the table input on crafted positions: each test shows one rule the
// game's rules text promises.
#include "tests/rules/play_support.h"
#include "tests/rules/win_solver.h"
#include "tests/support/pristine_state.h"
#include "tests/support/test_cards.h"

#include "core/rule_params.h"
#include "core/state_banks.h"
#include "rules/completed_runs.h"
#include "rules/game_flow.h"
#include "rules/move_card.h"

namespace kel::testing {
namespace {

using table::DragCardTo;
using table::HeadlessPileCards;

// Snapshot cells from the King down to the Two, suit of each rank chosen by suitOf.
template <typename SuitOf> std::string KingDownToTwo(SuitOf suitOf) {
    std::string cells;
    for (int rank = 13; rank >= 2; --rank)
        cells += (cells.empty() ? "" : " ") + Cell(Card(rank, suitOf(rank)));
    return cells;
}

class CatalogueRules : public PlayTest {
protected:
    void SetUp() override { PlayTest::SetUp(); }
    void TearDown() override {
        RemoveGameFlowHooks();
        PlayTest::TearDown();
    }
    // The game on an empty table, with the moves that follow a move (completed runs).
    void StartEmpty(int game) {
        Start(game);
        InstallGameFlowHooks();
        ClearTable();
        DragHeight = CardHeight;
    }
};

TEST_F(CatalogueRules, BristolBuildsItsFoundationsRegardlessOfSuit) {
    StartEmpty(16);
    SetPile("Dest01", Cell(Card("AH")));
    SetPile("Fila01", Cell(Card("2C")));
    DragCardTo("Fila01", 0, "Dest01");
    EXPECT_EQ(Pile("Dest01"), Cell(Card("AH")) + " " + Cell(Card("2C")));
}

struct RunCase {
    const char* name;
    int game;
    std::string run; // King down to Two, on the first pile
    CardId ace;      // dropped on it from the second pile
    bool leaves;     // the thirteen cards leave for a foundation
};

class CompletedRunsOfTheCatalogue : public CatalogueRules,
                                    public ::testing::WithParamInterface<RunCase> {};

TEST_P(CompletedRunsOfTheCatalogue, LeaveOnlyWhenTheGameTakesThem) {
    const RunCase& c = GetParam();
    StartEmpty(c.game);
    SetPile("Fila01", c.run);
    SetPile("Fila02", Cell(c.ace));
    EXPECT_TRUE(MoveCard(c.ace, PileAddress::Tableau(0)));
    EXPECT_EQ(HeadlessPileCards("Fila01"), c.leaves ? 0 : 13);
    EXPECT_EQ(HeadlessPileCards("Dest01"), c.leaves ? 13 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, CompletedRunsOfTheCatalogue,
    ::testing::Values(
        // Spider One Suit: suits never matter.
        RunCase{"OneSuitAnySuits", 67, KingDownToTwo([](int r) { return r % 4; }), Card("AD"),
                true},
        // Spider Two Suits: a run of one colour is a suit.
        RunCase{"TwoSuitsBlackRun", 68, KingDownToTwo([](int r) { return r % 2 ? Clubs : Spades; }),
                Card("AC"), true},
        RunCase{"TwoSuitsMixedColours", 68,
                KingDownToTwo([](int r) { return r == 7 ? Hearts : Spades; }), Card("AS"), false},
        // Trillium: the runs alternate in colour.
        RunCase{"TrilliumAlternating", 162,
                KingDownToTwo([](int r) { return r % 2 ? Spades : Hearts; }), Card("AC"), true},
        RunCase{"TrilliumOneColour", 162, KingDownToTwo([](int) { return Spades; }), Card("AS"),
                false},
        // Black Widow moves mixed runs but still removes only whole suits.
        RunCase{"BlackWidowMixed", 77, KingDownToTwo([](int r) { return r % 4; }), Card("AD"),
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueRules, ChessboardFoundationsTakeTheRankOfTheFirstCardPlayed) {
    StartEmpty(57);
    SetPile("Fila01", Cell(Card("7H")));
    SetPile("Fila02", Cell(Card("8C")));
    SetPile("Fila03", Cell(Card("7S")));
    DragCardTo("Fila01", 0, "Dest01");
    EXPECT_EQ(Pile("Dest01"), Cell(Card("7H")));
    DragCardTo("Fila02", 0, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "");
    DragCardTo("Fila03", 0, "Dest02");
    EXPECT_EQ(Pile("Dest02"), Cell(Card("7S")));
}

TEST_F(CatalogueRules, MarthaFillsASpaceWithASingleCardOnly) {
    StartEmpty(118);
    SetPile("Fila01", Cell(Card("9S")) + " " + Cell(Card("8H")));
    SetPile("Fila02", Cell(Card("10H")));
    SetPile("Fila03", Cell(Card("5C")));
    DragCardTo("Fila01", 0, "Fila04"); // a run of two into a space
    EXPECT_EQ(Pile("Fila04"), "");
    DragCardTo("Fila01", 0, "Fila02"); // the same run onto a card
    EXPECT_EQ(Pile("Fila02"), Cell(Card("10H")) + " " + Cell(Card("9S")) + " " + Cell(Card("8H")));
    DragCardTo("Fila03", 0, "Fila04"); // one card into a space
    EXPECT_EQ(Pile("Fila04"), Cell(Card("5C")));
}

TEST_F(CatalogueRules, BatsfordKeepsUpToThreeKingsInItsReserve) {
    StartEmpty(37);
    SetPile("Fila01", Cell(Card("QH")));
    DragCardTo("Fila01", 0, "Appogg01");
    EXPECT_EQ(Pile("Appogg01"), "");
    for (int suit = 0; suit < 4; ++suit) {
        SetPile("Fila02", Cell(Card(13, suit)));
        DragCardTo("Fila02", 0, "Appogg01");
    }
    EXPECT_EQ(HeadlessPileCards("Appogg01"), 3);
    EXPECT_EQ(Pile("Fila02"), Cell(Card("KS")));
    DragCardTo("Appogg01", 2, "Fila03"); // the top King back to an empty pile
    EXPECT_EQ(Pile("Fila03"), Cell(Card("KC")));
}

TEST_F(CatalogueRules, PrecedenceStartsEachFoundationAfterTheOneBefore) {
    StartEmpty(146);
    SetPile("Mazzo", Cell(Card("10H"), false)); // the game is not over yet
    SetPile("Dest01", Cell(Card("KH")));
    SetPile("Mazzo_Vis", Cell(Card("QC")) + " " + Cell(Card("JS")));
    DragCardTo("Mazzo_Vis", 1, "Dest03"); // a Jack before any Queen
    EXPECT_EQ(Pile("Dest03"), "");
    DragCardTo("Mazzo_Vis", 1, "Dest01"); // and Jacks build down on the King's foundation only
    EXPECT_EQ(Pile("Dest01"), Cell(Card("KH")));
    SetPile("Mazzo_Vis", Cell(Card("JS")) + " " + Cell(Card("QC")));
    DragCardTo("Mazzo_Vis", 1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), Cell(Card("QC")));
    DragCardTo("Mazzo_Vis", 0, "Dest03");
    EXPECT_EQ(Pile("Dest03"), Cell(Card("JS")));
}

TEST_F(CatalogueRules, BetsyRossBuildsByOnesTwosThreesAndFours) {
    StartEmpty(145);
    SetPile("Mazzo", Cell(Card("10H"), false)); // the game is not over yet
    for (int f = 0; f < 4; ++f)
        SetPile(PileName(FoundationPrefix, f + 1), Cell(Card(f + 1, Hearts)));
    SetPile("Dest05", Cell(Card("2C")));
    SetPile("Dest06", Cell(Card("4C")));
    SetPile("Dest07", Cell(Card("6C")));
    SetPile("Dest08", Cell(Card("8C")));
    struct Play {
        CardId card;
        const char* to;
        bool taken;
    };
    const Play plays[] =
        {
            {Card("5S"), "Dest01", false}, // the first row holds its card
            {Card("5S"), "Dest06", false}, // 4 by twos: a 6 next
            {Card("6S"), "Dest06", true},  {Card("3D"), "Dest05", true},
            {Card("9S"), "Dest07", true},  {Card("QS"), "Dest08", true},
            {Card("3S"), "Dest08", true}, // Queen + 4 turns the corner to 3
        };
    for (const Play& p : plays) {
        SCOPED_TRACE(p.to);
        SetPile("Mazzo_Vis", Cell(p.card));
        DragCardTo("Mazzo_Vis", 0, p.to);
        EXPECT_EQ(Pile("Mazzo_Vis").empty(), p.taken);
    }
}

TEST_F(CatalogueRules, AgnesSorelBuildsNothingOnTheBaseRankAndAKingOnAnAce) {
    StartEmpty(38);
    for (int f = 0; f < 4; ++f)
        GameRules[RuleFoundationBase + f] = 5; // Fives are the base
    SetPile("Fila01", Cell(Card("5H")));
    SetPile("Fila02", Cell(Card("4D")));
    SetPile("Fila03", Cell(Card("AS")));
    SetPile("Fila04", Cell(Card("KC")));
    DragCardTo("Fila02", 0, "Fila01");
    EXPECT_EQ(HeadlessPileCards("Fila01"), 1);
    DragCardTo("Fila04", 0, "Fila03");
    EXPECT_EQ(Pile("Fila03"), Cell(Card("AS")) + " " + Cell(Card("KC")));
}

TEST_F(CatalogueRules, TheDrawOfLaBelleLucieComesAfterTheLastRedeal) {
    StartEmpty(222);
    SetPile("Fila01", Cell(Card("5H")) + " " + Cell(Card("9C")));
    DragCardTo("Fila01", 0, "Fila01");
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{"The Draw is allowed after the last Redeal."}));
    messages.texts.clear();
    MainGame.DealPass = 3;
    DragCardTo("Fila01", 0, "Fila01");
    EXPECT_EQ(Pile("Fila01"), Cell(Card("9C")) + " " + Cell(Card("5H")));
    DragCardTo("Fila01", 0, "Fila01");
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"Only one Draw is permitted."}));
}

} // namespace
} // namespace kel::testing
