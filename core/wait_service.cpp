#include "core/wait_service.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace kel {

namespace {

// The end of an animation frame, waited for in the event loop: the loop paints what the
// frame drew (the window's posted paint) and sleeps until a precise timer ends the frame.
// Nothing that could change the table runs in the middle of a move: the player's input and
// the timers are held back while the frame waits. Input is put back in the queue, to reach
// the table once the move has landed and the program returns to its own loop; a tick of a
// timer the program started is put back once however often it came due, as a thread that
// slept would have it fire once late; the timers of Qt's own helpers simply come due again.
class AnimationFrameWait final : public QObject {
public:
    void Run(int ms) {
        QEventLoop loop;
        QTimer frameEnd;
        frameEnd.setSingleShot(true);
        frameEnd.setTimerType(Qt::PreciseTimer);
        QObject::connect(&frameEnd, &QTimer::timeout, &loop, &QEventLoop::quit);
        frameTimer_ = &frameEnd;
        frameEnd.start(ms);
        QCoreApplication::instance()->installEventFilter(this);
        loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        QCoreApplication::instance()->removeEventFilter(this);
        frameTimer_ = nullptr;
        for (Held& held : std::exchange(held_, {})) {
            if (held.receiver) QCoreApplication::postEvent(held.receiver, held.event.release());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Timer) {
            if (watched == frameTimer_) return false;
            auto* timer = qobject_cast<QTimer*>(watched);
            if (!timer) return true;
            const int id = static_cast<QTimerEvent*>(e)->timerId();
            for (const Held& held : held_)
                if (held.receiver == watched && held.event->type() == QEvent::Timer &&
                    static_cast<QTimerEvent*>(held.event.get())->timerId() == id)
                    return true;
            held_.push_back({watched, std::unique_ptr<QEvent>(e->clone())});
            return true;
        }
        if (e->isInputEvent()) {
            held_.push_back({watched, std::unique_ptr<QEvent>(e->clone())});
            return true;
        }
        return false;
    }

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    QTimer* frameTimer_ = nullptr;
    std::vector<Held> held_;
};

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
        WaitForAnimationFrame(ms);
    }
    int FrameMs() override {
        // A picture drawn between two of the screen's is never seen: a screen of 60 Hz shows
        // one every 16 ms, and every picture shown costs the program a round trip to the
        // display.
        const auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        const QScreen* screen = application ? QGuiApplication::primaryScreen() : nullptr;
        const qreal rate = screen ? screen->refreshRate() : 0.0;
        if (rate <= 0.0) return ScreenFrameMilliseconds;
        const int frame = static_cast<int>(1000.0 / rate);
        return std::clamp(frame, ScreenFrameMilliseconds, LongestFrameMilliseconds);
    }

    int GatheredPauseMs() override { return owed; }

    void WaitForAnimationFrame(int ms) {
        // A frame within a frame (an animation started by what a frame's loop handled)
        // has no loop of its own to wait in: it shows its paint and sleeps, as a flight did.
        if (frameWaits > 0) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            Sleep(ms);
            return;
        }
        ++frameWaits;
        AnimationFrameWait().Run(ms);
        --frameWaits;
    }

    int owed = 0;       // the pauses put off until they make a frame
    int frameWaits = 0; // frames waiting in the event loop now

private:
    QElapsedTimer timer;
    qint64 shown = -1; // when the last pause showed the painted areas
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
