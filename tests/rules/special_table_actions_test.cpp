// The special games' own meanings of a press: a card played to the discard pile, a pair
// chosen in the pyramid, a card placed into a gap of the grid, a memory card turned up,
// a guess, the stock's chain of the pile-per-rank game, the reversible columns, and the
// foundation gate of the game counted in blocks of twenty moves.
#include "rules/special_table_actions.h"

#include "core/cfg_record.h"
#include "core/record_service.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/special_codes.h"
#include "core/special_overlays.h"
#include "core/undo_redo.h"
#include "rules/drop_card.h"
#include "rules/move_card.h"
#include "rules/special_predicates.h"
#include "rules/sum_selection.h"
#include "rules/table_input.h"
#include "rules/tutor.h"
#include "tests/rules/play_support.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

class SpecialActionTest : public PlayTest {
protected:
    static void Press(const std::string& pile, int index = -1, int button = MouseLeft) {
        int x = 0;
        int y = 0;
        table::PointOnCard(pile, index, x, y);
        table::ClickAt(button, x, y);
    }
    static int Discarded() { return PileCellCount(PileLists.StockAreaPiles[2]); }
};

// ---- the discard games ----

TEST_F(SpecialActionTest, ATopCardOneRankAwayGoesToTheDiscardPile) {
    struct Case {
        int code;
        CardId discard;
        CardId card;
        bool plays;
    };
    const Case cases[] = {
        {special::NeighbourToDiscard, Card("8H"), Card("7C"), true},   // a 7 on an 8
        {special::NeighbourToDiscard, Card("8H"), Card("9S"), true},   // a 9 on an 8
        {special::NeighbourToDiscard, Card("8H"), Card("10S"), false}, // two ranks away
        {special::NeighbourToDiscard, Card("AH"), Card("KS"), false},  // no King on an Ace in Golf
        {special::NeighbourToDiscard, Card("KH"), Card("AS"), false},  // nor an Ace on a King
        {special::NeighbourLeftButton, Card("AH"), Card("KS"), true},  // Putt Putt turns the corner
        {special::NeighbourLeftButton, Card("KD"), Card("AS"), true},
        {special::NeighbourAnyButton, Card("KH"), Card("AC"), true}, // Black Hole likewise
        {special::NeighbourAnyButton, Card("KH"), Card("QC"), true},
        {special::NeighbourAnyButton, Card("KH"), Card("JC"), false},
        {special::NeighbourAnyButton, 0, Card("JC"), false}, // an empty hole takes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + ": " + std::to_string(c.card) + " on " +
                     std::to_string(c.discard));
        Start(501);
        ClearTable();
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(c.code);
        if (c.discard > 0) SetPile("Mazzo_Waste", Cell(c.discard));
        SetPile("Fila01", Cell(Card("5D")) + Cell(c.card));
        const int beeps = beepCount;
        Press("Fila01");
        EXPECT_EQ(PileTopCard(PileLists.StockAreaPiles[2]) == c.card, c.plays);
        EXPECT_EQ(beepCount, beeps + (c.plays ? 0 : 1));
    }
}

TEST_F(SpecialActionTest, OnlyTheTopCardOfAPileIsPlayed) {
    Start(501);
    ClearTable();
    SetPile("Mazzo_Waste", Cell(Card("8H")));
    SetPile("Fila01", Cell(Card("7D")) + Cell(Card("2C")));
    const int beeps = beepCount;
    Press("Fila01", 0);
    EXPECT_EQ(Discarded(), 1);
    EXPECT_EQ(beepCount, beeps + 1);
    Press("Fila01", 1); // the 2 goes nowhere either
    Press("Mazzo");
    EXPECT_EQ(Discarded(), 1) << "an empty stock deals nothing";
}

TEST_F(SpecialActionTest, APlayedCardIsOneUndoStepAndTheLastCardWinsTheGame) {
    // The game end hands the result to the records.
    class Results final : public RecordService {
    public:
        void RecordGameResult(bool won) override { this->won.push_back(won); }
        std::vector<bool> won;
    } results;
    SetRecordService(&results);
    Start(502); // Black Hole
    ClearTable();
    SetPile("Mazzo_Waste", Cell(Card("AS")));
    SetPile("Fila01", Cell(Card("2H")));
    SetPile("Fila02", Cell(Card("3C")));
    Press("Fila01");
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(MainGame.PlayerHasMoved, 1);
    UndoRedo(UndoSide);
    EXPECT_EQ(Pile("Fila01"), Cell(Card("2H")));
    Press("Fila01");
    Press("Fila02");
    EXPECT_EQ(results.won, std::vector<bool>{true});
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    SetRecordService(nullptr);
}

TEST_F(SpecialActionTest, TheTutorShowsAPlayableCardAndMovesNothing) {
    Start(501);
    ClearTable();
    SetPile("Mazzo_Waste", Cell(Card("8H")));
    SetPile("Fila01", Cell(Card("7D")));
    const std::string before = Table();
    int x = 0;
    int y = 0;
    table::PointOnCard("Fila01", -1, x, y);
    TableMouseDown(MouseLeft, false, x, y, MoveMode::Show);
    EXPECT_EQ(Table(), before);
    EXPECT_TRUE(std::any_of(painter.calls.begin(), painter.calls.end(),
                            [](const std::string& c) { return c.rfind("arrow", 0) == 0; }));
}

// ---- the pyramid ----

class PyramidTest : public SpecialActionTest {
protected:
    void SetUp() override {
        SpecialActionTest::SetUp();
        Start(500);
        ClearTable();
        // Three rows: 1 card, 2 cards, 3 cards.
        SetPile("Fila01", Cell(Card("5H")));
        SetPile("Fila02", Cell(Card("6D")) + Cell(Card("7C")));
        SetPile("Fila03", Cell(Card("KS")) + Cell(Card("8H")) + Cell(Card("2D")));
        UndoLists = UndoListSet{};
    }
};

TEST_F(PyramidTest, OnlyCardsWithNothingBelowThemAreFree) {
    EXPECT_TRUE(IsCardUncovered(Card("KS")));  // the bottom row
    EXPECT_FALSE(IsCardUncovered(Card("6D"))); // covered by the King and the 8
    EXPECT_FALSE(IsCardUncovered(Card("5H"))); // covered by the whole row below
    EXPECT_FALSE(IsCardUncovered(Card("9S"))); // not on the table
    PileLists.TableauPiles[2].replace(0, 6, "000000");
    EXPECT_TRUE(IsCardUncovered(Card("6D"))) << "both cards below it are gone";
    EXPECT_FALSE(IsCardUncovered(Card("7C")));
}

TEST_F(PyramidTest, AKingAloneIsDiscardedAsOneUndoStep) {
    const std::string before = Table();
    Press("Fila03", 0);
    EXPECT_EQ(Pile("Mazzo_Waste"), Cell(Card("KS")));
    EXPECT_EQ(Pile("Fila03"), PileCells("-- 8H 2D"));
    EXPECT_EQ(UndoSteps(), 1);
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), before);
}

TEST_F(PyramidTest, APairOfThirteenGoesAndAThirdCardIsRefused) {
    SetPile("Mazzo_Vis", Cell(Card("JD")));
    Press("Fila03", 1); // the 8
    Press("Fila03", 2); // the 2: ten, not thirteen
    const int beeps = beepCount;
    Press("Mazzo_Vis"); // a third card
    EXPECT_EQ(beepCount, beeps + 1);
    EXPECT_EQ(PileLists.FoundationPiles[0],
              IntToStrZero(Card("8H"), 3) + IntToStrZero(Card("2D"), 3));
    Press("Fila03", 1); // the 8 taken back
    Press("Mazzo_Vis"); // the Jack and the 2
    EXPECT_EQ(Pile("Mazzo_Waste"), Cell(Card("2D")) + " " + Cell(Card("JD")));
    EXPECT_EQ(Pile("Mazzo_Vis"), "");
}

TEST_F(PyramidTest, TheStockCardPairsWithAChosenCard) {
    SetPile("Mazzo", Cell(Card("5S")));
    Press("Fila03", 1); // the 8
    Press("Mazzo");     // the 5 on the stock
    EXPECT_EQ(Pile("Mazzo_Waste"), Cell(Card("8H")) + " " + Cell(Card("5S")));
    EXPECT_EQ(Pile("Mazzo"), "");
}

TEST_F(PyramidTest, TheCoveringGameLetsACardPairWithItsOnlyCoverer) {
    GameRules[RuleScoringScheme] = special::PyramidCovering;
    PileLists.TableauPiles[2].replace(0, 3, "000"); // the King is gone
    EXPECT_FALSE(IsCardUncovered(Card("6D"))) << "covered by the 8, nothing chosen";
    PileLists.FoundationPiles[0] = IntToStrZero(Card("8H"), 3);
    EXPECT_TRUE(IsCardUncovered(Card("6D"))) << "the 8 that covers it is chosen first";
    PileLists.FoundationPiles[0] = IntToStrZero(Card("2D"), 3);
    EXPECT_FALSE(IsCardUncovered(Card("6D")));
}

// ---- the grids with gaps ----

class GapGridTest : public SpecialActionTest {
protected:
    void SetUp() override {
        SpecialActionTest::SetUp();
        Start(512); // Montana: four rows of thirteen
        ClearTable();
        UndoLists = UndoListSet{};
    }
};

TEST_F(GapGridTest, AGapTakesTheNextCardOfItsLeftNeighboursSuit) {
    SetPile("Fila01", PileCells("-- 3C --"));
    SetPile("Fila02", Cell(Card("2C")) + " " + Cell(Card("4C")) + " " + Cell(Card("5D")));
    Press("Fila02", 1, MouseRight); // the 4 of Clubs: after the 3 of Clubs
    EXPECT_EQ(Pile("Fila01"), PileCells("-- 3C 4C"));
    EXPECT_EQ(Pile("Fila02"), Cell(Card("2C")) + " 0000 " + Cell(Card("5D")));
    EXPECT_EQ(UndoSteps(), 1);
    Press("Fila02", 0, MouseRight); // the 2 of Clubs: a gap at the start of a row
    EXPECT_EQ(Pile("Fila01"), Cell(Card("2C")) + " " + Cell(Card("3C")) + " " + Cell(Card("4C")));
    const std::string before = Table();
    Press("Fila02", 2, MouseRight); // the 5 of Diamonds fits no gap
    EXPECT_EQ(Table(), before);
}

TEST_F(GapGridTest, ACardDroppedOnAGapCellMovesThere) {
    GameRules[RuleScoringScheme] = special::ColumnsOf30;
    SetPile("Fila01", Cell(Card("9H")) + " 0000");
    SetPile("Fila02", Cell(Card("3D")));
    const std::string before = Table();
    Press("Fila02", 0, MouseRight); // code 74: the right press does nothing
    EXPECT_EQ(Table(), before);
    EXPECT_FALSE(MoveCardIntoGap(Card("3D"), 0, 1, 0, MoveMode::Make))
        << "a cell that holds a card";
    EXPECT_TRUE(MoveCardIntoGap(Card("3D"), 0, 2, 0, MoveMode::Make));
    EXPECT_EQ(Pile("Fila01"), Cell(Card("9H")) + " " + Cell(Card("3D")));
    EXPECT_EQ(Pile("Fila02"), PileCells("--"));
}

TEST_F(GapGridTest, TheRingOfRowsJoinsTheLastCellToTheFirst) {
    GameRules[RuleScoringScheme] = special::SuitRowsFromAce;
    SetPile("Fila01", PileCells("-- 5H"));
    SetPile("Fila04", Cell(Card("2S")) + " " + Cell(Card("QD")));
    EXPECT_TRUE(GapAcceptsInRing(Card("AC"), 0, 1)) << "an Ace after a Queen of another suit";
    EXPECT_TRUE(GapAcceptsInRing(Card("KD"), 0, 1)) << "the Queen of Diamonds before it";
    EXPECT_TRUE(GapAcceptsInRing(Card("4H"), 0, 1)) << "the 5 of Hearts after it";
    EXPECT_FALSE(GapAcceptsInRing(Card("4D"), 0, 1));
    EXPECT_FALSE(GapAcceptsInRing(Card("6H"), 0, 2)) << "a cell that holds a card";
}

// ---- the memory games ----

TEST_F(SpecialActionTest, MemoryCardsMatchOnlyAsTwinsInThePairsGame) {
    Start(504);
    ClearTable();
    GameRules[RuleSelectionTotal] = 0; // not chosen, but turned up
    GameRules[RuleScoringScheme] = special::MemoryPairs;
    SetPile("Fila01", Cell(Card("QH"), false));
    SetPile("Fila02", Cell(Card("QD"), false));
    SetPile("Fila03", Cell(Card("QH") + 52, false));
    Press("Fila01");
    Press("Fila02"); // two Queens, not the same card: turned down again
    EXPECT_EQ(Pile("Fila01"), Cell(Card("QH"), false));
    EXPECT_EQ(Pile("Fila02"), Cell(Card("QD"), false));
    Press("Fila01");
    Press("Fila03"); // the Queen of Hearts of both decks
    EXPECT_EQ(Pile("Mazzo_Waste"), Cell(Card("QH")) + " " + Cell(Card("QH") + 52));
    EXPECT_EQ(Pile("Fila01"), PileCells("--"));
    EXPECT_EQ(Pile("Fila03"), PileCells("--"));
    EXPECT_EQ(Pile("Fila02"), Cell(Card("QD"), false));
}

TEST_F(SpecialActionTest, AMissAndAFoundPairUndoWithTheirScore) {
    Start(195); // Concentration: any two cards of a rank are a pair
    ClearTable();
    SetPile("Fila01", Cell(Card("QH"), false) + " " + Cell(Card("5D"), false));
    SetPile("Fila02", Cell(Card("QC"), false));
    UndoLists = UndoListSet{};
    MoveLogClear(UndoSide);
    MoveLogClear(RedoSide);
    UpdateScore();
    const std::string start = Table();
    const std::string startScore = GetCfg(CfgScore);

    Press("Fila01", 0);
    const std::string firstUp = Table();
    Press("Fila01", 1); // a Queen and a 5: a miss, both turned down again
    EXPECT_EQ(MainGame.TurnDownCount, 1);
    const std::string missed = Table();
    const std::string missedScore = GetCfg(CfgScore);
    EXPECT_NE(missedScore, startScore);

    // Undo takes back the second turn and the miss: the first card is up, the score whole.
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), firstUp);
    EXPECT_EQ(MainGame.TurnDownCount, 0);
    EXPECT_EQ(GetCfg(CfgScore), startScore);
    UndoRedo(RedoSide);
    EXPECT_EQ(Table(), missed);
    EXPECT_EQ(MainGame.TurnDownCount, 1);
    EXPECT_EQ(GetCfg(CfgScore), missedScore);

    // A found pair leaves the table, and goes back to it with its score.
    Press("Fila01", 0);
    Press("Fila02", 0);
    EXPECT_EQ(Pile("Mazzo_Waste"), Cell(Card("QH")) + " " + Cell(Card("QC")));
    const std::string foundScore = GetCfg(CfgScore);
    UndoRedo(UndoSide);
    EXPECT_EQ(Pile("Mazzo_Waste"), "");
    EXPECT_EQ(GetCfg(CfgScore), missedScore);
    UndoRedo(RedoSide);
    EXPECT_EQ(Pile("Mazzo_Waste"), Cell(Card("QH")) + " " + Cell(Card("QC")));
    EXPECT_EQ(GetCfg(CfgScore), foundScore);

    // Back to the start, step by step, and the score with it.
    while (!UndoLists[0].empty())
        UndoRedo(UndoSide);
    EXPECT_EQ(Table(), start);
    EXPECT_EQ(MainGame.TurnDownCount, 0);
    EXPECT_EQ(GetCfg(CfgScore), startScore);
}

// ---- the guessing game ----

class GuessingTest : public SpecialActionTest {
protected:
    void SetUp() override {
        SpecialActionTest::SetUp();
        Start(504);
        ClearTable();
        GameRules[RuleSelectionTotal] = 0;
        GameRules[RuleScoringScheme] = special::TimedGuessing;
        GameRules[RuleFoundationCount] = 1;
        GameRules[RuleDealsAllowed] = 1;
        GameRules[RuleStockPileIndex] = 1;
        GameRules[RuleStockImageMode] = 1;
        GameRules[RuleCardsPerStockClick] = 1;
        SetPile("Dest01", Cell(Card("4H")));
        SetPile("Fila01", Cell(Card("5H"), false));
        SetPile("Fila02", Cell(Card("9C"), false));
        UndoLists = UndoListSet{};
    }
};

TEST_F(GuessingTest, ARightGuessGoesToTheFoundation) {
    Press("Fila01");
    EXPECT_EQ(Pile("Dest01"), Cell(Card("4H")) + " " + Cell(Card("5H")));
}

TEST_F(GuessingTest, AWrongGuessTurnsTheCardsDownAndTheStockTwiceAsOneStep) {
    SetPile("Mazzo", PileCells("[4C] [5C] [6C]"));
    Press("Fila02");
    EXPECT_EQ(Pile("Fila02"), Cell(Card("9C"), false));
    EXPECT_EQ(Pile("Mazzo_Vis"), PileCells("6C 5C"));
    EXPECT_EQ(UndoSteps(), 1) << "the turn of the card and both stock turns together";
    UndoRedo(UndoSide);
    EXPECT_EQ(Pile("Fila02"), Cell(Card("9C"), false));
    EXPECT_EQ(Pile("Mazzo_Vis"), "");
    EXPECT_EQ(Pile("Mazzo"), PileCells("[4C] [5C] [6C]"));
}

TEST_F(GuessingTest, AWrongGuessWithTheStockSpentEndsTheGame) {
    Press("Fila02");
    EXPECT_EQ(messages.texts, (std::vector<std::string>{GuessingGameOverText}));
}

// ---- the stock of the pile-per-rank game ----

class PilePerRankTest : public SpecialActionTest {
protected:
    void SetUp() override {
        SpecialActionTest::SetUp();
        Start(504);
        ClearTable();
        GameRules[RuleScoringScheme] = special::ClockPiles;
        GameRules[RuleTableauCount] = 12;
        GameRules[RuleReserveCount] = 1;
        GameRules[RuleFoundationCount] = 4;
        for (int f = 0; f < 4; ++f) {
            GameRules[RuleFoundationBase + f] = 1;
            GameRules[RuleFoundationDirection + f] = 1;
            GameRules[RuleFoundationSuitRule + f] = 0;
        }
        UndoLists = UndoListSet{};
    }
};

TEST_F(PilePerRankTest, AKingGoesToTheReserveAndEndsTheChain) {
    SetPile("Mazzo", PileCells("[2H] [KH]"));
    SpecialRedealTableau(MoveMode::Make);
    EXPECT_EQ(Pile("Appogg01"), PileCells("KH"));
    EXPECT_EQ(Pile("Mazzo"), PileCells("[2H]"));
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(PilePerRankTest, TheChainRunsThroughThePilesUntilACardIsHome) {
    // A 3 goes under pile 3, whose top 5 goes under pile 5, whose top is a 5: a flash.
    SetPile("Fila03", Cell(Card("9D")) + Cell(Card("5C")));
    SetPile("Fila05", Cell(Card("5S")));
    SetPile("Mazzo", Cell(Card("3H"), false));
    SpecialRedealTableau(MoveMode::Make);
    EXPECT_EQ(Pile("Fila03"), Cell(Card("3H")) + " " + Cell(Card("9D")));
    EXPECT_EQ(Pile("Fila05"), Cell(Card("5C")) + " " + Cell(Card("5S")));
    EXPECT_EQ(UndoSteps(), 1) << "the whole chain undoes as one step";
}

// ---- the reversible columns ----

TEST_F(SpecialActionTest, AColumnIsReversedWithItsDirection) {
    Start(504);
    ClearTable();
    GameRules[RuleScoringScheme] = special::AlternateKingRuns;
    MainGame.SpecialState1 = 1111;
    MainGame.SpecialState2 = 1111;
    UndoLists = UndoListSet{};
    ToggleBuildDirection(3); // an empty pile
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(MainGame.SpecialState1, 1111);
    SetPile("Fila04", Cell(Card("KH")) + Cell(Card("QC")) + Cell(Card("JD")));
    ToggleBuildDirection(3);
    EXPECT_EQ(Pile("Fila04"), Cell(Card("JD")) + " " + Cell(Card("QC")) + " " + Cell(Card("KH")));
    EXPECT_EQ(MainGame.SpecialState1, 1211);
    EXPECT_EQ(BuildDirectionOf(1), 2);
    EXPECT_EQ(UndoSteps(), 1);
    ToggleDirectionDigit(5); // pile 8: the second digit of the second word
    EXPECT_EQ(MainGame.SpecialState2, 1211);
    ToggleDirectionDigit(1);
    EXPECT_EQ(MainGame.SpecialState1, 1111);
}

// ---- the game counted in blocks of twenty moves ----

TEST_F(SpecialActionTest, ATableauCardGoesUpOnlyAtTheEndOfABlock) {
    Start(0);
    ClearTable();
    GameRules[RuleScoringScheme] = special::CountInTwenties;
    SetPile("Fila01", Cell(Card("AH")));
    SetPile("Mazzo_Vis", Cell(Card("9S")) + Cell(Card("10S")));
    DragHeight = CardHeight;
    MoveLog = {"", ""};
    MoveLogAppend(UndoSide, "001");
    bool boundary = false;
    EXPECT_EQ(StockStepCount(boundary), 2);
    EXPECT_FALSE(boundary);
    EXPECT_FALSE(CanDropOnPile(Card("AH"), PileAddress::Foundation(0)))
        << "one move of the block counted";
    PileLists.StockAreaPiles[1].clear();
    EXPECT_EQ(StockStepCount(boundary), 0);
    EXPECT_TRUE(boundary) << "an empty waste";
    EXPECT_TRUE(CanDropOnPile(Card("AH"), PileAddress::Foundation(0)));
}

} // namespace
} // namespace kel::testing
