// A move applied through the legal-move query with the game's end held: the result says
// whether the game was to end after it and whether it counts as won, as the game's end
// would count it, and the game itself goes on until its caller ends it.
#include <gtest/gtest.h>

#include <string>

#include "core/game_end.h"
#include "core/game_rules.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "rules/legal_moves.h"
#include "tests/rules/play_support.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

class LegalMovesEndTest : public PlayTest {
protected:
    // Klondike one card from its win: every card home but the King of Spades, which lies
    // alone on the first pile.
    void SetUp() override {
        PlayTest::SetUp();
        Start(0);
        ClearTable();
        UndoLists = UndoListSet{};
        RedoLists = UndoListSet{};
        const char* ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        const char* suits[] = {"H", "C", "D", "S"};
        for (int f = 0; f < 4; ++f) {
            std::string names;
            for (int r = 0; r < (f == 3 ? 12 : 13); ++r)
                names += (names.empty() ? "" : " ") + std::string(ranks[r]) + suits[f];
            SetPile("Dest0" + std::to_string(f + 1), PileCells(names));
        }
        SetPile("Fila01", PileCells("KS"));
    }

    static MoveResult PlayTheKingHome() {
        for (const kel::Move& move : LegalMoves())
            if (move.kind == MoveKind::Run && move.card == Card("KS") &&
                move.to.kind == AddressKind::Foundation)
                return ApplyMove(move);
        ADD_FAILURE() << "the King of Spades has no move home";
        return {};
    }
};

TEST_F(LegalMovesEndTest, TheLastCardHomeEndsTheGameWonAndLeavesItToTheCaller) {
    const MoveResult result = PlayTheKingHome();
    EXPECT_TRUE(result.moved);
    EXPECT_TRUE(result.ended);
    EXPECT_TRUE(result.won);
    EXPECT_NE(GetStateFlag(GameInProgress), 0);
}

TEST_F(LegalMovesEndTest, ATargetScoreNotReachedMakesTheFullTableALostEnd) {
    GameRules[RuleTargetScore] = 30000;
    const MoveResult result = PlayTheKingHome();
    EXPECT_TRUE(result.ended);
    EXPECT_FALSE(result.won);
}

TEST_F(LegalMovesEndTest, AMoveThatLeavesTheGameGoingAsksNoEnd) {
    SetPile("Fila02", PileCells("QH"));
    SetPile("Dest01", PileCells("AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH"));
    for (const kel::Move& move : LegalMoves()) {
        if (move.kind != MoveKind::Run || move.card != Card("QH") ||
            move.to.kind != AddressKind::Tableau)
            continue;
        const MoveResult result = ApplyMove(move);
        EXPECT_TRUE(result.moved);
        EXPECT_FALSE(result.ended);
        EXPECT_FALSE(result.won);
        return;
    }
    FAIL() << "the Queen of Hearts has no move onto the King of Spades";
}

TEST_F(LegalMovesEndTest, AnEndAskedOutsideAHoldOrWithNoGameIsNotTheHoldsAsk) {
    SetStateFlag(GameInProgress, 0);
    {
        const GameEndHold hold;
        EndGame();
        EXPECT_FALSE(hold.EndAsked()) << "no game was in progress";
    }
    SetStateFlag(GameInProgress, 1);
    {
        const GameEndHold hold;
        EndGame();
        const GameEndHold later;
        EXPECT_TRUE(hold.EndAsked());
        EXPECT_FALSE(later.EndAsked()) << "the end was asked before this hold began";
    }
}

} // namespace
} // namespace kel::testing
