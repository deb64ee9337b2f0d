#include "render/table_window.h"

namespace kel {

namespace {
TableWindow* installedWindow = nullptr;
} // namespace

OffscreenTableWindow::OffscreenTableWindow(int width, int height)
    : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::black);
}

QRect OffscreenTableWindow::TakeUpdatedRect() {
    const QRect rect = updated_;
    updated_ = QRect();
    return rect;
}

TableWindow* MainTableWindow() {
    return installedWindow;
}

void SetMainTableWindow(TableWindow* window) {
    installedWindow = window;
}

} // namespace kel
