// The rows of a list measured once: a list that sizes its column to its widest row
// (QHeaderView::ResizeToContents) asks every row's size again at each change of the list,
// of the current row, of its scrolling; each row's size is kept until the row changes (its
// text, picture, font) or the list's rows are removed or reordered, so that a list of
// hundreds of names measures each name once.
#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

class QTreeWidget;

namespace kel {

class MeasuredRowsDelegate final : public QStyledItemDelegate {
public:
    // Measures the rows of tree, whose delegate it becomes. Its rows are known by their
    // items, which the tree's model gives as the indexes' pointers.
    explicit MeasuredRowsDelegate(QTreeWidget* tree);

    // The size QStyledItemDelegate gives, measured at the first asking.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // How many rows were measured, not read back (for the tests).
    int Measures() const { return measures_; }

private:
    struct Measured {
        QSize Size;
        // What the view gave the row besides its own data.
        QFont Font;
        QSize DecorationSize;
        QStyleOptionViewItem::ViewItemFeatures Features;
        int Width = 0;
    };
    void Forget(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    mutable QHash<const void*, Measured> sizes_;
    mutable int measures_ = 0;
};

} // namespace kel
