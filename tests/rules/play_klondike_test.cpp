// Klondike (game 0) played through the table input on the headless table: legal drags
// land, illegal ones change nothing, undo gives back the exact position.
#include "tests/rules/play_support.h"

#include "core/state_banks.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

using table::ClickAt;
using table::DragCardTo;

// Deal 1 of Klondike: tableau tops 8D, 2S, 5H, KH, KS, 8H and AH (pile 7, over a
// face-down 10D); 24 cards in the stock.
class PlayKlondike : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(0);
    }
};

TEST_F(PlayKlondike, AceToFoundationLandsTurnsTheCardBelowUpAndUndoesExactly) {
    const std::string before = Table();
    DragCardTo("Fila07", 6, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("AH"));
    EXPECT_EQ(Pile("Fila07"), PileCells("[3C] [8S] [5C] [7D] [JS] 10C"));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(MainGame.PlayerHasMoved, 1);
    EXPECT_EQ(MainGame.DragCard, 0);

    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), before); // lines and face flags
    UndoRedo(RedoSide);
    EXPECT_EQ(Pile("Dest01"), PileCells("AH"));
}

struct IllegalDrag {
    const char* name;
    const char* from;
    int index;
    const char* to;
};

class PlayKlondikeIllegal : public PlayKlondike,
                            public ::testing::WithParamInterface<IllegalDrag> {};

TEST_P(PlayKlondikeIllegal, IsRefusedSilentlyAndChangesNothing) {
    const std::string before = Table();
    DragCardTo(GetParam().from, GetParam().index, GetParam().to);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(beepCount, 0);
    EXPECT_EQ(MainGame.DragCard, 0);
    EXPECT_EQ(MainGame.PlayerHasMoved, -1);
}

INSTANTIATE_TEST_SUITE_P(Drags, PlayKlondikeIllegal,
                         ::testing::Values(IllegalDrag{"RedOnTwo", "Fila01", 0, "Fila02"},
                                           IllegalDrag{"SameColourDown", "Fila06", 5, "Fila04"},
                                           IllegalDrag{"KingToFoundation", "Fila05", 4, "Dest01"},
                                           IllegalDrag{"FaceDownCard", "Fila07", 0, "Fila01"},
                                           IllegalDrag{"OntoItsOwnPile", "Fila07", 6, "Fila07"},
                                           IllegalDrag{"OntoTheStock", "Fila07", 6, "Mazzo"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayKlondike, RunMovesOntoAMatchingCard) {
    ClearTable();
    SetPile("Fila01", PileCells("9S 8D"));
    SetPile("Fila02", PileCells("[2H] 10H"));
    DragCardTo("Fila01", 0, "Fila02");
    EXPECT_EQ(Pile("Fila01"), "");
    EXPECT_EQ(Pile("Fila02"), PileCells("[2H] 10H 9S 8D"));
}

TEST_F(PlayKlondike, OnlyAKingFillsAnEmptyPile) {
    SetPile("Fila01", "");
    const std::string before = Table();
    DragCardTo("Fila03", 2, "Fila01"); // 5H
    EXPECT_EQ(Table(), before);
    DragCardTo("Fila05", 4, "Fila01"); // KS
    EXPECT_EQ(Pile("Fila01"), PileCells("KS"));
}

TEST_F(PlayKlondike, DropOverTwoFoundationsGoesToTheLargerOverlapAsOneStep) {
    ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    UndoRedo(UndoSide);
    ASSERT_EQ(RedoSteps(), 1);
    // Shifted 50 pixels right of Dest01: more of the picture lies over Dest02.
    table::DragCardTo("Fila07", 6, "Dest01", 50, 0);
    EXPECT_EQ(Pile("Dest01"), "");
    EXPECT_EQ(Pile("Dest02"), PileCells("AH"));
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(RedoSteps(), 0);
}

TEST_F(PlayKlondike, StockClickAndSpaceKeyTurnACardEach) {
    ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    EXPECT_EQ(Pile("Mazzo_Vis"), PileCells("6C"));
    SpaceKeyStockClick();
    EXPECT_EQ(Pile("Mazzo_Vis"), PileCells("6C QH"));
    EXPECT_EQ(UndoSteps(), 2);
    // The waste card plays on: 10D (12) goes nowhere yet, the drag is refused.
    const std::string before = Table();
    DragCardTo("Mazzo_Vis", 1, "Fila01");
    EXPECT_EQ(Table(), before);
}

} // namespace
} // namespace kel::testing
