// Catalogue games of the special layouts whose foundations take their base ranks from the
// cards dealt beside them, played through the table input on the headless table: the
// moves their rules texts allow are taken, the others refused, and the last card played
// wins the game.
#include "play_support.h"

#include "core/cards.h"
#include "core/game_rules.h"
#include "core/rule_params.h"
#include "core/win_detection.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

class IndicatorGamesTest : public PlayTest {
protected:
    static void ClickStock() {
        table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    }
    // Face-up cells of the cards first, first + 1, ... (count of them).
    static std::string Run(int first, int count) {
        std::string cells;
        for (int id = first; id < first + count; ++id)
            cells += (cells.empty() ? "" : " ") + Cell(id);
        return cells;
    }
};

// Interregnum: each foundation starts one rank above the indicator card over it and is
// built up regardless of suit, an Ace after a King; its thirteenth card can only be its
// own indicator. The piles and the indicators take nothing, and the stock deals one card
// onto every pile, empty or not.
TEST_F(IndicatorGamesTest, InterregnumBuildsFromItsIndicatorsAndClosesWithThem) {
    const int game = 340;
    Start(game); // indicators of deal 1: Queen, 5, King, 2, 9, Ace, 6, 7
    EXPECT_EQ(GameRules[RuleFoundationBase], 13);
    EXPECT_EQ(GameRules[RuleFoundationBase + 2], 1);
    EXPECT_EQ(GameRules[RuleFoundationBase + 5], 2);
    ClearTable();
    SetPile("Appogg01", PileCells("QD")); // the first foundation starts with a King
    SetPile("Appogg02", PileCells("AS")); // over the foundation that starts with a 6
    SetPile("Appogg03", PileCells("KH")); // the third foundation starts with an Ace
    SetPile("Appogg04", PileCells("KS"));
    SetPile("Fila01", PileCells("AH"));
    SetPile("Fila02", PileCells("KC"));
    SetPile("Fila03", PileCells("QH/2"));
    SetPile("Fila04", PileCells("KD/2"));
    SetPile("Fila05", PileCells("AC"));
    SetPile("Mazzo", PileCells("[3C/2] [4C/2] [5C/2] [6C/2] [7C/2] [8C/2] [9C/2] [10C/2] [JC/2]"));

    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "") << "the first foundation starts with a King";
    table::DragCardTo("Fila02", -1, "Dest01");
    table::DragCardTo("Fila01", -1, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("KC AH")) << "a King of any suit, then an Ace on it";
    table::DragCardTo("Appogg03", -1, "Dest03");
    EXPECT_EQ(Pile("Dest03"), "") << "the indicator comes last";

    SetPile("Dest03", Run(53, 11)); // Ace to Jack
    table::DragCardTo("Fila03", -1, "Dest03");
    EXPECT_EQ(Pile("Fila03"), "") << "the Queen is the twelfth card";
    table::DragCardTo("Fila04", -1, "Dest03");
    EXPECT_EQ(Pile("Fila04"), PileCells("KD/2"))
        << "a King from a pile does not close the foundation";
    table::DragCardTo("Appogg04", -1, "Dest03");
    EXPECT_EQ(Pile("Appogg04"), PileCells("KS")) << "nor does another indicator";
    table::DragCardTo("Appogg03", -1, "Dest03");
    EXPECT_EQ(PileCellCount(PileLists.FoundationPiles[2]), 13);
    EXPECT_EQ(Pile("Appogg03"), "");
    table::DragCardTo("Fila05", -1, "Dest03");
    EXPECT_EQ(Pile("Fila05"), PileCells("AC")) << "a closed foundation takes nothing more";

    table::DragCardTo("Fila04", -1, "Fila05");
    EXPECT_EQ(Pile("Fila05"), PileCells("AC")) << "nothing is built on the piles";
    table::DragCardTo("Fila04", -1, "Appogg03");
    EXPECT_EQ(Pile("Appogg03"), "") << "nor on the indicators";
    table::DragCardTo("Appogg02", -1, "Fila01");
    EXPECT_EQ(Pile("Appogg02"), PileCells("AS")) << "an indicator plays only to its foundation";

    ClickStock();
    EXPECT_EQ(Pile("Mazzo"), PileCells("[3C/2]"));
    EXPECT_EQ(Pile("Fila01"), PileCells("JC/2")) << "the deal goes onto an empty pile too";
    EXPECT_EQ(Pile("Fila05"), PileCells("AC 7C/2"));
    EXPECT_EQ(Pile("Fila08"), PileCells("4C/2"));
    EXPECT_FALSE(IsGameWon());
}

TEST_F(IndicatorGamesTest, InterregnumIsWonByTheLastIndicator) {
    Start(340); // the eighth indicator is the 7 of spades: its foundation runs 8 to 6
    ClearTable();
    for (int f = 0; f < 7; ++f)
        SetPile("Dest0" + std::to_string(f + 1), Run(1 + 13 * f, 13));
    SetPile("Dest08", Run(99, 6) + " " + Run(92, 6)); // 8 to King, Ace to 6
    SetPile("Appogg08", PileCells("7S/2"));           // the other 7 of spades
    table::DragCardTo("Appogg08", -1, "Dest08");
    EXPECT_EQ(PileCellCount(PileLists.FoundationPiles[7]), 13);
    EXPECT_TRUE(IsGameWon());
}

} // namespace
} // namespace kel::testing
