#include "core/wait_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QTimer>

namespace kel {

namespace {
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
    void ShowPaintedAreas() override {
        // A widget's pending paint is a posted update request to its window.
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }

private:
    QElapsedTimer timer;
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

void FakeWaitService::ShowPaintedAreas() {
    ++PaintShows;
}

} // namespace kel
