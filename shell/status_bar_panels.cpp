// The status bar's panels.
#include "shell/status_bar_panels.h"

#include <QPainter>
#include <QPalette>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

constexpr int PanelGap = 2;
// The average character width of the type the panel widths were made for.
constexpr double DesignCharWidth = 5.0;

} // namespace

StatusBarPanels::StatusBarPanels(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    setAutoFillBackground(true);
}

void StatusBarPanels::SetPanelText(int panel, const QString& text) {
    if (panel < 0 || panel >= PanelCount || texts_[panel] == text) return;
    texts_[panel] = text;
    update(PanelRect(panel));
}

QString StatusBarPanels::PanelText(int panel) const {
    return panel >= 0 && panel < PanelCount ? texts_[panel] : QString();
}

int StatusBarPanels::PanelWidth(int panel) const {
    if (panel < 0 || panel >= PanelCount) return 0;
    const double scale = std::max(1.0, fontMetrics().averageCharWidth() / DesignCharWidth);
    return static_cast<int>(std::lround(PanelWidths[static_cast<std::size_t>(panel)] * scale));
}

int StatusBarPanels::ShownWidth(int panel) const {
    if (panel != RulePanel) return PanelWidth(panel);
    // The rule sentence takes the room the other panels leave; the last panel keeps its
    // own width at the right edge.
    int others = 0;
    for (int i = 0; i < PanelCount; ++i)
        if (i != RulePanel) others += PanelWidth(i) + PanelGap;
    return std::max(PanelWidth(panel), width() - others);
}

QRect StatusBarPanels::PanelRect(int panel) const {
    int left = 0;
    for (int i = 0; i < panel && i < PanelCount; ++i)
        left += ShownWidth(i) + PanelGap;
    const int width = panel == PanelCount - 1 ? std::max(PanelWidth(panel), this->width() - left)
                                              : ShownWidth(panel);
    return QRect(left, 2, width, height() - 3);
}

void StatusBarPanels::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int panel = 0; panel < PanelCount; ++panel) {
        const QRect rect = PanelRect(panel);
        // Each panel sits in a lowered frame, as the platform's status bars draw them.
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
        if (panel == PanelCount - 1) continue;
        const QRect inner = rect.adjusted(1, 1, -1, -1);
        painter.save();
        painter.setClipRect(inner);
        painter.setPen(palette().color(QPalette::WindowText));
        if (DrawPanel) DrawPanel(painter, panel, inner);
        painter.restore();
    }
}

void StatusBarPanels::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    emit Resized();
}

} // namespace kel
