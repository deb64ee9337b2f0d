// Osmosis (its reserves squared, the top cards face up) and Peek (its reserves fanned face
// up): the first card dealt starts the first foundation and sets the rank that starts the
// others; each foundation takes only its own suit in any order of rank, and the foundations
// after the first take a card only when its rank already lies on the foundation to their
// left. Played through the table input as the rules text says.
#include "play_support.h"

#include "core/cards.h"
#include "core/game_rules.h"
#include "core/rule_params.h"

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
    SetPile("Mazzo", "0100");
    SetPile("Mazzo_Vis", "0441");     // 5 of spades
    SetPile("Dest01", "0071");        // 7 of hearts
    SetPile("Appogg01", "0031 0461"); // 3 of hearts under the 7 of spades
    SetPile("Appogg02", "0421");      // 3 of spades
    SetPile("Appogg03", "0201");      // 7 of diamonds
    SetPile("Appogg04", "0091");      // 9 of hearts

    table::DragCardTo("Appogg03", -1, "Dest03");
    EXPECT_EQ(Pile("Dest03"), "") << "the foundation to the left holds no 7 yet";
    table::DragCardTo("Appogg02", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "") << "an empty foundation takes only a 7";
    table::DragCardTo("Appogg01", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "0461");
    table::DragCardTo("Appogg02", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "0461") << "no 3 on the first foundation yet";

    // The first foundation takes any card of its suit, in any order of rank.
    table::DragCardTo("Appogg01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "0071 0031");
    table::DragCardTo("Appogg04", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "0071 0031 0091");
    table::DragCardTo("Mazzo_Vis", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "0071 0031 0091") << "a spade is not a heart";

    table::DragCardTo("Appogg02", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "0461 0421") << "the 3 of hearts opened the 3s";
    table::DragCardTo("Mazzo_Vis", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "0461 0421") << "no 5 on the first foundation";
    table::DragCardTo("Appogg03", -1, "Dest02");
    EXPECT_EQ(Pile("Dest02"), "0461 0421") << "a diamond is not a spade";
    table::DragCardTo("Appogg03", -1, "Dest04");
    EXPECT_EQ(Pile("Dest04"), "") << "the foundations start from left to right";
    table::DragCardTo("Appogg03", -1, "Dest03");
    EXPECT_EQ(Pile("Dest03"), "0201");

    table::DragCardTo("Dest01", -1, "Appogg01");
    EXPECT_EQ(Pile("Appogg01"), "") << "nothing is put on a reserve";
}

} // namespace
} // namespace kel::testing
