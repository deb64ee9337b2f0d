#include "shell/full_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kel {

C_TFullScreen::C_TFullScreen(QObject* owner) : QObject(owner) {}

void C_TFullScreen::SetFullscreen(bool on) {
    if (on == fullscreen_ || !form_) return;
    fullscreen_ = on;
    // A change of window flags takes the window off the screen; it is shown again after.
    const bool visible = form_->isVisible();
    if (on) {
        savedFlags_ = form_->windowFlags();
        savedGeometry_ = form_->geometry();
        savedState_ = form_->windowState();
        // Borderless first, so that no frame takes room; the bounds before the state, since
        // a new geometry would take the maximised state away again.
        form_->setWindowFlags((savedFlags_ | Qt::FramelessWindowHint) & ~Qt::WindowTitleHint);
        const QScreen* screen =
            form_->screen() ? form_->screen() : QGuiApplication::primaryScreen();
        if (screen) form_->setGeometry(screen->geometry());
        form_->setWindowState((form_->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    } else {
        form_->setWindowFlags(savedFlags_);
        form_->setGeometry(savedGeometry_);
        form_->setWindowState(savedState_);
    }
    if (visible) form_->show();
}

} // namespace kel
