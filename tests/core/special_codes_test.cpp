// The special-game traits: what the engine asks of the current game's code.
#include "core/special_codes.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/globals.h"
#include "core/rule_params.h"

namespace kel::testing {
namespace {

class SpecialCodesTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = GameRules[RuleScoringScheme]; }
    void TearDown() override { GameRules[RuleScoringScheme] = saved_; }
    static void Play(int code) { GameRules[RuleScoringScheme] = static_cast<std::int16_t>(code); }

private:
    std::int16_t saved_ = 0;
};

// The answers the input, the win test and the score ask, per code.
struct PressCase {
    int code;
    bool leftOnTableau;  // a left press on the tableau is the game's
    bool rightOnTableau; // a right press on the tableau is the game's
    bool wasteIsGames;   // a press on the waste is the game's
    bool leftAnywhere;   // a left press anywhere selects
    bool intoGaps;
    bool rightFillsGap;
    bool pairsForSum;
    bool noMovePoints;
    bool betweenMatches;
};

TEST_F(SpecialCodesTest, EachCodeAnswersTheEnginesQuestions) {
    const PressCase cases[] = {
        // code                          left   right  waste  any    gaps   rfill  sum    nopts betw
        {0, false, false, false, false, false, false, false, false, false},
        {special::NeighbourToDiscard, true, false, false, false, false, false, false, false, false},
        {special::NeighbourAnyButton, true, true, false, false, false, false, false, false, false},
        {special::PairsOf14, true, false, false, false, false, false, true, false, false},
        {special::PyramidPairsOf13, true, false, true, false, false, false, true, false, false},
        {special::PyramidCovering, true, false, true, false, false, false, true, false, false},
        {special::SequenceSelection, true, true, false, false, false, false, false, false, false},
        {special::GridNeighbourPairs, false, false, false, true, false, false, false, false, false},
        {special::PokerSquare, false, false, false, false, false, false, false, true, false},
        {special::PokerSquarePiquet, false, false, false, false, false, false, false, true, false},
        {special::BetweenMatches, false, false, false, true, false, false, false, false, true},
        {special::RoyalMarriage, false, false, false, true, false, false, false, false, true},
        {special::OneBetweenMatches, false, false, false, true, false, false, false, false, true},
        {special::SuitRowsFromTwo, false, true, false, false, true, true, false, false, false},
        {special::SuitRowsFromAce, false, true, false, false, true, true, false, false, false},
        {special::ColumnsOf30, false, true, false, false, true, false, false, false, false},
        {special::MemoryPairs, true, true, false, false, false, false, false, false, false},
        {special::MemoryForgetMeNot, false, false, false, false, false, false, false, false, false},
        {special::TimedGuessing, false, false, true, false, false, false, false, false, false},
        {special::EmptyFoundations, false, false, false, true, false, false, false, false, false},
        {special::EqualTopPairs, false, false, false, false, false, false, false, false, false},
        {special::EqualTopPairsTurning, false, false, false, true, false, false, false, false,
         false},
        {special::Cribbage, false, false, false, false, false, false, false, true, false},
        {special::CribbageSquare, false, false, false, false, false, false, false, true, false},
        {special::FixedBackPiles, true, true, false, false, false, false, false, false, false},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.code);
        Play(c.code);
        EXPECT_EQ(TableauPressIsTheGames(true, false), c.leftOnTableau);
        EXPECT_EQ(TableauPressIsTheGames(false, true), c.rightOnTableau);
        EXPECT_EQ(WastePressIsTheGames(), c.wasteIsGames);
        EXPECT_EQ(LeftPressSelectsAnywhere(), c.leftAnywhere);
        EXPECT_EQ(PlayedIntoGaps(), c.intoGaps);
        EXPECT_EQ(GapFilledByRightPress(), c.rightFillsGap);
        EXPECT_EQ(PairsForSum(), c.pairsForSum);
        EXPECT_EQ(AddsNoMovePoints(), c.noMovePoints);
        EXPECT_EQ(SelectsBetweenMatches(), c.betweenMatches);
    }
}

// A code outside the table, a stray negative one included, plays the plain game.
TEST_F(SpecialCodesTest, CodesOutsideTheTablePlayThePlainGame) {
    for (int code : {-1, 0, 80, 999, 32767}) {
        SCOPED_TRACE(code);
        Play(code);
        const SpecialGame& game = CurrentSpecialGame();
        EXPECT_EQ(game.win, WinRule::Plain);
        EXPECT_EQ(game.score, ScoreKind::Standard);
        EXPECT_EQ(game.overlay, SpecialOverlay::None);
        EXPECT_FALSE(TableauPressIsTheGames(true, true));
        EXPECT_FALSE(PlayedIntoGaps());
    }
}

// What the modules rely on across codes: a trait one module acts on comes with the traits
// other modules need for the same game.
TEST_F(SpecialCodesTest, TraitsThatGoTogetherComeTogether) {
    for (int code = 1; code <= special::Highest; ++code) {
        SCOPED_TRACE(code);
        const SpecialGame& g = SpecialGameOf(code);
        EXPECT_EQ(g.code, code);
        // A grid played into gaps takes the right press for its own move.
        if (g.gaps != GapRule::None) {
            EXPECT_TRUE(g.ownsRightPress);
            EXPECT_EQ(g.tableauClick, TableauClick::GapAutoAction);
        }
        // The discard games send the pressed tableau top to the discard.
        const bool discardClick = g.tableauClick == TableauClick::ToDiscard ||
                                  g.tableauClick == TableauClick::ToDiscardAnyButton;
        EXPECT_EQ(g.playsToDiscard, discardClick);
        // A pair chosen for a sum is a selection the saved game keeps and the table marks.
        EXPECT_TRUE(g.pairSum == 0 || g.sumSelection);
        EXPECT_EQ(g.sumSelection, g.selectionMark != SelectionMark::None);
        EXPECT_TRUE(!g.pyramidPairs || g.pairSum == 13);
        // A game won at its target score counts a score of its own.
        EXPECT_TRUE(g.win != WinRule::TargetScore || g.score != ScoreKind::Standard);
        // The presses that select on the tableau only are the selection games' own.
        if (g.selection == SelectionRule::SameSuit || g.selection == SelectionRule::ExchangeTwo) {
            EXPECT_EQ(g.selectionPiles, SelectionPiles::Tableau);
        }
        // The one-time stock marker comes with a one-time action to count.
        EXPECT_TRUE(g.stockMarker != StockMarkerKind::SpecialUntilOneTimeUsed || g.oneTimeAction);
        // A click that turns a face-down card belongs to a game selecting on the tableau.
        EXPECT_TRUE(!g.turnsCardsByClick || g.selectionPiles == SelectionPiles::Tableau);
    }
}

} // namespace
} // namespace kel::testing
