// Cards the program moves by itself, as the window shows them: a face-down card turned up
// and a card filling an empty pile fly and land with their own picture, whatever picture
// the last lift left in the drag image (the card the player just moved, say).
#include "core/card_lifting.h"
#include "core/rule_params.h"
#include "core/undo_redo.h"
#include "core/wait_service.h"
#include "rules/face_up.h"
#include "rules/tableau_fill.h"
#include "tests/core/card_piles.h"
#include "tests/render/drag_test_support.h"

namespace kel::testing {
namespace {

class NoWaits final : public WaitService {
public:
    std::uint32_t TickCount() override { return now++; }
    void Sleep(int ms) override { now += static_cast<std::uint32_t>(ms); }
    void ProcessMessages() override {}
    std::uint32_t now = 0;
};

class FlightPicturesTest : public DragTableTest, public TablePiles {
protected:
    void SetUp() override {
        DragTableTest::SetUp();
        SetWaitService(&waits);
        SetCfg(CfgCardFlightDelay, "0");
        GameRules[RuleTableauCount] = 2;
        MainGame.FaceUpStepY = 8;
        MainGame.FaceDownStepY = 3;
        TableauX[0] = 40;
        TableauY[0] = 50;
        TableauX[1] = 140;
        TableauY[1] = 50;
        MainGame.DragCard = 0;
    }
    void TearDown() override {
        SetWaitService(nullptr);
        DragTableTest::TearDown();
    }

    QRgb Face(CardId card) { return Px(CardBitmaps[DeckLocalCard(card)], 10, 15); }

    NoWaits waits;
};

TEST_F(FlightPicturesTest, TheTurnedCardIsLaidDownWithItsOwnFace) {
    for (const bool shadows : {false, true}) {
        SCOPED_TRACE(shadows ? "shadows" : "no shadows");
        if (shadows) {
            ShadowsOn();
        } else {
            SetCfg(CfgCardShadows, "N");
            ShadowWidth = 0;
        }
        // The picture of the card lifted last is still in the drag image.
        DragImage.fill(PictureColour);
        Tab(0, {-Card("4S"), -Card("7H")});
        const int x = 40;
        const int y = 53; // below the one face-down card under it
        TurnCardFaceUp(Card("7H"), x, y, 0, MoveMode::Make);

        EXPECT_FALSE(IsCardFaceDown(Card("7H")));
        EXPECT_EQ(Px(TableBackBuffer, x + 10, y + 15), Face(Card("7H")));
        EXPECT_EQ(Px(Window(), x + 10, y + 15), Face(Card("7H")));
        EXPECT_NE(Px(Window(), x + 10, y + 15), PictureColour & RGB_MASK);
        // Nothing of the lifted picture stays on the window.
        EXPECT_EQ(WindowDifferences(), 0);
        UndoRedo(UndoSide);
        ShowBackBuffer();
    }
}

TEST_F(FlightPicturesTest, AFillCardLandsWithItsOwnFace) {
    GameRules[RuleReserveCount] = 1;
    MainGame.SetReserveX(0, 240);
    MainGame.SetReserveY(0, 50);
    DragImage.fill(PictureColour);
    Res(0, {Card("9C"), Card("KH")});
    Tab(0, {});
    ASSERT_TRUE(PlaceFillCard(PileAddress::Tableau(0), 240, 50, Card("KH"), -1, MoveMode::Make));

    EXPECT_EQ(PileLists.TableauPiles[0], PileText({Card("KH")}));
    EXPECT_EQ(Px(Window(), 40 + 10, 50 + 15), Face(Card("KH")));
    EXPECT_EQ(Px(TableBackBuffer, 40 + 10, 50 + 15), Face(Card("KH")));
}

} // namespace
} // namespace kel::testing
