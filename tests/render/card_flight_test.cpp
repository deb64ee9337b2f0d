// The card flight: the step length and pause from the distance and the speed setting,
// the steps counted through the wait service (no test waits), the minor axis following
// by whole percent, the shadow setting during a flight, the landing with a shadow, a
// target off the window and the image left on the back buffer.
#include "render/card_flight.h"

#include "core/util1.h"
#include "core/wait_service.h"
#include "drag_test_support.h"
#include "render/drag_image.h"

#include <string>
#include <vector>

namespace kel::testing {
namespace {

// A clock that never waits and notes, at every pause, where the image was last drawn and
// what the shadow setting was.
class FlightClock final : public WaitService {
public:
    struct Pause {
        int ms;
        int x;
        int y;
        std::string shadows;
    };
    std::uint32_t TickCount() override { return now++; }
    void Sleep(int ms) override {
        pauses.push_back({ms, DragRect.left, DragRect.top, GetCfg(CfgCardShadows)});
        now += static_cast<std::uint32_t>(ms);
    }
    void ProcessMessages() override { ++messageRounds; }

    std::vector<Pause> pauses;
    std::uint32_t now = 0;
    int messageRounds = 0;
};

class CardFlightTest : public DragTableTest {
protected:
    void SetUp() override {
        DragTableTest::SetUp();
        SetWaitService(&clock);
        SetCfg(CfgCardFlightDelay, "10");
        MainGame.DragCard = 0;
    }
    void TearDown() override {
        SetWaitService(nullptr);
        DragTableTest::TearDown();
    }

    int TotalPause() const {
        int total = 0;
        for (const auto& p : clock.pauses)
            total += p.ms;
        return total;
    }

    FlightClock clock;
};

TEST(CardFlightStep, StepLengthFollowsTheDistance) {
    struct Case {
        int distance;
        bool quick;
        bool demo;
        int step;
    };
    const Case cases[] = {
        {100, false, false, 19}, {1000, false, false, 60}, {1000, true, false, 54},
        {1000, false, true, 30}, {0, false, false, 0},     {2, false, false, 0},
        {3, false, false, 1},    {400, false, false, 44},  {1000, true, true, 27},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlightStepLength(c.distance, c.quick, c.demo), c.step)
            << c.distance << (c.quick ? " quick" : "") << (c.demo ? " demo" : "");
}

TEST(CardFlightStep, PauseFollowsTheSpeedSetting) {
    struct Case {
        int speed;
        bool quick;
        int ms;
    };
    const Case cases[] = {{10, false, 6},  {10, true, 2}, {0, false, 0}, {0, true, 0},
                          {50, false, 33}, {3, false, 2}, {3, true, 0},  {-5, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FlightStepPause(c.speed, c.quick), c.ms) << c.speed << (c.quick ? " quick" : "");
}

TEST_F(CardFlightTest, AHundredPixelFlightTakesSixStepsAndInterpolatesByPercent) {
    AnimateCardFlight(1, 10, 20, 110, 70, true, false, false, true);
    // 19 pixels a step: five steps drawn, the sixth clipped to the target; a pause of
    // Trunc(10 / 1.5) = 6 ms after each of the six.
    ASSERT_EQ(clock.pauses.size(), 6u);
    EXPECT_EQ(TotalPause(), 36);
    // Each pause follows a step; the image shows the step before it. y follows x by whole
    // percent of the way: 19 % of 50 is 9.5, cut to 9.
    const int xs[] = {10, 29, 48, 67, 86, 105};
    const int ys[] = {20, 29, 39, 48, 58, 67};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(clock.pauses[i].ms, 6);
        EXPECT_EQ(clock.pauses[i].x, xs[i]) << i;
        EXPECT_EQ(clock.pauses[i].y, ys[i]) << i;
    }
    EXPECT_EQ(DragRect.left, 110);
    EXPECT_EQ(DragRect.top, 70);
    // Left on the table: the face is on the window and on the back buffer.
    EXPECT_EQ(Px(Window(), 120, 85), Px(CardBitmaps[0], 10, 15));
    EXPECT_EQ(Px(TableBackBuffer, 120, 85), Px(CardBitmaps[0], 10, 15));
    EXPECT_EQ(WindowDifferences(), 0);
    EXPECT_EQ(MainGame.DragCard, 0);
}

TEST_F(CardFlightTest, PacesBySpeedQuicknessAndDemo) {
    struct Case {
        const char* name;
        const char* speed;
        bool quick;
        bool demo;
        int keepPace;
        std::size_t steps; // pauses of the steps (none at speed 0)
        int stepMs;
    };
    // 1000 pixels: 60 a step (17 steps), 54 quick (19), 30 in a demo (34).
    const Case cases[] = {
        {"normal", "10", false, false, 0, 17, 6},   {"quick", "10", true, false, 0, 19, 2},
        {"demo", "10", false, true, 0, 34, 20},     {"demo redeal", "10", false, true, 1, 17, 6},
        {"speed 0", "0", false, false, 0, 0, 0},    {"slow", "50", false, false, 0, 17, 33},
        {"no number", "x", false, false, 0, 17, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.pauses.clear();
        SetCfg(CfgCardFlightDelay, c.speed);
        SetDemoFlightPace(c.demo);
        MainGame.KeepFlightPace = static_cast<std::int16_t>(c.keepPace);
        LiftAt(0, 10, CardHeight);
        AnimateCardFlight(2, 0, 10, 1000, 10, false, c.quick, false, false);
        ASSERT_EQ(clock.pauses.size(), c.steps);
        for (const auto& p : clock.pauses)
            EXPECT_EQ(p.ms, c.stepMs);
        EXPECT_EQ(DragRect.left, 1000);
    }
}

TEST_F(CardFlightTest, OnlyTheDemoAndAKeptPaceFlyWithShadows) {
    struct Case {
        const char* name;
        bool demo;
        int keepPace;
        const char* during;
    };
    const Case cases[] = {{"ordinary", false, 0, "N"},
                          {"demo", true, 0, "Y"},
                          {"kept pace", false, 1, "Y"},
                          {"demo redeal", true, 1, "Y"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.pauses.clear();
        ShadowsOn();
        SetDemoFlightPace(c.demo);
        MainGame.KeepFlightPace = static_cast<std::int16_t>(c.keepPace);
        LiftAt(10, 10, CardHeight);
        AnimateCardFlight(3, 10, 10, 150, 100, false, false, false, true);
        ASSERT_FALSE(clock.pauses.empty());
        for (const auto& p : clock.pauses)
            EXPECT_EQ(p.shadows, c.during);
        EXPECT_EQ(GetCfg(CfgCardShadows), "Y");
    }
}

TEST_F(CardFlightTest, AComposedFlightTakesOffTheShadowOfTheRunLiftedBeforeIt) {
    // The demo lifts a run with its chequered shadow, then flies its first card composed
    // afresh: the run's shadow below and to the right must not stay on the window.
    ShadowsOn();
    SetDemoFlightPace(true);
    ShowBackBuffer();
    LiftAt(50, 60, 3 * CardHeight);
    RedrawDragShadow();
    const QRect run(DragRect.left, DragRect.top, CardWidth, 3 * CardHeight);
    ASSERT_GT(WindowDifferences({run}), 0);
    AnimateCardFlight(7, DragRect.left, DragRect.top, 200, 200, true, false, true, true);
    EXPECT_EQ(WindowDifferences({run}), 0);
}

TEST_F(CardFlightTest, NoDistanceMeansNoStepAndTheImageIsLeftWhereItIs) {
    ShowBackBuffer();
    AnimateCardFlight(4, 60, 70, 60, 70, true, false, false, true);
    EXPECT_TRUE(clock.pauses.empty());
    EXPECT_EQ(DragRect.left, 60);
    EXPECT_EQ(DragRect.top, 70);
    EXPECT_EQ(Px(Window(), 70, 85), Px(CardBitmaps[3], 10, 15));
    EXPECT_EQ(Px(TableBackBuffer, 70, 85), Px(CardBitmaps[3], 10, 15));

    // Drawn there already (the image did not move): it is still stamped onto the back
    // buffer, here scrolled.
    shell.scroll = 20;
    MainGame.DragStartX = 60;
    MainGame.DragStartY = 70;
    AnimateCardFlight(4, 60, 70, 60, 70, true, false, false, false);
    EXPECT_EQ(Px(TableBackBuffer, 70, 85 + 20), Px(CardBitmaps[3], 10, 15));
}

TEST_F(CardFlightTest, ACardBackFliesForCardMinusOne) {
    AnimateCardFlight(-1, 10, 10, 40, 40, false, true, false, true);
    EXPECT_EQ(Px(Window(), 50, 55), Px(CardBackBitmap, 10, 15));
    // Not left: the back buffer keeps its table.
    EXPECT_EQ(Px(TableBackBuffer, 50, 55), Px(PatternImage(330, 330, 22), 50, 55));
}

TEST_F(CardFlightTest, ALandingWithShadowSettlesAfterADoublePause) {
    ShadowsOn();
    AnimateCardFlight(5, 10, 10, 110, 10, true, false, true, true);
    // 91 pixels to the raised target (101, 1): 18 a step, six pauses, then 20 ms.
    ASSERT_EQ(clock.pauses.size(), 7u);
    EXPECT_EQ(clock.pauses.back().ms, 20);
    EXPECT_EQ(clock.pauses.back().x, 101);
    EXPECT_EQ(clock.pauses.back().y, 1);
    EXPECT_EQ(DragRect.left, 110);
    EXPECT_EQ(DragRect.top, 10);
    EXPECT_EQ(Px(TableBackBuffer, 120, 25), Px(CardBitmaps[4], 10, 15));
}

// A card clicked without a move lies lifted ShadowWidth - 2 pixels up and left of its place
// and lands with its shadow: 2 pixels to the raised target, a step that rounds to 0. It
// still gets there, and settles exactly on its place, not 2 pixels beside it.
TEST_F(CardFlightTest, AFlightOfAFewPixelsStillReachesItsTarget) {
    ShadowsOn();
    const int lift = ShadowWidth - 2;
    ASSERT_EQ(FlightStepLength(2, false, false), 0);
    AnimateCardFlight(5, 100 - lift, 100 - lift, 100, 100, true, false, true, true);
    EXPECT_EQ(DragRect.left, 100);
    EXPECT_EQ(DragRect.top, 100);
    EXPECT_EQ(Px(TableBackBuffer, 110, 115), Px(CardBitmaps[4], 10, 15));
    // Nothing of the card lies on the back buffer beside its place.
    EXPECT_EQ(Px(TableBackBuffer, 100 + CardWidth + 1, 115),
              Px(PatternImage(330, 330, 22), 100 + CardWidth + 1, 115));
}

TEST_F(CardFlightTest, AnUnshownTargetSendsTheCardOffTheWindow) {
    SetCfg(CfgCardFlightDelay, "0");
    AnimateCardFlight(6, 100, 100, -10000, 100, false, false, false, true);
    EXPECT_EQ(DragRect.left, -3 * CardWidth);
    EXPECT_EQ(DragRect.top, 100);
    AnimateCardFlight(6, 100, 100, 100, -10050, false, false, false, true);
    EXPECT_EQ(DragRect.top, -3 * CardHeight);
    EXPECT_TRUE(clock.pauses.empty());
}

// A clock whose pauses are an animation's: it notes every pause and what the window was
// asked to show by then.
class FrameClock final : public WaitService {
public:
    struct Pause {
        int ms;
        QRect shown;
    };
    std::uint32_t TickCount() override { return now; }
    void Sleep(int ms) override {
        ++sleeps;
        now += static_cast<std::uint32_t>(ms);
    }
    void ProcessMessages() override {}
    void AnimationPause(int ms) override {
        auto* window = static_cast<OffscreenTableWindow*>(MainTableWindow());
        pauses.push_back({ms, window->TakeUpdatedRect()});
        now += static_cast<std::uint32_t>(ms);
    }
    std::vector<Pause> pauses;
    std::uint32_t now = 0;
    int sleeps = 0;
};

// The flight pauses through the event loop, never by sleeping; each picture the window
// shows is the strip of the table the card crossed since the last one, at most one a
// frame of the screen, and what the last steps drew is shown when the card has landed.
TEST_F(CardFlightTest, TheStepsAreShownOncePerFrameAndOnlyWhereTheCardFlew) {
    struct Case {
        const char* name;
        bool quick;
        int stepMs;
    };
    for (const Case c : {Case{"move", false, 6}, Case{"deal", true, 2}}) {
        SCOPED_TRACE(c.name);
        FrameClock frames;
        SetWaitService(&frames);
        LiftAt(0, 10, CardHeight);
        window->TakeUpdatedRect();
        AnimateCardFlight(2, 0, 10, 280, 150, false, c.quick, false, false);
        EXPECT_EQ(frames.sleeps, 0);
        ASSERT_FALSE(frames.pauses.empty());
        int shown = 0;
        std::uint32_t sinceShown = 0;
        for (std::size_t i = 0; i < frames.pauses.size(); ++i) {
            const FrameClock::Pause& pause = frames.pauses[i];
            EXPECT_EQ(pause.ms, c.stepMs);
            if (pause.shown.isEmpty()) {
                sinceShown += static_cast<std::uint32_t>(pause.ms);
                continue;
            }
            // A picture at the first step and then only once a frame has passed.
            if (shown > 0) {
                EXPECT_GE(sinceShown + pause.ms, 8u) << "pause " << i;
            }
            ++shown;
            sinceShown = static_cast<std::uint32_t>(pause.ms);
            // The card and the strips it left since the last picture, not the table.
            EXPECT_LT(pause.shown.width() * pause.shown.height(), Side * Side / 4) << "pause " << i;
        }
        EXPECT_GE(shown, 2);
        if (c.quick) {
            EXPECT_LT(shown, static_cast<int>(frames.pauses.size()));
        }
        // Landed: the last steps shown, the card at its place on the window.
        const QRect last = window->TakeUpdatedRect();
        EXPECT_TRUE(last.contains(QRect(280, 150, CardWidth, CardHeight)));
        EXPECT_EQ(Px(Window(), 290, 165) & RGB_MASK, PictureColour & RGB_MASK);
        SetWaitService(&clock);
    }
}

} // namespace
} // namespace kel::testing
