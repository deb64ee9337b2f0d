#include "render/card_flight.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/card_lifting.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "render/card_painting.h"
#include "render/drag_image.h"
#include "render/globals.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"

namespace kel {

namespace {

constexpr int NotShown = -10000;
// The speed the Customize dialog starts from, used when the setting holds no number.
constexpr int DefaultFlightSpeed = 10;

int FlightSpeed() {
    const std::string text = GetCfg(CfgCardFlightDelay);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return DefaultFlightSpeed;
    return value;
}

// Set while the tutor's demonstration makes its moves.
bool demoPace = false;

// The tutor demo slows flights down, except while a move must keep the player's pace.
bool DemoFlight() {
    return demoPace && MainGame.KeepFlightPace == 0;
}

// Whether target lies between origin and current, both ends included, either way round.
bool Reached(int target, int origin, int current) {
    return (origin <= target && target <= current) || (current <= target && target <= origin);
}

void EnsureDragImageHoldsACard() {
    if (!DragImage.isNull() && DragImage.width() >= CardWidth && DragImage.height() >= CardHeight)
        return;
    QImage picture(CardWidth, CardHeight, QImage::Format_RGB32);
    picture.fill(Qt::black);
    DragImage = picture;
}

} // namespace

int FlightStepLength(int distance, bool quick, bool demo) {
    const double d = distance;
    const double f = d / 50.0 * 100.0 / 6.25 * 4.0 / 100.0 + 4.0;
    int s = static_cast<int>(d / f + 0.5);
    if (quick) s = static_cast<int>(s * 0.9);
    if (demo) s = static_cast<int>(s * 0.5);
    return s;
}

int FlightStepPause(int speed, bool quick) {
    if (speed <= 0) return 0;
    if (quick) return speed / 4;
    return IsWinXPOrLater() ? static_cast<int>(speed / 1.5) : speed;
}

void AnimateCardFlight(int card, int startX, int startY, int targetX, int targetY, bool leaveImage,
                       bool quick, bool landWithShadow, bool newImage) {
    const bool demo = DemoFlight();
    int speed = FlightSpeed();
    if (demo) speed *= 3;
    if (landWithShadow) {
        targetX -= ShadowWidth;
        targetY -= ShadowWidth;
    }
    if (targetX <= NotShown) targetX = -3 * CardWidth;
    if (targetY <= NotShown) targetY = -3 * CardHeight;

    const int dx = std::abs(targetX - startX);
    const int dy = std::abs(targetY - startY);
    const bool majorIsX = dy <= dx;
    const int distance = majorIsX ? dx : dy;
    const int length = FlightStepLength(distance, quick, demo);
    // A flight of a few pixels rounds its step to 0: it makes its way in one step instead of
    // staying where it started (a clicked card would settle beside its place).
    int step = length > 0 && distance > length ? length : distance;

    int x = startX;
    int y = startY;
    int& major = majorIsX ? x : y;
    int& minor = majorIsX ? y : x;
    const int originMajor = major;
    const int originMinor = minor;
    const int targetMajor = majorIsX ? targetX : targetY;
    const int targetMinor = majorIsX ? targetY : targetX;
    if (targetMajor < originMajor) step = -step;

    if (newImage) {
        // The picture last drawn may be a lifted run with its shadow: the composed card is
        // one card high, so the run's shadow is taken off before the picture changes.
        EraseDragShadow();
        MainGame.DragCard = static_cast<std::int16_t>(card);
        DragHeight = CardHeight;
        SetDragRects(startX, startY, startX + CardWidth, startY + CardHeight);
        DrawDragImage();
        if (card == -1) {
            EnsureDragImageHoldsACard();
            BlitMarkerBitmap(CardBackBitmap, 0, 0, DragImage);
        }
        MainGame.DragCard = 0;
        MainGame.DragAux = 0;
        MainGame.DragStartX = 0;
        MainGame.DragStartY = 0;
    }

    // Shadows fly only in the tutor demo and while a move keeps the player's pace.
    const std::string savedShadows = GetCfg(CfgCardShadows);
    if (!demoPace && MainGame.KeepFlightPace == 0) SetCfg(CfgCardShadows, "N");
    EraseDragShadow();

    const int pause = FlightStepPause(speed, quick);
    // The steps drawn between two pictures of the screen are shown together: a step
    // shorter than a screen's frame (a deal's flight pauses 2 ms a step) would otherwise
    // cost the window a paint that no screen shows.
    WaitService& waits = Waits();
    HeldWindowAreas held;
    const int frame = waits.FrameMs();
    bool shownOnce = false;
    int sinceShown = 0; // the pauses since the window last showed the card
    // Whether a pause of ms ends a frame. A wait service that gathers the pauses counts the
    // ones that came before the flight too (the deal's cards share frames), and shows what
    // was drawn only when they make a frame: the first step waits for it like the others,
    // for a picture posted earlier would be painted by the first round of messages, a
    // picture no frame asked for. Otherwise the window shows the card at its first step,
    // then once a frame.
    const auto pauseShows = [&](int ms) {
        const int gathered = waits.GatheredPauseMs();
        if (gathered >= 0) return gathered + ms >= frame;
        return !shownOnce || sinceShown + ms >= frame;
    };
    const auto pauseAfterStep = [&](int ms) {
        if (pauseShows(ms)) {
            ShowHeldWindowAreas();
            shownOnce = true;
            sinceShown = 0;
        }
        sinceShown += ms;
        // The wait service gathers the short pauses into frames and waits for each in the
        // event loop; the player's input and the timers wait until the flight has landed.
        waits.AnimationPause(ms);
    };
    while (step != 0) {
        major += step;
        bool majorArrived = false;
        bool minorArrived = false;
        auto testArrival = [&] {
            majorArrived = Reached(targetMajor, originMajor, major);
            if (majorArrived) major = targetMajor;
            minorArrived = Reached(targetMinor, originMinor, minor);
            if (minorArrived) minor = targetMinor;
        };
        testArrival();
        // The minor axis follows the major one by whole percent of the way.
        const int percent = static_cast<int>(
            std::abs(major - originMajor) * 100.0 / std::abs(targetMajor - originMajor) + 0.5);
        minor = originMinor + static_cast<int>((targetMinor - originMinor) * percent / 100.0);
        testArrival();
        if (pause > 0) pauseAfterStep(pause);
        if (majorArrived && minorArrived) break;
        // Only a step that the next pause shows is drawn: the screen never shows the others,
        // and the card's next picture restores all of its last place at once.
        if (pause > 0 && pauseShows(pause)) DrawDraggedCards(x, y, false, false);
    }

    SetCfg(CfgCardShadows, savedShadows);

    if (landWithShadow) {
        DrawDraggedCards(x, y, false, true);
        x += ShadowWidth;
        y += ShadowWidth;
        if (speed > 0) pauseAfterStep(2 * speed);
    }
    if (!DrawDraggedCards(x, y, leaveImage, true) && leaveImage) {
        // The image already lies there on the window: only the back buffer still lacks it.
        CopyImageRect(TableBackBuffer, x, y + TableScrollPosition(), DragImage,
                      QRect(DragBitmapRect.left, DragBitmapRect.top, CardWidth, DragRect.Height()));
    }
}

void SetDemoFlightPace(bool on) {
    demoPace = on;
}

bool DemoFlightPace() {
    return demoPace;
}

void TablePainter::SetDemoFlightPace(bool on) {
    kel::SetDemoFlightPace(on);
}

void TablePainter::AnimateCardFlight(int card, int fromX, int fromY, int toX, int toY, int final,
                                     int fast, int shadowDrop, int compose) {
    kel::AnimateCardFlight(card, fromX, fromY, toX, toY, final != 0, fast != 0, shadowDrop != 0,
                           compose != 0);
}

} // namespace kel
