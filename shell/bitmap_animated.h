// A film strip played on a timer: the frames stand side by side in one picture, each as
// wide as the control, and the control shows one frame at a time.
#pragma once

#include <QImage>
#include <QWidget>

class QTimer;

namespace kel {

class C_TBitmapAnimated : public QWidget {
    Q_OBJECT
public:
    explicit C_TBitmapAnimated(QWidget* owner = nullptr);
    ~C_TBitmapAnimated() override;

    const QImage& BitMap() const { return bitmap_; }
    // Copies the picture; the control becomes as high as it (30 when it has no height).
    void SetBitMap(const QImage& picture);
    int FrameCount() const { return frameCount_; }
    void SetFrameCount(int count); // at least 1
    int Frame() const { return frame_; }
    // n >= 0 becomes n mod FrameCount, a negative n the last frame; a change of frame
    // signals OnChangeFrame and repaints.
    void SetFrame(int n);
    int Interval() const { return interval_; }
    // Milliseconds between frames; 0 = no timer.
    void SetInterval(int milliseconds);
    bool Play() const { return play_; }
    void SetPlay(bool play);
    bool Reverse() const { return reverse_; }
    void SetReverse(bool reverse) { reverse_ = reverse; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // A colour value (red + green * 256 + blue * 65536) shown in the control's own colour;
    // -1 = none.
    int TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(int color);

    // Whether the frame timer exists (only while playing with a positive interval).
    bool HasTimer() const { return timer_ != nullptr; }
    // One step of the film, as the timer makes it.
    void TimerTick();
    // What the control shows now, at its size.
    QImage PaintedImage() const;

signals:
    void OnChangeFrame();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void StartTimer();
    void StopTimer();

    QImage bitmap_;
    int frameCount_ = 1;
    int frame_ = 0;
    int interval_ = 0;
    bool play_ = false;
    bool reverse_ = false;
    bool loop_ = true;
    int transparentColor_ = -1;
    QTimer* timer_ = nullptr;
};

} // namespace kel
