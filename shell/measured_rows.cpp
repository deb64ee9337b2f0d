#include "shell/measured_rows.h"

#include <QTreeWidget>

namespace kel {

MeasuredRowsDelegate::MeasuredRowsDelegate(QTreeWidget* tree) : QStyledItemDelegate(tree) {
    tree->setItemDelegate(this);
    QAbstractItemModel* model = tree->model();
    connect(model, &QAbstractItemModel::dataChanged, this, &MeasuredRowsDelegate::Forget);
    // A row removed may leave its place to a new row: nothing is kept across.
    auto forgetAll = [this] { sizes_.clear(); };
    connect(model, &QAbstractItemModel::rowsRemoved, this, forgetAll);
    connect(model, &QAbstractItemModel::columnsRemoved, this, forgetAll);
    connect(model, &QAbstractItemModel::modelReset, this, forgetAll);
    connect(model, &QAbstractItemModel::layoutChanged, this, forgetAll);
}

void MeasuredRowsDelegate::Forget(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    if (!topLeft.isValid()) {
        sizes_.clear();
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        sizes_.remove(topLeft.sibling(row, 0).internalPointer());
}

QSize MeasuredRowsDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    // A row is known by its item (one column is measured); what the view gives every row
    // (the font, the picture's size, the wrapping and its width) must be as it was.
    const bool wraps = option.features.testFlag(QStyleOptionViewItem::WrapText);
    const int width = wraps ? option.rect.width() : -1;
    const void* row = index.column() == 0 ? index.internalPointer() : nullptr;
    if (row) {
        const auto found = sizes_.constFind(row);
        if (found != sizes_.constEnd() && found->Font == option.font &&
            found->DecorationSize == option.decorationSize &&
            found->Features == option.features && found->Width == width)
            return found->Size;
    }
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    ++measures_;
    if (row)
        sizes_.insert(row, Measured{size, option.font, option.decorationSize,
                                    option.features, width});
    return size;
}

} // namespace kel
