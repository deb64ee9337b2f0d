// Turning cards face up, the first-move restriction, the fill after the first move and the
// jump rule of the grid games.
#include "rules/face_up.h"

#include <array>
#include <optional>

#include "core/rule_params.h"
#include "rules/tutor.h"
#include "tests/rules/move_table.h"

namespace kel::testing {
namespace {

using FaceUpTest = MoveTableTest;

// ---- TurnCardFaceUp ----

TEST_F(FaceUpTest, ClickTurnIsAnUndoStepOfItsOwn) {
    Tab(2, {-Card("4S"), -Card("7H")});
    PushUndoState(RedoSide, false);
    TurnCardFaceUp(Card("7H"), 170, 160, 2, MoveMode::Make);
    EXPECT_FALSE(IsCardFaceDown(Card("7H")));
    EXPECT_TRUE(IsCardFaceDown(Card("4S")));
    EXPECT_EQ(UndoStepCount(), 1);
    UndoRedo(UndoSide);
    EXPECT_TRUE(IsCardFaceDown(Card("7H")));
}

TEST_F(FaceUpTest, TutorHintShowsTheCardAndLeavesItDown) {
    struct Case {
        MoveMode mode;
        int hints;
        bool turned;
    };
    for (const Case c : {Case{MoveMode::Make, 0, true}, Case{MoveMode::Show, 1, false},
                         Case{MoveMode::Demo, 1, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ForgetLastTutorMove();
        UndoLists = {};
        MoveLog = {};
        Tab(2, {-Card("7H")});
        TurnCardFaceUp(Card("7H"), 170, 160, 2, c.mode);
        EXPECT_EQ(LastTutorMove().kind == TutorMove::Kind::TurnUp ? 1 : 0, c.hints);
        EXPECT_EQ(!IsCardFaceDown(Card("7H")), c.turned);
        EXPECT_EQ(UndoStepCount(), c.turned ? 1 : 0);
    }
}

// ---- TurnUpUncoveredCards ----

TEST_F(FaceUpTest, AutomaticTurningTurnsFaceDownTopsOnly) {
    GameRules[RuleAutoFaceUpMode] = 1;
    Tab(0, {-Card("AS"), -Card("2S")});
    Tab(1, {-Card("3S"), Card("4S")});
    Tab(2, {-Card("5S"), 0});       // an empty cell on top
    Tab(7, {-Card("6S")});          // beyond the game's seven piles
    PushUndoState(UndoSide, false); // the step of the move that uncovered them
    TurnUpUncoveredCards(MoveMode::Make);
    EXPECT_FALSE(IsCardFaceDown(Card("2S")));
    EXPECT_TRUE(IsCardFaceDown(Card("AS")));
    EXPECT_TRUE(IsCardFaceDown(Card("3S")));
    EXPECT_TRUE(IsCardFaceDown(Card("5S")));
    EXPECT_TRUE(IsCardFaceDown(Card("6S")));
    EXPECT_EQ(UndoStepCount(), 1) << "the turn folds into the move's step";
}

TEST_F(FaceUpTest, AutomaticTurningKeepsTheMovesLogCode) {
    GameRules[RuleAutoFaceUpMode] = 1;
    Tab(0, {-Card("2S")});
    PushUndoState(UndoSide, false);
    MoveLogSetLastEntry(MoveCodeTableauDrop);
    TurnUpUncoveredCards(MoveMode::Make);
    EXPECT_TRUE(MoveLogLastEntryHasCode(UndoSide, MoveCodeTableauDrop));
    EXPECT_EQ(MoveLogCountCode(UndoSide, MoveCodeTableauDrop), 1);
}

TEST_F(FaceUpTest, AutomaticTurningDuringAHintKeepsTheMovesStep) {
    // The hint stores no step of its own, so none may be taken away.
    GameRules[RuleAutoFaceUpMode] = 1;
    Tab(0, {-Card("2S")});
    PushUndoState(UndoSide, false);
    TurnUpUncoveredCards(MoveMode::Show);
    EXPECT_TRUE(IsCardFaceDown(Card("2S")));
    EXPECT_EQ(UndoStepCount(), 1);
}

TEST_F(FaceUpTest, AutomaticTurningSwitchedOff) {
    struct Case {
        const char* setting;
        int mode;
    };
    for (const Case c : {Case{"N", 1}, Case{"Y", 0}}) {
        SCOPED_TRACE(c.setting);
        SetCfg(CfgAutomaticFaceUp, c.setting);
        GameRules[RuleAutoFaceUpMode] = static_cast<std::int16_t>(c.mode);
        Tab(0, {-Card("2S")});
        TurnUpUncoveredCards(MoveMode::Make);
        EXPECT_TRUE(IsCardFaceDown(Card("2S")));
        EXPECT_EQ(UndoStepCount(), 0);
    }
}

// ---- FirstMoveAllowed ----

TEST_F(FaceUpTest, FirstMoveRestriction) {
    using Candidates = std::array<PileAddress, 4>;
    struct Case {
        const char* name;
        int rule42;
        int fillState;
        bool fromTableau;
        std::optional<PileAddress> destination;
        bool allowed;
        Candidates after;
    };
    const Candidates mixed = {PileAddress::Tableau(3), PileAddress::Foundation(0),
                              PileAddress::Reserve(2), PileAddress::Foundation(1)};
    // A struck candidate is no pile but keeps its index.
    const Candidates struck = {PileAddress{AddressKind::None, 3}, PileAddress::Foundation(0),
                               PileAddress{AddressKind::None, 2}, PileAddress::Foundation(1)};
    const Case cases[] = {
        {"TableauToFoundation", 1, 0, true, PileAddress::Foundation(0), true, struck},
        {"TableauToAutoplayFoundation", 1, 0, true, PileAddress::AutoplayFoundation(1), true,
         struck},
        {"CandidatesOnly", 1, 0, true, std::nullopt, true, struck},
        {"TableauToTableau", 1, 0, true, PileAddress::Tableau(1), false, mixed},
        {"TableauToNoPile", 1, 0, true, PileAddress{}, false, mixed},
        {"FromTheWaste", 1, 0, false, PileAddress::Foundation(0), false, mixed},
        {"FromTheWasteCandidates", 1, 0, false, std::nullopt, false, mixed},
        {"AfterTheFirstMove", 1, 1, false, PileAddress::Tableau(1), true, mixed},
        {"RuleOff", 0, 0, false, PileAddress::Tableau(1), true, mixed},
        {"OtherRuleValue", 2, 0, false, PileAddress::Tableau(1), true, mixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PileLists = PileListSet{};
        GameRules[RuleFoundationOnlyMoves] = static_cast<std::int16_t>(c.rule42);
        MainGame.FillState = static_cast<std::int16_t>(c.fillState);
        if (c.fromTableau)
            Tab(3, {Card("AH")});
        else
            Waste({Card("AH")});
        Candidates candidates = mixed;
        EXPECT_EQ(FirstMoveAllowed(Card("AH"), c.destination, candidates), c.allowed);
        EXPECT_EQ(candidates, c.after);
        if (c.destination) {
            EXPECT_EQ(FirstMoveAllowed(Card("AH"), *c.destination), c.allowed);
        }
    }
}

// ---- FillAfterFirstMove ----

TEST_F(FaceUpTest, FillRunsOnlyAfterTheFirstMoveOfAFillingGame) {
    struct Case {
        int rule43;
        int fillState;
        int fillStateAfter;
        bool filled;
    };
    for (const Case c :
         {Case{1, 1, 2, true}, Case{1, 2, 2, false}, Case{1, 0, 0, false}, Case{0, 1, 1, false}}) {
        SCOPED_TRACE(::testing::Message() << c.rule43 << "/" << c.fillState);
        PileLists = PileListSet{};
        GameRules[RuleFillTableausTrigger] = static_cast<std::int16_t>(c.rule43);
        MainGame.FillState = static_cast<std::int16_t>(c.fillState);
        Stock({Card("AS"), Card("2S"), Card("3S"), Card("4S"), Card("5S"), Card("6S"), Card("7S"),
               Card("8S")});
        Tab(0, {Card("9H")});
        FillAfterFirstMove(MoveMode::Make);
        EXPECT_EQ(MainGame.FillState, c.fillStateAfter);
        EXPECT_EQ(PileLists.TableauPiles[6].empty(), !c.filled);
        EXPECT_EQ(PileCellCount(PileLists.TableauPiles[0]), 1);
        EXPECT_EQ(UndoStepCount(), 0) << "the fill belongs to the first move's step";
    }
}

// ---- FindJumpedPile ----

TEST_F(FaceUpTest, JumpsAlongRowsAndColumnsOfTheGrid) {
    struct Case {
        const char* name;
        int source; // tableau index
        int target;
        std::vector<int> filled; // piles holding cards besides the source
        bool found;
        int jumped;
    };
    const Case cases[] = {
        {"RightToLeftInARow", 9, 7, {8}, true, 8},
        {"LeftToRightInARow", 7, 9, {8}, true, 8},
        {"OverAnEmptyPile", 7, 9, {}, false, -1},
        {"LastColumnDoesNotWrapIntoTheNextRow", 4, 6, {5}, false, -1},
        {"FirstColumnDoesNotWrapBack", 5, 3, {4}, false, -1},
        {"TargetInFirstColumn", 7, 5, {6}, true, 6},
        {"TargetInLastColumn", 2, 4, {3}, true, 3},
        {"DownAColumn", 2, 12, {7}, true, 7},
        {"UpAColumn", 12, 2, {7}, true, 7},
        {"ThreeApartIsNoJump", 1, 4, {2, 3}, false, -1},
        {"NextToIsNoJump", 3, 4, {}, false, -1},
    };
    GameRules[RuleGridColumns] = 5;
    GameRules[RuleTableauCount] = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PileLists = PileListSet{};
        Tab(c.source, {Card("AC")});
        for (const int i : c.filled)
            Tab(i, {Card("2C")});
        int jumped = 99;
        EXPECT_EQ(FindJumpedPile(c.source + 1, c.target, jumped), c.found);
        EXPECT_EQ(jumped, c.jumped);
    }
}

TEST_F(FaceUpTest, NoGridNoJump) {
    GameRules[RuleGridColumns] = 0;
    Tab(1, {Card("2C")});
    int jumped = 99;
    EXPECT_FALSE(FindJumpedPile(1, 2, jumped));
    EXPECT_EQ(jumped, -1);
}

TEST_F(FaceUpTest, SourceOffTheTableauJumpsNowhere) {
    GameRules[RuleGridColumns] = 5;
    Tab(1, {Card("2C")});
    int jumped = 99;
    EXPECT_FALSE(FindJumpedPile(-98, 0, jumped));
    EXPECT_FALSE(RemoveJumpedCard(-98, 0, MoveMode::Make));
    EXPECT_EQ(PileLists.TableauPiles[1], Cells({Card("2C")}));
    // A foundation's code, taken as a pile two rows above the target, is no jump either.
    Tab(0, {Card("3C")});
    EXPECT_FALSE(FindJumpedPile(-4, 5, jumped));
    EXPECT_EQ(jumped, -1);
    EXPECT_FALSE(RemoveJumpedCard(-4, 5, MoveMode::Make));
    EXPECT_EQ(PileLists.TableauPiles[0], Cells({Card("3C")}));
}

// ---- Tableau positions ----

TEST_F(FaceUpTest, TableauPositionsAreScrolled) {
    TableauX[3] = 250;
    TableauY[3] = 300;
    MainGame.ScrollOffset = 40;
    EXPECT_EQ(GetTableauX(3), 250);
    EXPECT_EQ(GetTableauY(3), 260);
}

} // namespace
} // namespace kel::testing
