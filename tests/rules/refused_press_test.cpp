// A press the game refuses changes nothing, not even whether the game counts as played:
// a drag that starts on the empty stock of a game that redeals at the release of the
// press, and ends where no pile takes anything, moves no card and is no move of the
// player's.
#include "play_support.h"

#include <string>

#include "core/main_game.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "tests/support/test_cards.h"
#include "tools/kel_table/play_command.h"

namespace kel::testing {
namespace {

class RefusedPressTest : public PlayTest {
protected:
    // Carries out one line of the table driver's script.
    static void Carry(const std::string& line) {
        std::string complaint;
        ASSERT_TRUE(table::CarryScriptLine(line, complaint)) << line << ": " << complaint;
    }
};

TEST_F(RefusedPressTest, ARefusedDragFromTheEmptyStockIsNoMoveOfThePlayers) {
    // Montana: the stock is empty from the deal, its redeal comes at the release of a
    // press on it, and the drag is let go over a row that has no gap.
    Start(512, "19653039");
    ASSERT_EQ(Pile("Fila01").substr(7 * 5, 9), PileCells("4H --"))
        << "the gap after the 4 of hearts";
    ASSERT_EQ(MainGame.PlayerHasMoved, -1);
    const std::string table = Table();
    Carry("drag Mazzo_Waste 3 Fila03 12");
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_EQ(MainGame.PlayerHasMoved, -1) << "a refused drag counted as the player's move";

    // A real move still counts: the 5 of hearts into the gap after the 4.
    Carry("drag Fila03 6 Fila01 8");
    EXPECT_NE(Table(), table);
    EXPECT_EQ(MainGame.PlayerHasMoved, 1);
}

} // namespace
} // namespace kel::testing
