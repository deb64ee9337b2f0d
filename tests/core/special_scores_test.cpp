// The scores and goals of the special games: poker hands and the poker grid, cribbage
// hands, the memory games' run and twins, the addition games' totals and the suit runs
// of the grid, and the joker's value over the foundations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/addition_games.h"
#include "core/cfg_record.h"
#include "core/cribbage_scoring.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/memory_games.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/poker_square.h"
#include "core/rule_params.h"
#include "core/special_overlays.h"
#include "core/state_banks.h"
#include "core/wait_service.h"
#include "core/win_detection.h"
#include "tests/core/score_table.h"
#include "tests/core/test_services.h"

namespace kel::testing {
namespace {

// ---- poker ----

struct HandCase {
    const char* name;
    std::array<CardId, 5> cards;
    int points;
    const char* hand;
};

TEST(PokerHandTest, EveryHandOfTheTable) {
    const HandCase cases[] = {
        {"RoyalFlush",
         {Card("AS"), Card("KS"), Card("QS"), Card("JS"), Card("10S")},
         100,
         "Royal Flush"},
        {"StraightFlush",
         {Card("5C"), Card("6C"), Card("7C"), Card("8C"), Card("9C")},
         75,
         "Straight Flush"},
        {"WrappingRunInOneSuit",
         {Card("AH"), Card("2H"), Card("3H"), Card("4H"), Card("KH")},
         75,
         "Straight Flush"},
        {"QueenKingAceTwoThreeInSuit",
         {Card("QH"), Card("KH"), Card("AH"), Card("2H"), Card("3H")},
         75,
         "Straight Flush"},
        {"WrappingRunInMixedSuitsIsNothing",
         {Card("AH"), Card("2C"), Card("3H"), Card("4S"), Card("KH")},
         0,
         ""},
        {"Flush", {Card("2D"), Card("5D"), Card("9D"), Card("JD"), Card("KD")}, 20, "Flush"},
        {"AceHighStraight",
         {Card("10H"), Card("JC"), Card("QH"), Card("KS"), Card("AH")},
         15,
         "Straight"},
        {"AceLowStraight",
         {Card("AH"), Card("2C"), Card("3H"), Card("4S"), Card("5H")},
         15,
         "Straight"},
        {"FourOfAKind",
         {Card("7H"), Card("7C"), Card("7S"), Card("7D"), Card("2H")},
         50,
         "Four of a Kind"},
        {"FullHouse",
         {Card("3H"), Card("3C"), Card("3S"), Card("9D"), Card("9H")},
         25,
         "Full House"},
        {"ThreeOfAKind",
         {Card("3H"), Card("3C"), Card("3S"), Card("9D"), Card("10H")},
         10,
         "Three of a Kind"},
        {"TwoPair", {Card("3H"), Card("3C"), Card("9S"), Card("9D"), Card("10H")}, 5, "Two Pair"},
        {"OnePair", {Card("3H"), Card("3C"), Card("8S"), Card("9D"), Card("10H")}, 2, "One Pair"},
        {"Nothing", {Card("2H"), Card("4C"), Card("8S"), Card("9D"), Card("10H")}, 0, ""},
    };
    for (const HandCase& c : cases) {
        std::string name = "?";
        EXPECT_EQ(ScorePokerHand(c.cards, name), c.points) << c.name;
        EXPECT_EQ(name, c.hand) << c.name;
    }
}

class PokerPanelPainter : public ScorePainter {
public:
    void DrawPokerPanelText(PaintCanvas, const std::string& name, const std::string& points,
                            const std::string& total, const std::string& caption) override {
        lines.push_back(name + "|" + points + "|" + caption + total);
    }
    void InvertCardRectWithCorners(int left, int top, int, int) override {
        inverted.push_back(std::to_string(left) + "," + std::to_string(top));
    }
    std::vector<std::string> lines;
    std::vector<std::string> inverted;
};

class PokerSquareTest : public ScoreTableTest {
protected:
    void SetUp() override {
        ScoreTableTest::SetUp();
        SetPainterService(&panel);
        SetWaitService(&waits);
        GameRules[RuleScoringScheme] = 9;
        GameRules[RuleTableauCount] = 25;
        for (int p = 0; p < 25; ++p) {
            TableauX[p] = static_cast<std::int16_t>(100 * (p % 5));
            TableauY[p] = static_cast<std::int16_t>(100 * (p / 5));
        }
    }
    void TearDown() override {
        SetWaitService(nullptr);
        ScoreTableTest::TearDown();
    }
    // The grid row by row; 0 leaves a pile empty.
    void Grid(const std::array<CardId, 25>& cards) {
        for (int p = 0; p < 25; ++p) {
            if (cards[static_cast<std::size_t>(p)] > 0)
                Tab(p, {cards[static_cast<std::size_t>(p)]});
            else
                PileLists.TableauPiles[static_cast<std::size_t>(p)].clear();
        }
    }
    PokerPanelPainter panel;
    FakeWaitService waits;
};

TEST_F(PokerSquareTest, RowsAndColumnsAddUpToTheHandComputedTotal) {
    // Rows: royal flush (100), four 2s (50), full house 5s/6s (25), three 8s (10),
    // nothing. Columns, by hand: A♠ 2♥ 5♥ 8♥ 3♣: nothing; K♠ 2♦ 5♦ 8♦ 4♣: nothing;
    // Q♠ 2♣ 5♣ 8♣ 7♦: nothing; J♠ 2♠ 6♥ 9♥ 9♣: one pair (2); 10♠ 3♥ 6♦ J♥ Q♥: nothing.
    Grid({Card("AS"), Card("KS"), Card("QS"), Card("JS"), Card("10S"), Card("2H"), Card("2D"),
          Card("2C"), Card("2S"), Card("3H"), Card("5H"), Card("5D"),  Card("5C"), Card("6H"),
          Card("6D"), Card("8H"), Card("8D"), Card("8C"), Card("9H"),  Card("JH"), Card("3C"),
          Card("4C"), Card("7D"), Card("9C"), Card("QH")});
    ScorePokerSquare(std::nullopt, -1);
    EXPECT_EQ(GetCfg(CfgScore), "187");
    EXPECT_EQ(shell.scoreTexts.back(), "187");
    EXPECT_EQ(panel.lines.back(), " | |Total: 187 points");
    EXPECT_TRUE(panel.inverted.empty());
    EXPECT_EQ(GetStateFlag(GameWonFlag), 1);
}

TEST_F(PokerSquareTest, TheCardThatCompletesARowAndAColumnShowsBothRowFirst) {
    // Row 1 and column 1 both complete with the ace of hearts in the corner: a flush in
    // the row (20) and a pair of aces in the column (2).
    std::array<CardId, 25> cards{};
    cards[0] = Card("AH");
    cards[1] = Card("3H");
    cards[2] = Card("7H");
    cards[3] = Card("9H");
    cards[4] = Card("QH");
    cards[5] = Card("AC");
    cards[10] = Card("4S");
    cards[15] = Card("8D");
    cards[20] = Card("10C");
    Grid(cards);
    ScorePokerSquare(std::nullopt, Card("AH"));
    ASSERT_EQ(panel.lines.size(), 3u);
    EXPECT_EQ(panel.lines[0], "Flush|20 points|Total: 20 points");
    EXPECT_EQ(panel.lines[1], "One Pair|2 points|Total: 22 points");
    EXPECT_EQ(panel.lines[2], " | |Total: 22 points");
    EXPECT_EQ(shell.scoreTexts, (std::vector<std::string>{"20", "22", "22"}));
    // Each hand's five cards are inverted and restored.
    EXPECT_EQ(panel.inverted.size(), 20u);
    EXPECT_EQ(GetStateFlag(GameWonFlag), 0);
}

TEST_F(PokerSquareTest, AnIncompleteGridScoresNothing) {
    std::array<CardId, 25> cards{};
    cards[0] = Card("AH");
    cards[1] = Card("AC");
    Grid(cards);
    ScorePokerSquare(std::nullopt, Card("AC"));
    EXPECT_EQ(panel.lines, std::vector<std::string>{" | |Total: 0 points"});
    EXPECT_EQ(shell.scoreTexts.back(), "0");
}

TEST_F(PokerSquareTest, FoundationHintsOfTheSteppedFoundations) {
    GameRules[RuleScoringScheme] = 10;
    GameRules[RuleFoundationMax] = 13;
    Fnd(0, {Card("AH")});             // next: 1 + 1 = 2
    Fnd(1, {Card("2H"), Card("4C")}); // 4 + 2 = 6
    Fnd(3, {Card("QS")});             // 12 + 4 = 16: 3
    EXPECT_EQ(FoundationHintText(0), "2");
    EXPECT_EQ(FoundationHintText(1), "6");
    EXPECT_EQ(FoundationHintText(2), "");
    EXPECT_EQ(FoundationHintText(3), "3");
    GameRules[RuleScoringScheme] = 50;
    GameRules[RuleFoundationCount] = 8;
    Fnd(4, {Card("KH")});
    Fnd(0, {Card("KC")});
    EXPECT_EQ(FoundationHintText(4), ""); // two kings: 26 gives 0, no letter
    Fnd(5, {});
    Fnd(1, {Card("6C")});
    EXPECT_EQ(FoundationHintText(5), "Q"); // empty: twice its partner's 6
}

// ---- cribbage ----

struct CribCase {
    const char* name;
    bool isHand;
    std::array<CardId, 4> cards;
    CardId starter;
    int fifteens, pairs, runs, flush, nobs;
};

TEST(CribbageHandTest, TheCategoriesOfAHand) {
    const CribCase cases[] = {
        {"FiveFiveFiveJackWithTheFive",
         true,
         {Card("5H"), Card("5C"), Card("5D"), Card("JS")},
         Card("5S"),
         16,
         12,
         0,
         0,
         1},
        {"DoubleRunOfFour",
         true,
         {Card("3H"), Card("4C"), Card("4D"), Card("5S")},
         Card("6H"),
         4,
         2,
         8,
         0,
         0},
        {"DoubleRunOfThree",
         true,
         {Card("3H"), Card("4C"), Card("4D"), Card("5S")},
         Card("9H"),
         0,
         2,
         6,
         0,
         0},
        {"RunOfFiveAlone",
         true,
         {Card("AH"), Card("2C"), Card("3D"), Card("4S")},
         Card("5H"),
         2,
         0,
         5,
         0,
         0},
        {"HandFlushOfFour",
         true,
         {Card("2H"), Card("4H"), Card("6H"), Card("8H")},
         Card("KC"),
         0,
         0,
         0,
         4,
         0},
        {"HandFlushOfFive",
         true,
         {Card("2H"), Card("4H"), Card("6H"), Card("8H")},
         Card("KH"),
         0,
         0,
         0,
         5,
         0},
        {"CribFlushOfFourDoesNotCount",
         false,
         {Card("2H"), Card("4H"), Card("6H"), Card("8H")},
         Card("KC"),
         0,
         0,
         0,
         0,
         0},
        {"CribFlushOfFive",
         false,
         {Card("2H"), Card("4H"), Card("6H"), Card("8H")},
         Card("QH"),
         0,
         0,
         0,
         5,
         0},
        {"HeelsInAHand",
         true,
         {Card("2H"), Card("4C"), Card("6H"), Card("9S")},
         Card("JD"),
         4,
         0,
         0,
         0,
         2},
        {"NoHeelsInACrib",
         false,
         {Card("2H"), Card("4C"), Card("6H"), Card("9S")},
         Card("JD"),
         4,
         0,
         0,
         0,
         0},
        {"NoStarterNoNobs",
         true,
         {Card("JH"), Card("4C"), Card("6H"), Card("8S")},
         -1,
         0,
         0,
         0,
         0,
         0},
    };
    for (const CribCase& c : cases) {
        const CribbageScores s = ScoreCribbageHand(c.isHand, c.cards, c.starter);
        EXPECT_EQ(s.fifteens, c.fifteens) << c.name;
        EXPECT_EQ(s.pairs, c.pairs) << c.name;
        EXPECT_EQ(s.runs, c.runs) << c.name;
        EXPECT_EQ(s.flush, c.flush) << c.name;
        EXPECT_EQ(s.nobs, c.nobs) << c.name;
    }
}

// ---- memory ----

class MemoryGamesTest : public ScoreTableTest {
protected:
    void SetUp() override {
        ScoreTableTest::SetUp();
        SetWaitService(&waits);
        GameRules[RuleTableauCount] = 10;
    }
    void TearDown() override {
        SetWaitService(nullptr);
        ScoreTableTest::TearDown();
    }
    FakeWaitService waits;
};

TEST_F(MemoryGamesTest, TheAscendingRunStartsAtTheAceAndABreakTurnsTheCardsDown) {
    Tab(0, {Card("2H")});
    EXPECT_EQ(UpdateAscendingRun(CardCellText(Card("2H"))), 0);
    EXPECT_TRUE(PileLists.ReservePiles[0].empty());
    EXPECT_EQ(MainGame.TurnDownCount, 1);
    EXPECT_TRUE(IsCardFaceDown(Card("2H")));
    EXPECT_EQ(UpdateAscendingRun(CardCellText(Card("AC"))), 1);
    EXPECT_EQ(UpdateAscendingRun(CardCellText(Card("2S"))), 2);
    EXPECT_EQ(UpdateAscendingRun(""), 2);
    EXPECT_EQ(MainGame.TurnDownCount, 1);
    // A card out of turn ends the run: it starts again from nothing.
    EXPECT_EQ(UpdateAscendingRun(CardCellText(Card("4S"))), 2);
    EXPECT_TRUE(PileLists.ReservePiles[0].empty());
    EXPECT_EQ(UpdateAscendingRun(""), 0);
    EXPECT_EQ(MainGame.TurnDownCount, 2);
}

TEST_F(MemoryGamesTest, TwinsCountOnlyWithEveryPileFilled) {
    for (int i = 0; i < 10; ++i) {
        Fnd(i, {Card(i + 1, Hearts)});
        Tab(i, {i < 3 ? Card(i + 1, Hearts) + 52 : Card(i + 1, Clubs)});
    }
    EXPECT_EQ(CountMatchedPairs(false), 3);
    PileLists.TableauPiles[9].clear();
    EXPECT_EQ(CountMatchedPairs(false), 0);
}

TEST_F(MemoryGamesTest, TheEndBoxFiguresOfEachGame) {
    MemoryEndFigures f;
    GameRules[RuleScoringScheme] = 1;
    EXPECT_FALSE(MemoryGameEndFigures(true, f));
    GameRules[RuleScoringScheme] = 37;
    GameRules[RuleTableauCount] = 4;
    GameRules[RuleTargetScore] = 40;
    Discard({1, 14, 2, 15});
    MainGame.TurnDownCount = 3;
    SetCfg(CfgScore, "-38");
    ASSERT_TRUE(MemoryGameEndFigures(false, f));
    EXPECT_EQ(f.page, MemoryEndPage::Pairs);
    EXPECT_EQ(f.matches, "2");
    EXPECT_EQ(f.totMatches, "20");
    EXPECT_EQ(f.misses, "3");
    EXPECT_EQ(f.totMisses, "-6");
    EXPECT_EQ(f.total, "-38");
    EXPECT_EQ(f.scoreToWin, "40)");
    EXPECT_EQ(f.gridCaption, "Grid: 6 x 4");
    EXPECT_EQ(f.startScore, "-52");
    GameRules[RuleScoringScheme] = 39;
    ASSERT_TRUE(MemoryGameEndFigures(true, f));
    EXPECT_EQ(f.page, MemoryEndPage::Concentration);
    EXPECT_EQ(f.totMatches, "14");
    EXPECT_EQ(f.totMisses, "-3");
}

// ---- addition and counting ----

class AdditionGamesTest : public ScoreTableTest {};

TEST_F(AdditionGamesTest, TargetTotalsOfThreeDealNumbers) {
    // Characters 3, 5, 8, 10, 12; a repeated digit steps up until it is new; 0 counts 10.
    const std::pair<const char*, int> cases[] = {
        {"0040400409090", 4 + 5 + 6 + 9 + 10}, // 4 4 4 9 9 -> 4 5 6 9 0
        {"1234567890123", 3 + 5 + 8 + 10 + 2}, // 3 5 8 0 2
        {"9999999999999", 9 + 10 + 1 + 2 + 3}, // 9 9 9 9 9 -> 9 0 1 2 3
    };
    for (const auto& [deal, total] : cases) {
        SetCfg(CfgDealNumber, deal);
        EXPECT_EQ(TargetDigitsTotal(), total) << deal;
    }
}

TEST_F(AdditionGamesTest, Code58IsWonWhenTheFiveFoundationsMakeTheTarget) {
    GameRules[RuleScoringScheme] = 58;
    GameRules[RuleFoundationCount] = 5;
    SetCfg(CfgDealNumber, "1234567890123"); // target 28
    Fnd(0, {Card("10H")});
    Fnd(1, {Card("9C")});
    Fnd(2, {Card("5H")});
    Fnd(3, {Card("3S")});
    int score = 0;
    Fnd(4, {Card("2H")});
    EXPECT_FALSE(IsFoundationTotalReached(score)); // 29
    EXPECT_EQ(score, -52);
    Fnd(4, {Card("AH")});
    EXPECT_TRUE(IsFoundationTotalReached(score));
    EXPECT_EQ(score, 23);
    EXPECT_TRUE(IsGameWon());
}

TEST_F(AdditionGamesTest, Code57ComparesTheGroupsInOrder) {
    GameRules[RuleScoringScheme] = 57;
    GameRules[RuleTableauCount] = 16;
    MainGame.SpecialState1 = 10;
    MainGame.SpecialState2 = 20;
    MainGame.TargetSum1 = 30;
    MainGame.TargetSum2 = 40;
    const int ranks[16] = {1, 2, 3, 4, 5, 5, 5, 5, 13, 13, 2, 2, 10, 10, 10, 10};
    for (int p = 0; p < 16; ++p)
        Tab(p, {Card(ranks[p], p % 4)});
    int score = 0;
    EXPECT_TRUE(AreTableauGroupTotalsReached(score));
    EXPECT_EQ(score, 48);
    EXPECT_TRUE(IsGameWon());
    Tab(15, {Card("9S")});
    EXPECT_FALSE(AreTableauGroupTotalsReached(score));
    EXPECT_EQ(score, -52);
}

TEST_F(AdditionGamesTest, Code44AddsTheTopsUpToTheFirstEmptyPile) {
    GameRules[RuleScoringScheme] = 44;
    GameRules[RuleTableauCount] = 9;
    // Seven kings exactly: 7 x 13 = 91.
    for (int p = 0; p < 7; ++p)
        Tab(p, {Card(2, p % 4), Card(13, p % 4)});
    EXPECT_TRUE(TableauTopRanksTotal91());
    InstalledMessages messages;
    EXPECT_TRUE(IsGameWon());
    Tab(8, {Card("5H")}); // after the empty pile 8: not counted
    EXPECT_TRUE(TableauTopRanksTotal91());
    Tab(7, {Card("AH")});
    EXPECT_FALSE(TableauTopRanksTotal91());
}

TEST_F(AdditionGamesTest, Code46ScoresTheSuitRunsOfTheRows) {
    GameRules[RuleScoringScheme] = 46;
    GameRules[RuleTableauCount] = 4;
    Tab(0, {Card("AH"), Card("2H"), Card("3H")});
    EXPECT_EQ(SuitRunScore(), -32 + 10 + 5);
    Tab(1, {Card("2C"), Card("3C")}); // no ace: nothing
    EXPECT_EQ(SuitRunScore(), -17);
    // A run may not go on past the queen.
    Tab(2, {Card("AS"), Card("2S"), Card("3S"), Card("4S"), Card("5S"), Card("6S"), Card("7S"),
            Card("8S"), Card("9S"), Card("10S"), Card("JS"), Card("QS"), Card("KS")});
    EXPECT_EQ(SuitRunScore(), -17 + 10 + 10 * 5);
    // Four rows of A..Q in suit score 4 x 60 - 32 = 208.
    for (int row = 0; row < 4; ++row) {
        Cards cards;
        for (int rank = 1; rank <= 12; ++rank)
            cards.push_back(Card(rank, row));
        cards.push_back(0);
        Tab(row, cards);
    }
    EXPECT_EQ(SuitRunScore(), 208);
    GameRules[RuleTargetScore] = 208;
    EXPECT_TRUE(IsGameWon());
}

TEST_F(AdditionGamesTest, Code46RunsGoOnFromTheLastRowIntoTheFirst) {
    GameRules[RuleScoringScheme] = 46;
    GameRules[RuleTableauCount] = 4;
    GameRules[RuleTargetScore] = 208;
    // Four rows of A..Q in suit, turned round the ring by `shift` cells: the run that
    // crosses from the end of the last row to the start of the first still counts whole,
    // wherever it is split, between its ace and its 2 included.
    for (int shift : {0, 1, 5, 12}) {
        Cards ring;
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 1; rank <= 12; ++rank)
                ring.push_back(Card(rank, suit));
            ring.push_back(0);
        }
        std::rotate(ring.begin(), ring.end() - shift, ring.end());
        for (int row = 0; row < 4; ++row)
            Tab(row, Cards(ring.begin() + row * 13, ring.begin() + row * 13 + 13));
        EXPECT_EQ(SuitRunScore(), 208) << "turned by " << shift;
        EXPECT_TRUE(IsGameWon()) << "turned by " << shift;
    }
    // A gap inside a run breaks it, on the ring as in a row.
    Tab(0, {Card("2H"), 0, Card("3H")});
    EXPECT_LT(SuitRunScore(), 208);
    EXPECT_FALSE(IsGameWon());
}

TEST_F(AdditionGamesTest, FilledSlotsLeaveTheGapsOut) {
    Tab(0, {Card("AH"), 0, Card("2H"), 0});
    EXPECT_EQ(CountFilledSlots(0), 2);
    EXPECT_EQ(CountFilledSlots(-1), 0);
}

// ---- the joker's value over the foundations ----

class JokerPainter : public ScorePainter {
public:
    void DrawJokerValueBox(int i, int, int suit, int value) override {
        boxes.push_back({i, suit, value});
    }
    std::vector<std::array<int, 3>> boxes;
};

class JokerLabelsTest : public ScoreTableTest {
protected:
    void SetUp() override {
        ScoreTableTest::SetUp();
        SetPainterService(&jokers);
        GameRules[RuleFoundationCount] = 2;
        MainGame.SelectedSuit = -1;
    }
    JokerPainter jokers;
};

TEST_F(JokerLabelsTest, AJokerOnAKingStandsForTheAceAndIsDrawnOnce) {
    Fnd(0, {Card("QC"), Card("KC"), FirstJokerId});
    DrawPileLabels();
    ASSERT_EQ(jokers.boxes.size(), 2u);
    EXPECT_EQ(jokers.boxes[0], (std::array<int, 3>{1, -1, 14})); // the other box erased
    EXPECT_EQ(jokers.boxes[1], (std::array<int, 3>{0, Clubs, 1}));
    EXPECT_EQ(MainGame.SelectedSuit, 107);
    jokers.boxes.clear();
    DrawPileLabels();
    EXPECT_TRUE(jokers.boxes.empty());
}

TEST_F(JokerLabelsTest, AJokerAloneHasNoValue) {
    Fnd(1, {FirstJokerId});
    DrawPileLabels();
    ASSERT_EQ(jokers.boxes.size(), 2u);
    EXPECT_EQ(jokers.boxes[1][2], 14);
    EXPECT_EQ(MainGame.SelectedSuit, -1);
}

} // namespace
} // namespace kel::testing
