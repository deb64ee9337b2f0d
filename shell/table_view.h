// The table on the main window: a widget that shows the picture the painters draw into
// (the table window of the rendering) and passes the mouse on to the table input.
#pragma once

#include "render/table_window.h"

#include <QImage>
#include <QWidget>

namespace kel {

class TableView : public QWidget, public TableWindow {
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);

    // ---- TableWindow ----
    QImage& Canvas() override { return canvas_; }
    void Update(const QRect& rect) override;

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
};

} // namespace kel
