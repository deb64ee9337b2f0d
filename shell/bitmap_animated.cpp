#include "shell/bitmap_animated.h"

#include "shell/color_combo_box.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace kel {

namespace {

constexpr int DefaultSize = 30;

} // namespace

C_TBitmapAnimated::C_TBitmapAnimated(QWidget* owner) : QWidget(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(DefaultSize, DefaultSize);
}

C_TBitmapAnimated::~C_TBitmapAnimated() {
    StopTimer();
}

void C_TBitmapAnimated::SetBitMap(const QImage& picture) {
    bitmap_ = picture.copy();
    resize(width(), bitmap_.height() > 0 ? bitmap_.height() : DefaultSize);
    update();
}

void C_TBitmapAnimated::SetFrameCount(int count) {
    frameCount_ = std::max(1, count);
    if (frame_ >= frameCount_) SetFrame(frame_);
    update();
}

void C_TBitmapAnimated::SetFrame(int n) {
    const int frame = n >= 0 ? n % frameCount_ : frameCount_ - 1;
    if (frame == frame_) return;
    frame_ = frame;
    emit OnChangeFrame();
    update();
}

void C_TBitmapAnimated::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    StopTimer();
    if (play_ && milliseconds >= 1) StartTimer();
}

void C_TBitmapAnimated::SetPlay(bool play) {
    play_ = play;
    if (play && interval_ > 0)
        StartTimer();
    else if (!play)
        StopTimer();
}

void C_TBitmapAnimated::SetTransparentColor(int color) {
    transparentColor_ = color;
    update();
}

void C_TBitmapAnimated::StartTimer() {
    StopTimer();
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &C_TBitmapAnimated::TimerTick);
    timer_->start(interval_);
}

void C_TBitmapAnimated::StopTimer() {
    delete timer_;
    timer_ = nullptr;
}

void C_TBitmapAnimated::TimerTick() {
    bool atEnd = false;
    if (reverse_) {
        SetFrame(frame_ - 1);
        atEnd = frame_ == 0;
    } else {
        SetFrame(frame_ + 1);
        atEnd = frame_ == frameCount_ - 1;
    }
    if (atEnd && !loop_) {
        play_ = false;
        StopTimer();
    }
}

QImage C_TBitmapAnimated::PaintedImage() const {
    const QColor own = palette().color(backgroundRole());
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    if (bitmap_.isNull()) {
        image.fill(Qt::white);
        return image;
    }
    image.fill(own);
    QImage frame =
        bitmap_.copy(width() * frame_, 0, width(), height()).convertToFormat(QImage::Format_ARGB32);
    if (transparentColor_ >= 0) {
        // The see-through colour takes the control's own colour.
        const QRgb see = ColorFromValue(transparentColor_).rgb();
        for (int y = 0; y < frame.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
            for (int x = 0; x < frame.width(); ++x)
                if ((line[x] | 0xFF000000u) == see) line[x] = own.rgb();
        }
    }
    QPainter p(&image);
    p.drawImage(0, 0, frame);
    return image;
}

void C_TBitmapAnimated::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.drawImage(0, 0, PaintedImage());
}

} // namespace kel
