// The table widget during an animation: what the painters drew on it is on the screen
// during the pauses of a card's flight, not only once the event loop runs again, and
// nothing the player does reaches the table before the card has landed.
#include "shell/table_view.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "render/card_flight.h"
#include "render/globals.h"
#include "render/table_surfaces.h"
#include "render/table_window.h"
#include "test_application.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

namespace kel {
namespace {

TEST(TableViewTest, APauseShowsWhatWasDrawnBeforeIt) {
    testing::TestApplication();
    SetWaitService(nullptr); // the real waits
    TableView view;
    view.resize(200, 150);
    int paints = 0;
    QObject::connect(&view, &TableView::Painted, [&paints] { ++paints; });
    view.show();
    QCoreApplication::processEvents();

    // A step of a flight: the card drawn into the picture, the rectangle to be shown,
    // then the pause before the next step. A pause as long as a screen's frame always
    // shows what was drawn before it.
    const int before = paints;
    view.Canvas().fill(Qt::red);
    view.Update(QRect(10, 10, 20, 30));
    EXPECT_EQ(paints, before);
    const int frame = Waits().FrameMs();
    Delay(frame);
    EXPECT_EQ(paints, before + 1);
    // Short pauses within one frame may gather their steps into one picture, but the
    // steps are on the screen by the first pause that reaches the frame's end.
    view.Update(QRect(40, 10, 20, 30));
    BusyWait(1);
    view.Update(QRect(70, 10, 20, 30));
    BusyWait(frame);
    EXPECT_GE(paints, before + 2);
    EXPECT_LE(paints, before + 3);
    // Nothing drawn stays unshown for the event loop to find.
    const int shown = paints;
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, shown);
}

// The end of an animation frame puts what the frame drew on the screen in the same call,
// and only there: the window paints the areas the frame changed, without a posted request
// that would wake the event loop first.
TEST(TableViewTest, AFrameOfAnAnimationIsPaintedWhenItIsShownAndOnlyWhereItChanged) {
    testing::TestApplication();
    TableView view;
    view.resize(200, 150);
    view.show();
    QCoreApplication::processEvents();
    SetMainTableWindow(&view);
    int paints = 0;
    QRegion painted;
    struct PaintRecorder : QObject {
        QRegion* painted = nullptr;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) *painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } recorder;
    recorder.painted = &painted;
    view.installEventFilter(&recorder);
    QObject::connect(&view, &TableView::Painted, [&paints] { ++paints; });
    {
        HeldWindowAreas held;
        view.Canvas().fill(Qt::blue);
        ShowWindowRect(view.Canvas(), QRect(10, 10, 20, 30));
        ShowWindowRect(view.Canvas(), QRect(30, 10, 5, 30));
        EXPECT_EQ(paints, 0) << "a held area was painted before its frame";
        ShowHeldWindowAreas();
        EXPECT_EQ(paints, 1) << "the frame was not painted when it was shown";
        EXPECT_EQ(painted.boundingRect(), QRect(10, 10, 25, 30));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 1) << "the frame was painted again";
    view.removeEventFilter(&recorder);
    SetMainTableWindow(nullptr);
}

// A frame of the deal holds a card shown at the deal's source, the same card a little down
// and right of it where its flight starts, and the card in flight far away. The window
// paints the frame as one rectangle around each group of areas that lie together, not
// as the many bands of rows that the areas as given would be cut into, and leaves no held
// area unpainted.
TEST(TableViewTest, AFramePaintsEachGroupOfItsAreasAsOneRectangle) {
    testing::TestApplication();
    TableView view;
    view.resize(800, 500);
    view.show();
    QCoreApplication::processEvents();
    SetMainTableWindow(&view);
    QRegion painted;
    int paints = 0;
    struct PaintRecorder : QObject {
        QRegion* painted = nullptr;
        int* paints = nullptr;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                *painted += static_cast<QPaintEvent*>(e)->region();
                ++*paints;
            }
            return false;
        }
    } recorder;
    recorder.painted = &painted;
    recorder.paints = &paints;
    view.installEventFilter(&recorder);

    const QRect source(100, 100, 70, 95);
    const QRect start = source.translated(10, 13);
    const QRect flight(600, 300, 70, 95);
    const QRect stripLeft(596, 296, 4, 95);
    const QRect stripAbove(596, 296, 71, 4);
    {
        HeldWindowAreas held;
        for (const QRect& area : {source, start, flight, stripLeft, stripAbove})
            ShowWindowRect(view.Canvas(), area);
    }
    EXPECT_EQ(paints, 1) << "the frame was not painted as one picture";
    for (const QRect& area : {source, start, flight, stripLeft, stripAbove})
        EXPECT_TRUE(painted.contains(area)) << "a held area was not painted";
    EXPECT_LE(painted.rectCount(), 2) << "the frame was painted in many pieces";
    // The two groups stay apart: the table between them is not painted.
    EXPECT_FALSE(painted.contains(QPoint(400, 250)));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, 1) << "the frame was painted again";
    view.removeEventFilter(&recorder);
    SetMainTableWindow(nullptr);
}

// A picture whose pixels tell where they are.
QImage Pattern(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, 90));
    return image;
}

// The table of a flight on the view, shown at its size: a patterned back buffer shown on
// the window and a small red card at (10, 20) ready to fly.
void PrepareFlight(TableView& view, int width, int height) {
    view.resize(width, height);
    view.show();
    QCoreApplication::processEvents();
    SetMainTableWindow(&view);
    CreateTableSurfaces(width, height);
    TableBackBuffer = Pattern(TableBackBuffer.width(), TableBackBuffer.height());
    view.EnsureCanvasSize(QSize(width, height));
    CopyBackBufferToWindowRect(QRect(0, 0, width, height));
    SetCfg(CfgCardFlightDelay, "10");
    SetCfg(CfgCardShadows, "N");
    ShadowWidth = 0;
    CardWidth = 20;
    CardHeight = 30;
    DragImage = QImage(CardWidth, CardHeight, QImage::Format_RGB32);
    DragImage.fill(qRgb(250, 0, 0));
    DragHeight = CardHeight;
    DragBitmapRect = {0, 0, CardWidth, CardHeight};
    DragRect = {10, 20, 10 + CardWidth, 20 + CardHeight};
    MainGame.DragStartX = 10;
    MainGame.DragStartY = 20;
}

// A card's flight on the real window with the real waits: the window shows frames of the
// flight while it lasts, a press that waits in the queue reaches the table only once the
// card has landed, and the landed table is the one a repaint without a flight shows.
TEST(TableViewTest, AFlightShowsItsFramesAndHoldsBackPressesUntilTheCardHasLanded) {
    testing::TestApplication();
    SetWaitService(nullptr); // the real waits
    constexpr int Width = 640;
    constexpr int Height = 480;
    for (const bool quick : {false, true}) {
        SCOPED_TRACE(quick ? "a deal's flight" : "a move's flight");
        TableView view;
        PrepareFlight(view, Width, Height);

        const QImage before = TableBackBuffer.copy(0, 0, Width, Height);
        const QRect place(560, 400, CardWidth, CardHeight);

        int presses = 0;
        int paints = 0;
        QObject::connect(&view, &TableView::MouseDown, [&presses] { ++presses; });
        QObject::connect(&view, &TableView::Painted, [&paints] { ++paints; });
        QCoreApplication::postEvent(&view, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                                           QPointF(5, 5), Qt::LeftButton,
                                                           Qt::LeftButton, Qt::NoModifier));
        AnimateCardFlight(0, 10, 20, 560, 400, true, quick, false, false);
        EXPECT_EQ(presses, 0) << "a press handled in the middle of the move";
        EXPECT_GE(paints, quick ? 1 : 3) << "the flight showed too few frames";
        QCoreApplication::processEvents();
        EXPECT_EQ(presses, 1) << "the press was lost";
        // The window shows what a repaint from the back buffer shows: the card at its
        // place, the table as it was everywhere else.
        const QImage shown = view.Canvas().copy(0, 0, Width, Height);
        const QImage table = TableBackBuffer.copy(0, 0, Width, Height);
        EXPECT_EQ(shown, table);
        EXPECT_EQ(table.pixel(place.center()), qRgb(250, 0, 0));
        QImage outside = table;
        QImage outsideBefore = before;
        QPainter(&outside).fillRect(place, Qt::black);
        QPainter(&outsideBefore).fillRect(place, Qt::black);
        EXPECT_EQ(outside, outsideBefore);
        SetMainTableWindow(nullptr);
    }
}

} // namespace
} // namespace kel
