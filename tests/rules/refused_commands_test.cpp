// Commands the games refuse leave nothing behind, and the table driver reports what the
// commands did: in the games played by choosing cards a press chooses a card only when
// it is released on it (a drag that no pile takes chooses nothing and completes no
// choice), and the win test of the game whose tops add up to 91 tells the player once,
// at the end, not in the middle of the driver's report.
#include "play_support.h"
#include "random_play_support.h"

#include "core/game_end.h"
#include "core/state_banks.h"
#include "core/win_detection.h"
#include "tests/support/test_cards.h"
#include "tools/kel_table/play_command.h"
#include "tools/kel_table/printed_messages.h"

#include <sstream>

namespace kel::testing {
namespace {

class RefusedCommandsTest : public PlayTest {
protected:
    // Carries the script line out as the table driver does.
    static void Command(const std::string& line) {
        std::string complaint;
        ASSERT_TRUE(table::CarryScriptLine(line, complaint)) << line << ": " << complaint;
    }
    // The command changes nothing at all: no card, no chosen card, no score, no step.
    static void ExpectRefused(const std::string& line) {
        const std::string table = RawTableText();
        const std::string hidden = HiddenState();
        Command(line);
        EXPECT_EQ(RawTableText(), table) << line;
        EXPECT_EQ(HiddenState(), hidden) << line;
        EXPECT_TRUE(EveryCardOnceWithChoice()) << line;
    }
};

// Accordion: a double click on a card chooses it (its first click), and no drag completes
// the pair: the card dragged away and let go on the waste is not chosen. Before, the
// drag's press chose it and covered the card chosen before.
TEST_F(RefusedCommandsTest, AccordionDragAfterADoubleClickMovesNothing) {
    Start(513, "2298859426775");
    SetCfg(CfgDoubleClickToFoundations, "Y");
    SetCfg(CfgDoubleClickToTableaus, "N");
    Command("dblclick Fila01 54");
    EXPECT_EQ(Pile("Dest01"), PileCells("3S")) << "the double click chose its card";
    ExpectRefused("drag Fila01 48 Mazzo_Vis");
    // Clicked, the same card completes the pair: 042 covers 051, which leaves the row for
    // the line of covered cards.
    Command("click Fila01 48");
    EXPECT_EQ(Pile("Dest01"), "");
    EXPECT_EQ(Pile("Dest02"), PileCells("QS"));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_TRUE(EveryCardOnceWithChoice());
}

// Court Payment and Double Tribute: a card dragged to another pile and let go there is not
// chosen, so it is not shown among the chosen cards while it lies in the row.
TEST_F(RefusedCommandsTest, ChoosingGamesDragChoosesNothing) {
    const struct {
        int game;
        const char* deal;
        const char* drag;
    } cases[] = {{564, "7750779105091", "drag Fila01 18 Mazzo_Vis"},
                 {834, "2147483648", "drag Dest13 0 Fila01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        Start(c.game, table::ParseDealNumber(c.deal));
        ExpectRefused(c.drag);
        EXPECT_EQ(Pile("Dest01"), "");
        EXPECT_EQ(UndoSteps(), 0);
    }
}

// A press whose release never comes chooses nothing, and a release elsewhere lets the
// press go: the next release on the card does not choose it either.
TEST_F(RefusedCommandsTest, ChoosingPressWaitsForItsOwnRelease) {
    Start(564, "7750779105091");
    int x = 0;
    int y = 0;
    table::PointOnCard("Fila01", 18, x, y);
    TableMouseDown(MouseLeft, false, x, y);
    EXPECT_EQ(Pile("Dest01"), "");
    TableMouseUp(x + 300, y);
    TableMouseUp(x, y);
    EXPECT_EQ(Pile("Dest01"), "");
    table::ClickAt(MouseLeft, x, y);
    EXPECT_EQ(Pile("Dest01"), PileCells("6H"));
}

// Ninety-One: the win test is asked after every move and by the driver's report; it says
// nothing. The game's end tells the player once.
TEST_F(RefusedCommandsTest, NinetyOneIsToldOnceAtItsEndNotByTheWinTest) {
    Start(552);
    ClearTable();
    for (int rank = 1; rank <= 13; ++rank)
        SetPile(PileName(TableauPrefix, rank), Cell(rank));
    std::ostringstream out;
    {
        table::PrintedMessagesScope printed(out);
        EXPECT_TRUE(IsGameWon());
        table::PrintTable(out);
        EXPECT_EQ(out.str().find("message"), std::string::npos) << out.str();
        EXPECT_NE(out.str().find("\nwon Y\n"), std::string::npos) << out.str();
        SetStateFlag(GameWonFlag, 1);
        EndGame();
    }
    const std::string told = "message: Game won: Your sequence is equal to 91. The game is won.\n";
    EXPECT_EQ(out.str().find(told), out.str().rfind(told)) << out.str();
    EXPECT_NE(out.str().find(told), std::string::npos) << out.str();
}

} // namespace
} // namespace kel::testing
