// The catalogue games whose foundations climb in steps (Calculation by one to four,
// Betsy Ross by the rank of the card above each foundation): dealt as the game flow
// deals them, each shows above its climbing foundations the rank that goes there next,
// and the hint follows a card played there through the table input.
#include "tests/rules/game_flow_support.h"
#include "tests/rules/win_solver.h"

#include "core/cards.h"
#include "core/pile_lists.h"
#include "core/poker_square.h"
#include "core/rule_params.h"
#include "tools/kel_table/headless_table.h"

namespace kel::testing {
namespace {

struct SteppedGame {
    int game;
    int firstHinted; // the first foundation that climbs and shows its next rank
    std::vector<std::string> hints;
};

class SteppedFoundationGames : public GameFlowTest {
protected:
    std::vector<std::string> Hints(int first) {
        std::vector<std::string> hints;
        for (int f = first; f < GameRules[RuleFoundationCount]; ++f)
            hints.push_back(FoundationHintText(f));
        return hints;
    }
};

TEST_F(SteppedFoundationGames, ShowTheRankEachFoundationNeedsNext) {
    const std::vector<SteppedGame> games = {
        {200, 0, {"2", "4", "6", "8"}}, // Calculation: A, 2, 3, 4 by ones to fours
        {145, 4, {"3", "6", "9", "Q"}}, // Betsy Ross: 2, 4, 6, 8 by A, 2, 3, 4
    };
    for (const SteppedGame& g : games) {
        SCOPED_TRACE(g.game);
        ASSERT_TRUE(Open(g.game));
        table::LayOutHeadlessTable();
        EXPECT_EQ(Hints(g.firstHinted), g.hints);

        // Turn the stock until its card fits a climbing foundation, and play it there
        // by a drag: that foundation's hint moves on by its step.
        bool played = false;
        for (int turn = 0; turn < 60 && !played; ++turn) {
            ASSERT_TRUE(PlayCommand("stock"));
            const CardId card = PileTopCard(PileLists.StockAreaPiles[1]);
            for (int f = g.firstHinted; f < GameRules[RuleFoundationCount] && !played; ++f) {
                if (card <= 0 || RankLetter(CardRank(card)) != FoundationHintText(f)) continue;
                const std::string before = FoundationHintText(f);
                const int top = table::HeadlessPileCards("Mazzo_Vis") - 1;
                ASSERT_TRUE(PlayCommand("drag Mazzo_Vis " + std::to_string(top) + " " +
                                        PileName(FoundationPrefix, f + 1)));
                ASSERT_EQ(PileTopCard(PileLists.FoundationPiles[static_cast<std::size_t>(f)]),
                          card);
                const int step = g.game == 200 ? f + 1 : f - g.firstHinted + 1;
                int next = CardRank(card) + step;
                if (next > 13) next %= 13;
                EXPECT_EQ(FoundationHintText(f), RankLetter(next)) << "after " << before;
                played = true;
            }
            // A card that fits nowhere goes aside: onto a waste pile in Calculation, and
            // stays on the waste in Betsy Ross, whose next turn covers it.
            if (!played && g.game == 200) {
                ASSERT_TRUE(PlayCommand("drag Mazzo_Vis 0 Fila01"));
            }
        }
        EXPECT_TRUE(played);
    }
}

} // namespace
} // namespace kel::testing
