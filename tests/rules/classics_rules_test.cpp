// Catalogue games whose classic rules needed a rule the older games did not have, played
// through the table input on crafted positions: the Aces and Kings of Little Spider that
// start whichever foundation the player chooses, the stock of Big Ben that either tops
// the piles up or turns a card, and the squared reserves that show only their top card.
#include "tests/rules/play_support.h"
#include "tests/rules/win_solver.h"
#include "tests/support/pristine_state.h"
#include "tests/support/test_cards.h"

#include "core/cards.h"
#include "rules/game_flow.h"

namespace kel::testing {
namespace {

using table::DragCardTo;
using table::HeadlessPileCards;

constexpr int LittleSpider = 419;
constexpr int BigBen = 304;
constexpr int Canfield = 11;
constexpr int Osmosis = 164;

class ClassicsRules : public PlayTest {
protected:
    void TearDown() override {
        RemoveGameFlowHooks();
        PlayTest::TearDown();
    }
    void StartEmpty(int game) {
        Start(game);
        InstallGameFlowHooks();
        ClearTable();
        DragHeight = CardHeight;
    }
};

// ---- Little Spider: the Aces and Kings start any foundation ----

struct StartCase {
    const char* name;
    std::vector<std::pair<const char*, CardId>> started; // foundations already started
    CardId card;                                          // dropped on Dest03 from Fila01
    bool taken;
};

class LittleSpiderStarts : public ClassicsRules, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LittleSpiderStarts, TakeAnAceOrAKingOfTheRightColourOnAnyFoundation) {
    const StartCase& c = GetParam();
    StartEmpty(LittleSpider);
    SetPile("Mazzo", Cell(Card("9H"), false)); // the first phase
    for (const auto& [pile, card] : c.started)
        SetPile(pile, Cell(card));
    SetPile("Fila01", Cell(c.card));
    DragCardTo("Fila01", 0, "Dest03");
    EXPECT_EQ(Pile("Dest03").empty(), !c.taken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LittleSpiderStarts,
    ::testing::Values(
        StartCase{"AKingOnTheThirdFoundation", {}, Card("KS"), true},
        StartCase{"AnAceOnTheThirdFoundation", {}, Card("AH"), true},
        StartCase{"NoOtherRank", {}, Card("7H"), false},
        StartCase{"TheSecondAceOfTheColour", {{"Dest01", Card("AH")}}, Card("AD"), true},
        StartCase{"NoAceOfTheOtherColour", {{"Dest01", Card("AH")}}, Card("AC"), false},
        StartCase{"KingsTakeTheOtherColour", {{"Dest01", Card("AH")}}, Card("KD"), false},
        StartCase{"ABlackKingBesideRedAces",
                  {{"Dest01", Card("AH")}, {"Dest04", Card("AD")}},
                  Card("KC"),
                  true},
        StartCase{"NoSuitTwice", {{"Dest01", Card("AC")}}, Card("KC"), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClassicsRules, LittleSpiderBuildsEachFoundationTheWayItsFirstCardGoes) {
    StartEmpty(LittleSpider);
    SetPile("Mazzo", Cell(Card("9H"), false));
    SetPile("Dest02", Cell(Card("KS")));
    SetPile("Dest03", Cell(Card("AH")) + " " + Cell(Card("2H")));
    SetPile("Fila01", Cell(Card("QS")));
    SetPile("Fila02", Cell(Card("3H")));
    SetPile("Fila03", Cell(Card("AS")));
    DragCardTo("Fila01", 0, "Dest02");
    EXPECT_EQ(HeadlessPileCards("Dest02"), 2);
    DragCardTo("Fila02", 0, "Dest03");
    EXPECT_EQ(HeadlessPileCards("Dest03"), 3);
    // No corner is turned: an Ace never goes on the King of its suit.
    SetPile("Dest02", Cell(Card("KS")));
    DragCardTo("Fila03", 0, "Dest02");
    EXPECT_EQ(HeadlessPileCards("Dest02"), 1);
}

TEST_F(ClassicsRules, LittleSpiderLowerRowPlaysToItsOwnColumnOnlyWhileTheStockLasts) {
    StartEmpty(LittleSpider);
    SetPile("Mazzo", Cell(Card("9H"), false));
    SetPile("Fila06", Cell(Card("KC"))); // lower row, second column
    DragCardTo("Fila06", 0, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "");
    DragCardTo("Fila06", 0, "Dest02");
    EXPECT_EQ(Pile("Dest02"), Cell(Card("KC")));
    SetPile("Mazzo", "");
    SetPile("Fila07", Cell(Card("KS")));
    DragCardTo("Fila07", 0, "Dest04");
    EXPECT_EQ(Pile("Dest04"), Cell(Card("KS")));
}

// ---- Big Ben: a click tops the piles up, or turns a card when none is short ----

TEST_F(ClassicsRules, BigBenClickEitherTopsUpThePilesOrTurnsACard) {
    Start(BigBen);
    InstallGameFlowHooks();
    const std::string short1 = Pile("Fila01").substr(0, 9); // two of its three cards
    SetPile("Fila01", short1);
    SetPile("Fila05", "");
    const int stock = HeadlessPileCards("Mazzo");
    ASSERT_TRUE(PlayCommand("stock"));
    EXPECT_EQ(HeadlessPileCards("Fila01"), 3);
    EXPECT_EQ(HeadlessPileCards("Fila05"), 3);
    EXPECT_EQ(HeadlessPileCards("Mazzo_Vis"), 0);
    EXPECT_EQ(HeadlessPileCards("Mazzo"), stock - 4);
    EXPECT_EQ(UndoSteps(), 1);
    ASSERT_TRUE(PlayCommand("stock"));
    EXPECT_EQ(HeadlessPileCards("Mazzo_Vis"), 1);
    EXPECT_EQ(HeadlessPileCards("Mazzo"), stock - 5);
    UndoRedo(UndoSide);
    UndoRedo(UndoSide);
    EXPECT_EQ(HeadlessPileCards("Fila05"), 0);
    EXPECT_EQ(HeadlessPileCards("Mazzo"), stock);
}

// ---- squared reserves: only the top card lies face up ----

TEST_F(ClassicsRules, CanfieldDealsItsReserveWithOnlyTheTopCardFaceUp) {
    Start(Canfield);
    const std::string* reserve = PileLineByName("Appogg01");
    ASSERT_NE(reserve, nullptr);
    const int n = PileCellCount(*reserve);
    ASSERT_EQ(n, 13);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(IsCardFaceDown(PileCellCard(*reserve, i)), i < n - 1) << i;
}

TEST_F(ClassicsRules, TheCardUnderAReserveTopTurnsUpWithTheMoveAndDownWithItsUndo) {
    StartEmpty(Canfield);
    SetPile("Mazzo", Cell(Card("9H"), false));
    SetPile("Dest01", Cell(Card("4S")));
    SetPile("Appogg01", Cell(Card("8C"), false) + " " + Cell(Card("5S")));
    // Every pile holds a card: Canfield fills an empty pile from the reserve at once.
    SetPile("Fila01", Cell(Card("2H")));
    SetPile("Fila02", Cell(Card("2C")));
    SetPile("Fila03", Cell(Card("3C")));
    SetPile("Fila04", Cell(Card("4C")));
    DragCardTo("Appogg01", 1, "Dest01");
    ASSERT_EQ(HeadlessPileCards("Dest01"), 2);
    EXPECT_EQ(Pile("Appogg01"), Cell(Card("8C")));
    UndoRedo(UndoSide);
    EXPECT_EQ(Pile("Appogg01"), Cell(Card("8C"), false) + " " + Cell(Card("5S")));
    UndoRedo(RedoSide);
    EXPECT_EQ(Pile("Appogg01"), Cell(Card("8C")));
}

TEST_F(ClassicsRules, AReserveThatFillsAnEmptyPileShowsItsNextCard) {
    StartEmpty(Canfield);
    SetPile("Mazzo", Cell(Card("9H"), false));
    SetPile("Dest01", Cell(Card("4S")));
    SetPile("Appogg01",
            Cell(Card("8C"), false) + " " + Cell(Card("JD"), false) + " " + Cell(Card("5S")));
    SetPile("Fila01", Cell(Card("7H")));
    SetPile("Fila02", Cell(Card("8S")));
    SetPile("Fila03", Cell(Card("3C")));
    SetPile("Fila04", Cell(Card("4C")));
    // The top card goes up; the card under it turns; an emptied pile then takes that card
    // from the reserve at once, and the one under it turns in its turn.
    DragCardTo("Appogg01", 2, "Dest01");
    EXPECT_EQ(Pile("Appogg01"), Cell(Card("8C"), false) + " " + Cell(Card("JD")));
    DragCardTo("Fila01", 0, "Fila02");
    EXPECT_EQ(Pile("Fila01"), Cell(Card("JD")));
    EXPECT_EQ(Pile("Appogg01"), Cell(Card("8C")));
}

TEST_F(ClassicsRules, OsmosisReservesShowOnlyTheirTopCards) {
    Start(Osmosis);
    for (int r = 1; r <= 4; ++r) {
        const std::string* line = PileLineByName(PileName(ReservePrefix, r));
        ASSERT_NE(line, nullptr);
        const int n = PileCellCount(*line);
        ASSERT_EQ(n, 4);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(IsCardFaceDown(PileCellCard(*line, i)), i < n - 1) << r << " " << i;
    }
}

} // namespace
} // namespace kel::testing
