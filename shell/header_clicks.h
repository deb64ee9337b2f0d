// A click on a grid's column header, as the grids sort and search by it: a press and a
// release of the left or right button on one section, with no column resized between.
#pragma once

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>

namespace kel {

struct HeaderClick {
    int section = -1; // -1: no click
    bool right = false;
};

class HeaderClickWatch {
public:
    // Follows an event of the header's viewport; the click it completes, if any.
    HeaderClick Track(const QHeaderView* header, const QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            pressed_ = header->logicalIndexAt(mouse->position().toPoint());
            resized_ = false;
            return {};
        }
        if (event->type() != QEvent::MouseButtonRelease) return {};
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const int section = header->logicalIndexAt(mouse->position().toPoint());
        const bool clicked = !resized_ && section >= 0 && section == pressed_ &&
                             (mouse->button() == Qt::LeftButton ||
                              mouse->button() == Qt::RightButton);
        pressed_ = -1;
        resized_ = false;
        if (!clicked) return {};
        return {section, mouse->button() == Qt::RightButton};
    }
    // A column was resized since the press: the release is no click.
    void NoteResize() { resized_ = true; }

private:
    int pressed_ = -1;
    bool resized_ = false;
};

} // namespace kel
