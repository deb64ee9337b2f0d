// The main window's table as the painters see it: a picture in window coordinates that
// the window shows, and a way to have a changed rectangle shown. The shell's main window
// implements it; tests and tools use an offscreen picture.
#pragma once

#include <QImage>
#include <QRect>

namespace kel {

class TableWindow {
public:
    virtual ~TableWindow() = default;
    // The window's pixels in client coordinates (0, 0 is the top-left of the table); the
    // painters read and write it directly.
    virtual QImage& Canvas() = 0;
    // Shows what was painted into the rectangle of Canvas(); the window may do it later.
    virtual void Update(const QRect& rect) = 0;
    // Shows it at once: the frame of an animation, which is on the screen before the
    // animation goes on. A window that cannot paint at once shows it as Update does.
    virtual void ShowNow(const QRect& rect) { Update(rect); }
};

// A window that only keeps its picture: for tests, screenshots and benchmarks.
class OffscreenTableWindow final : public TableWindow {
public:
    OffscreenTableWindow(int width, int height);
    QImage& Canvas() override { return image_; }
    void Update(const QRect& rect) override { updated_ = updated_.united(rect); }
    // Everything that was asked to be shown since the last call.
    QRect TakeUpdatedRect();

private:
    QImage image_;
    QRect updated_;
};

// The installed window (not owned); nullptr when the program has none (headless runs).
TableWindow* MainTableWindow();
void SetMainTableWindow(TableWindow* window);

} // namespace kel
