// The table widget of the main window.
#include "shell/table_view.h"

#include "render/table_surfaces.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace kel {

namespace {

// The colour of a table that nothing has been painted on yet.
constexpr QRgb EmptyTableColour = 0xff006000;
// The rows the window's picture is drawn in at a time.
constexpr int PaintBandRows = 64;

} // namespace

TableView::TableView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    canvas_ = QImage(1, 1, QImage::Format_RGB32);
    canvas_.fill(EmptyTableColour);
}

void TableView::Update(const QRect& rect) {
    update(ToWidget(rect));
}

void TableView::ShowNow(const QRect& rect) {
    // Painted and sent to the screen in this call: an update would post a request that
    // wakes the event loop for a paint the animation's frame is about to wait for anyway.
    // Areas still pending from earlier updates are painted with it.
    if (!isVisible()) return;
    const QRect shown = ToWidget(rect).intersected(this->rect());
    if (!shown.isEmpty()) repaint(shown);
}

void TableView::SetSideOffset(int offset) {
    offset = std::max(0, offset);
    if (offset == sideOffset_) return;
    const int shift = offset - sideOffset_;
    sideOffset_ = offset;
    for (const QPointer<QWidget>& child : anchored_)
        if (child) child->move(child->x() - shift, child->y());
    update();
}

void TableView::EnsureCanvasWidth(int width) {
    EnsureCanvasSize(QSize(width, canvas_.height()));
}

void TableView::EnsureCanvasSize(const QSize& size) {
    if (size.width() <= canvas_.width() && size.height() <= canvas_.height()) return;
    QImage grown = NewSurfacePicture(size.expandedTo(canvas_.size()));
    grown.fill(EmptyTableColour);
    CopyImageRect(grown, 0, 0, canvas_, canvas_.rect());
    canvas_ = grown;
}

void TableView::AnchorToTable(QWidget* child) {
    if (!child) return;
    for (const QPointer<QWidget>& anchored : anchored_)
        if (anchored == child) return;
    std::erase_if(anchored_, [](const QPointer<QWidget>& w) { return w.isNull(); });
    anchored_.emplace_back(child);
}

void TableView::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    // Rectangle by rectangle, each the painter's only clip: a picture drawn into one plain
    // rectangle is a row copy, where the bounding box of a region of several (a card in
    // flight and the strips it left) is drawn span by span through the region.
    for (const QRect& area : e->region()) {
        painter.setClipRect(area);
        // The table may be scrolled sideways: the canvas part shown starts sideOffset_ to
        // the right.
        const QRect source = area.translated(sideOffset_, 0);
        const QRect drawn = source.intersected(canvas_.rect());
        // Only what the picture does not cover shows the empty table.
        if (drawn != source) {
            const QRegion bare = QRegion(source).subtracted(drawn);
            for (const QRect& r : bare)
                painter.fillRect(r.translated(-sideOffset_, 0), QColor::fromRgb(EmptyTableColour));
        }
        // In bands of a few rows: the painter hands a taller picture to its helper threads,
        // which costs more than it gains for the small areas that most repaints show.
        for (int y = drawn.top(); y <= drawn.bottom(); y += PaintBandRows) {
            const QRect band(drawn.left(), y, drawn.width(),
                             std::min(PaintBandRows, drawn.bottom() + 1 - y));
            painter.drawImage(band.topLeft() - QPoint(sideOffset_, 0), canvas_, band);
        }
    }
    emit Painted();
}

void TableView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The picture grows with the window and keeps what was drawn; the painters draw the
    // rest when the table is laid out again, which the signal asks for once the picture
    // has its new size.
    EnsureCanvasSize(e->size().expandedTo(QSize(1, 1)));
    emit Resized();
}

// The mouse reaches the table input at the table's own x.
void TableView::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit MouseDown(e->button(), e->modifiers(), p.x() + sideOffset_, p.y());
}

void TableView::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit MouseMove(e->modifiers(), p.x() + sideOffset_, p.y());
}

void TableView::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit MouseUp(e->button(), e->modifiers(), p.x() + sideOffset_, p.y());
}

void TableView::mouseDoubleClickEvent(QMouseEvent* e) {
    // The press of the second click arrives as this event: the double click comes first,
    // then the table sees the press as well, in the order the table input expects.
    const QPoint p = e->position().toPoint();
    emit DoubleClick();
    emit MouseDown(e->button(), e->modifiers(), p.x() + sideOffset_, p.y());
}

} // namespace kel
