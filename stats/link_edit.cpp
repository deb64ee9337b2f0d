#include "stats/link_edit.h"

#include "shell/web_site.h"

#include <QMouseEvent>

namespace kel {

std::string MakerPageAddress(const char* path) {
    return std::string(MakerWebSite) + path;
}

LinkLineEdit::LinkLineEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setCursor(Qt::PointingHandCursor);
    QPalette blue = palette();
    blue.setColor(QPalette::Text, QColor(0, 0, 255));
    setPalette(blue);
}

void LinkLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) emit clicked();
}

} // namespace kel
