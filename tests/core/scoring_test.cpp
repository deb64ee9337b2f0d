// The score refresh: every scheme's formula on small tables, the standard
// formula and its scoring system, the deal's points, the completion test of the
// king-down runs, the fourth king that loses the pile-per-rank game, and the
// score given back by undo.
#include "core/scoring.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/addition_games.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/win_detection.h"
#include "tests/core/score_table.h"
#include "tests/core/test_services.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

class ScoringTest : public ScoreTableTest {};

// ---- Every scheme on a small table ----

struct SchemeCase {
    const char* name; // the scheme and what the row shows
    int scheme;
    std::function<void()> table; // rules and piles beyond the fixture's
    int score;
};

using ST = ScoreTableTest;

const std::vector<SchemeCase>& SchemeCases() {
    static const std::vector<SchemeCase> cases = {
        // The standard formula.
        {"Standard_EmptyTableIsMinusTheDeck", 0, [] {}, -52},
        {"Standard_FoundationsAndDiscardFiveEach", 0,
         [] {
             ST::Fnd(0, {Card("AH"), Card("2H"), Card("3H")});
             ST::Fnd(1, {Card("AS")});
             ST::Discard({Card("9C"), Card("4C")});
             ST::Tab(0, {Card("5H")});
             ST::Res(0, {Card("6H")});
         },
         -22},
        {"Standard_OnlyTheGamesFoundationsCount", 0,
         [] {
             GameRules[RuleFoundationCount] = 2;
             ST::Fnd(2, {Card("AC")});
         },
         -52},
        {"Standard_StrippedDeckOfTwoDecks", 0,
         [] {
             GameRules[RuleStrippedDeck] = 1;
             GameRules[RuleCardCount] = 104;
         },
         -64},
        {"Standard_StrippedDeckOfOneDeck", 0, [] { GameRules[RuleStrippedDeck] = 1; }, -32},
        {"Standard_StrippedOfKingsToo", 0, [] { GameRules[RuleStrippedDeck] = 2; }, -28},
        {"Standard_OtherStripCodeStartsAtZero", 0, [] { GameRules[RuleStrippedDeck] = 3; }, 0},
        {"Standard_BonusUnitsAndJokers", 0,
         [] {
             GameRules[RuleScoreBonusUnits] = 3;
             GameRules[RuleJokerCount] = 1;
         },
         -42},
        {"Standard_OtherScoringSystemScoresZero", 0,
         [] {
             SetCfg(CfgScoringSystem, "02");
             ST::Fnd(0, {Card("AH")});
         },
         0},
        {"Standard_NegativeCode", -1, [] { ST::Fnd(0, {Card("AH")}); }, -47},
        {"Standard_CodeWithoutScheme", 5, [] { ST::Discard({Card("AH")}); }, -47},
        // 32: rows up in suit from the 2, the last cell never looked at.
        {"32_RowsFromTheTwo", 32,
         [] {
             GameRules[RuleScoreBonusUnits] = 1;
             GameRules[RuleTableauCount] = 2;
             ST::Tab(0, {Card("2H"), Card("3H"), Card("4H"), 0});
             ST::Tab(1, {Card("3H"), Card("4H"), 0});
         },
         -32},
        {"32_LastCellNotCountedEvenWhenItContinues", 32,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {Card("2H"), Card("3H"), Card("4H")});
         },
         -42},
        {"32_RunStopsAtTheFirstWrongCard", 32,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {Card("2H"), Card("3H"), Card("4S"), Card("5S"), 0});
         },
         -42},
        // 34: pile i starting with card i or i + 13.
        {"34_PilesInOrderUntilTheFirstOther", 34,
         [] {
             GameRules[RuleTableauCount] = 4;
             ST::Tab(0, {Card("AH")});
             ST::Tab(1, {Card("2D")});
             ST::Tab(2, {Card("3H"), Card("9C")});
             ST::Tab(3, {Card("10H")});
         },
         -22},
        {"34_EmptyFirstPileIsMinusTheDeck", 34,
         [] {
             GameRules[RuleTableauCount] = 3;
             ST::Tab(1, {Card("2H")});
         },
         -52},
        {"34_StopsAtAnEmptyPile", 34,
         [] {
             GameRules[RuleTableauCount] = 3;
             ST::Tab(0, {Card("AH")});
             ST::Tab(2, {Card("3H")});
         },
         -42},
        {"35_TenPerDiscardedCard", 35,
         [] {
             ST::Discard({1, 2, 3, 4});
         },
         -12},
        // The memory games.
        {"36_RunMinusMisses", 36, [] { MainGame.TurnDownCount = 3; }, -55},
        {"37_TenPerPairTwoPerMiss", 37,
         [] {
             MainGame.TurnDownCount = 2;
             ST::Discard({1, 14, 2, 15, 3}); // two whole pairs and a card
         },
         -36},
        {"39_SevenPerPairOnePerMiss", 39,
         [] {
             MainGame.TurnDownCount = 2;
             ST::Discard({1, 14, 2, 15});
         },
         -40},
        {"38_TwinsMatched", 38, [] { GameRules[RuleCardCount] = 104; }, -104},
        // 40: face-up cards of rank i on pile i.
        {"40_FaceUpCardsOfThePilesRank", 40,
         [] {
             GameRules[RuleTableauCount] = 13;
             ST::Tab(0, {Card("AH"), -Card("AS"), Card("2C")});
             ST::Tab(1, {Card("2H"), Card("3H")});
             ST::Tab(12, {Card("KH")});
         },
         -37},
        // 41: empty foundations after the first.
        {"41_EmptyFoundationsAfterTheFirst", 41, [] { ST::Fnd(2, {Card("AH")}); }, -12},
        // 42: the expected rank climbs whatever the card was.
        {"42_AWrongCardDoesNotResetTheCount", 42,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {Card("5H"), Card("6C"), Card("9H"), Card("8S")});
         },
         -37},
        {"42_KingWrapsToAce", 42,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {Card("KH"), Card("AC")});
         },
         -42},
        // 43: runs 9 down to the ace, exactly nine cards.
        {"43_NineDownRunScores225", 43,
         [] {
             GameRules[RuleTableauCount] = 2;
             ST::Tab(0, {Card("9H"), Card("8H"), Card("7H"), Card("6H"), Card("5H"), Card("4H"),
                         Card("3H"), Card("2H"), Card("AH")});
             ST::Tab(1, {Card("9C"), Card("8C"), Card("7C"), Card("6C"), Card("5C"), Card("4C"),
                         Card("3C"), Card("2C"), Card("AC"), Card("KC")});
         },
         173},
        {"44_NoSequenceOf91", 44, [] {}, -52},
        {"46_SuitRunsOfTheGrid", 46, [] {}, -32},
        // 47: the whole deck once every tableau pile is empty.
        {"47_EmptyTableauScoresFourDecks", 47,
         [] {
             GameRules[RuleTableauCount] = 3;
             ST::Discard({1, 2});
         },
         208},
        {"47_OtherwiseFivePerDiscardedCard", 47,
         [] {
             GameRules[RuleTableauCount] = 3;
             ST::Tab(2, {Card("AH")});
             ST::Discard({1, 2, 3});
         },
         -37},
        {"48_SecondFoundationOnly", 48,
         [] {
             GameRules[RuleScoreBonusUnits] = 2;
             ST::Fnd(0, {1, 2});
             ST::Fnd(1, {3, 4, 5});
         },
         -27},
        {"70_DiscardWithBonus", 70,
         [] {
             GameRules[RuleScoreBonusUnits] = 1;
             ST::Discard({1, 2});
         },
         -37},
        {"49_FirstTwentyFourPilesAlways", 49,
         [] {
             GameRules[RuleTableauCount] = 30;
             ST::Tab(0, {1, 2});
             ST::Tab(23, {3, 4});
             ST::Tab(24, {5, 6, 7, 8, 9});
         },
         -32},
        {"63_FirstTwentyFourPilesAlways", 63,
         [] {
             GameRules[RuleTableauCount] = 4;
             ST::Tab(20, {1, 2});
         },
         -42},
        {"55_TableauCellsCountWithTheirGaps", 55,
         [] {
             GameRules[RuleTableauCount] = 2;
             ST::Tab(0, {1, 0, 2});
         },
         -37},
        {"57_GroupTotalsNotReached", 57, [] { MainGame.SpecialState1 = 10; }, -52},
        {"58_FoundationTotalNotReached", 58, [] {}, -52},
        {"62_ReservesAndFoundations", 62,
         [] {
             ST::Res(0, {1, 2});
             ST::Fnd(3, {3});
             ST::Tab(0, {4, 5});
         },
         -37},
        {"65_TableauAndFoundations", 65,
         [] {
             ST::Tab(0, {1, 2});
             ST::Fnd(0, {3});
             ST::Res(0, {4, 5, 6});
         },
         -37},
        {"72_TableauOnly", 72,
         [] {
             ST::Tab(0, {1, 2});
             ST::Tab(6, {3, 4});
             ST::Fnd(0, {5});
         },
         -32},
        // 73: king, queen, jack face up from the first card, each after the one
        // before.
        {"73_CourtRowsAndFoundations", 73,
         [] {
             GameRules[RuleFoundationCount] = 1;
             GameRules[RuleTableauCount] = 3;
             ST::Fnd(0, {1, 2});
             ST::Tab(0, {Card("KH"), Card("QH"), Card("JH")});
             ST::Tab(1, {Card("KS"), Card("JS"), Card("QS")});
             ST::Tab(2, {-Card("KD"), Card("QD")});
         },
         -22},
        {"74_ZeroBeforeTheTableIsPainted", 74, [] { ST::Tab(0, {Card("10H")}); }, 0},
        {"74_ColumnsOfFourAddingUpTo30", 74,
         [] {
             MainGame.TablePainted = 1;
             ST::Tab(0, {Card("10H"), 0, Card("10H")});
             ST::Tab(1, {Card("10C"), Card("AC"), Card("10C")});
             ST::Tab(2, {Card("5H"), Card("AH"), Card("10S")});
             ST::Tab(3, {Card("5C"), Card("AS"), Card("AD")});
         },
         -12},
        {"77_CribbageSquareScoresZero", 77, [] { ST::Fnd(0, {1}); }, 0},
        // 79: king-down runs in alternate colours from pile 3 on.
        {"79_KingDownRunsUntilTheFirstFault", 79,
         [] {
             GameRules[RuleTableauCount] = 4;
             ST::Tab(2, {Card("KH"), Card("QS"), Card("JH")});
             ST::Tab(3, {Card("KS"), Card("QC"), Card("JH")});
         },
         -32},
    };
    return cases;
}

TEST_F(ScoringTest, EverySchemeScoresItsTable) {
    for (const SchemeCase& c : SchemeCases()) {
        SCOPED_TRACE(c.name);
        ResetTable();
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(c.scheme);
        c.table();
        UpdateScore();
        EXPECT_EQ(GetCfg(CfgScore), std::to_string(c.score));
        ASSERT_FALSE(shell.scoreTexts.empty());
        EXPECT_EQ(shell.scoreTexts.back(), std::to_string(c.score));
        EXPECT_EQ(CurrentScore(), c.score);
    }
}

TEST_F(ScoringTest, TheScoreGoesToTheLabelTheRecordAndTheSeriesWindow) {
    Fnd(0, {1});
    UpdateScore();
    EXPECT_EQ(shell.scoreTexts, (std::vector<std::string>{"-47"}));
    EXPECT_EQ(shell.seriesRefreshes, 1);
    EXPECT_EQ(GetCfg(CfgScore), "-47");
}

TEST_F(ScoringTest, PokerSquaresScoreTheirGridWithoutTheStandardFormula) {
    for (const int scheme : {9, 59}) {
        SCOPED_TRACE(scheme);
        ResetTable();
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(scheme);
        GameRules[RuleTableauCount] = 25;
        SetCfg(CfgScore, "35");
        Fnd(0, {1});
        // A row of one pair: the grid's 2 points, not the foundation's standard score.
        Tab(0, {Card("3H")});
        Tab(1, {Card("3C")});
        Tab(2, {Card("5H")});
        Tab(3, {Card("9H")});
        Tab(4, {Card("QS")});
        UpdateScore();
        EXPECT_EQ(GetCfg(CfgScore), "2");
        EXPECT_EQ(shell.scoreTexts, std::vector<std::string>{"2"});
        EXPECT_EQ(shell.seriesRefreshes, 1);
    }
}

// The cribbage game played hand by hand adds the points of each hand shown to the score;
// the cards of earlier hands no longer tell them, so a recount (after any move, an undo,
// a loaded game) keeps the score as it stands, where the cribbage square has none yet.
TEST_F(ScoringTest, CribbageHandsKeepTheirPointsAcrossARecount) {
    GameRules[RuleScoringScheme] = 76;
    SetCfg(CfgScore, "37");
    // Before the first show (no starter turned, no hand played) the score is 0.
    Tab(4, {Card("5H")});
    UpdateScore();
    EXPECT_EQ(GetCfg(CfgScore), "0");
    // With a starter on the table, or hands played, the score stands.
    SetCfg(CfgScore, "37");
    Tab(10, {Card("JC")});
    UpdateScore();
    EXPECT_EQ(GetCfg(CfgScore), "37");
    Tab(10, {});
    PileLists.StockAreaPiles[2] = "001002";
    UpdateScore();
    EXPECT_EQ(GetCfg(CfgScore), "37");
    EXPECT_EQ(shell.scoreTexts, (std::vector<std::string>{"0", "37", "37"}));

    ResetTable();
    GameRules[RuleScoringScheme] = 77;
    SetCfg(CfgScore, "37");
    UpdateScore();
    EXPECT_EQ(GetCfg(CfgScore), "0");
}

TEST_F(ScoringTest, SumGridDrawsItsColumnSumsOnlyOnAPaintedTable) {
    GameRules[RuleScoringScheme] = 74;
    UpdateScore();
    EXPECT_EQ(painter.sumOverlays, 0);
    MainGame.TablePainted = 1;
    UpdateScore();
    EXPECT_EQ(painter.sumOverlays, 1);
    EXPECT_EQ(GetCfg(CfgScore), "-32"); // -52 + 20, no column complete
}

// ---- Scheme 64: groups on the discard pile ----

TEST_F(ScoringTest, PointGroupsAreReadFromTheDiscardHistory) {
    GameRules[RuleScoringScheme] = 64;
    // The discard line of three stored steps (every third line of the stock-area
    // history), then the live line with two cards more.
    const auto step = [](const std::string& discard) {
        UndoLists[0].push_back("");
        UndoLists[0].push_back("");
        UndoLists[0].push_back(discard);
    };
    step("");
    step(Cell("7H") + Cell("8H"));                            // 7 and 8: 15, worth 5
    step(Cell("7H") + Cell("8H"));                            // unchanged: no group
    step(Cell("7H") + Cell("8H") + Cell("AH"));               // an ace: 1
    step(Cell("7H") + Cell("8H") + Cell("AH") + Cell("10H")); // a ten: 0
    Discard({Card("7H"), Card("8H"), Card("AH"), Card("10H"), Card("9H"), Card("9D")});
    UpdateScore();
    EXPECT_EQ(GetCfg(CfgScore),
              std::to_string(-52 + 5 + 1 + 0 + 8)); // 9 + 9 = 18: 8
}

TEST_F(ScoringTest, PointGroupsWithoutNewCardsAddNothingMore) {
    GameRules[RuleScoringScheme] = 64;
    UndoLists[0] = {"", "", "00710081"};
    Discard({Card("7H"), Card("8H")});
    UpdateScore();
    EXPECT_EQ(GetCfg(CfgScore), "-47");
    // A line that lost cards since the newest step gives no group of its own.
    Discard({Card("7H")});
    UpdateScore();
    EXPECT_EQ(GetCfg(CfgScore), "-47");
}

TEST(PartialScoreValueTest, PointValueOfAGroup) {
    struct Case {
        const char* name;
        std::string text;
        int step;
        int value;
    };
    const Case cases[] = {
        {"SevenAndEight", "007008", 3, 5},
        {"ThreeCardsAboveNineGiveZero", "007008009", 3, 0},
        {"TenAndKingCountNothing", "010013", 3, 0},
        {"SingleAce", "001", 3, 1},
        {"SecondDeckCardsByRank", "055056", 3, 7},
        {"SnapshotCells", "00710081", 4, 5},
        {"ThreeSnapshotCellsWithinNine", "001100210031", 4, 6},
        {"Empty", "", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PartialScoreValue(c.text, c.step), c.value);
    }
}

// ---- The king-down runs: the completion test ----

TEST_F(ScoringTest, KingDownRunsCompleteTheGame) {
    struct Case {
        const char* name;
        std::function<void()> table;
        bool complete;
        int score;
    };
    const Case cases[] = {
        {"RunsInAlternateColours",
         [] {
             Tab(2, {Card("KH"), Card("QS"), Card("JD")});
         },
         true, -37},
        {"FirstPileNotEmpty",
         [] {
             Tab(0, {Card("5H")});
             Tab(2, {Card("KH")});
         },
         false, -47},
        {"StockNotEmpty", [] { Stock({Card("5H")}); }, false, -52},
        {"SameColourTwice",
         [] {
             Tab(3, {Card("KH"), Card("QD")});
         },
         false, -47},
        {"RunNotStartingWithAKing", [] { Tab(2, {Card("QH")}); }, false, -52},
        {"MoreThanThirteenCards",
         [] {
             Cards run;
             for (int rank = 13; rank >= 1; --rank)
                 run.push_back(Card(rank, rank % 2 == 0 ? Hearts : Spades));
             run.push_back(Card("AH"));
             Tab(2, run);
         },
         false, -52 + 13 * 5},
        {"OnlyTwoPilesNeedTheirOwnEmptiness", [] { GameRules[RuleTableauCount] = 2; }, true, -52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTable();
        GameRules[RuleTableauCount] = 4;
        c.table();
        int score = 0;
        EXPECT_EQ(AlternateKingRunsScore(score), c.complete);
        EXPECT_EQ(score, c.score);
    }
}

// ---- Codes that read the tableau piles as a set ----

// A code that says its win and score read the tableau piles as a set gives the same
// answers whichever pile holds what: the players then take two tables that differ only
// in that for one. Each table is turned round the piles one step at a time; one with an
// empty pile among full ones catches a test that stops at the first empty pile.
TEST_F(ScoringTest, CodesThatReadThePilesAsASetAnswerAlikeWhicheverPileHoldsWhat) {
    constexpr int Piles = 13;
    const auto run = [](int top, int suit) {
        Cards cards;
        for (int rank = 9; rank >= top; --rank)
            cards.push_back(Card(rank, suit));
        return cards;
    };
    std::vector<std::vector<Cards>> tables = {
        {run(1, Hearts), {}, {Card("KS")}, run(5, Clubs)},
        {{Card("9D")}, run(2, Hearts), {Card("AH")}, {}, {Card("QC"), Card("2S")}},
    };
    // Twelve tops that total 91 and one empty pile.
    std::vector<Cards>& tops = tables.emplace_back();
    for (const char* name :
         {"KH", "KS", "QH", "JH", "10H", "9H", "8H", "7H", "2H", "2S", "2D", "2C"})
        tops.push_back({Card(name)});
    for (int code = 1; code <= special::Highest; ++code) {
        if (!SpecialGameOf(code).pilesAsSet) continue;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            std::vector<Cards> piles = tables[t];
            piles.resize(Piles);
            std::vector<std::pair<bool, int>> answers;
            for (int turn = 0; turn < Piles; ++turn) {
                ResetTable();
                GameRules[RuleScoringScheme] = static_cast<std::int16_t>(code);
                GameRules[RuleTableauCount] = Piles;
                for (int p = 0; p < Piles; ++p)
                    Tab(p, piles[static_cast<std::size_t>((p + turn) % Piles)]);
                UpdateScore();
                answers.emplace_back(IsGameWon(), CurrentScore());
            }
            for (int turn = 1; turn < Piles; ++turn)
                EXPECT_EQ(answers[static_cast<std::size_t>(turn)], answers[0])
                    << "code " << code << ", table " << t << ", turned " << turn;
        }
    }
    // The nine-down runs read the piles as a set.
    EXPECT_TRUE(SpecialGameOf(special::NineDownRuns).pilesAsSet);
}

// ---- The fourth king of the pile-per-rank game ----

TEST_F(ScoringTest, FourthKingOnItsPileLosesTheGame) {
    struct Case {
        const char* name;
        bool inProgress;
        int fullScore;
        bool lost;
    };
    // Four face-up kings on pile 13 and nothing else: -52 + 20.
    const Case cases[] = {
        {"KingsBeforeTheTableIsDone", true, 208, true},
        {"FullTableScored", true, -32, false},
        {"NoGameInProgress", false, 208, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTable();
        RecordingMessageService messages;
        SetMessageService(&messages);
        GameRules[RuleScoringScheme] = 40;
        GameRules[RuleTableauCount] = 13;
        GameRules[RuleFullScore] = static_cast<std::int16_t>(c.fullScore);
        SetStateFlag(GameInProgress, c.inProgress ? 1 : 0);
        Tab(12, {Card("KH"), Card("KD"), Card("KC"), Card("KS")});
        UpdateScore();
        EXPECT_EQ(GetCfg(CfgScore), "-32");
        EXPECT_EQ(messages.Texts(), c.lost ? std::vector<std::string>{"The game is lost."}
                                           : std::vector<std::string>{});
        // The game end took the game out of play.
        EXPECT_EQ(GetStateFlag(GameInProgress), c.lost || !c.inProgress ? 0 : 1);
        EXPECT_EQ(painter.flips, c.lost ? 1 : 0);
        // A recount after the end shows the box no more.
        UpdateScore();
        EXPECT_EQ(messages.boxes.size(), c.lost ? 1u : 0u);
        SetMessageService(nullptr);
    }
}

TEST_F(ScoringTest, ThreeKingsOrAFaceDownKingDoNotEndTheGame) {
    RecordingMessageService messages;
    SetMessageService(&messages);
    GameRules[RuleScoringScheme] = 40;
    GameRules[RuleTableauCount] = 13;
    SetStateFlag(GameInProgress, 1);
    Tab(12, {Card("KH"), Card("KD"), -Card("KC"), Card("KS")});
    UpdateScore();
    EXPECT_TRUE(messages.boxes.empty());
    SetMessageService(nullptr);
}

// ---- The deal's points ----

TEST_F(ScoringTest, DealPointsAddFiveAPointUnderTheStandardSystem) {
    struct Case {
        const char* name;
        int scheme;
        const char* system;
        const char* before;
        int points;
        const char* after;
        bool shown;
    };
    const Case cases[] = {
        {"StandardSystem", 0, "01", "-52", 1, "-47", true},
        {"TwoPoints", 0, "01", "-52", 2, "-42", true},
        {"NegativePoints", 0, "01", "-52", -1, "-57", true},
        {"OtherSystemRewritesTheUnchangedScore", 0, "02", "0", 1, "0", true},
        {"BlankScoreCountsZero", 0, "01", "", 1, "5", true},
        {"SpecialSchemeUnderStandardSystem", 41, "01", "-32", 1, "-27", true},
        {"PokerSquareLeftAlone", 9, "01", "12", 1, "12", false},
        {"SecondPokerSquareLeftAlone", 59, "01", "12", 1, "12", false},
        {"CribbageLeftAlone", 76, "01", "0", 1, "0", false},
        {"CribbageSquareLeftAlone", 77, "01", "0", 1, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTable();
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(c.scheme);
        SetCfg(CfgScoringSystem, c.system);
        SetCfg(CfgScore, c.before);
        AddScorePoints(c.points);
        EXPECT_EQ(GetCfg(CfgScore), c.after);
        EXPECT_EQ(shell.scoreTexts.size(), c.shown ? 1u : 0u);
        EXPECT_EQ(shell.seriesRefreshes, c.shown ? 1 : 0);
    }
}

// ---- The score after undo and redo ----

TEST_F(ScoringTest, UndoGivesTheScoreOfThePositionBack) {
    SetCfg(CfgUndoPolicy, UndoPolicyUnlimited);
    SetStateFlag(GameInProgress, 1);
    Tab(0, {Card("AH")});
    UpdateScore();
    ASSERT_EQ(GetCfg(CfgScore), "-52");

    // A move as the executor makes it: the step is stored, the card goes up, the
    // score follows.
    PushUndoState(UndoSide, true);
    Tab(0, {});
    Fnd(0, {Card("AH")});
    UpdateScore();
    ASSERT_EQ(GetCfg(CfgScore), "-47");

    UndoRedo(UndoSide);
    EXPECT_EQ(PileLists.FoundationPiles[0], "");
    EXPECT_EQ(GetCfg(CfgScore), "-52");
    EXPECT_EQ(shell.scoreTexts.back(), "-52");

    UndoRedo(RedoSide);
    EXPECT_EQ(GetCfg(CfgScore), "-47");
}

} // namespace
} // namespace kel::testing
