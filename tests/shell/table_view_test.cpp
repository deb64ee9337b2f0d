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
    // then the pause before the next step.
    const int before = paints;
    view.Canvas().fill(Qt::red);
    view.Update(QRect(10, 10, 20, 30));
    EXPECT_EQ(paints, before);
    Delay(1);
    EXPECT_EQ(paints, before + 1);
    view.Update(QRect(40, 10, 20, 30));
    BusyWait(1);
    EXPECT_EQ(paints, before + 2);
}

} // namespace
} // namespace kel
