#include "shell/shell_services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace kel {

void UpdateAllWindows() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // A widget's pending paint is a posted update request to its window; delivering
    // those now paints the invalid areas without waiting for the event loop.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->isVisible()) QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

} // namespace kel
