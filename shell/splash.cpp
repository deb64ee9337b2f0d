#include "shell/splash.h"

#include "core/resource_library.h"
#include "render/splash_art.h"
#include "shell/text_macros.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cstdint>

namespace kel {

namespace {

// The splash while it exists.
TfrmSplashForm* splash = nullptr;

bool programIconDue = false;

} // namespace

QIcon ProgramIcon() {
    constexpr int side = 128;
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient felt(0, 0, 0, side);
        felt.setColorAt(0.0, QColor(0, 110, 40));
        felt.setColorAt(1.0, QColor(0, 60, 20));
        p.setPen(QPen(QColor(220, 190, 90), 4));
        p.setBrush(felt);
        p.drawRoundedRect(QRectF(2, 2, side - 4, side - 4), 18, 18);
        p.translate(side / 2.0, side / 2.0 + 4);
        p.scale(0.8, 0.8);
        DrawCardFan(p, QPointF(0, 0));
    }
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(
            picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return icon;
}

void SetProgramIconDue(bool due) {
    programIconDue = due;
}

void ApplyProgramIconIfDue() {
    if (!programIconDue) return;
    programIconDue = false;
    QApplication::setWindowIcon(ProgramIcon());
}

QImage TfrmSplashForm::SplashPicture() {
    return DrawSplashPicture(QLatin1String(ProductVersionText));
}

namespace {

std::uint32_t LittleEndian(const QByteArray& data, qsizetype at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(data[at + i]);
    return value;
}

} // namespace

QImage SplashFromBmp(const QByteArray& data) {
    constexpr qsizetype headerSize = 54;
    constexpr qsizetype rowBytes = (SplashWidth * 3 + 3) / 4 * 4;
    if (data.size() < headerSize || !data.startsWith("BM") || LittleEndian(data, 14, 4) < 40 ||
        LittleEndian(data, 18, 4) != SplashWidth || LittleEndian(data, 22, 4) != SplashHeight ||
        LittleEndian(data, 26, 2) != 1 || LittleEndian(data, 28, 2) != 24 ||
        LittleEndian(data, 30, 4) != 0)
        return {};
    const qsizetype offset = LittleEndian(data, 10, 4);
    if (offset < headerSize || offset + rowBytes * SplashHeight > data.size()) return {};
    QImage picture(SplashWidth, SplashHeight, QImage::Format_RGB32);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.constData()) + offset;
    for (int y = 0; y < SplashHeight; ++y) {
        // Bottom row first, blue, green, red.
        const std::uint8_t* in = bytes + (SplashHeight - 1 - y) * rowBytes;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < SplashWidth; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return picture;
}

QImage TfrmSplashForm::ShownPicture() {
    const QByteArray data =
        FindResourceData(GetResourceLibrary(), SplashResourceName, ResourceTypeBitmap);
    QImage picture = SplashFromBmp(data);
    if (picture.isNull() && !data.isEmpty()) picture.loadFromData(data);
    if (picture.size() != QSize(SplashWidth, SplashHeight)) picture = SplashPicture();
    return picture;
}

TfrmSplashForm::~TfrmSplashForm() {
    if (splash == this) splash = nullptr;
}

void HideSplashForMessage() {
    // A box before the first cards (a start-up error) carries the icon as every window.
    ApplyProgramIconIfDue();
    if (splash && splash->isVisible()) splash->hide();
}

TfrmSplashForm::TfrmSplashForm(QWidget* owner) : C_TAdvancedForm(owner) {
    splash = this;
    // The picture keeps its pixel size whatever the screen's font size.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(SplashWidth, SplashHeight);
    imgSplash = new QLabel(this);
    imgSplash->setGeometry(0, 0, SplashWidth, SplashHeight);
    imgSplash->setPixmap(QPixmap::fromImage(ShownPicture()));
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - QPoint(SplashWidth / 2, SplashHeight / 2));
    }
}

void TfrmSplashForm::PaintNow() {
    repaint();
}

void TfrmSplashForm::showEvent(QShowEvent* e) {
    C_TAdvancedForm::showEvent(e);
    PaintNow();
}

void TfrmSplashForm::changeEvent(QEvent* e) {
    C_TAdvancedForm::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) PaintNow();
}

} // namespace kel
