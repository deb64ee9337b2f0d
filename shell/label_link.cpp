#include "shell/label_link.h"

#include <QMouseEvent>

namespace kel {

C_TLabel_Link::C_TLabel_Link(QWidget* owner) : C_TLabel_Link(QString(), owner) {}

C_TLabel_Link::C_TLabel_Link(const QString& text, QWidget* owner) : QLabel(text, owner) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
}

void C_TLabel_Link::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace kel
