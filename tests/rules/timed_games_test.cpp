// The special games on the clock, driven by the one-second timer's steps with an
// injected clock and injected random numbers: the forget-me-not game lays out its twins
// and turns its foundation cards down after ten seconds, once; the guessing game turns
// its tableau down after three. Also the closing up of the rows of seven.
#include "rules/timed_games.h"

#include "core/clock_service.h"
#include "core/game_clock.h"
#include "core/random_service.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "rules/selection_actions.h"
#include "tests/rules/play_support.h"
#include "tests/support/test_cards.h"

#include <QDateTime>

namespace kel::testing {
namespace {

class TimedGameTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        SetClockService(&clock);
        SetRandomService(&randoms);
        Start(504);
        ClearTable();
        UndoLists = UndoListSet{};
        // Only the draws of the timed steps count (the start draws for its pile pattern).
        randoms.RangesAsked.clear();
        StartGameClock();
    }
    void TearDown() override {
        SetRandomService(nullptr);
        SetClockService(nullptr);
        PlayTest::TearDown();
    }
    // Ten foundations holding the Ace to the 10 of Hearts, twenty tableau piles.
    void ForgetMeNot() {
        GameRules[RuleScoringScheme] = special::MemoryForgetMeNot;
        GameRules[RuleFoundationCount] = 10;
        GameRules[RuleTableauCount] = 20;
        for (int f = 1; f <= 10; ++f)
            SetPile(PileName(FoundationPrefix, f), Cell(f));
    }
    static bool FoundationsDown() {
        for (int f = 0; f < 10; ++f)
            if (!IsCardFaceDown(PileCellCard(PileLists.FoundationPiles[f], 0))) return false;
        return true;
    }
    // The piles (1-based) that hold the twins of foundations 1 to 10, in that order.
    static std::vector<int> TwinPiles() {
        std::vector<int> piles;
        for (CardId twin = 53; twin <= 62; ++twin)
            for (int p = 0; p < 20; ++p)
                if (PileCellCard(PileLists.TableauPiles[static_cast<std::size_t>(p)], 0) == twin)
                    piles.push_back(p + 1);
        return piles;
    }

    FakeClockService clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0))};
    ScriptedRandomService randoms;
};

TEST_F(TimedGameTest, TheTwinsAreLaidOutAtTheDrawnPilesAfterTenSeconds) {
    ForgetMeNot();
    randoms.Values = {3, 3, 0, 8, 5, 5, 5, 5, 1, 0};
    clock.Advance(10);
    RunTimedSpecialSteps();
    EXPECT_FALSE(FoundationsDown()) << "not before ten seconds have passed";
    EXPECT_EQ(UndoSteps(), 0);

    clock.Advance(1);
    RunTimedSpecialSteps();
    EXPECT_TRUE(FoundationsDown());
    // 10 + Random(9): piles 14, then 15 (14 taken), 11, 19, 16, 17, 18, 20 (16 to 19
    // taken), 12, and 13 after 11 and 12.
    EXPECT_EQ(TwinPiles(), (std::vector<int>{14, 15, 11, 19, 16, 17, 18, 20, 12, 13}));
    EXPECT_EQ(UndoSteps(), 1) << "one step takes the timed deal back";
    for (std::size_t i = 0; i < randoms.RangesAsked.size(); ++i)
        EXPECT_EQ(randoms.RangesAsked[i], 9);

    const std::string laidOut = Table();
    clock.Advance(5);
    RunTimedSpecialSteps();
    EXPECT_EQ(Table(), laidOut) << "the step runs once";
}

TEST_F(TimedGameTest, UndoingTheTimedDealShowsTheCardsAgain) {
    ForgetMeNot();
    clock.Advance(11);
    RunTimedSpecialSteps();
    UndoRedo(UndoSide);
    EXPECT_FALSE(FoundationsDown());
    EXPECT_TRUE(TwinPiles().empty());
}

TEST_F(TimedGameTest, AFullRowOfTwinPilesWrapsToPileEleven) {
    ForgetMeNot();
    GameRules[RuleFoundationCount] = 1;
    for (int p = 12; p <= 20; ++p)
        SetPile(PileName(TableauPrefix, p), Cell(100 + p));
    randoms.Values = {4};
    DealTwinCardsAtRandom();
    EXPECT_EQ(Pile("Fila11"), Cell(53));
    ClearTable();
    for (int f = 1; f <= 1; ++f)
        SetPile(PileName(FoundationPrefix, f), Cell(f));
    for (int p = 11; p <= 19; ++p)
        SetPile(PileName(TableauPrefix, p), Cell(100 + p));
    randoms.Values = {0};
    DealTwinCardsAtRandom();
    EXPECT_EQ(Pile("Fila20"), Cell(53));
}

TEST_F(TimedGameTest, TheAnswersAreCountedOnlyWhenAllTenPilesHoldACard) {
    ForgetMeNot();
    for (int p = 1; p <= 9; ++p)
        SetPile(PileName(TableauPrefix, p), Cell(52 + p));
    SetTableauFaceFlags(true);
    CheckTwinsComplete();
    EXPECT_TRUE(FoundationsDown()) << "pile 10 is still empty";
    SetPile("Fila10", Cell(62));
    CheckTwinsComplete();
    EXPECT_FALSE(FoundationsDown());
}

TEST_F(TimedGameTest, TheGuessingGameTurnsItsCardsDownAfterThreeSeconds) {
    GameRules[RuleScoringScheme] = special::TimedGuessing;
    SetPile("Fila01", Cell(5));
    SetPile("Fila02", Cell(9));
    clock.Advance(3);
    RunTimedSpecialSteps();
    EXPECT_FALSE(IsCardFaceDown(5));
    clock.Advance(1);
    RunTimedSpecialSteps();
    EXPECT_TRUE(IsCardFaceDown(5));
    EXPECT_TRUE(IsCardFaceDown(9));
}

TEST_F(TimedGameTest, ARowOfSevenClosesUpInItsOrder) {
    GameRules[RuleTableauCount] = 21;
    SetPile("Fila08", Cell(1));
    SetPile("Fila10", Cell(2) + Cell(3));
    SetPile("Fila13", Cell(4));
    SetPile("Fila15", Cell(9));
    EXPECT_FALSE(IsLastPileOfRowGroup(8));
    CloseUpRowGroup(11);
    std::vector<std::string> row;
    for (int p = 8; p <= 14; ++p)
        row.push_back(Pile(PileName(TableauPrefix, p)));
    EXPECT_EQ(
        row, (std::vector<std::string>{Cell(1), Cell(2) + " " + Cell(3), Cell(4), "", "", "", ""}));
    EXPECT_EQ(Pile("Fila15"), Cell(9)) << "the next row is not touched";
    EXPECT_TRUE(IsLastPileOfRowGroup(20));
}

} // namespace
} // namespace kel::testing
