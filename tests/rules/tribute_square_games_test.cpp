// Double Tribute, the court cards paid from a row beside twelve foundations, and Market
// Square, the two-deck square of touching pairs: each is dealt as the game flow deals it
// and played through the table input. Double Tribute's first foundation is the line that
// keeps the cards chosen so far and is never shown: it is played at random to show that
// every card ever on it still lies, where the player sees it, on the row or a foundation.
#include "tests/rules/click_solver.h"
#include "tests/rules/game_flow_support.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/game_rules.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/win_detection.h"
#include "tools/kel_table/headless_table.h"

namespace kel::testing {
namespace {

constexpr int DoubleTribute = 834;
constexpr int MarketSquare = 835;

std::vector<CardId> Cards(const std::string& line) {
    std::vector<CardId> cards;
    for (int i = 0; i < PileCellCount(line); ++i)
        if (const CardId id = PileCellCard(line, i); id > 0) cards.push_back(id);
    return cards;
}

std::vector<CardId> Row() {
    return Cards(TableauPile(0));
}

// The cards of every pile but the choice line, each once: the two decks are whole.
void ExpectTwoWholeDecks(const std::string& when) {
    SCOPED_TRACE(when);
    std::multiset<CardId> all;
    const auto add = [&all](const std::string& line) {
        for (const CardId id : Cards(line))
            all.insert(id);
    };
    for (const std::string& line : PileLists.StockAreaPiles)
        add(line);
    for (const std::string& line : PileLists.TableauPiles)
        add(line);
    for (int i = 1; i < FoundationLineCount; ++i)
        add(FoundationPile(i));
    EXPECT_EQ(all.size(), 104u);
    EXPECT_EQ(std::set<CardId>(all.begin(), all.end()).size(), 104u);
}

class TributeSquareGames : public GameFlowTest {
protected:
    void Deal(int game, const std::string& deal) {
        ASSERT_TRUE(Open(game, deal));
        table::LayOutHeadlessTable();
    }
};

// ---- Double Tribute ----

class DoubleTributeDeals : public TributeSquareGames,
                           public ::testing::WithParamInterface<const char*> {};

// The deal: a court card of the first deck on each of foundations 2 to 13 (a Jack, a
// Queen and a King of each suit), six cards in the row, 86 in the stock, nothing on the
// first foundation; the table shows the stock, the discard pile, the row and foundations
// 2 to 13, never the first.
TEST_P(DoubleTributeDeals, DealsTheCourtsOfOneDeckAndShowsTwelveFoundations) {
    Deal(DoubleTribute, GetParam());
    EXPECT_TRUE(FoundationPile(0).empty());
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE("foundation " + std::to_string(i + 1));
        const std::vector<CardId> court = Cards(FoundationPile(i));
        ASSERT_EQ(court.size(), 1u);
        EXPECT_LE(court[0], 52) << "a card of the first deck";
        EXPECT_EQ(CardRank(court[0]), 11 + (i - 1) % 3);
        EXPECT_GT(MainGame.GetFoundationX(i), PileNotShown);
    }
    EXPECT_LE(MainGame.GetFoundationX(0), PileNotShown);
    EXPECT_EQ(Row().size(), 6u);
    EXPECT_EQ(Cards(StockPile()).size(), 86u);
    EXPECT_GT(MainGame.GetStockPileX(0), PileNotShown);
    EXPECT_GT(MainGame.GetStockPileX(2), PileNotShown);
    // The row's six places end left of the first column of foundations.
    const int rowRight = CardLeftInPile(PileName(TableauPrefix, 1), 0, 0, false) + CardWidth;
    EXPECT_LT(rowRight, MainGame.GetFoundationX(1));
    ExpectTwoWholeDecks("dealt");
}

// The games whose table (code 133) leaves the first foundation off: those played by
// choosing cards that deal nothing there, where it is only the line of the cards chosen.
std::vector<int> GamesWithTheChoiceLineOff() {
    std::vector<int> games;
    for (const std::string& line : MainGame.GameList) {
        const int number = std::stoi(line.substr(4, 3));
        SetCfg(CfgGameNumber, IntToStrZero(number, 4));
        GameRules.fill(0);
        if (!LoadGameRules()) continue;
        if (GameRules[RuleTableauLayoutCode] == 133 && GameRules[RuleSelectionTotal] != 0 &&
            GameRules[RuleFoundationDealMoves] == 0)
            games.push_back(number);
    }
    return games;
}

// Presses at random on the row's cards, the foundations' court cards and the stock, in
// every game whose table leaves the first foundation off: that foundation only ever holds
// cards chosen from the row and the shown foundations, each still lying there, and nothing
// is lost or doubled.
TEST_P(DoubleTributeDeals, TheHiddenChoiceLineHoldsOnlyCardsShownOnTheirPiles) {
    const std::vector<int> games = GamesWithTheChoiceLineOff();
    ASSERT_NE(std::find(games.begin(), games.end(), DoubleTribute), games.end());
    for (const int game : games) {
        SCOPED_TRACE("game " + std::to_string(game));
        Deal(game, GetParam());
        ASSERT_EQ(GameRules[RuleTableauCount], 1) << "one row";
        ASSERT_LE(MainGame.GetFoundationX(0), PileNotShown);
        std::mt19937 random(std::stoul(std::string(GetParam()).substr(5)));
        int chosenAtOnce = 0;
        for (int press = 0; press < 400 && !IsGameWon(); ++press) {
            std::string command = "stock";
            const int kind = static_cast<int>(random() % 10);
            const int cells = PileCellCount(TableauPile(0));
            if (kind < 6 && cells > 0) {
                const int cell = static_cast<int>(random() % static_cast<unsigned>(cells));
                if (PileCellCard(TableauPile(0), cell) > 0)
                    command = "click " + PileName(TableauPrefix, 1) + " " + std::to_string(cell);
            } else if (kind < 9) {
                const int foundation = 2 + static_cast<int>(random() % 12);
                if (!FoundationPile(foundation - 1).empty())
                    command = "click " + PileName(FoundationPrefix, foundation);
            }
            if (command == "stock" && StockPile().empty()) continue;
            ASSERT_TRUE(PlayClickCommand(command)) << command;
            const std::vector<CardId> chosen = Cards(FoundationPile(0));
            chosenAtOnce = std::max(chosenAtOnce, static_cast<int>(chosen.size()));
            for (const CardId id : chosen) {
                SCOPED_TRACE("after " + command + ", card " + std::to_string(id));
                const std::vector<CardId> row = Row();
                bool shown = std::find(row.begin(), row.end(), id) != row.end();
                for (int i = 1; i <= 12; ++i) {
                    const std::vector<CardId> court = Cards(FoundationPile(i));
                    shown = shown || std::find(court.begin(), court.end(), id) != court.end();
                }
                EXPECT_TRUE(shown);
            }
            if (game == DoubleTribute) ExpectTwoWholeDecks("after " + command);
        }
        EXPECT_GT(chosenAtOnce, 1) << "the play chose cards";
    }
}

INSTANTIATE_TEST_SUITE_P(SpreadDeals, DoubleTributeDeals,
                         ::testing::Values("0000000000001", "0000000000977", "0000000031337",
                                           "0000000123456", "0002000000000"));

// A court card of the foundations is paid with the last cards of the row, up to its right
// end: deal 1 ends its row with 6 and 7, which pay a King; a Queen chosen with 2, 9 and
// Ace from the middle of the row is not paid.
TEST_F(TributeSquareGames, DoubleTributePaysACourtWithTheEndOfTheRow) {
    Deal(DoubleTribute, "0000000000001");
    const std::vector<CardId> row = Row();
    ASSERT_EQ(row.size(), 6u);
    ASSERT_EQ(CardRank(row[1]) + CardRank(row[2]) + CardRank(row[3]), 12);
    ASSERT_EQ(CardRank(row[4]) + CardRank(row[5]), 13);
    ASSERT_EQ(CardRank(PileTopCard(FoundationPile(2))), 12);
    ASSERT_EQ(CardRank(PileTopCard(FoundationPile(3))), 13);

    // Row cards lie in every other cell: card k in cell 2k.
    for (const char* command : {"click Dest03", "click Fila01 2", "click Fila01 4", "click Fila01 6"})
        ASSERT_TRUE(PlayClickCommand(command)) << command;
    EXPECT_EQ(Cards(FoundationPile(0)).size(), 4u) << "chosen, not paid";
    EXPECT_EQ(Row(), row);
    EXPECT_TRUE(DiscardPile().empty());
    for (const char* command : {"click Fila01 6", "click Fila01 4", "click Fila01 2", "click Dest03"})
        ASSERT_TRUE(PlayClickCommand(command)) << command;
    EXPECT_TRUE(FoundationPile(0).empty()) << "every choice taken back";

    const CardId king = PileTopCard(FoundationPile(3));
    for (const char* command : {"click Dest04", "click Fila01 8", "click Fila01 10"})
        ASSERT_TRUE(PlayClickCommand(command)) << command;
    EXPECT_TRUE(FoundationPile(3).empty());
    EXPECT_EQ(Cards(DiscardPile()), (std::vector<CardId>{king, row[4], row[5]}));
    EXPECT_EQ(Row(), (std::vector<CardId>(row.begin(), row.begin() + 4)));
    EXPECT_TRUE(FoundationPile(0).empty());
    EXPECT_EQ(CurrentScore(), -104 + 20);
    EXPECT_FALSE(IsGameWon());
    ExpectTwoWholeDecks("paid");
}

// A court card of the other deck in the row is paid with cards beside it, anywhere in the
// row: deal 16 has a Jack between a 5 and a 4 followed by a 7.
TEST_F(TributeSquareGames, DoubleTributePaysACourtOfTheRowWithItsNeighbours) {
    Deal(DoubleTribute, "0000000000016");
    const std::vector<CardId> row = Row();
    ASSERT_EQ(row.size(), 6u);
    ASSERT_EQ(CardRank(row[1]), 11);
    ASSERT_GT(row[1], 52) << "a Jack of the other deck";
    ASSERT_EQ(CardRank(row[2]) + CardRank(row[3]), 11);
    for (const char* command : {"click Fila01 4", "click Fila01 2", "click Fila01 6"})
        ASSERT_TRUE(PlayClickCommand(command)) << command;
    EXPECT_EQ(Cards(DiscardPile()).size(), 3u);
    EXPECT_EQ(Row(), (std::vector<CardId>{row[0], row[4], row[5]}));
    EXPECT_EQ(CurrentScore(), -104) << "no foundation emptied";
    ExpectTwoWholeDecks("paid in the row");
}

// The game is won when the last court card of the foundations is paid, whatever is left
// in the row and the stock.
TEST_F(TributeSquareGames, DoubleTributeIsWonWhenTheTwelveCourtsArePaid) {
    Deal(DoubleTribute, "0000000000001");
    // Every court but the King of the fourth foundation paid already.
    for (int i = 1; i <= 12; ++i)
        if (i != 3) {
            DiscardPile() += FoundationPile(i);
            FoundationPile(i).clear();
        }
    for (const char* command : {"click Fila01 10", "click Dest04", "click Fila01 8"})
        ASSERT_TRUE(PlayClickCommand(command)) << command;
    EXPECT_TRUE(IsGameWon());
    EXPECT_FALSE(StockPile().empty());
    EXPECT_EQ(Row().size(), 4u);
}

// ---- Market Square ----

bool Touch(int a, int b) {
    return a != b && std::abs(a % 5 - b % 5) <= 1 && std::abs(a / 5 - b / 5) <= 1;
}

// Two decks: a square of 25 cards between the stock at the left and the discard pile at
// the right of its middle row, no waste shown; two cards of a rank are discarded only when
// they touch, and the stock closes the square up and fills its end.
TEST_F(TributeSquareGames, MarketSquarePairsTouchingCardsOfTwoDecks) {
    Deal(MarketSquare, "0000000000977");
    std::vector<CardId> square;
    for (int i = 0; i < 25; ++i) {
        const std::vector<CardId> pile = Cards(TableauPile(i));
        ASSERT_EQ(pile.size(), 1u);
        square.push_back(pile[0]);
    }
    EXPECT_EQ(Cards(StockPile()).size(), 79u);
    EXPECT_EQ(MainGame.GetStockPileY(0), TableauY[10]);
    EXPECT_LT(MainGame.GetStockPileX(0) + CardWidth, TableauX[10]);
    EXPECT_EQ(MainGame.GetStockPileY(2), TableauY[14]);
    EXPECT_GT(MainGame.GetStockPileX(2), TableauX[14] + CardWidth);
    EXPECT_LE(MainGame.GetStockPileX(1), PileNotShown);

    int nearA = -1, nearB = -1, farA = -1, farB = -1;
    for (int a = 0; a < 25; ++a)
        for (int b = a + 1; b < 25; ++b) {
            if (CardRank(square[a]) != CardRank(square[b])) continue;
            if (Touch(a, b) && nearA < 0) {
                nearA = a;
                nearB = b;
            } else if (!Touch(a, b) && farA < 0) {
                farA = a;
                farB = b;
            }
        }
    ASSERT_GE(nearA, 0);
    ASSERT_GE(farA, 0);
    const auto click = [](int pile) { return "click " + PileName(TableauPrefix, pile + 1); };

    ASSERT_TRUE(PlayClickCommand(click(farA)));
    ASSERT_TRUE(PlayClickCommand(click(farB)));
    EXPECT_TRUE(DiscardPile().empty()) << "cards that do not touch stay";
    EXPECT_EQ(Cards(FoundationPile(0)), (std::vector<CardId>{square[farA]}));
    ASSERT_TRUE(PlayClickCommand(click(farA)));
    EXPECT_TRUE(FoundationPile(0).empty());

    ASSERT_TRUE(PlayClickCommand(click(nearA)));
    ASSERT_TRUE(PlayClickCommand(click(nearB)));
    EXPECT_EQ(Cards(DiscardPile()), (std::vector<CardId>{square[nearA], square[nearB]}));
    EXPECT_TRUE(TableauPile(nearA).empty());
    EXPECT_TRUE(TableauPile(nearB).empty());

    const std::vector<CardId> stock = Cards(StockPile());
    ASSERT_TRUE(PlayCommand("stock"));
    std::vector<CardId> expected;
    for (int i = 0; i < 25; ++i)
        if (i != nearA && i != nearB) expected.push_back(square[i]);
    expected.push_back(stock[stock.size() - 1]);
    expected.push_back(stock[stock.size() - 2]);
    for (int i = 0; i < 25; ++i) {
        SCOPED_TRACE("pile " + std::to_string(i + 1));
        EXPECT_EQ(Cards(TableauPile(i)), (std::vector<CardId>{expected[i]}));
    }
    EXPECT_EQ(Cards(StockPile()).size(), 77u);
}

} // namespace
} // namespace kel::testing
