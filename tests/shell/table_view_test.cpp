// The table widget during an animation: what the painters drew on it is on the screen
// during the pauses of a card's flight, not only once the event loop runs again.
#include "shell/table_view.h"

#include "core/util1.h"
#include "core/wait_service.h"
#include "test_application.h"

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
    Delay(ScreenFrameMilliseconds);
    EXPECT_EQ(paints, before + 1);
    // Short pauses within one frame may gather their steps into one picture, but the
    // steps are on the screen by the first pause that reaches the frame's end.
    view.Update(QRect(40, 10, 20, 30));
    BusyWait(1);
    view.Update(QRect(70, 10, 20, 30));
    BusyWait(ScreenFrameMilliseconds);
    EXPECT_GE(paints, before + 2);
    EXPECT_LE(paints, before + 3);
    // Nothing drawn stays unshown for the event loop to find.
    const int shown = paints;
    QCoreApplication::processEvents();
    EXPECT_EQ(paints, shown);
}

} // namespace
} // namespace kel
