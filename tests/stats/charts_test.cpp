// The statistics charts as they are painted: bars as long as their values, in their
// colours and order; the progression line through its points, only inside the bottom
// range; and the left axis of the progression ticking at distinct round values in the
// chart's format, also after zooming.
#include "stats/chart_drawing.h"
#include "stats/players_ranking.h"
#include "stats/progression_chart.h"
#include "stats/statistics_dialog.h"
#include "tests/shell/test_application.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace kel {
namespace {

// First and last pixel of a span; empty when First is -1.
struct Span {
    int First = -1;
    int Last = -1;
    int Length() const { return First < 0 ? 0 : Last - First + 1; }
    int Middle() const { return (First + Last) / 2; }
};

bool Near(QRgb pixel, const QColor& color, int tolerance) {
    return std::abs(qRed(pixel) - color.red()) <= tolerance &&
           std::abs(qGreen(pixel) - color.green()) <= tolerance &&
           std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

// The first span of columns, from the left, that hold the colour somewhere.
Span FirstColumnSpan(const QImage& image, const QColor& color, int tolerance = 0) {
    Span run;
    for (int x = 0; x < image.width(); ++x) {
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y)
            found = Near(image.pixel(x, y), color, tolerance);
        if (found) {
            if (run.First < 0) run.First = x;
            run.Last = x;
        } else if (run.First >= 0) {
            break;
        }
    }
    return run;
}

// The rows of column x that hold the colour, from the topmost to the lowest.
Span RowsAt(const QImage& image, int x, const QColor& color, int tolerance = 0) {
    Span run;
    for (int y = 0; y < image.height(); ++y) {
        if (!Near(image.pixel(x, y), color, tolerance)) continue;
        if (run.First < 0) run.First = y;
        run.Last = y;
    }
    return run;
}

// Every row that holds the colour anywhere.
Span RowsWith(const QImage& image, const QColor& color, int tolerance = 0) {
    Span run;
    for (int x = 0; x < image.width(); ++x) {
        const Span column = RowsAt(image, x, color, tolerance);
        if (column.First < 0) continue;
        if (run.First < 0 || column.First < run.First) run.First = column.First;
        run.Last = std::max(run.Last, column.Last);
    }
    return run;
}

class ChartPaintingTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApplication(); }
    static QImage Painted(QWidget& chart, const QSize& size) {
        chart.resize(size);
        return chart.grab().toImage();
    }
};

TEST_F(ChartPaintingTest, ComparisonBarsStandSideBySideAsHighAsTheirValues) {
    ComparisonChart chart;
    chart.SetBars({{75, StatYoursColor()}, {25, StatReferenceColor()}});
    const QImage image = Painted(chart, {200, 160});
    const Span yoursColumns = FirstColumnSpan(image, StatYoursColor());
    const Span referenceColumns = FirstColumnSpan(image, StatReferenceColor());
    ASSERT_GT(yoursColumns.Length(), 0);
    ASSERT_GT(referenceColumns.Length(), 0);
    EXPECT_LT(yoursColumns.Last, referenceColumns.First) << "yours on the left";
    EXPECT_NEAR(yoursColumns.Length(), referenceColumns.Length(), 2) << "equal widths";
    const Span yours = RowsAt(image, yoursColumns.Middle(), StatYoursColor());
    const Span reference = RowsAt(image, referenceColumns.Middle(), StatReferenceColor());
    EXPECT_NEAR(yours.Last, reference.Last, 1) << "one baseline";
    EXPECT_NEAR(double(yours.Length()) / reference.Length(), 3.0, 0.15);
    // Percentages: the axis runs to 100 even though no bar does.
    EXPECT_EQ(chart.ValueAxis().Maximum, 100);
}

TEST_F(ChartPaintingTest, StreakBarsLieTheFirstLowestAsLongAsTheirValues) {
    ComparisonChart chart;
    chart.SetHorizontal(true);
    chart.SetBars({{2, StatLostColor()}, {4, StatWonColor()}});
    const QImage image = Painted(chart, {220, 110});
    const Span lostRows = RowsWith(image, StatLostColor());
    const Span wonRows = RowsWith(image, StatWonColor());
    ASSERT_GT(lostRows.Length(), 0);
    ASSERT_GT(wonRows.Length(), 0);
    EXPECT_GT(lostRows.First, wonRows.Last) << "the losing streak below the winning one";
    const Span lost = FirstColumnSpan(image, StatLostColor());
    const Span won = FirstColumnSpan(image, StatWonColor());
    EXPECT_NEAR(lost.First, won.First, 1) << "one baseline";
    EXPECT_NEAR(double(won.Length()) / lost.Length(), 2.0, 0.1);
}

TEST_F(ChartPaintingTest, RankingBarsFollowTheirValuesBestFirstAndANegativeOneHangsBelowZero) {
    const QColor first(204, 255, 204), second(255, 219, 157), third(222, 255, 255);
    RankingChart chart;
    chart.SetBars({{75, "Anna", first}, {50, "Bruno", second}, {-10, "Carla", third}});
    const QImage image = Painted(chart, {400, 300});
    // The first span of each colour is the bar; the legend's boxes lie further right.
    const Span firstColumns = FirstColumnSpan(image, first);
    const Span secondColumns = FirstColumnSpan(image, second);
    const Span thirdColumns = FirstColumnSpan(image, third);
    ASSERT_GT(firstColumns.Length(), 0);
    ASSERT_GT(secondColumns.Length(), 0);
    ASSERT_GT(thirdColumns.Length(), 0);
    EXPECT_LT(firstColumns.Last, secondColumns.First);
    EXPECT_LT(secondColumns.Last, thirdColumns.First);
    const Span best = RowsAt(image, firstColumns.Middle(), first);
    const Span next = RowsAt(image, secondColumns.Middle(), second);
    const Span negative = RowsAt(image, thirdColumns.Middle(), third);
    EXPECT_NEAR(best.Last, next.Last, 1) << "one baseline";
    EXPECT_NEAR(double(best.Length()) / next.Length(), 1.5, 0.08);
    EXPECT_GE(negative.First, best.Last) << "below the baseline";
    EXPECT_NEAR(double(best.Length()) / negative.Length(), 7.5, 0.8);
}

class ProgressionPaintingTest : public ChartPaintingTest {
protected:
    const QColor line_{255, 0, 255};
    static constexpr int Tolerance = 90; // the line's edges are smoothed

    // Points 100, 0 and 50 on the fixed 0-100 axis.
    void Fill(ProgressionChart& chart) const {
        ProgressionChartModel model;
        model.Values = {100, 0, 50};
        model.Labels = {"Jan 24", "", "Mar 24"};
        chart.SetModel(model);
        chart.SetLineColor(line_);
    }
};

TEST_F(ProgressionPaintingTest, TheLineRunsThroughEveryPoint) {
    ProgressionChart chart;
    Fill(chart);
    const QImage image = Painted(chart, {300, 200});
    const Span columns = FirstColumnSpan(image, line_, Tolerance);
    ASSERT_GT(columns.Length(), 100);
    const int start = RowsAt(image, columns.First + 1, line_, Tolerance).Middle();
    const int middle = RowsAt(image, columns.Middle(), line_, Tolerance).Middle();
    const int end = RowsAt(image, columns.Last - 1, line_, Tolerance).Middle();
    const Span all = RowsWith(image, line_, Tolerance);
    EXPECT_NEAR(start, all.First, 2) << "100 at the top";
    EXPECT_NEAR(middle, all.Last, 2) << "0 at the bottom";
    EXPECT_NEAR(double(end - start) / (middle - start), 0.5, 0.05) << "50 half way";
}

TEST_F(ProgressionPaintingTest, AManualBottomRangeShowsOnlyItsPoints) {
    ProgressionChart chart;
    Fill(chart);
    const QImage whole = Painted(chart, {300, 200});
    chart.SetBottomAxisAutomatic(false);
    chart.SetBottomAxisRange(1, 2);
    const QImage scrolled = Painted(chart, {300, 200});
    // From 0 on the left up to 50 on the right: nothing of the first point's 100.
    const Span columns = FirstColumnSpan(scrolled, line_, Tolerance);
    ASSERT_GT(columns.Length(), 100);
    const Span rows = RowsWith(scrolled, line_, Tolerance);
    const Span wholeRows = RowsWith(whole, line_, Tolerance);
    EXPECT_NEAR(RowsAt(scrolled, columns.First + 1, line_, Tolerance).Middle(), wholeRows.Last, 2);
    EXPECT_NEAR(rows.First, (wholeRows.First + wholeRows.Last) / 2, 3);
    // The month of point 0 is out of the range, that of point 2 stays.
    ASSERT_EQ(chart.BottomLabels().size(), 1u);
    EXPECT_EQ(chart.BottomLabels()[0].first, 2.0);
    EXPECT_EQ(chart.BottomLabels()[0].second, "Mar 24");
}

TEST_F(ChartPaintingTest, TheProgressionAxisTicksAtDistinctRoundValuesInItsFormat) {
    struct Case {
        std::vector<double> values;
        bool fixed;
        std::string format;
        std::vector<QString> labels;
    };
    const std::vector<Case> cases = {
        {{}, true, "0.0", {"0.0", "25.0", "50.0", "75.0", "100.0"}},
        {{100, 50}, false, "###", {"50", "60", "70", "80", "90", "100"}},
        {{2.5, 5.0, 3.3}, false, "0.0", {"2.5", "3.0", "3.5", "4.0", "4.5", "5.0"}},
        // A narrow band of whole-number labels steps by whole numbers, never repeating one.
        {{56.2, 56.4}, false, "###", {"55", "56", "57", "58"}},
        // Never beyond 100.
        {{99.5, 100}, false, "###", {"98", "99", "100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format + " " + std::to_string(c.values.size()));
        ProgressionChart chart;
        ProgressionChartModel model;
        model.Values = c.values;
        model.Labels.resize(c.values.size());
        model.AxisFixed = c.fixed;
        model.AxisFormat = c.format;
        chart.SetModel(model);
        EXPECT_EQ(chart.LeftAxis().Labels(), c.labels);
        EXPECT_EQ(chart.LeftAxis().Minimum, chart.LeftAxis().Ticks.front());
        EXPECT_EQ(chart.LeftAxis().Maximum, chart.LeftAxis().Ticks.back());
    }
}

TEST_F(ChartPaintingTest, ZoomingNarrowsOrWidensBothAxesAboutTheMiddle) {
    ProgressionChart chart;
    ProgressionChartModel model;
    for (int i = 0; i < 25; ++i) {
        model.Values.push_back(40 + i);
        model.Labels.emplace_back();
    }
    model.AxisFixed = false;
    model.AxisFormat = "###";
    chart.SetModel(model);
    ASSERT_EQ(chart.ShownFirst(), 0);
    ASSERT_EQ(chart.ShownLast(), 24);
    const double bottom = chart.LeftAxis().Minimum;
    const double top = chart.LeftAxis().Maximum;
    for (int i = 0; i < 10; ++i)
        chart.ZoomPercent(102);
    const double factor = std::pow(1.02, 10);
    EXPECT_NEAR(chart.ShownLast() - chart.ShownFirst(), 24 / factor, 1e-9);
    EXPECT_NEAR(chart.ShownFirst() + chart.ShownLast(), 24, 1e-9);
    EXPECT_NEAR(chart.LeftAxis().Maximum - chart.LeftAxis().Minimum, (top - bottom) / factor, 1e-9);
    EXPECT_NEAR(chart.LeftAxis().Maximum + chart.LeftAxis().Minimum, top + bottom, 1e-9);
    // The ticks stay round, inside the range and distinct in the whole-number format.
    const std::vector<QString> labels = chart.LeftAxis().Labels();
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(std::set<QString>(labels.begin(), labels.end()).size(), labels.size());
    for (double tick : chart.LeftAxis().Ticks) {
        EXPECT_EQ(tick, std::round(tick));
        EXPECT_GE(tick, chart.LeftAxis().Minimum);
        EXPECT_LE(tick, chart.LeftAxis().Maximum);
    }
    chart.ZoomPercent(98);
    EXPECT_NEAR(chart.ShownLast() - chart.ShownFirst(), 24 / factor / 0.98, 1e-9);
}

} // namespace
} // namespace kel
