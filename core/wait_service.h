// The clock and the pauses of the program: a millisecond tick counter, a sleep and
// one round of pending window messages. The real one uses Qt; tests install a fake
// whose clock jumps instead of waiting, so no test ever sleeps.
#pragma once

#include <cstdint>

namespace kel {

// The shortest time a screen shows one picture, in milliseconds: a frame at 120 Hz. A
// screen that shows fewer pictures a second has longer frames (WaitService::FrameMs).
inline constexpr int ScreenFrameMilliseconds = 8;
// The longest frame an animation is paced by, whatever a screen reports (24 pictures a
// second and fewer would show a flight as jumps).
inline constexpr int LongestFrameMilliseconds = 40;

class WaitService {
public:
    virtual ~WaitService() = default;
    // Milliseconds since some fixed moment; wraps like any 32-bit tick counter.
    virtual std::uint32_t TickCount() = 0;
    // Blocks the thread for ms milliseconds without handling messages.
    virtual void Sleep(int ms) = 0;
    // Lets the application handle the messages waiting in its queue, once.
    virtual void ProcessMessages() = 0;
    // Sleeps until a message arrives or ms milliseconds have passed, whichever comes
    // first, and handles what arrived: a pause that lets messages in without spinning.
    // A service without messages just sleeps.
    virtual void WaitForMessages(int ms) { Sleep(ms); }
    // Shows on the screen what was painted on the windows so far, handling no other
    // message, at the start of a pause of pauseMs: a pause in an animation shows its
    // frame, as drawing on a window does at once where the window is drawn on directly.
    // A screen shows a new picture only so often: a pause that ends within the same
    // frame as the last picture shown may leave what was painted for the next pause.
    virtual void ShowPaintedAreas(int /*pauseMs*/) {}
    // The pause between two steps of an animation its caller waits for (a card's flight):
    // pauses shorter than a screen's frame are gathered until they make one, then the
    // window shows what was drawn and the thread sleeps; no message is handled meanwhile.
    // A service without a window just sleeps.
    virtual void AnimationPause(int ms) { Sleep(ms); }
    // The time the screen shows one picture: what an animation's pauses are gathered to.
    // A service without a screen takes the shortest frame.
    virtual int FrameMs() { return ScreenFrameMilliseconds; }
    // The animation pauses put off so far until they make a frame, or -1 for a service
    // that does not gather them: an animation pause of ms ends a frame when this plus ms
    // reaches FrameMs().
    virtual int GatheredPauseMs() { return -1; }
};

WaitService& Waits();
// Installs the service (not owned); nullptr puts the real one back.
void SetWaitService(WaitService* service);

// A clock that advances instantly: every reading moves it on by TickStep, every
// sleep by the time asked for. It counts what was asked of it.
class FakeWaitService final : public WaitService {
public:
    explicit FakeWaitService(std::uint32_t startTick = 0, std::uint32_t tickStep = 1)
        : Now(startTick), TickStep(tickStep) {}

    std::uint32_t TickCount() override;
    void Sleep(int ms) override;
    void ProcessMessages() override;
    void WaitForMessages(int ms) override;
    void ShowPaintedAreas(int pauseMs) override;

    std::uint32_t Now;      // the current reading
    std::uint32_t TickStep; // added after every reading
    int TickReads = 0;
    int Sleeps = 0;
    long long SleptMs = 0;
    int MessageRounds = 0;
    int MessageWaits = 0;
    long long MessageWaitMs = 0;
    int PaintShows = 0;
    long long PaintShowPauseMs = 0; // the pauses that began with a show, summed
};

} // namespace kel
