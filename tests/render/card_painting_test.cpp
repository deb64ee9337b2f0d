// Card painting: a face or back copied whole onto a surface with its corner pixels taken
// from the table under it (the canvas, the back buffer or the bare table, by pile kind),
// the back-buffer shift by the scroll position, TableBottom, the corner repairs and the
// copies between the surfaces.
#include "render/card_painting.h"

#include "../core/test_painter.h"
#include "core/card_positions.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "paint_test_support.h"
#include "render/card_corners.h"
#include "render/globals.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"
#include "render/table_window.h"

#include <array>
#include <memory>

namespace kel::testing {
namespace {

// A picture whose pixels tell where they came from: seed in blue, position in red/green.
QImage Pattern(int w, int h, int seed) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5 + seed) % 256, seed));
    return image;
}

enum Source { Canvas, Buffer, Background, Silver, Card };

class CardPaintingTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        CreateTableSurfaces(300, 300);
        window = std::make_unique<OffscreenTableWindow>(300, 300);
        SetMainTableWindow(window.get());
        TableBackground = Pattern(330, 330, 11);
        TableBackBuffer = Pattern(330, 330, 22);
        window->Canvas() = Pattern(300, 300, 33);
        UseCardSize(71, 96);
    }
    void TearDown() override {
        SetMainTableWindow(nullptr);
        PaintTest::TearDown();
    }

    // Card faces of one colour each and a patterned back, all of that size.
    void UseCardSize(int w, int h) {
        CardWidth = static_cast<std::int16_t>(w);
        CardHeight = static_cast<std::int16_t>(h);
        for (int i = 0; i < CardBitmapCount; ++i) {
            CardBitmaps[static_cast<std::size_t>(i)] = QImage(w, h, QImage::Format_RGB32);
            CardBitmaps[static_cast<std::size_t>(i)].fill(qRgb(250, 4 * i, 100));
        }
        CardBackBitmap = Pattern(w, h, 44);
    }

    QImage& Window() { return window->Canvas(); }

    // The colour a corner pixel at window point p of a card drawn on the canvas should
    // have, taken from the named source (the window is read at window coordinates; the
    // back buffer and the bare table hold the whole table and are read at table ones).
    QRgb Expected(Source source, QPoint p, const QImage& card, QPoint inCard) {
        switch (source) {
        case Canvas:
            return Px(Window(), p.x(), p.y());
        case Buffer:
            return Px(TableBackBuffer, p.x(), p.y() + shell.scroll);
        case Background:
            return Px(TableBackground, p.x(), p.y() + shell.scroll);
        case Silver:
            return Rgb(192, 192, 192);
        case Card:
            return Px(card, inCard.x(), inCard.y());
        }
        return 0;
    }

    // Checks the whole card rectangle at (x, y) of target (painted from canvasBefore)
    // against the picture, corner groups against their sources.
    void ExpectCard(const QImage& target, int targetShift, int x, int y, const QImage& picture,
                    const std::array<Source, 4>& corners, const QImage& canvasBefore) {
        const QRect place(x, y, CardWidth, CardHeight);
        const bool single = CardWidth == MiniatureCardWidth;
        std::array<std::array<QPoint, 3>, 4> groups{};
        std::array<int, 4> sizes{};
        for (int c = 0; c < 4; ++c)
            sizes[static_cast<std::size_t>(c)] = CornerGroupPixels(
                place, single, static_cast<CardCorner>(c), groups[static_cast<std::size_t>(c)]);
        for (int py = y; py < y + CardHeight; ++py)
            for (int px = x; px < x + CardWidth; ++px) {
                Source source = Card;
                for (int c = 0; c < 4; ++c)
                    for (int i = 0; i < sizes[static_cast<std::size_t>(c)]; ++i)
                        if (groups[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] ==
                            QPoint(px, py))
                            source = corners[static_cast<std::size_t>(c)];
                QRgb expected = 0;
                if (source == Canvas)
                    expected = Px(canvasBefore, px, py + targetShift);
                else
                    expected = Expected(source, QPoint(px, py), picture, QPoint(px - x, py - y));
                ASSERT_EQ(Px(target, px, py + targetShift), expected)
                    << "pixel " << px << "," << py << " source " << source;
            }
    }

    std::unique_ptr<OffscreenTableWindow> window;
};

TEST_F(CardPaintingTest, AFaceOnTheBackBufferIsItsBitmapWithTheTableInItsCorners) {
    const QImage before = TableBackBuffer;
    const QImage face = CardBitmaps[0];
    DrawCardFace(1, 20, 30, PileKindFoundation, 0, TableBackBuffer, false);
    // Top corners from the canvas itself, bottom corners from the bare table.
    ExpectCard(TableBackBuffer, 0, 20, 30, face, {Canvas, Canvas, Background, Background}, before);
    // Nothing outside the card changed.
    EXPECT_EQ(Px(TableBackBuffer, 19, 30), Px(before, 19, 30));
    EXPECT_EQ(Px(TableBackBuffer, 20 + 71, 30), Px(before, 20 + 71, 30));
    EXPECT_EQ(Px(TableBackBuffer, 20, 30 + 96), Px(before, 20, 30 + 96));
    EXPECT_EQ(MainGame.TableBottom, 30 + 96);
}

TEST_F(CardPaintingTest, CornerSourcesByPileKindAndLayout) {
    struct Case {
        const char* name;
        int pileKind;
        int tableauKind; // GameRules[RuleTableauLayoutKind]
        int rowFlag;     // GameRules[RuleRowLayoutFlag]
        int pileIndex;
        bool onDepthEdge;
        std::array<Source, 4> corners; // top-left, top-right, bottom-left, bottom-right
    };
    const Case cases[] = {
        {"foundation",
         PileKindFoundation,
         1,
         0,
         0,
         false,
         {Canvas, Canvas, Background, Background}},
        {"depth edge", PileKindStock, 1, 0, 0, true, {Canvas, Canvas, Background, Silver}},
        {"tableau kind 1",
         PileKindTableau,
         1,
         0,
         0,
         false,
         {Canvas, Canvas, Background, Background}},
        {"tableau kind 2", PileKindTableau, 2, 0, 0, false, {Canvas, Buffer, Canvas, Buffer}},
        {"tableau kind 6", PileKindTableau, 6, 0, 0, false, {Canvas, Buffer, Canvas, Buffer}},
        {"tableau kind 10", PileKindTableau, 10, 0, 0, false, {Buffer, Canvas, Buffer, Canvas}},
        {"mixed, fanned right", PileKindTableau, 11, 1, 3, false, {Canvas, Buffer, Canvas, Buffer}},
        {"mixed, fanned left", PileKindTableau, 11, 1, 8, false, {Buffer, Canvas, Buffer, Canvas}},
        {"row flag on kind 1", PileKindTableau, 1, 1, 0, false, {Buffer, Canvas, Buffer, Canvas}},
        {"reserve on kind 2",
         PileKindReserve,
         2,
         0,
         0,
         false,
         {Canvas, Canvas, Background, Background}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window() = Pattern(300, 300, 33);
        shell.scroll = 7; // the back buffer is read at table coordinates
        GameRules[RuleTableauLayoutKind] = static_cast<std::int16_t>(c.tableauKind);
        GameRules[RuleRowLayoutFlag] = static_cast<std::int16_t>(c.rowFlag);
        const QImage before = Window();
        const QImage face = CardBitmaps[5];
        DrawCardFace(6, 40, 50, c.pileKind, c.pileIndex, Window(), c.onDepthEdge);
        ExpectCard(Window(), 0, 40, 50, face, c.corners, before);
    }
}

TEST_F(CardPaintingTest, TheBackBufferIsShiftedByTheScrollPosition) {
    shell.scroll = 30;
    const QImage before = TableBackBuffer;
    DrawCardFace(2, 10, 100, PileKindWaste, 1, TableBackBuffer, false);
    // Window y 100 is table y 130; the corners come from the table under it.
    ExpectCard(TableBackBuffer, 30, 10, 100, CardBitmaps[1],
               {Canvas, Canvas, Background, Background}, before);
    EXPECT_EQ(MainGame.TableBottom, 130 + 96);
    // A card higher up does not lower it; a card on the window counts in table terms too.
    DrawCardFace(2, 10, 20, PileKindWaste, 1, Window(), false);
    EXPECT_EQ(MainGame.TableBottom, 130 + 96);
    DrawCardFace(2, 10, 150, PileKindWaste, 1, Window(), false);
    EXPECT_EQ(MainGame.TableBottom, 150 + 96 + 30);
}

TEST_F(CardPaintingTest, MiniatureCardsGetOnePixelPerCorner) {
    UseCardSize(MiniatureCardWidth, 32);
    const QImage before = Window();
    DrawCardFace(3, 60, 70, PileKindFoundation, 0, Window(), false);
    ExpectCard(Window(), 0, 60, 70, CardBitmaps[2], {Canvas, Canvas, Background, Background},
               before);
    EXPECT_EQ(Px(Window(), 61, 70), Px(CardBitmaps[2], 1, 0));
    EXPECT_EQ(Px(Window(), 60, 70), Px(before, 60, 70));
}

TEST_F(CardPaintingTest, AnEmptySlotPaintsNothing) {
    InstalledTablePainting recording;
    for (int keepsSelection : {0, 1}) {
        SCOPED_TRACE(keepsSelection);
        recording.painter.calls.clear();
        GameRules[RuleSelectionTotal] = static_cast<std::int16_t>(keepsSelection);
        const QImage before = Window();
        DrawCardFace(0, 40, 50, PileKindFoundation, 2, Window(), false);
        EXPECT_EQ(Window(), before);
        // The marker painter is still asked, with the kind that shows nothing.
        const std::vector<std::string> expected =
            keepsSelection ? std::vector<std::string>{"DrawEmptyPileMarker 4 40 50 Window 2"}
                           : std::vector<std::string>{};
        EXPECT_EQ(recording.painter.calls, expected);
    }
}

TEST_F(CardPaintingTest, BacksAndMarkersSkipPilesThatAreNotShown) {
    QImage marker(71, 96, QImage::Format_RGB32);
    marker.fill(qRgb(1, 200, 1));
    struct Case {
        bool back;
        int x;
        int y;
        bool paints;
    };
    const Case cases[] = {
        {true, -10000, 10, false},  {true, 10, -10000, false}, {true, -10001, 10, false},
        {true, -9999, 10, true},    {true, 10, 10, true},      {false, -10000, 10, false},
        {false, 10, -10000, false}, {false, 10, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.back ? "back " : "marker ") + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        MainGame.TableBottom = 0;
        Window() = Pattern(300, 300, 33);
        const QImage before = Window();
        if (c.back)
            DrawCardBack(c.x, c.y, CardHeight, Window(), false);
        else
            BlitMarkerBitmap(marker, c.x, c.y, Window());
        // Only a back raises TableBottom, even when it lands off the surface.
        EXPECT_EQ(MainGame.TableBottom, c.back && c.paints ? c.y + CardHeight : 0);
        if (c.paints && c.x >= 0) {
            EXPECT_EQ(Px(Window(), c.x + 5, c.y + 5),
                      c.back ? Px(CardBackBitmap, 5, 5) : Rgb(1, 200, 1));
        }
        if (!c.paints) {
            EXPECT_EQ(Window(), before);
        }
    }
}

TEST_F(CardPaintingTest, ABackOnADepthEdgeHasASilverCorner) {
    const QImage before = TableBackBuffer;
    const QImage back = CardBackBitmap;
    DrawCardBack(100, 40, CardHeight, TableBackBuffer, true);
    ExpectCard(TableBackBuffer, 0, 100, 40, back, {Canvas, Canvas, Background, Silver}, before);
}

TEST_F(CardPaintingTest, RestoringATableauBaseRepairsTheCornersThePileShows) {
    struct Case {
        const char* name;
        const char* line;
        int tableauKind;
        std::array<bool, 4> restored;
    };
    const Case cases[] = {
        {"one card", "001", 1, {true, true, true, true}},
        {"two cards", "001002", 1, {true, true, false, false}},
        {"empty pile", "", 1, {true, true, false, false}},
        {"fanned right", "001002", 2, {false, false, false, false}},
        {"fanned left", "001002", 10, {false, false, false, false}},
        {"one card fanned", "001", 2, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.scroll = 12;
        MainGame.ScrollOffset = 12;
        GameRules[RuleTableauLayoutKind] = static_cast<std::int16_t>(c.tableauKind);
        TableauX[2] = 50;
        TableauY[2] = 80;
        PileLists.TableauPiles[2] = c.line;
        Window().fill(qRgb(250, 250, 250));
        TableBackBuffer.fill(qRgb(250, 250, 250));
        RestoreTableauBaseCorners(2);
        const int x = CardLeftInPile("Fila03", 2, 0, false);
        const QRect place(x, 80 - 12, CardWidth, CardHeight);
        for (int corner = 0; corner < 4; ++corner) {
            std::array<QPoint, 3> pixels{};
            CornerGroupPixels(place, false, static_cast<CardCorner>(corner), pixels);
            for (const QPoint& p : pixels) {
                const bool restored = c.restored[static_cast<std::size_t>(corner)];
                // The bare table under the place: at its table y, 12 rows lower.
                const QRgb bare = Px(TableBackground, p.x(), p.y() + 12);
                EXPECT_EQ(Px(Window(), p.x(), p.y()), restored ? bare : Rgb(250, 250, 250))
                    << "window corner " << corner;
                EXPECT_EQ(Px(TableBackBuffer, p.x(), p.y() + 12),
                          restored ? bare : Rgb(250, 250, 250))
                    << "buffer corner " << corner;
            }
        }
    }
}

TEST_F(CardPaintingTest, RestoringBackgroundCornersOnTheTable) {
    shell.scroll = 5;
    Window().fill(qRgb(250, 250, 250));
    TableBackBuffer.fill(qRgb(250, 250, 250));
    RestoreBackgroundCornersOnTable(30, 40, 30 + 71, 40 + 96);
    // The bare table holds the whole table, as the back buffer does: the place's pixels
    // lie 5 rows lower there, and both surfaces show the same table pixels.
    EXPECT_EQ(Px(Window(), 30, 40), Px(TableBackground, 30, 45));
    EXPECT_EQ(Px(Window(), 100, 135), Px(TableBackground, 100, 140));
    EXPECT_EQ(Px(Window(), 32, 40), Rgb(250, 250, 250));
    EXPECT_EQ(Px(TableBackBuffer, 30, 45), Px(TableBackground, 30, 45));
    EXPECT_EQ(Px(TableBackBuffer, 99, 140), Px(TableBackground, 99, 140));
}

TEST_F(CardPaintingTest, SurfaceCopies) {
    shell.scroll = 25;
    EXPECT_TRUE(FlipTableToScreenResult());
    for (const QPoint p : {QPoint(0, 0), QPoint(299, 299), QPoint(150, 7)})
        EXPECT_EQ(Px(Window(), p.x(), p.y()), Px(TableBackBuffer, p.x(), p.y() + 25));
    EXPECT_EQ(window->TakeUpdatedRect(), QRect(0, 0, 300, 300));

    BlitBackground(TableBackBuffer);
    EXPECT_EQ(TableBackBuffer.copy(0, 0, 300, 300), TableBackground.copy(0, 0, 300, 300));

    TableBackBuffer.fill(Qt::white);
    CopyBackgroundToBackBuffer(10, 20, 40, 60);
    EXPECT_EQ(Px(TableBackBuffer, 10, 20), Px(TableBackground, 10, 20));
    EXPECT_EQ(Px(TableBackBuffer, 39, 59), Px(TableBackground, 39, 59));
    EXPECT_EQ(Px(TableBackBuffer, 40, 59), Rgb(255, 255, 255));
    EXPECT_EQ(Px(TableBackBuffer, 39, 60), Rgb(255, 255, 255));

    SetMainTableWindow(nullptr);
    EXPECT_FALSE(FlipTableToScreenResult());
}

TEST_F(CardPaintingTest, CornerPixelsSavedAndPutBack) {
    const QRect rect(10, 10, 71, 96);
    CornerPixels top{};
    CornerPixels bottom{};
    SaveTopCorners(TableBackground, rect, MiniatureCardWidth, top);
    SaveBottomCorners(TableBackground, rect, MiniatureCardWidth, bottom);
    Window().fill(Qt::black);
    PutTopCorners(Window(), rect, MiniatureCardWidth, top);
    PutBottomCorners(Window(), rect, MiniatureCardWidth, bottom);
    for (const QPoint p : {QPoint(10, 10), QPoint(11, 10), QPoint(10, 11), QPoint(80, 10),
                           QPoint(79, 10), QPoint(80, 105), QPoint(10, 104)})
        EXPECT_EQ(Px(Window(), p.x(), p.y()), Px(TableBackground, p.x(), p.y()));
    EXPECT_EQ(Px(Window(), 12, 10), Rgb(0, 0, 0));
}

TEST_F(CardPaintingTest, PaintedCornersFollowTheWidthTheCallerPasses) {
    Window().fill(Qt::black);
    // The highlight sample is 59 wide and passes 59: single pixels.
    PaintCardCorners(qRgb(255, 0, 0), Window(), QRect(0, 0, 59, 80), 59);
    EXPECT_EQ(Px(Window(), 0, 0), Rgb(255, 0, 0));
    EXPECT_EQ(Px(Window(), 1, 0), Rgb(0, 0, 0));
    EXPECT_EQ(Px(Window(), 58, 79), Rgb(255, 0, 0));
    PaintCardCorners(qRgb(0, 255, 0), Window(), QRect(100, 0, 59, 80), MiniatureCardWidth);
    EXPECT_EQ(Px(Window(), 101, 0), Rgb(0, 255, 0));
    EXPECT_EQ(Px(Window(), 157, 79), Rgb(0, 255, 0));
}

TEST_F(CardPaintingTest, ThePainterServiceReachesTheSurfaces) {
    TablePainter painter;
    SetPainterService(&painter);
    const QImage before = Window();
    const QImage face = CardBitmaps[12];
    Painter().DrawCardFace(13, 40, 50, true, PaintCanvas::Window, 0, PileKindFoundation);
    ExpectCard(Window(), 0, 40, 50, face, {Canvas, Canvas, Background, Silver}, before);
    Painter().DrawCardBack(150, 50, CardHeight, 1, PaintCanvas::BackBuffer);
    EXPECT_EQ(Px(TableBackBuffer, 150 + 70, 50 + 95), Rgb(192, 192, 192));
    Painter().FlipTableToScreen();
    EXPECT_EQ(Px(Window(), 160, 60), Px(CardBackBitmap, 10, 10));
    SetPainterService(nullptr);
}

} // namespace
} // namespace kel::testing
