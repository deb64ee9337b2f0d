#include "shell/pie_chart.h"

#include "test_application.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kel {
namespace {

class PieChartTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApplication(); }
};

TEST_F(PieChartTest, StartsWithItsDefaultsAndIgnoresValuesItCannotShow) {
    C_TPieChart pie;
    EXPECT_EQ(pie.size(), QSize(135, 75));
    EXPECT_EQ(pie.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(pie.Value(), 80);
    EXPECT_EQ(pie.Maximum(), 100);
    EXPECT_EQ(pie.Depth(), 10);
    EXPECT_EQ(pie.UsedColor(), QColor(Qt::blue));
    EXPECT_EQ(pie.UsedShadowColor(), QColor(0, 0, 128));
    EXPECT_EQ(pie.FreeColor(), QColor(Qt::magenta));
    EXPECT_EQ(pie.FreeShadowColor(), QColor(128, 0, 128));
    EXPECT_EQ(pie.LineColor(), QColor(Qt::black));
    EXPECT_FALSE(pie.About().isEmpty());

    pie.SetValue(-1);
    pie.SetMaximum(0);
    pie.SetDepth(-3);
    EXPECT_EQ(pie.Value(), 80);
    EXPECT_EQ(pie.Maximum(), 100);
    EXPECT_EQ(pie.Depth(), 10);
    pie.SetValue(0);
    pie.SetMaximum(1);
    pie.SetDepth(0);
    EXPECT_EQ(pie.Value(), 0);
    EXPECT_EQ(pie.Maximum(), 1);
    EXPECT_EQ(pie.Depth(), 0);
}

TEST_F(PieChartTest, RefusesTheNameOfAnotherControlOfTheSameOwner) {
    QWidget owner;
    auto* first = new C_TPieChart(&owner);
    auto* second = new C_TPieChart(&owner);
    first->SetName(QStringLiteral("pieGame"));
    try {
        second->SetName(QStringLiteral("pieGame"));
        FAIL() << "a second control took the name";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "A component named pieGame already exists.");
    }
    EXPECT_TRUE(second->objectName().isEmpty());
    second->SetName(QStringLiteral("pieTotal"));
    first->SetName(QStringLiteral("pieGame")); // its own name again is no clash
    EXPECT_EQ(second->objectName(), QStringLiteral("pieTotal"));
}

// Sample points of the 135 x 75 gauge with a side 10 pixels high: the top is the ellipse
// (0, 0, 135, 65) around (67, 32); the side shows below its lower rim.
struct Sample {
    const char* where;
    QPoint point;
};
const Sample TopUpperLeft{"top, upper left", {40, 20}};
const Sample TopUpperRight{"top, upper right", {95, 20}};
const Sample TopLowerRight{"top, lower right", {95, 45}};
const Sample TopLowerLeft{"top, lower left", {40, 45}};
const Sample SideLeft{"side, left", {20, 60}};
const Sample SideRight{"side, right", {115, 60}};

TEST_F(PieChartTest, PaintsTheUsedShareClockwiseFromTheLeftAndTheSideBelowIt) {
    const QColor used(1, 2, 200), usedSide(1, 2, 100), free(200, 2, 1), freeSide(100, 2, 1);
    struct Case {
        int value;
        // The expected colour at each sample: 'U' used, 'F' free, 'u' used side, 'f' free side.
        const char* top;  // upper left, upper right, lower right, lower left
        const char* side; // left, right
    };
    const Case cases[] = {
        {0, "FFFF", "ff"},  {25, "UFFF", "ff"}, {50, "UUFF", "ff"},
        {53, "UUFF", "ff"}, {66, "UUUF", "fu"}, {75, "UUUF", "fu"},
        {98, "UUUU", "uu"}, {99, "UUUU", "uu"}, {100, "UUUU", "uu"},
    };
    const Sample top[] = {TopUpperLeft, TopUpperRight, TopLowerRight, TopLowerLeft};
    const Sample side[] = {SideLeft, SideRight};
    auto colourOf = [&](char code) {
        switch (code) {
        case 'U':
            return used;
        case 'F':
            return free;
        case 'u':
            return usedSide;
        default:
            return freeSide;
        }
    };
    for (const Case& c : cases) {
        C_TPieChart pie;
        pie.SetUsedColor(used);
        pie.SetUsedShadowColor(usedSide);
        pie.SetFreeColor(free);
        pie.SetFreeShadowColor(freeSide);
        pie.SetValue(c.value);
        const QImage image = pie.PaintImage(pie.size(), Qt::white);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::to_string(c.value) + "%, " + top[i].where);
            EXPECT_EQ(image.pixelColor(top[i].point), colourOf(c.top[i]));
        }
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(std::to_string(c.value) + "%, " + side[i].where);
            EXPECT_EQ(image.pixelColor(side[i].point), colourOf(c.side[i]));
        }
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << "the corner is background";
        EXPECT_EQ(image.pixelColor(134, 74), QColor(Qt::white));
    }
}

TEST_F(PieChartTest, AValueAboveTheMaximumShowsAFullGaugeAndAFlatGaugeHasNoSide) {
    C_TPieChart pie;
    pie.SetUsedColor(QColor(1, 2, 200));
    pie.SetMaximum(10);
    pie.SetValue(40); // of 10
    QImage image = pie.PaintImage(pie.size(), Qt::white);
    for (const Sample& s : {TopUpperLeft, TopUpperRight, TopLowerRight, TopLowerLeft})
        EXPECT_EQ(image.pixelColor(s.point), QColor(1, 2, 200)) << s.where;

    pie.SetDepth(0);
    image = pie.PaintImage(pie.size(), Qt::white);
    EXPECT_EQ(image.pixelColor(67, 70), QColor(1, 2, 200)) << "the top fills the whole height";
    pie.SetDepth(500); // taller than the control: the top keeps two pixels
    EXPECT_NO_THROW(image = pie.PaintImage(pie.size(), Qt::white));
}

TEST_F(PieChartTest, TheControlShowsThePaintedGauge) {
    C_TPieChart pie;
    pie.SetValue(50);
    const QImage shown = pie.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage painted = pie.PaintedImage();
    ASSERT_EQ(shown.size(), painted.size());
    EXPECT_EQ(shown.pixelColor(TopUpperLeft.point), painted.pixelColor(TopUpperLeft.point));
    EXPECT_EQ(shown.pixelColor(TopLowerLeft.point), painted.pixelColor(TopLowerLeft.point));
}

} // namespace
} // namespace kel
