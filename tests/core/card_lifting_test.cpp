#include "core/card_lifting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/wait_service.h"
#include "tests/core/standin_table.h"
#include "tests/core/test_painter.h"
#include "tests/core/test_services.h"

namespace kel {
namespace {

using Calls = std::vector<std::string>;

// The stand-in table of tests/core/standin_table.h, with animation and shadows off and the
// card-down sound on.
class CardLifting_ : public ::testing::Test {
protected:
    void SetUp() override {
        SetWaitService(&waits);
        testing::SetUpStandInTable();
        SetCfg(CfgCardsAnimate, "N");
        SetCfg(CfgCardShadows, "N");
        ShadowWidth = 0;
        SetCfg(CfgSoundsEnabled, "Y");
        SetCfg(CfgSoundCardDown, "Y");
    }
    void TearDown() override {
        ResetCoreGlobals();
        SetWaitService(nullptr);
    }
    Calls& painted() { return painting.painter.calls; }

    FakeWaitService waits;
    testing::InstalledTablePainting painting;
    testing::InstalledSounds sounds;
};

TEST_F(CardLifting_, DrawPileWithoutCardShowsThePileWithoutTheRunAndKeepsTheLines) {
    const PileListSet before = PileLists;
    DrawPileWithoutCard(3, false);
    EXPECT_EQ(PileLists.TableauPiles, before.TableauPiles);
    EXPECT_EQ(painted(), (Calls{"RedrawPileAfterMove [001002] [001002003004] 10 BackBuffer Fila01",
                                "DrawPile Fila01 0 BackBuffer"}));
}

TEST_F(CardLifting_, LiftingRepaintsTheNeighbourWhoseFootReachesIn) {
    TableauX[0] = 91; // Fila01 starts higher in Fila02's column
    TableauY[0] = 60;
    LiftCardFromPile(5, true);
    EXPECT_EQ(PileLists.TableauPiles[1], "");
    EXPECT_EQ(painted(),
              (Calls{"RedrawPileAfterMove [] [005] 91 BackBuffer Fila02",
                     "DrawPile Fila02 1 BackBuffer", "RedrawPileByName Fila01 0 0 BackBuffer 0"}));
}

TEST_F(CardLifting_, LiftingByLayoutKindRemovesOrBlanks) {
    struct Case {
        int tableauKind;
        CardId card;
        const char* pile;
        const char* lineAfter;
    };
    const Case cases[] = {
        {1, 4, "Fila01", "001002003"},
        {12, 4, "Fila01", "001002003000"}, // a tableau card leaves its place
        {12, 15, "Dest01", "014"},
        {4, 40, "Mazzo_Vis", ""}, // rows: the waste closes up
        {4, 31, "Mazzo", "030"},
        {4, 3, "Fila01", "001002000004"}, // any other card leaves its place
        {4, 20, "Appogg01", "000021"},
    };
    for (const Case& c : cases) {
        SetUp();
        GameRules[RuleTableauLayoutKind] = static_cast<std::int16_t>(c.tableauKind);
        LiftCardFromPile(c.card, true);
        EXPECT_EQ(*PileLineByName(c.pile), c.lineAfter) << c.tableauKind << " " << c.card;
    }
}

TEST_F(CardLifting_, RowsOfKind4RepaintTheWholeTable) {
    GameRules[RuleTableauLayoutKind] = 4;
    LiftCardFromPile(3, true);
    EXPECT_EQ(painted(), (Calls{"BlitBackground BackBuffer", "PaintTable BackBuffer 0",
                                "RedrawSelectedCards BackBuffer 0"}));
}

TEST_F(CardLifting_, LiftingFromAReserveErasesWhatTheRunCovered) {
    // A stale copy of the position must not decide the area to erase.
    PileBackup.ReservePiles[0] = "020";
    LiftCardFromPile(20, false);
    EXPECT_EQ(PileLists.ReservePiles[0], "");
    EXPECT_EQ(painted(), (Calls{"RedrawPileAfterMove [] [020021] 943 BackBuffer Appogg01",
                                "DrawPile Appogg01 0 BackBuffer"}));
}

TEST_F(CardLifting_, LiftingFromFoundationsStockAndWasteRedrawsThatPile) {
    LiftCardFromPile(15, true);
    LiftCardFromPile(40, true);
    LiftCardFromPile(31, true);
    EXPECT_EQ(painted(), (Calls{"DrawPile Dest01 0 BackBuffer", "DrawPile Mazzo_Vis 1 BackBuffer",
                                "DrawPile Mazzo 0 BackBuffer"}));
}

TEST_F(CardLifting_, IrregularPilesInvalidateTheStripsBesideTheColumn) {
    SetCfg(CfgIrregularPiles, "Y");
    SetDragRects(10, 128, 81, 244);
    LiftCardFromPile(4, true);
    // Three cards left: their lower edge at 128 + 96, plus the lifted height of 116.
    EXPECT_EQ(painting.shell.calls,
              (Calls{"InvalidateTableRect 8 116 10 340", "InvalidateTableRect 81 116 83 340"}));
}

TEST_F(CardLifting_, DragRectsAndTheComposedImage) {
    MainGame.DragCard = 2;
    DragHeight = 136;
    SetDragRects(10, 122, 81, 258);
    EXPECT_EQ(DragRect.Height(), 136);
    EXPECT_EQ(DragBitmapRect.right, 71);
    EXPECT_EQ(DragBitmapRect.bottom, 136);
    DrawDragImage();
    // The run 2, 3, 4 stacks one face-up step apart, whatever the pile's own steps.
    EXPECT_EQ(painted(), (Calls{"DrawFaceOnDragImage 1 0 71 96", "DrawFaceOnDragImage 2 20 71 96",
                                "DrawFaceOnDragImage 3 40 71 96"}));

    painted().clear();
    MainGame.DragCard = 57; // the five of hearts of the second deck
    DragHeight = 96;
    SetDragRects(0, 0, 71, 96);
    DrawDragImage();
    EXPECT_EQ(painted(), (Calls{"DrawFaceOnDragImage 4 0 71 96"}));
}

TEST_F(CardLifting_, ARefusedCardIsDrawnBackOnItsPile) {
    DrawCardOnItsPile(5);
    EXPECT_EQ(painted(), (Calls{"DrawDraggedCards 91 116 1 1", "RedrawTableauColumn 1"}));
    EXPECT_TRUE(sounds.service.requests.empty()); // no "card_down" without shadows
}

// A painter that paints nothing (the legal-move query's) has nothing drawn back, and the
// piles stay as they were.
TEST_F(CardLifting_, ARefusedCardIsNotDrawnBackForAPainterThatPaintsNothing) {
    struct Unpainting : testing::RecordingTablePainter {
        bool Paints() const override { return false; }
    } unpainting;
    SetPainterService(&unpainting);
    const PileListSet before = PileLists;
    DrawCardOnItsPile(5);
    SetPainterService(&painting.painter);
    EXPECT_TRUE(unpainting.calls.empty());
    EXPECT_EQ(PileLists.TableauPiles, before.TableauPiles);
}

TEST_F(CardLifting_, WithShadowsAndAnimationTheCardFliesAndSoundsDown) {
    SetCfg(CfgCardShadows, "Y");
    ShadowWidth = 9;
    SetCfg(CfgCardsAnimate, "Y");
    SetDragRects(300, 400, 371, 496);
    DrawCardOnItsPile(5);
    EXPECT_EQ(painted(), (Calls{"AnimateCardFlight 5 300 400 91 116 1 0 1 1",
                                "DrawDraggedCards 91 116 1 1", "RedrawTableauColumn 1"}));
    EXPECT_EQ(sounds.service.requests.size(), 1u);
}

// A card the player lifted face down (from a block of piles) flies back as a card back.
TEST_F(CardLifting_, AFaceDownCardFliesBackWithItsBack) {
    SetCfg(CfgCardsAnimate, "Y");
    SetCardTail(MasterCardList, 5, "0");
    SetDragRects(300, 400, 371, 496);
    DrawCardOnItsPile(5);
    EXPECT_EQ(painted(), (Calls{"AnimateCardFlight -1 300 400 91 116 1 0 1 1",
                                "DrawDraggedCards 91 116 1 1", "RedrawTableauColumn 1"}));
}

TEST_F(CardLifting_, ARunIsDrawnBackFromItsFirstCard) {
    SetCfg(CfgCardsAnimate, "Y");
    SetDragRects(300, 400, 371, 536);
    DrawCardOnItsPile(3);
    EXPECT_EQ(painted(), (Calls{"AnimateCardFlight 3 300 400 10 128 1 0 1 1",
                                "DrawDraggedCards 10 128 1 1", "RedrawTableauColumn 0"}));
}

TEST_F(CardLifting_, AnIrregularRunIsDrawnCardByCard) {
    SetCfg(CfgIrregularPiles, "Y");
    DrawCardOnItsPile(3);
    EXPECT_EQ(painted(),
              (Calls{"DrawDraggedCards 10 128 1 1", "DrawCardFace 3 10 128 0 Window 0 4",
                     "DrawCardFace 3 10 128 0 BackBuffer 0 4", "DrawCardFace 4 10 148 0 Window 0 4",
                     "DrawCardFace 4 10 148 0 BackBuffer 0 4", "RedrawTableauColumn 0"}));
    EXPECT_EQ(painting.shell.calls, (Calls{"InvalidateTableRect 4 128 93 244"}));
}

TEST_F(CardLifting_, ALoneWasteCardOverAnEmptyStock) {
    PileLists.StockAreaPiles[0].clear();
    DrawCardOnItsPile(40);
    EXPECT_EQ(painted(),
              (Calls{"ShiftPileForDepth BackBuffer 0 1 3", "DrawDraggedCards 91 10 1 1",
                     "RestoreBackgroundRect 91 10 162 106", "DrawEmptyPileMarker 1 10 10 Window -1",
                     "DrawEmptyPileMarker 1 10 10 BackBuffer -1"}));
    EXPECT_EQ(painting.shell.calls, (Calls{"InvalidateTableRect 76 -5 177 121"}));
}

TEST_F(CardLifting_, AFoundationCardIsSetOnItsDepthPlace) {
    MainGame.HighlightMark = 2;
    DrawCardOnItsPile(15);
    EXPECT_EQ(painted(), (Calls{"ShiftPileForDepth BackBuffer 5 0 6", "DrawDraggedCards 172 10 1 1",
                                "DrawFoundationHighlights 0"}));
}

TEST_F(CardLifting_, AStackedReserveShowsTheTableAtItsCorners) {
    GameRules[RuleReserveLayoutKind] = 3;
    DrawCardOnItsPile(21);
    EXPECT_EQ(painted(),
              (Calls{"DrawDraggedCards 943 10 1 1", "RestoreBackgroundRect 943 10 1014 106"}));
}

TEST_F(CardLifting_, ACardOnNoPileDrawsNothing) {
    DrawCardOnItsPile(99);
    EXPECT_TRUE(painted().empty());
    EXPECT_FALSE(DrawDroppedCardsOnPile(99, "001002", "Fila01", 0, 0, 0));
    EXPECT_TRUE(sounds.service.requests.empty());
}

TEST_F(CardLifting_, FannedRowCardsAreErasedFromTheBackBuffer) {
    GameRules[RuleTableauLayoutKind] = 9;
    MainGame.ScrollOffset = 30;
    EXPECT_TRUE(EraseFannedRowCard(3)); // Fila01's third card at x 156, y 116 unscrolled
    EXPECT_FALSE(EraseFannedRowCard(99));
    EXPECT_EQ(painted(), (Calls{"CopyBackgroundToBackBuffer 156 116 227 212"}));
    GameRules[RuleTableauLayoutKind] = 1;
    EXPECT_FALSE(EraseFannedRowCard(3));
}

// Out the card is only shown, not put down on the back buffer: the repaint of the
// rectangle around it would otherwise show a second picture of it there.
TEST_F(CardLifting_, FlashCardJumpsOutAndBack) {
    FlashCard(4, 0, 10, 148);
    EXPECT_EQ(painted(), (Calls{"AnimateCardFlight 4 10 148 -20 118 0 0 0 1",
                                "AnimateCardFlight 4 -20 118 10 148 1 0 0 1",
                                "DrawCardFace 4 10 148 0 Window 0 4",
                                "DrawCardFace 4 10 148 0 BackBuffer 0 4"}));
    EXPECT_EQ(painting.shell.calls, (Calls{"InvalidateTableRect -20 118 111 274"}));
}

// The turn-down of the memory games counts in the game object and draws at the scrolled y.
TEST_F(CardLifting_, TurningCardsDownCountsInTheGameObject) {
    MainGame.ScrollOffset = 16;
    TurnTableauCardsDown();
    TurnTableauCardsDown();
    EXPECT_EQ(MainGame.TurnDownCount, 2);
    const Calls backs = painting.painter.CallsOf("DrawCardBack");
    ASSERT_FALSE(backs.empty());
    EXPECT_EQ(backs.front(), "DrawCardBack 10 100 96 Window");
}

} // namespace
} // namespace kel
