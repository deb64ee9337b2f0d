// The picture of the lifted cards following the pointer: the uncovered strips repaired
// from the back buffer in every direction, the corners taken from the table under the
// new place, the bitmap shadow of one card and the dotted shadow of a run, the stamp onto
// the back buffer, the lift before a flight and the cover over a card shown whole.
#include "render/drag_image.h"

#include "drag_test_support.h"

namespace kel::testing {
namespace {

class DragImageTest : public DragTableTest {
protected:
    // The window shows the picture where it was lifted, over the back buffer's table.
    void ShowPictureAtDragRect() {
        CopyImageRect(Window(), DragRect.left, DragRect.top, DragImage,
                      QRect(0, 0, CardWidth, DragHeight));
    }
    QRect Place(int x, int y) const { return QRect(x, y, CardWidth, DragHeight); }

    void UseShadowBitmaps(QRgb colour) {
        ShadowBitmap1 = QImage(9, CardHeight, QImage::Format_ARGB32);
        ShadowBitmap1.fill(colour);
        ShadowBitmap1.setPixel(0, 0, qRgba(255, 255, 255, 0));
        ShadowBitmap2 = QImage(CardWidth, 9, QImage::Format_ARGB32);
        ShadowBitmap2.fill(colour);
    }
};

TEST_F(DragImageTest, APointWhereThePictureAlreadyIsDoesNothing) {
    ShowPictureAtDragRect();
    const QImage before = Window();
    EXPECT_FALSE(DrawDraggedCards(50, 60, false, true));
    EXPECT_EQ(Window(), before);
}

TEST_F(DragImageTest, EveryMoveGivesBackTheTableItUncovers) {
    struct Move {
        int dx;
        int dy;
    };
    // Each direction, straight moves along either axis, and jumps clear of the old place.
    const Move moves[] = {{5, 0},  {0, 5},  {-5, 3},   {-4, -6},   {6, -2},
                          {0, -5}, {-7, 0}, {100, 80}, {-45, -50}, {3, 40}};
    for (int scroll : {0, 25}) {
        shell.scroll = scroll;
        for (const Move& m : moves) {
            SCOPED_TRACE(::testing::Message()
                         << "move " << m.dx << "," << m.dy << " scroll " << scroll);
            LiftAt(50, 60, CardHeight);
            ShowBackBuffer();
            ShowPictureAtDragRect();
            const int x = 50 + m.dx;
            const int y = 60 + m.dy;
            ASSERT_TRUE(DrawDraggedCards(x, y, false, false));
            EXPECT_EQ(WindowDifferences({Place(x, y)}), 0);
            EXPECT_EQ(Px(Window(), x + 10, y + 15), PictureColour & RGB_MASK);
            EXPECT_EQ(DragRect.left, x);
            EXPECT_EQ(DragRect.top, y);
            EXPECT_EQ(MainGame.DragStartX, x);
            EXPECT_EQ(MainGame.DragStartY, y);
        }
    }
}

TEST_F(DragImageTest, FixedCornersShowTheTableUnderTheNewPlace) {
    shell.scroll = 25;
    ShowBackBuffer();
    ASSERT_TRUE(DrawDraggedCards(70, 80, false, true));
    // Top-left and bottom-right corner pixels come from the back buffer under the place.
    EXPECT_EQ(Px(Window(), 70, 80), Px(TableBackBuffer, 70, 80 + 25));
    EXPECT_EQ(Px(Window(), 71, 80), Px(TableBackBuffer, 71, 80 + 25));
    EXPECT_EQ(Px(Window(), 89, 109), Px(TableBackBuffer, 89, 109 + 25));
    EXPECT_EQ(Px(Window(), 72, 80), PictureColour & RGB_MASK);

    // Without the corner fix the picture keeps whatever its corners held.
    DragImage.fill(PictureColour);
    ASSERT_TRUE(DrawDraggedCards(75, 85, false, false));
    EXPECT_EQ(Px(Window(), 75, 85), PictureColour & RGB_MASK);
}

TEST_F(DragImageTest, WithoutShadowsNothingIsDrawnBesideThePicture) {
    UseShadowBitmaps(qRgb(40, 40, 40));
    ShowPictureAtDragRect();
    ASSERT_TRUE(DrawDraggedCards(80, 90, false, true));
    EXPECT_EQ(WindowDifferences({Place(80, 90)}), 0);
}

TEST_F(DragImageTest, OneCardCastsTheBitmapShadowAndMovesItAlong) {
    ShadowsOn();
    const QRgb grey = qRgb(40, 40, 40);
    UseShadowBitmaps(grey);
    ShowPictureAtDragRect();
    ASSERT_TRUE(DrawDraggedCards(80, 90, false, true));
    // Right strip at (right, top + 7), its transparent pixel left alone; bottom strip at
    // (left + 8, bottom).
    EXPECT_EQ(Px(Window(), 100, 97), Px(TableBackBuffer, 100, 97));
    EXPECT_EQ(Px(Window(), 101, 97), grey & RGB_MASK);
    EXPECT_EQ(Px(Window(), 100, 98), grey & RGB_MASK);
    EXPECT_EQ(Px(Window(), 88, 120), grey & RGB_MASK);
    EXPECT_EQ(Px(Window(), 87, 120), Px(TableBackBuffer, 87, 120));
    // The card's own bottom-right corner is darkened.
    EXPECT_EQ(Px(Window(), 99, 118), Black & RGB_MASK);
    EXPECT_EQ(Px(Window(), 98, 119), Black & RGB_MASK);

    // The next step repairs the old shadow from the back buffer.
    ASSERT_TRUE(DrawDraggedCards(84, 95, false, true));
    const QRect shadowRight(104, 95 + 7, 9, 30 + 2);
    const QRect shadowBelow(84 + 8, 125, 21, 9);
    EXPECT_EQ(WindowDifferences({Place(84, 95), shadowRight, shadowBelow}), 0);
    EXPECT_EQ(Px(Window(), 108, 97), Px(TableBackBuffer, 108, 97));

    // The flight's erase takes the shadow away and leaves the picture.
    EraseDragShadow();
    EXPECT_EQ(WindowDifferences({Place(84, 95)}), 0);
}

TEST_F(DragImageTest, ARunCastsTheDottedShadow) {
    ShadowsOn();
    UseShadowBitmaps(qRgb(40, 40, 40));
    LiftAt(50, 60, 50);
    DragImage = QImage(20, 50, QImage::Format_RGB32);
    DragImage.fill(PictureColour);
    ASSERT_TRUE(DrawDraggedCards(80, 90, false, true));
    // R = (80, 90, 100, 140).
    const QRgb black = Black & RGB_MASK;
    struct Pixel {
        int x;
        int y;
        bool black;
    };
    const Pixel pixels[] = {
        {100, 97, true},   {100, 98, false}, {100, 96, false}, {100, 139, true}, {101, 98, true},
        {101, 97, false},  {106, 99, true},  {106, 97, false}, {88, 140, true},  {87, 140, false},
        {89, 140, false},  {106, 140, true}, {89, 141, true},  {88, 141, false}, {103, 145, true},
        {105, 145, false}, {90, 146, true},  {88, 146, false}, {104, 146, true}, {106, 146, false},
        {99, 138, true},   {98, 139, true},
    };
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(::testing::Message() << "pixel " << p.x << "," << p.y);
        if (p.black)
            EXPECT_EQ(Px(Window(), p.x, p.y), black);
        else
            EXPECT_EQ(Px(Window(), p.x, p.y), Px(TableBackBuffer, p.x, p.y));
    }
}

TEST_F(DragImageTest, ACommittedPictureLandsOnTheBackBufferWithoutShadow) {
    ShadowsOn();
    UseShadowBitmaps(qRgb(40, 40, 40));
    shell.scroll = 25;
    ShowBackBuffer();
    ASSERT_TRUE(DrawDraggedCards(80, 90, true, true));
    EXPECT_EQ(Px(TableBackBuffer, 90, 90 + 25 + 15), PictureColour & RGB_MASK);
    EXPECT_EQ(Px(TableBackBuffer, 90, 90 + 15), Px(PatternImage(330, 330, 22), 90, 90 + 15));
    EXPECT_EQ(WindowDifferences(), 0);
}

TEST_F(DragImageTest, TheLiftBeforeAFlightKeepsTheGrabPoint) {
    struct Case {
        bool shadows;
        int moved; // how far the picture goes right and down
    };
    for (const Case& c : {Case{false, 2}, Case{true, -7}}) {
        SCOPED_TRACE(c.shadows ? "shadows" : "no shadows");
        if (c.shadows) ShadowsOn();
        LiftAt(50, 60, CardHeight);
        GrabOffsetX = 10;
        GrabOffsetY = 12;
        RedrawDragShadow();
        EXPECT_EQ(DragRect.left, 50 + c.moved);
        EXPECT_EQ(DragRect.top, 60 + c.moved);
        EXPECT_EQ(GrabOffsetX, 10 - c.moved);
        EXPECT_EQ(GrabOffsetY, 12 - c.moved);
    }
}

TEST_F(DragImageTest, ACardShownWholeIsCoveredFromTheBackBuffer) {
    shell.scroll = 25;
    ShowBackBuffer();
    QImage face(20, 30, QImage::Format_RGB32);
    face.fill(qRgb(1, 2, 3));
    CopyImageRect(Window(), 40, 40, face, face.rect());
    ASSERT_GT(WindowDifferences(), 0);
    CopyCardAreaToWindow(40, 40);
    EXPECT_EQ(WindowDifferences(), 0);
}

TEST_F(DragImageTest, TheFacesOfARunAreStackedIntoTheDragImage) {
    DragImage = QImage();
    DragBitmapRect = {0, 0, CardWidth, 30 + 2 * 12};
    DrawFaceOnDragImage(0, 0, CardWidth, CardHeight);
    DrawFaceOnDragImage(5, 12, CardWidth, CardHeight);
    DrawFaceOnDragImage(9, 24, CardWidth, CardHeight);
    ASSERT_GE(DragImage.height(), 54);
    EXPECT_EQ(Px(DragImage, 5, 5), Px(CardBitmaps[0], 5, 5));
    EXPECT_EQ(Px(DragImage, 5, 20), Px(CardBitmaps[5], 5, 5));
    EXPECT_EQ(Px(DragImage, 5, 50), Px(CardBitmaps[9], 5, 5));
    // A face that does not exist leaves the picture as it is.
    const QImage before = DragImage;
    DrawFaceOnDragImage(-1, 0, CardWidth, CardHeight);
    DrawFaceOnDragImage(CardBitmapCount, 0, CardWidth, CardHeight);
    EXPECT_EQ(DragImage, before);
}

} // namespace
} // namespace kel::testing
