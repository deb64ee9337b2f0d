// The table on the main window: a widget that shows the picture the painters draw into
// (the table window of the rendering) and passes the mouse on to the table input. A table
// wider than the window is shown from the sideways scroll bar's position on: the picture
// and the mouse keep the table's own x, the widget shows the part of it that is in view.
#pragma once

#include "render/table_window.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace kel {

class TableView : public QWidget, public TableWindow {
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);

    // ---- TableWindow ----
    QImage& Canvas() override { return canvas_; }
    void Update(const QRect& rect) override;
    void ShowNow(const QRect& rect) override;

    // The table x shown at the widget's left edge (0 unless the table is wider than the
    // window); the view repaints from there.
    int SideOffset() const { return sideOffset_; }
    void SetSideOffset(int offset);
    // The picture at least this wide, for a table wider than the widget; at least this
    // large, for a table laid out for a size the widget has not been told of yet (a hidden
    // window's resize arrives when it shows).
    void EnsureCanvasWidth(int width);
    void EnsureCanvasSize(const QSize& size);
    // A table rectangle or point in the widget's own pixels.
    QRect ToWidget(const QRect& tableRect) const { return tableRect.translated(-sideOffset_, 0); }
    QPoint ToWidget(const QPoint& tablePoint) const { return tablePoint - QPoint(sideOffset_, 0); }
    // A child widget placed at a table point: it moves with the table when the view is
    // scrolled sideways.
    void AnchorToTable(QWidget* child);

signals:
    // Presses, moves, releases and double clicks on the table, in table pixels.
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void DoubleClick();
    // The table was painted (after the picture was drawn on the screen).
    void Painted();
    // The table's size changed (the window's size, the menu shown or hidden).
    void Resized();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QImage canvas_;
    int sideOffset_ = 0;
    std::vector<QPointer<QWidget>> anchored_;
};

} // namespace kel
