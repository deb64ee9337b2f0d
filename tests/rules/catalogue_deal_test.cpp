// Every game of the shipped catalogue, dealt with a few hundred deal numbers: the whole
// deck lies on the table exactly once, with the faces the game's parameters ask for.
#include "play_support.h"

#include "core/game_rules.h"
#include "core/pile_lists.h"

#include <map>

namespace kel::testing {
namespace {

constexpr int kDeals = 300;

std::vector<int> CatalogueNumbers() {
    std::vector<int> numbers;
    for (const std::string& line : MainGame.GameList)
        numbers.push_back(std::stoi(line.substr(4, 3))); // columns 5-7
    return numbers;
}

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

TEST_F(CatalogueDealTest, EveryGameDealsTheWholeDeckOnceWithItsFaces) {
    const std::vector<int> games = CatalogueNumbers();
    ASSERT_FALSE(games.empty());
    for (const int game : games) {
        for (int k = 0; k < kDeals; ++k) {
            const std::string deal = DealNumber(k);
            SCOPED_TRACE("game " + std::to_string(game) + " deal " + deal);
            ASSERT_TRUE(table::SetUpHeadlessGame(game, deal));

            std::map<int, int> seen;
            for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                         &PileLists.TableauPiles, &PileLists.ReservePiles})
                for (const std::string& line : *list)
                    CountLine(line, seen);
            const int deck = GameRules[378];
            ASSERT_EQ(static_cast<int>(seen.size()), deck);
            for (const auto& [card, count] : seen) {
                ASSERT_EQ(count, 1) << "card " << card;
                ASSERT_GE(card, 1);
                ASSERT_LE(card, 212);
            }

            // The stock lies as the game says.
            const std::string& stock = PileLists.StockAreaPiles[0];
            for (int i = 0; i < PileCellCount(stock); ++i)
                ASSERT_EQ(IsCardFaceDown(PileCellCard(stock, i)), GameRules[7] == 1);

            // Each tableau pile shows its top cards face up, the rest face down. The deal
            // kinds that spread the rest of the deck over piles headed by Kings (2) or
            // Queens (4), or sort it into piles by rank (5, 6), lay every card face up.
            const int kind = GameRules[36];
            const bool spreadsRest = kind == 2 || kind == 4 || kind == 5 || kind == 6;
            for (int p = 0; p < GameRules[375]; ++p) {
                const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(p)];
                // The marriage game lays its Queen of Hearts face up at the start of the row.
                const bool marriageQueen = GameRules[54] == 22 && p == 0;
                const int up = spreadsRest ? 208 : marriageQueen ? 1 : GameRules[422 + p];
                if (up < 0) continue; // the face patterns of the redealing games
                // Counted in cards from the top: an empty cell ("000", the gaps of a row) holds
                // no card and shows no face.
                int fromTop = 0;
                for (int i = PileCellCount(line) - 1; i >= 0; --i) {
                    const CardId card = PileCellCard(line, i);
                    if (card <= 0) continue;
                    const bool shouldBeUp = fromTop++ < up;
                    ASSERT_EQ(!IsCardFaceDown(card), shouldBeUp)
                        << "Fila" << p + 1 << " cell " << i;
                }
            }
        }
    }
}

// A game without a stock has no stock place on its table: the top-left corner belongs to
// whatever pile the layout puts there, as on the real table.
TEST_F(CatalogueDealTest, GamesWithoutAStockHaveNoStockPlaceOnTheTable) {
    for (const int game : CatalogueNumbers()) {
        ASSERT_TRUE(table::SetUpHeadlessGame(game, DealNumber(1)));
        if (GameRules[373] != 0) continue;
        SCOPED_TRACE("game " + std::to_string(game));
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(MainGame.GetStockPileX(i), -10000);
        CardId card = 0;
        int left = 0, top = 0, right = 0, bottom = 0;
        std::string pile;
        TableHitTest(1, 1, card, left, top, right, bottom, true, pile);
        EXPECT_EQ(pile.rfind("Mazzo", 0), std::string::npos) << pile;
    }
}

} // namespace
} // namespace kel::testing
