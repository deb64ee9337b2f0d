#include "render/winning_animations.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/painter_service.h"
#include "core/preferences.h"
#include "core/random_service.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "render/card_painting.h"
#include "render/globals.h"
#include "render/table_surfaces.h"

#include <QImage>
#include <QPainter>

#include <charconv>
#include <utility>
#include <vector>

namespace kel {
namespace {

// Painted as plain faces: the foundation kind takes no fanned-tableau corners.
constexpr int PlainPileKind = 5;
constexpr int RowPauseMs = 700;

bool Playing() {
    return GetStateFlag(WinAnimationPlaying) != 0;
}

bool TimeUp(std::uint32_t start, int duration) {
    // The unsigned difference stays right when the tick counter wraps.
    return Waits().TickCount() - start >= static_cast<std::uint32_t>(duration);
}

// One round of the application's messages, where the input filter may clear the flag.
void LetMessagesIn() {
    Waits().ProcessMessages();
}

// Messages for ms milliseconds, ending early once the flag is clear. Between the rounds
// the thread sleeps until a message arrives or the time is up.
void LetMessagesInFor(int ms) {
    const std::uint32_t start = Waits().TickCount();
    const std::uint32_t wanted = ms > 0 ? static_cast<std::uint32_t>(ms) : 0u;
    for (;;) {
        LetMessagesIn();
        if (!Playing()) break;
        const std::uint32_t passed = Waits().TickCount() - start;
        if (passed >= wanted) break;
        Waits().WaitForMessages(static_cast<int>(wanted - passed));
        if (!Playing()) break;
    }
}

// A random face of the first deck; the king of spades (52) is never drawn.
int RandomCard() {
    return Random(51) + 1;
}

// The card stays on the window and on the back buffer until the table is repainted.
void PaintCard(int card, int x, int y) {
    Painter().DrawCardFace(card, x, y, false, PaintCanvas::Window, -1, PlainPileKind);
    Painter().DrawCardFace(card, x, y, false, PaintCanvas::BackBuffer, -1, PlainPileKind);
}

int MoveSpeed() {
    const std::string text = TrimLeftSpaces(TrimRightSpaces(GetCfg(CfgCardFlightDelay)));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return 0;
    return value;
}

// The main window's sizes: W (outer width; the shell tells only the client width), H,
// CW and CH.
struct WindowSizes {
    int w;
    int h;
    int cw;
    int ch;
};

WindowSizes CurrentSizes() {
    ShellService& shell = Shell();
    return {shell.TableClientWidth(), shell.MainWindowHeight(), shell.TableClientWidth(),
            shell.TableClientHeight()};
}

int Trunc(double value) {
    return static_cast<int>(value);
}

struct Segment {
    int dy;
    int steps;
};

// Runs the segments of a fall or bounce; a step paints, then moves. The 1st, 5th, 9th
// ... step of a segment pauses and lets messages in. Stops when done() says so (tested
// after each step and each segment) or the flag is clear; false when the flag is clear.
template <typename Done>
bool RunSegments(const std::vector<Segment>& segments, int card, int& x, int& y, int dx, int pause,
                 Done done) {
    for (const Segment& segment : segments) {
        for (int step = 0; step < segment.steps; ++step) {
            PaintCard(card, x, y);
            y += segment.dy;
            x += dx;
            if (step % 4 == 0) {
                BusyWait(pause);
                LetMessagesIn();
            }
            if (!Playing()) return false;
            if (done()) return true;
        }
        if (done()) return true;
    }
    return Playing();
}

std::vector<Segment> Zip(const std::vector<int>& dys, const std::vector<int>& steps) {
    std::vector<Segment> out;
    for (std::size_t i = 0; i < dys.size() && i < steps.size(); ++i)
        out.push_back({dys[i], steps[i]});
    return out;
}

const std::vector<Segment>& FallSegments() {
    static const std::vector<Segment> fall =
        Zip({0, 3, 5, 7, 9, 11, 13, 15, 17, 19}, {1, 4, 6, 8, 10, 12, 14, 16, 18, 101});
    return fall;
}

const std::vector<Segment>& BounceSegments(bool high) {
    static const std::vector<int> firstDy = {-19, -17, -15, -13, -11, -9, -7, -5, -3, -1, 0,
                                             0,   1,   3,   5,   7,   9,  11, 13, 15, 17, 19};
    static const std::vector<int> firstHigh = {1, 1, 4, 5, 6, 7, 6, 5, 4, 3, 2,
                                               2, 3, 4, 5, 6, 7, 6, 5, 4, 1, 1};
    static const std::vector<int> firstLow = {1, 1, 3, 4, 5, 6, 5, 4, 3, 2, 1,
                                              1, 2, 3, 4, 5, 6, 5, 4, 3, 1, 1};
    static const std::vector<int> rest[][2] = {
        {{-15, -13, -11, -9, -7, -5, -3, -1, 0, 0, 1, 3, 5, 7, 9, 11, 13, 15},
         {2, 4, 5, 6, 6, 5, 4, 2, 1, 1, 2, 4, 5, 6, 5, 5, 4, 2}},
        {{-11, -9, -7, -5, -3, -1, 0, 0, 1, 3, 5, 7, 9, 11},
         {1, 2, 4, 5, 4, 2, 1, 1, 2, 4, 5, 4, 2, 1}},
        {{-7, -5, -3, -1, 0, 0, 1, 3, 5, 7}, {1, 2, 4, 5, 4, 1, 2, 4, 5, 4}},
        {{0}, {1001}},
    };
    auto build = [&](const std::vector<int>& firstSteps) {
        std::vector<Segment> all = Zip(firstDy, firstSteps);
        for (const auto& part : rest) {
            const std::vector<Segment> more = Zip(part[0], part[1]);
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    };
    static const std::vector<Segment> highBounce = build(firstHigh);
    static const std::vector<Segment> lowBounce = build(firstLow);
    return high ? highBounce : lowBounce;
}

void AnimateOpenOrder(std::uint32_t start, int duration, int pause) {
    const WindowSizes size = CurrentSizes();
    const int hw = Trunc(CardWidth / 2.0);
    const int hh = Trunc(CardHeight / 2.0);
    int count = 0;
    do {
        const int y = Random(size.h + hh) - hh;
        const int x = Random(size.w + hw) - hw;
        PaintCard(RandomCard(), x, y);
        if (++count % 5 == 0) {
            BusyWait(pause);
            LetMessagesIn();
        }
    } while (Playing() && !TimeUp(start, duration));
}

void AnimateLeftToRight(int top, std::uint32_t start, int duration, int pause) {
    const WindowSizes size = CurrentSizes();
    int x = -20;
    int y = top;
    int rows = 0;
    int pass = 0;
    int count = 0;
    auto rowStart = [&] {
        return rows % 2 == 0 ? -Trunc(CardWidth / 4.0) : -Trunc(CardWidth / 3.0);
    };
    do {
        PaintCard(RandomCard(), x, y);
        if (++count % 5 == 0) {
            BusyWait(pause);
            LetMessagesIn();
        }
        x += Trunc(CardWidth / 5.8);
        if (x >= size.w) {
            ++rows;
            x = rowStart();
            LetMessagesInFor(RowPauseMs);
            y += 35;
        }
        if (y + CardHeight >= size.h) {
            x = rowStart();
            pass += 35;
            if (pass >= size.h) pass = top + 35;
            y = pass;
        }
    } while (Playing() && !TimeUp(start, duration));
}

void AnimateUpToDown(int top, std::uint32_t start, int duration, int pause) {
    const WindowSizes size = CurrentSizes();
    int x = -10;
    int y = top;
    int columns = 0;
    int pass = 0;
    int count = 0;
    auto columnStart = [&] {
        return columns % 2 == 0 ? -Trunc(CardHeight / 4.0) : -Trunc(CardHeight / 3.0);
    };
    do {
        PaintCard(RandomCard(), x, y);
        ++count;
        if (count % 5 == 2 || count % 5 == 4) BusyWait(pause);
        if (count % 5 == 0) LetMessagesIn();
        y += Trunc(CardHeight / 5.3);
        if (y >= size.h) {
            ++columns;
            y = columnStart();
            LetMessagesInFor(RowPauseMs);
            x += Trunc(CardWidth / 1.5);
        }
        if (x >= size.w) {
            y = columnStart();
            pass += 35;
            if (pass >= size.w) pass = 35;
            x = pass;
        }
    } while (Playing() && !TimeUp(start, duration));
}

} // namespace

void AnimateFestoons(int top, std::uint32_t start, int duration) {
    const int pause = Trunc(MoveSpeed() / 2.0);
    const int startWidth = CurrentSizes().w;
    while (Playing()) {
        const WindowSizes size = CurrentSizes();
        const int sign = (Random(10) + 1) % 2 == 0 ? 1 : -1;
        const int card = RandomCard();
        int y = top + Random(40) - 50;
        int x = Random(startWidth);
        if (size.cw < x + CardWidth) x = size.cw - CardWidth;
        const int dx = (Random(5) + 2) * sign;

        const bool fell = RunSegments(FallSegments(), card, x, y, dx, pause,
                                      [&] { return y + CardHeight >= size.ch; });
        if (!fell) break;
        LetMessagesIn();
        if (!Playing() || TimeUp(start, duration)) break;

        const bool high = (Random(10) + 1) % 2 == 0;
        if (!RunSegments(BounceSegments(high), card, x, y, dx, pause,
                         [&] { return x > size.w || x < -CardWidth; }))
            break;
        if (TimeUp(start, duration)) break;
    }
    SetStateFlag(WinAnimationPlaying, 0);
}

void AnimateLines(int top, std::uint32_t start, int duration) {
    const int pause = MoveSpeed();
    const WindowSizes size = CurrentSizes();
    int y = top;
    int x = Random(size.w);
    if (size.cw < x + CardWidth) x = size.cw - CardWidth;
    // The first line runs down and to the right; later ones keep their direction.
    int dx = 1;
    int dy = 1;
    while (true) {
        const int length = Random(8) + 4;
        dx = dx < 0 ? -length : length;
        dy = dy < 0 ? -length : length;
        const int card = RandomCard();
        if (!(x + dx > 0 && size.cw > x + dx + CardWidth)) dx = -dx;
        if (!(y + dy > top && size.ch > y + dy + CardHeight)) dy = -dy;
        int n = 0;
        while (true) {
            PaintCard(card, x, y);
            x += dx;
            y += dy;
            if (x <= 0 || x + CardWidth >= size.cw || y <= top || y + CardHeight >= size.ch) break;
            ++n;
            if (n % 2 == 0) BusyWait(pause);
            BusyWait(5);
            if (n == 4) {
                LetMessagesIn();
                n = 0;
            }
            if (!Playing()) break;
        }
        LetMessagesIn();
        if (!Playing()) return;
        if (TimeUp(start, duration)) {
            SetStateFlag(WinAnimationPlaying, 0);
            return;
        }
    }
}

void ComputeCirclePoints(int r, int last, std::array<int, CirclePointCount>& x,
                         std::array<int, CirclePointCount>& y) {
    if (r <= 0) return;
    last = IMin(last, CirclePointCount - 1);
    const int side = 2 * r;
    QImage box(side, side, QImage::Format_RGB32);
    box.fill(Qt::white);
    {
        QPainter painter(&box);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRect(0, 0, side - 1, side - 1));
    }
    const QRgb black = qRgb(0, 0, 0);
    int counter = 4;
    int n = 0;
    auto take = [&](int px, int py) {
        ++counter;
        if (counter == 5 && n <= last) {
            x[static_cast<std::size_t>(n)] = px;
            y[static_cast<std::size_t>(n)] = py;
            ++n;
            counter = 1;
        }
    };
    for (int py = 0; py < side; ++py)
        for (int px = r; px < side; ++px)
            if (box.pixel(px, py) == black) {
                take(px, py);
                break;
            }
    for (int py = side - 1; py >= 0; --py)
        for (int px = r - 1; px >= 0; --px)
            if (box.pixel(px, py) == black) {
                take(px, py);
                break;
            }
}

void AnimateCircles(int /*top*/, std::uint32_t start, int duration) {
    const int pause = Trunc(MoveSpeed() / 2.0);
    std::array<int, CirclePointCount> px{};
    std::array<int, CirclePointCount> py{};
    px.fill(NoCirclePoint);
    py.fill(NoCirclePoint);
    ComputeCirclePoints(150, CirclePointCount - 1, px, py);
    auto within = [](int v, int limit) { return v >= 0 && v <= limit; };
    while (true) {
        const WindowSizes size = CurrentSizes();
        int cy = Random(size.ch);
        if (cy > size.ch - 150) cy = size.ch - 150 - cy;
        int cx = Random(size.cw);
        if (cx > size.cw - 150) cx = size.cw - 150 - cx;
        const int card = RandomCard();
        for (int i = 0; i < CirclePointCount; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (px[k] > NoCirclePoint && py[k] > NoCirclePoint) {
                const int x = cx + px[k];
                const int y = cy + py[k];
                const bool accepted = (within(x, size.cw) || within(x + CardWidth, size.cw)) &&
                                      (within(y, size.ch) || within(y + CardHeight, size.ch));
                if (accepted) {
                    PaintCard(card, x, y);
                    if (i % 4 == 0) BusyWait(pause);
                }
            }
            if (i % 4 == 0) LetMessagesIn();
            if (!Playing()) return;
        }
        if (TimeUp(start, duration)) {
            SetStateFlag(WinAnimationPlaying, 0);
            return;
        }
    }
}

std::string PlayWinningAnimation(const std::string& requested, int seconds) {
    SetStateFlag(WinAnimationPlaying, 1);
    const int top = Shell().ToolbarHeight();
    std::string name = requested;
    if (name.empty()) {
        name = ReadPreference(prefsection::Preference, pref::WinningAnimations,
                              prefdefault::WinningAnimations);
        seconds = ReadPreferenceInt(prefsection::Preference, pref::WinningAnimationsTime,
                                    prefdefault::WinningAnimationsTime);
    }
    // A negative time in a hand-edited file plays as no time at all.
    const int duration = IMax(seconds, 0) * 1000;
    if (name == "(Random)") name = WinningAnimationNames[static_cast<std::size_t>(Random(6))];

    const std::uint32_t start = Waits().TickCount();
    const int pause = Trunc(MoveSpeed() / 2.0);
    std::string played = name;
    if (name == "Festoons")
        AnimateFestoons(top, start, duration);
    else if (name == "Circles")
        AnimateCircles(top, start, duration);
    else if (name == "Lines")
        AnimateLines(top, start, duration);
    else if (name == "Open order")
        AnimateOpenOrder(start, duration, pause);
    else if (name == "Left to right")
        AnimateLeftToRight(top, start, duration, pause);
    else if (name == "Up to down")
        AnimateUpToDown(top, start, duration, pause);
    else
        played.clear();
    SetStateFlag(WinAnimationPlaying, 0);
    return played;
}

} // namespace kel
