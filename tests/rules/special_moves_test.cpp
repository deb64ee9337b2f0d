// The move executor's follow-ups in the special games, on the headless table: the partner
// fetched to a foundation, four of a rank thrown out, the row of ten cleared, the turn of
// the pile-per-rank game, the second row's stock check, the tidied gaps and the ordered
// foundation; and the two cribbage games: the square's score window and the hand cycle.
#include "rules/special_moves.h"

#include <string>

#include "core/cfg_record.h"
#include "core/game_end.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "rules/cribbage.h"
#include "rules/game_flow.h"
#include "rules/move_card.h"
#include "tests/rules/play_support.h"
#include "tests/support/pristine_state.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

class SpecialMoves : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(0);
        InstallGameFlowHooks();
        ClearTable();
        UndoLists = UndoListSet{};
        RedoLists = UndoListSet{};
        MoveLog = {};
        DragHeight = CardHeight;
        SetStateFlag(GameWonFlag, 0);
    }
    void TearDown() override {
        RemoveGameFlowHooks();
        PlayTest::TearDown();
    }
};

TEST_F(SpecialMoves, AKingOnFoundationSixBringsItsQueenToFoundationTwo) {
    GameRules[RuleScoringScheme] = 30;
    GameRules[RuleFoundationCount] = 8;
    SetPile("Fila01", Cell(Card("KH")));
    SetPile("Fila02", Cell(Card("3C")) + Cell(Card("QH")));
    const std::string before = Table();
    ASSERT_TRUE(MoveCard(Card("KH"), PileAddress::Foundation(5)));
    EXPECT_EQ(Pile("Dest06"), Cell(Card("KH")));
    EXPECT_EQ(Pile("Dest02"), Cell(Card("QH")));
    EXPECT_EQ(Pile("Fila02"), Cell(Card("3C")));
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), before);
}

TEST_F(SpecialMoves, TheFourthCardOfARankSendsAllFourToTheDiscard) {
    GameRules[RuleScoringScheme] = 29;
    SetPile("Fila01", Cell(Card("2H")) + " " + Cell(Card("5H")) + " " + Cell(Card("5C")));
    SetPile("Fila02", Cell(Card("5D")));
    SetPile("Fila03", Cell(Card("5S")));
    ASSERT_TRUE(MoveCard(Card("5D"), PileAddress::Tableau(0)));
    EXPECT_EQ(PileCellCount(PileLists.TableauPiles[0]), 4); // three of a rank stay
    const std::string before = Table();
    ASSERT_TRUE(MoveCard(Card("5S"), PileAddress::Tableau(0)));
    EXPECT_EQ(Pile("Fila01"), Cell(Card("2H")));
    EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[2]), 4);
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), before);
}

TEST_F(SpecialMoves, ARowOfTenThatTurnsTheCornerIsCleared) {
    GameRules[RuleTableauCount] = 10;
    for (int p = 0; p < 10; ++p)
        GameRules[RuleTableauSuitRule + p] = 69;
    // Q, K, A, 2, ..., 7 in piles 1 to 9; the 8 completes the row.
    const int ranks[] = {12, 13, 1, 2, 3, 4, 5, 6, 7};
    for (int p = 0; p < 9; ++p)
        SetPile("Fila" + std::to_string(p + 1), Cell(Card(ranks[p], p % 4)));
    SetPile("Appogg01", Cell(Card("8C")));
    ASSERT_TRUE(MoveCard(Card("8C"), PileAddress::Tableau(9)));
    for (int p = 0; p < 10; ++p)
        EXPECT_EQ(PileLists.TableauPiles[p], "") << p;
    EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[2]), 10);
}

TEST_F(SpecialMoves, ARowOutOfOrderStays) {
    GameRules[RuleTableauCount] = 10;
    for (int p = 0; p < 10; ++p)
        GameRules[RuleTableauSuitRule + p] = 69;
    for (int p = 0; p < 9; ++p)
        SetPile("Fila" + std::to_string(p + 1), Cell(Card(p + 1, Hearts)));
    SetPile("Appogg01", Cell(Card("JC")));
    ASSERT_TRUE(MoveCard(Card("JC"), PileAddress::Tableau(9)));
    EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[2]), 0);
}

TEST_F(SpecialMoves, ThePilePerRankGameTurnsTheNextCard) {
    GameRules[RuleScoringScheme] = 40;
    GameRules[RuleTableauCount] = 13;
    // A king reaching pile 13 over a face-up card looks at no other pile.
    SetPile("Fila01", Cell(Card("3C"), false));
    SetPile("Fila13", Cell(Card("KH")));
    SetPile("Appogg01", Cell(Card("KS")));
    ASSERT_TRUE(MoveCard(Card("KS"), PileAddress::Tableau(12)));
    EXPECT_EQ(Pile("Fila13"), Cell(Card("KS")) + " " + Cell(Card("KH")));
    EXPECT_EQ(Pile("Fila01"), Cell(Card("3C"), false));
    // A five on pile 5 over a face-up five turns the first face-down pile after it.
    SetPile("Fila05", Cell(Card("5H")));
    SetPile("Fila07", Cell(Card("2D"), false));
    SetPile("Appogg02", Cell(Card("5C")));
    ASSERT_TRUE(MoveCard(Card("5C"), PileAddress::Tableau(4)));
    EXPECT_EQ(Pile("Fila05"), Cell(Card("5C")) + " " + Cell(Card("5H")));
    EXPECT_EQ(Pile("Fila07"), Cell(Card("2D")));
    EXPECT_EQ(Pile("Fila01"), Cell(Card("3C"), false));
}

TEST_F(SpecialMoves, TheSecondRowNeverStopsTheStockRightAfterTheDeal) {
    GameRules[RuleScoringScheme] = 60;
    GameRules[RuleTableauCount] = 22;
    EXPECT_TRUE(RequireSecondRowFilled());
    PushUndoState(UndoSide, false);
    PushUndoState(UndoSide, false);
    EXPECT_TRUE(RequireSecondRowFilled()); // two steps: still too early
}

TEST_F(SpecialMoves, ThreeSingleDealsOverAGapStopTheFourth) {
    GameRules[RuleScoringScheme] = 60;
    GameRules[RuleTableauCount] = 22;
    for (int p = 2; p <= 13; ++p)
        SetPile("Fila" + std::to_string(p), Cell(Card(p % 13 + 1, Clubs)));
    SetPile("Fila14", Cell(Card("2H")));
    std::string stock;
    for (int r = 1; r <= 6; ++r)
        stock += Cell(Card(r, Spades));
    SetPile("Mazzo", stock);
    // Four steps, each after one more card left the stock, the gap in pile 1 open.
    for (int step = 0; step < 4; ++step) {
        PushUndoState(UndoSide, false);
        PileLists.StockAreaPiles[0].erase(PileLists.StockAreaPiles[0].size() - 3);
    }
    EXPECT_FALSE(RequireSecondRowFilled());
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Fill all the vacancies in the 2nd row."});
    SetPile("Fila01", Cell(Card("AH")));
    EXPECT_TRUE(RequireSecondRowFilled());
}

TEST_F(SpecialMoves, GapsAreTidiedOnceTheStockIsEmpty) {
    SetPile("Mazzo", Cell(Card("AH")));
    PileLists.TableauPiles[0] = "005000013000000";
    ClearHoles();
    EXPECT_EQ(PileLists.TableauPiles[0], "005000013000000");
    PileLists.StockAreaPiles[0].clear();
    ClearHoles();
    EXPECT_EQ(PileLists.TableauPiles[0], "005000013");
}

TEST_F(SpecialMoves, AReorderedFoundationIsInCardOrder) {
    PileLists.FoundationPiles[0] = "040003017";
    ReorderPile(0);
    EXPECT_EQ(PileLists.FoundationPiles[0], "003017040");
    PileLists.FoundationPiles[1] = "009";
    ReorderPile(1);
    EXPECT_EQ(PileLists.FoundationPiles[1], "009");
}

// ---- the cribbage square ----

class CribbageSquare : public SpecialMoves {
protected:
    void SetUp() override {
        SpecialMoves::SetUp();
        GameRules[RuleScoringScheme] = 77;
        GameRules[RuleTableauCount] = 16;
    }
    // Rows 1..4 of the grid, and a starter on the waste.
    void Grid(const int (&ranks)[16], CardId starter) {
        for (int p = 0; p < 16; ++p)
            SetPile("Fila" + std::to_string(p + 1), Cell(Card(ranks[p], p / 4)));
        SetPile("Mazzo_Vis", Cell(starter));
    }
};

TEST_F(CribbageSquare, AStarterJackAddsHisHeelsToTheFirstRowOnly) {
    const int ranks[16] = {1, 2, 9, 12, 3, 3, 8, 13, 6, 4, 7, 10, 2, 6, 10, 12};
    Grid(ranks, Card("JS"));
    ScoreCribbageSquare(MoveMode::Make);
    ASSERT_EQ(shell.cribbageSquares.size(), 1u);
    const auto& hands = shell.cribbageSquares[0];
    EXPECT_EQ(hands[0].nobs, 2);
    for (int h = 1; h < 8; ++h)
        EXPECT_EQ(hands[h].nobs, 0) << h;
    int total = 0;
    for (const CribbageScores& s : hands)
        total += s.Total();
    EXPECT_EQ(GetCfg(CfgScore), std::to_string(total));
}

TEST_F(CribbageSquare, WithAnEmptyGridPileTheWindowDoesNotOpen) {
    const int ranks[16] = {1, 2, 9, 12, 3, 3, 8, 13, 6, 4, 7, 10, 2, 6, 10, 12};
    Grid(ranks, Card("JS"));
    PileLists.TableauPiles[7].clear();
    ScoreCribbageSquare(MoveMode::Make);
    EXPECT_TRUE(shell.cribbageSquares.empty());
}

// ---- the hand-by-hand cribbage game ----

class CribbageHands : public SpecialMoves {
protected:
    void SetUp() override {
        SpecialMoves::SetUp();
        GameRules[RuleScoringScheme] = 76;
        GameRules[RuleTableauCount] = 11;
        shell.calls.clear();
    }
    void StockOf(int cards) {
        std::string stock;
        for (int i = 0; i < cards; ++i)
            stock += Cell(20 + i, false);
        SetPile("Mazzo", stock);
    }
    bool Called(const std::string& prefix) const {
        for (const std::string& call : shell.calls)
            if (call.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

TEST_F(CribbageHands, TheDealsRemainingFollowTheStock) {
    for (const auto& [cards, text] :
         {std::pair{44, "6"}, std::pair{43, "5"}, std::pair{4, "1"}, std::pair{3, "0"}}) {
        StockOf(cards);
        EXPECT_EQ(CribbageDealsRemaining(), text) << cards;
    }
}

TEST_F(CribbageHands, AClickBeforeLayingAwayOnlyHidesThePanel) {
    StockOf(36);
    CribbageLayAwayPrompt(MoveMode::Make);
    EXPECT_TRUE(Called("crib hide"));
    EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[0]), 36);
}

TEST_F(CribbageHands, WithOneCardLaidAwayTheNextHandIsDealtWithoutAShow) {
    StockOf(36);
    SetPile("Fila03", Cell(Card("5H")));
    SetPile("Fila05", Cell(Card("6H")));
    CribbageLayAwayPrompt(MoveMode::Make);
    EXPECT_FALSE(Called("crib show"));
    EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[0]), 28);
    EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[2]), 2);
    for (int p : {0, 1, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(PileCellCount(PileLists.TableauPiles[p]), 1) << p;
    EXPECT_TRUE(IsCardFaceDown(PileCellCard(PileLists.TableauPiles[0], 0)));
    EXPECT_FALSE(IsCardFaceDown(PileCellCard(PileLists.TableauPiles[4], 0)));
    EXPECT_TRUE(Called("crib info Lay away two cards from the Hand to the Crib"));
}

TEST_F(CribbageHands, TheLastHandIsShownWithoutACribAndEndsTheGame) {
    StockOf(4);
    SetCfg(CfgScore, "50");
    SetStateFlag(GameInProgress, 1);
    SetPile("Fila03", Cell(Card("5H")));
    SetPile("Fila04", Cell(Card("5C")));
    CribbageLayAwayPrompt(MoveMode::Make);
    EXPECT_EQ(PileLists.StockAreaPiles[0], "");
    EXPECT_EQ(PileLists.TableauPiles[10], ""); // no starter
    EXPECT_TRUE(Called("crib show"));
    for (const std::string& call : shell.calls) {
        if (call.rfind("crib show", 0) == 0) {
            EXPECT_NE(call.find(" 0 50 "), std::string::npos) << call;
        }
    }
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
}

// The press that deals the last hand shows and scores it at once and ends the game: one
// undo (the game opened again, as the random player does) gives back the hand before,
// shown, and takes the last hand's points back; redo scores them again.
TEST_F(CribbageHands, TheLastDealIsOneStepWithThePointsOfTheLastHand) {
    StockOf(3); // 7, 8 and 9 of diamonds, the 9 on top
    SetPile("Fila01", Cell(Card("2C")));
    SetPile("Fila02", Cell(Card("3C")));
    SetPile("Fila03", Cell(Card("4C")));
    SetPile("Fila04", Cell(Card("6C")));
    SetPile("Fila05", Cell(Card("10S")));
    SetPile("Fila06", Cell(Card("JS")));
    SetPile("Fila07", Cell(Card("QS")));
    SetPile("Fila08", Cell(Card("KS")));
    SetPile("Fila11", Cell(Card("5H")));
    SetCfg(CfgScore, "50");
    SetStateFlag(GameInProgress, 1);
    const std::string shown = Table();

    CribbageLayAwayPrompt(MoveMode::Make);
    // The starter went under the stock and came back as the last hand's fourth card:
    // 9, 8, 7 of diamonds and the 5 of hearts, a fifteen and a run of three.
    ASSERT_EQ(PileLists.StockAreaPiles[0], "");
    EXPECT_EQ(GetCfg(CfgScore), "55");
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    const std::string last = Table();

    SetStateFlag(GameInProgress, 1);
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), shown);
    EXPECT_EQ(GetCfg(CfgScore), "50");
    UndoRedo(RedoSide);
    EXPECT_EQ(Table(), last);
    EXPECT_EQ(GetCfg(CfgScore), "55");
}

} // namespace
} // namespace kel::testing
