// Switches a window to full screen (no caption or border, the whole screen) and back
// to exactly the bounds, state and border it had before.
#pragma once

#include <QObject>
#include <QRect>

class QWidget;

namespace kel {

class C_TFullScreen : public QObject {
    Q_OBJECT
public:
    explicit C_TFullScreen(QObject* owner = nullptr);

    // The window it acts on (not owned).
    QWidget* m_Form() const { return form_; }
    void SetForm(QWidget* form) { form_ = form; }

    bool m_bFullscreen() const { return fullscreen_; }
    // Nothing happens when the value does not change, or when there is no window.
    void SetFullscreen(bool on);

private:
    QWidget* form_ = nullptr;
    bool fullscreen_ = false;
    // What the window had before it went full screen: its window style and border
    // (both are window flags here), bounds and window state.
    Qt::WindowFlags savedFlags_;
    QRect savedGeometry_;
    Qt::WindowStates savedState_;
};

} // namespace kel
