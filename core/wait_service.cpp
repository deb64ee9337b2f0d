#include "core/wait_service.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace kel {

namespace {

// How long the screen's rate read by FrameMs is taken as it is.
constexpr qint64 FrameRateRereadMs = 1000;

// The frame of the primary screen, or 0 while there is none (no application yet).
int ScreenFrameMs() {
    // A picture drawn between two of the screen's is never seen: a screen of 60 Hz shows
    // one every 16 ms, and every picture shown costs the program a round trip to the
    // display.
    const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QScreen* screen = application ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen) return 0;
    const qreal rate = screen->refreshRate();
    if (rate <= 0.0) return ScreenFrameMilliseconds;
    const int frame = static_cast<int>(1000.0 / rate);
    return std::clamp(frame, ScreenFrameMilliseconds, LongestFrameMilliseconds);
}

class RealWaitService final : public WaitService {
public:
    RealWaitService() { timer.start(); }

    std::uint32_t TickCount() override {
        // Truncation to 32 bits is deliberate: callers take unsigned differences.
        return static_cast<std::uint32_t>(timer.elapsed());
    }
    void Sleep(int ms) override {
        if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
    }
    void ProcessMessages() override {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    }
    void WaitForMessages(int ms) override {
        if (ms <= 0) return;
        if (!QCoreApplication::instance()) {
            Sleep(ms);
            return;
        }
        // The event loop sleeps until something arrives; the timer bounds the sleep.
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        deadline.start(ms);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    void ShowPaintedAreas(int pauseMs) override {
        if (!QCoreApplication::instance()) return;
        // A card's flight pauses a few milliseconds between its steps, far more often
        // than a screen shows a new picture, and every picture shown costs a round trip
        // to the display. What a step painted stays posted (the window gathers the areas)
        // until a pause that reaches the end of the frame, so the last step of a flight is
        // shown before any longer pause.
        const qint64 now = timer.elapsed();
        if (shown >= 0 && now - shown + std::max(pauseMs, 0) < FrameMs()) return;
        shown = now;
        // A widget's pending paint is a posted update request to its window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }

    void AnimationPause(int ms) override {
        if (ms <= 0) return;
        if (!QCoreApplication::instance()) {
            Sleep(ms);
            return;
        }
        // A pause shorter than a screen's frame (a deal's flight pauses 2 ms a step) is
        // taken together with the next ones, once they make a frame: the steps between are
        // drawn at once, and the screen, which shows one picture a frame, shows the same.
        // Every wake-up of the thread costs more than a step's drawing.
        owed += ms;
        if (owed < FrameMs()) return;
        ms = std::exchange(owed, 0);
        // The frame's paint is shown, then the thread sleeps: no message is handled in
        // the middle of a move, so a timer, a click or a key waits in the queue until the
        // card has landed, and nothing the player does is lost.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        Sleep(ms);
    }

    int FrameMs() override {
        // Asked at every pause of an animation, hundreds of times a deal: the screen's rate is
        // read again only once it is a while old, so a window moved to another screen paces
        // its animations by that screen within a second.
        const qint64 now = timer.elapsed();
        if (frameMs > 0 && now - frameRead < FrameRateRereadMs) return frameMs;
        const int frame = ScreenFrameMs();
        // Without a screen the shortest frame, and the screen is asked again next time.
        if (frame == 0) return ScreenFrameMilliseconds;
        frameRead = now;
        frameMs = frame;
        return frameMs;
    }

    int GatheredPauseMs() override { return owed; }

    int owed = 0; // the pauses put off until they make a frame

private:
    QElapsedTimer timer;
    qint64 shown = -1;    // when the last pause showed the painted areas
    int frameMs = 0;      // the screen's frame as last read (0: not read yet)
    qint64 frameRead = 0; // when it was read
};

RealWaitService& RealWaits() {
    static RealWaitService real;
    return real;
}

WaitService* currentWaits = nullptr;
} // namespace

WaitService& Waits() {
    return currentWaits ? *currentWaits : RealWaits();
}

void SetWaitService(WaitService* service) {
    currentWaits = service;
}

std::uint32_t FakeWaitService::TickCount() {
    ++TickReads;
    const std::uint32_t reading = Now;
    Now += TickStep;
    return reading;
}

void FakeWaitService::Sleep(int ms) {
    ++Sleeps;
    if (ms > 0) {
        SleptMs += ms;
        Now += static_cast<std::uint32_t>(ms);
    }
}

void FakeWaitService::ProcessMessages() {
    ++MessageRounds;
}

void FakeWaitService::WaitForMessages(int ms) {
    ++MessageWaits;
    if (ms > 0) {
        MessageWaitMs += ms;
        Now += static_cast<std::uint32_t>(ms);
    }
}

void FakeWaitService::ShowPaintedAreas(int pauseMs) {
    ++PaintShows;
    PaintShowPauseMs += pauseMs;
}

} // namespace kel
