// Osmosis (its reserves squared, the top cards face up) and Peek (its reserves fanned face
// up): the first card dealt starts the first foundation and sets the rank that starts the
// others; each foundation takes only its own suit in any order of rank, and the foundations
// after the first take a card only when its rank already lies on the foundation to their
// left. Played through the table input as the rules text says.
#include "play_support.h"

#include "core/cards.h"
#include "core/game_rules.h"
#include "core/rule_params.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

constexpr int Osmosis = 164;
constexpr int Peek = 166;

class OsmosisTest : public PlayTest {
protected:
    static int Cards(const std::string& pile) {
        const std::string* line = PileLineByName(pile);
        return line == nullptr ? 0 : PileCellCount(*line);
    }
};

TEST_F(OsmosisTest, TheFirstCardSetsTheRankThatStartsEveryFoundation) {
    for (const int game : {Osmosis, Peek})
        for (const char* deal : {"0000000000001", "0000000000002", "0000000000017"}) {
            SCOPED_TRACE(std::to_string(game) + " deal " + deal);
            Start(game, deal);
            ASSERT_EQ(Cards("Dest01"), 1);
            const int base = CardRank(PileTopCard(*PileLineByName("Dest01")));
            for (int f = 0; f < 4; ++f)
                EXPECT_EQ(GameRules[RuleFoundationBase + f], base) << "foundation " << f + 1;
            for (int f = 2; f <= 4; ++f)
                EXPECT_EQ(Cards(PileName(FoundationPrefix, f)), 0) << "foundation " << f;
            for (int r = 1; r <= 4; ++r) {
                EXPECT_EQ(Cards(PileName(ReservePrefix, r)), 4) << "reserve " << r;
                // Osmosis squares its reserves, their top cards face up; Peek shows them all.
                const std::string cells = Pile(PileName(ReservePrefix, r));
                for (std::size_t flag = 3; flag < cells.size(); flag += 5) {
                    const bool top = flag + 5 >= cells.size();
                    EXPECT_EQ(cells[flag], game == Peek || top ? '1' : '0')
                        << "reserve " << r << " card " << flag / 5;
                }
            }
            EXPECT_EQ(Cards("Mazzo"), 35);
        }
}

TEST_F(OsmosisTest, ACardGoesOnlyWhereItsRankLiesOnTheFoundationToTheLeft) {
    Start(Osmosis);
    ClearTable();
    for (int f = 0; f < 4; ++f)
        GameRules[RuleFoundationBase + f] = 7;
    SetPile("Mazzo", PileCells("[10H]"));
    SetPile("Mazzo_Vis", PileCells("5S"));
    SetPile("Dest01", PileCells("7H"));
    SetPile("Appogg01", PileCells("3H 7S"));
    SetPile("Appogg02", PileCells("3S"));
    SetPile("Appogg03", PileCells("7D"));
    SetPile("Appogg04", PileCells("9H"));

    table::DragCardTo("Appogg03", -1, "Dest03");
    EXPECT_EQ(Pile("Dest03"), "") << "the foundation to the left holds no 7 yet";
    table::DragCardTo("Appogg02", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "") << "an empty foundation takes only a 7";
    table::DragCardTo("Appogg01", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), PileCells("7S"));
    table::DragCardTo("Appogg02", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), PileCells("7S")) << "no 3 on the first foundation yet";

    // The first foundation takes any card of its suit, in any order of rank.
    table::DragCardTo("Appogg01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("7H 3H"));
    table::DragCardTo("Appogg04", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("7H 3H 9H"));
    table::DragCardTo("Mazzo_Vis", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("7H 3H 9H")) << "a spade is not a heart";

    table::DragCardTo("Appogg02", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), PileCells("7S 3S")) << "the 3 of hearts opened the 3s";
    table::DragCardTo("Mazzo_Vis", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), PileCells("7S 3S")) << "no 5 on the first foundation";
    table::DragCardTo("Appogg03", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), PileCells("7S 3S")) << "a diamond is not a spade";
    table::DragCardTo("Appogg03", -1, "Dest04");
    EXPECT_EQ(Pile("Dest04"), "") << "the foundations start from left to right";
    table::DragCardTo("Appogg03", -1, "Dest03");
    EXPECT_EQ(Pile("Dest03"), PileCells("7D"));

    table::DragCardTo("Dest01", -1, "Appogg01");
    EXPECT_EQ(Pile("Appogg01"), "") << "nothing is put on a reserve";
}

} // namespace
} // namespace kel::testing
