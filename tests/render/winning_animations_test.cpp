// The winning animations: each runs to its end on a clock that never waits and leaves
// cards on the window and the back buffer; a press (the flag cleared during a message
// round) ends each one early; the preferences choose the animation; the circle outline.
#include "render/winning_animations.h"

#include "core/main_game.h"
#include "core/preferences.h"
#include "core/random_service.h"
#include "core/state_banks.h"
#include "core/wait_service.h"
#include "paint_test_support.h"
#include "render/table_painter.h"
#include "render/table_window.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kel::testing {
namespace {

constexpr int Side = 300;
constexpr QRgb Face = 0xfffa0064;
constexpr QRgb Table = 0xff004000;

class AnimationShell : public PaintShell {
public:
    int TableClientWidth() override { return Side; }
    int TableClientHeight() override { return Side; }
    int MainWindowHeight() override { return Side; }
    int ToolbarHeight() override { return 10; }
};

// A clock that jumps; its stopAt-th message round plays the player's click.
class ClickClock final : public WaitService {
public:
    std::uint32_t TickCount() override { return now += step; }
    void Sleep(int ms) override { now += static_cast<std::uint32_t>(ms); }
    void ProcessMessages() override {
        if (++rounds == stopAt) SetStateFlag(WinAnimationPlaying, 0);
    }
    std::uint32_t now = 0;
    std::uint32_t step = 50;
    int rounds = 0;
    int stopAt = -1;
};

// The real painter, noting where each card went on the window.
class PlacesPainter final : public TablePainter {
public:
    void DrawCardFace(int card, int x, int y, bool onDepthEdge, PaintCanvas canvas, int pileIndex,
                      int pileKind) override {
        if (canvas == PaintCanvas::Window) places.push_back({x, y});
        TablePainter::DrawCardFace(card, x, y, onDepthEdge, canvas, pileIndex, pileKind);
    }
    std::vector<std::pair<int, int>> places;
};

class WinningAnimationTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        SetShellService(&animationShell);
        CreateTableSurfaces(Side, Side);
        TableBackBuffer.fill(Table);
        TableBackground.fill(Table);
        window = std::make_unique<OffscreenTableWindow>(Side, Side);
        window->Canvas().fill(Table);
        SetMainTableWindow(window.get());
        CardWidth = 20;
        CardHeight = 30;
        for (QImage& face : CardBitmaps) {
            face = QImage(20, 30, QImage::Format_RGB32);
            face.fill(Face);
        }
        SetWaitService(&clock);
        SetPainterService(&painter);
    }
    void TearDown() override {
        SetPainterService(nullptr);
        SetWaitService(nullptr);
        SetRandomService(nullptr);
        SetMainTableWindow(nullptr);
        PaintTest::TearDown();
    }

    static int FacePixels(const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == Face) ++count;
        return count;
    }

    AnimationShell animationShell;
    std::unique_ptr<OffscreenTableWindow> window;
    ClickClock clock;
    PlacesPainter painter;
};

TEST_F(WinningAnimationTest, EachAnimationRunsItsTimeAndLeavesCardsOnBothSurfaces) {
    for (const char* name : WinningAnimationNames) {
        SCOPED_TRACE(name);
        window->Canvas().fill(Table);
        TableBackBuffer.fill(Table);
        clock.now = 0;
        EXPECT_EQ(PlayWinningAnimation(name, 2), name);
        EXPECT_EQ(GetStateFlag(WinAnimationPlaying), 0);
        EXPECT_GE(clock.now, 2000u);
        EXPECT_GT(FacePixels(window->Canvas()), 0);
        EXPECT_GT(FacePixels(TableBackBuffer), 0);
    }
}

TEST_F(WinningAnimationTest, AClickEndsEachAnimationEarly) {
    for (const char* name : WinningAnimationNames) {
        SCOPED_TRACE(name);
        clock.now = 0;
        clock.rounds = 0;
        clock.stopAt = 3;
        EXPECT_EQ(PlayWinningAnimation(name, 990), name);
        EXPECT_EQ(GetStateFlag(WinAnimationPlaying), 0);
        // At most the closing round of a line follows the click.
        EXPECT_LE(clock.rounds, 4);
        EXPECT_LT(clock.now, 990000u);
    }
}

TEST_F(WinningAnimationTest, NoTimeStillPaintsAtLeastOneCard) {
    // Every card painted raises the table bottom, also one that lies off the window.
    for (const char* name : WinningAnimationNames) {
        SCOPED_TRACE(name);
        MainGame.TableBottom = -32768;
        EXPECT_EQ(PlayWinningAnimation(name, 0), name);
        EXPECT_GT(MainGame.TableBottom, -32768);
        EXPECT_EQ(GetStateFlag(WinAnimationPlaying), 0);
    }
}

TEST_F(WinningAnimationTest, PreferencesChooseTheAnimation) {
    struct Case {
        const char* stored; // nullptr: the key is missing
        int randomPick;
        const char* played;
    };
    const Case cases[] = {
        {nullptr, 1, "Circles"}, // first, while the key is missing: "(Random)"
        {"Lines", 0, "Lines"},         {"Up to down", 0, "Up to down"},
        {"(Random)", 3, "Open order"}, {"(Random)", 5, "Up to down"},
        {"Sparkles", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        if (c.stored != nullptr)
            WritePreference(prefsection::Preference, pref::WinningAnimations, c.stored);
        WritePreferenceInt(prefsection::Preference, pref::WinningAnimationsTime, 0);
        ScriptedRandomService random{c.randomPick};
        SetRandomService(&random);
        window->Canvas().fill(Table);
        EXPECT_EQ(PlayWinningAnimation("", 990), c.played);
        EXPECT_EQ(GetStateFlag(WinAnimationPlaying), 0);
        if (std::string(c.played).empty()) {
            EXPECT_EQ(FacePixels(window->Canvas()), 0);
        }
        SetRandomService(nullptr);
    }
}

TEST_F(WinningAnimationTest, TheTimeComesFromThePreferences) {
    WritePreference(prefsection::Preference, pref::WinningAnimations, "Open order");
    WritePreferenceInt(prefsection::Preference, pref::WinningAnimationsTime, 3);
    clock.now = 0;
    EXPECT_EQ(PlayWinningAnimation("", 990), "Open order");
    EXPECT_GE(clock.now, 3000u);
    EXPECT_LT(clock.now, 3000u + 5 * clock.step);
}

TEST_F(WinningAnimationTest, ThePainterServicePlaysThePreferredAnimation) {
    WritePreference(prefsection::Preference, pref::WinningAnimations, "Open order");
    WritePreferenceInt(prefsection::Preference, pref::WinningAnimationsTime, 1);
    Painter().PlayWinningAnimation(0, 0);
    EXPECT_EQ(GetStateFlag(WinAnimationPlaying), 0);
    EXPECT_GT(FacePixels(window->Canvas()), 0);
}

TEST_F(WinningAnimationTest, LeftToRightLaysRowsThenPassesBetweenThem) {
    CardWidth = 71;
    CardHeight = 96;
    PlayWinningAnimation("Left to right", 30);
    const auto& p = painter.places;
    ASSERT_GT(p.size(), 200u);
    EXPECT_EQ(p[0], std::make_pair(-20, 10)); // the tool bar's edge
    EXPECT_EQ(p[1], std::make_pair(-8, 10));  // 71 / 5.8 = 12 pixels on
    // Rows alternate their start and lie 35 pixels apart; y + 96 reaching 300 starts a
    // new pass at y = 35.
    std::vector<std::pair<int, int>> rowStarts;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (p[i].first < p[i - 1].first) rowStarts.push_back(p[i]);
    ASSERT_GE(rowStarts.size(), 7u);
    const std::vector<std::pair<int, int>> expected = {{-23, 45},  {-17, 80},  {-23, 115},
                                                       {-17, 150}, {-23, 185}, {-17, 35}};
    rowStarts.resize(6);
    EXPECT_EQ(rowStarts, expected);
}

TEST_F(WinningAnimationTest, UpToDownLaysColumns) {
    CardWidth = 71;
    CardHeight = 96;
    PlayWinningAnimation("Up to down", 10);
    const auto& p = painter.places;
    ASSERT_GT(p.size(), 40u);
    EXPECT_EQ(p[0], std::make_pair(-10, 10));
    EXPECT_EQ(p[1], std::make_pair(-10, 28)); // 96 / 5.3 = 18 pixels down
    std::size_t next = 1;
    while (next < p.size() && p[next].first == -10)
        ++next;
    ASSERT_LT(next, p.size());
    EXPECT_EQ(p[next], std::make_pair(37, -32)); // 71 / 1.5 = 47 on; odd column: -96 / 3
}

TEST_F(WinningAnimationTest, CirclePointsRunClockwiseFromTheTopAndLeaveTheRestEmpty) {
    std::array<int, CirclePointCount> x{};
    std::array<int, CirclePointCount> y{};
    x.fill(NoCirclePoint);
    y.fill(NoCirclePoint);
    ComputeCirclePoints(150, CirclePointCount - 1, x, y);
    int count = 0;
    while (count < CirclePointCount && x[static_cast<std::size_t>(count)] > NoCirclePoint)
        ++count;
    EXPECT_GT(count, 100);
    EXPECT_LT(count, 200);
    for (int i = count; i < CirclePointCount; ++i) {
        EXPECT_EQ(x[static_cast<std::size_t>(i)], NoCirclePoint);
        EXPECT_EQ(y[static_cast<std::size_t>(i)], NoCirclePoint);
    }
    // The first point is the top row, then the right half goes down.
    EXPECT_EQ(y[0], 0);
    EXPECT_GE(x[0], 150);
    EXPECT_LT(y[0], y[1]);
    EXPECT_GT(x[1], 150);
    // The last points come up the left half.
    EXPECT_LT(x[static_cast<std::size_t>(count - 1)], 150);
    EXPECT_LT(y[static_cast<std::size_t>(count - 1)], y[static_cast<std::size_t>(count - 2)]);
    // Every point lies on the circle of radius 150 around (150, 150), within a pixel or so.
    for (int i = 0; i < count; ++i) {
        const double dx = x[static_cast<std::size_t>(i)] - 149.5;
        const double dy = y[static_cast<std::size_t>(i)] - 149.5;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 150.0, 2.0) << i;
    }
}

} // namespace
} // namespace kel::testing
