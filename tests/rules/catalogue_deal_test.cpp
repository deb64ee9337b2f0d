// Every game of the shipped catalogue, dealt with many deal numbers: the whole deck lies
// on the table exactly once, with the faces the game's parameters ask for.
#include "catalogue_games.h"
#include "play_support.h"

#include "core/cards.h"
#include "core/game_rules.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/special_codes.h"

#include <map>

namespace kel::testing {
namespace {

// Per game; every game is its own test, so the catalogue is dealt on all cores at once.
constexpr int kDeals = 60;

std::string DealNumber(int k) {
    // Spread the numbers over the whole 13-digit range, not only the low ones.
    const unsigned long long n = 1000003ULL * static_cast<unsigned long long>(k) * 7919ULL + k;
    return IntToStrZero(static_cast<long long>(n % 10000000000000ULL), 13);
}

void CountLine(const std::string& line, std::map<int, int>& seen) {
    for (int i = 0; i < PileCellCount(line); ++i)
        if (const CardId card = PileCellCard(line, i); card > 0) ++seen[card];
}

class CatalogueDealTest : public PlayTest {};
class CatalogueGameDealTest : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(CatalogueGameDealTest, DealsTheWholeDeckOnceWithItsFaces) {
    const int game = GetParam();
    for (int k = 0; k < kDeals; ++k) {
        const std::string deal = DealNumber(k);
        SCOPED_TRACE("game " + std::to_string(game) + " deal " + deal);
        ASSERT_TRUE(table::SetUpHeadlessGame(game, deal));

        std::map<int, int> seen;
        for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                     &PileLists.TableauPiles, &PileLists.ReservePiles})
            for (const std::string& line : *list)
                CountLine(line, seen);
        const int deck = CardsInPlay();
        ASSERT_EQ(static_cast<int>(seen.size()), deck);
        // Every card belongs to the game's decks (a starter named outside them, say a
        // second deck's Ace in a one-deck game, would be a card twice over).
        for (const auto& [card, count] : seen) {
            ASSERT_EQ(count, 1) << "card " << card;
            ASSERT_GE(card, 1);
            if (!IsJoker(card)) {
                ASSERT_LE(card, GameRules[RuleCardCount]) << "card " << card;
            }
        }

        // The stock lies as the game says.
        const std::string& stock = PileLists.StockAreaPiles[0];
        for (int i = 0; i < PileCellCount(stock); ++i)
            ASSERT_EQ(IsCardFaceDown(PileCellCard(stock, i)), GameRules[RuleStockFaceDown] == 1);

        // Each tableau pile shows its top cards face up, the rest face down, or every
        // other card face up (pattern -1 from the bottom card, -2 from the second). The
        // deal kinds that spread the rest of the deck over piles headed by Kings (2) or
        // Queens (4), or sort it into piles by rank (5, 6), lay every card face up; so do
        // the kinds that deal the tableau themselves (17, 18, 19, 22).
        const int kind = GameRules[RuleDealKind];
        // The deal kind that keeps ranks apart leaves no pile holding two cards of a rank
        // (a Nestor pile with a rank twice can never be cleared).
        if (kind == 3)
            for (int p = 0; p < GameRules[RuleTableauCount]; ++p) {
                const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(p)];
                std::map<int, int> ranks;
                for (int i = 0; i < PileCellCount(line); ++i)
                    if (const CardId card = PileCellCard(line, i); card > 0) {
                        ASSERT_EQ(++ranks[CardRank(card)], 1)
                            << "Fila" << p + 1 << " holds rank " << CardRank(card) << " twice";
                    }
            }
        const bool spreadsRest = kind == 2 || kind == 4 || kind == 5 || kind == 6 || kind == 17 ||
                                 kind == 18 || kind == 19 || kind == 22;
        for (int p = 0; p < GameRules[RuleTableauCount]; ++p) {
            const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(p)];
            // The marriage game lays its Queen of Hearts face up at the start of the row, and
            // the foundation start that leads by the first card's suit lays that card on the
            // first pile when it is a Jack.
            const bool marriageQueen = GameRules[RuleScoringScheme] == 22 && p == 0;
            const bool leadingJack = GameRules[RuleFoundationStartMode] == 7 && p == 0;
            const int up = spreadsRest                    ? 208
                           : marriageQueen || leadingJack ? 1
                                                          : GameRules[RuleTableauDealCountB + p];
            if (up < -2) continue; // the bottom-card pattern of the redealing games
            const int n = PileCellCount(line);
            if (up < 0) {
                for (int i = 0; i < n; ++i) {
                    const bool shouldBeUp = (i % 2 == 0) == (up == -1);
                    ASSERT_EQ(!IsCardFaceDown(PileCellCard(line, i)), shouldBeUp)
                        << "Fila" << p + 1 << " cell " << i;
                }
                continue;
            }
            // In the game with a pile per rank, a King the deal turns up on the Kings' pile
            // goes under it at once, face up, and the next card is turned.
            int kingsUnder = 0;
            if (GameRules[RuleScoringScheme] == special::PilePerRank && p == 12)
                while (kingsUnder < n && CardRank(PileCellCard(line, kingsUnder)) == 13 &&
                       !IsCardFaceDown(PileCellCard(line, kingsUnder)))
                    ++kingsUnder;
            // Counted in cards from the top: an empty cell ("000", the gaps of a row) holds
            // no card and shows no face.
            int fromTop = 0;
            for (int i = n - 1; i >= kingsUnder; --i) {
                const CardId card = PileCellCard(line, i);
                if (card <= 0) continue;
                const bool shouldBeUp = fromTop++ < up;
                ASSERT_EQ(!IsCardFaceDown(card), shouldBeUp) << "Fila" << p + 1 << " cell " << i;
            }
        }
    }
}

// A game without a stock has no stock place on its table: the top-left corner belongs to
// whatever pile the layout puts there, as on the real table. (A discard pile of its own,
// the fifth pile group, lies where its layout code puts it.)
TEST_F(CatalogueDealTest, GamesWithoutAStockHaveNoStockPlaceOnTheTable) {
    const std::vector<int> games = LoadedGameNumbers();
    ASSERT_FALSE(games.empty());
    for (const int game : games) {
        ASSERT_TRUE(table::SetUpHeadlessGame(game, DealNumber(1)));
        if (GameRules[RuleStockAreaCount] != 0) continue;
        SCOPED_TRACE("game " + std::to_string(game));
        const int places = GameRules[RuleFifthGroupCount] != 0 ? 2 : 3;
        for (int i = 0; i < places; ++i)
            EXPECT_LE(MainGame.GetStockPileX(i), -10000);
        CardId card = 0;
        int left = 0, top = 0, right = 0, bottom = 0;
        std::string pile;
        TableHitTest(1, 1, card, left, top, right, bottom, true, pile);
        EXPECT_EQ(pile.rfind("Mazzo", 0), std::string::npos) << pile;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueGameDealTest,
                         ::testing::ValuesIn(CatalogueGameNumbers()), CatalogueGameTestName);

} // namespace
} // namespace kel::testing

namespace kel::testing {
namespace {

// Chinese Discipline as published: the first three piles wholly face up, the others with
// three, four, five and six cards face down under the face-up ones.
TEST_F(CatalogueDealTest, ChineseDisciplineDealsItsFirstPilesFaceUp) {
    constexpr int kChineseDiscipline = 261;
    const std::vector<int> faceDown = {0, 0, 0, 3, 4, 5, 6};
    for (int k = 1; k <= 20; ++k) {
        const std::string deal = DealNumber(k);
        ASSERT_TRUE(table::SetUpHeadlessGame(kChineseDiscipline, deal));
        for (std::size_t p = 0; p < faceDown.size(); ++p) {
            const std::string& line = PileLists.TableauPiles[p];
            ASSERT_EQ(PileCellCount(line), 7) << deal;
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(IsCardFaceDown(PileCellCard(line, i)), i < faceDown[p])
                    << "deal " << deal << " Fila" << p + 1 << " cell " << i;
        }
    }
}

} // namespace
} // namespace kel::testing
