#include "shell/color_combo_box.h"

#include <QAbstractItemView>
#include <QLocale>
#include <QPainter>
#include <QStyledItemDelegate>

namespace kel {

namespace {

constexpr int ColorRole = Qt::UserRole + 1;
constexpr int ItemHeight = 16;

// Draws an item as the list shows it: the swatch, then the text on one line.
class ColorItemDelegate : public QStyledItemDelegate {
public:
    explicit ColorItemDelegate(const C_TColorComboBox* box)
        : QStyledItemDelegate(nullptr), box_(box) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QRect r = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        p->fillRect(r, option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        const int width = box_->ColorWidth();
        p->setPen(option.palette.color(QPalette::Text));
        p->setBrush(ColorFromValue(index.data(ColorRole).toInt()));
        p->drawRect(QRect(QPoint(r.left() + 2, r.top() + 2),
                          QPoint(r.left() + width - 1, r.top() + r.height() - 1)));
        p->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRect(r.left() + width + 3, r.top(), r.width() - width - 3, r.height()),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width() + box_->ColorWidth() + 3,
                ItemHeight};
    }

private:
    const C_TColorComboBox* box_;
};

} // namespace

int ColorValue(const QColor& color) {
    return color.red() + color.green() * 256 + color.blue() * 65536;
}

QColor ColorFromValue(int value) {
    if (value < 0) return {};
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

C_TColorComboBox::C_TColorComboBox(QWidget* owner) : QComboBox(owner) {
    setItemDelegate(new ColorItemDelegate(this));
    setIconSize(QSize(colorWidth_ - 4, ItemHeight - 4));
}

void C_TColorComboBox::SetColorWidth(int width) {
    if (width <= 4) return;
    colorWidth_ = width;
    setIconSize(QSize(colorWidth_ - 4, ItemHeight - 4));
    update();
}

int C_TColorComboBox::ItemColor(int index) const {
    if (index < 0 || index >= count()) return -1;
    return itemData(index, ColorRole).toInt();
}

bool C_TColorComboBox::Before(int color, const QString& text, int index) const {
    switch (sortBy_) {
    case TSortBy::ccsColor:
        return ItemColor(index) > color;
    case TSortBy::ccsText:
        // Upper-cased by the locale's rules, then compared by character code.
        return QLocale().toUpper(itemText(index)) > QLocale().toUpper(text);
    case TSortBy::ccsUnsorted:
        break;
    }
    return false;
}

void C_TColorComboBox::AddColor(const QString& text, int color) {
    int at = count();
    if (sortBy_ != TSortBy::ccsUnsorted)
        for (int i = 0; i < count(); ++i)
            if (Before(color, text, i)) {
                at = i;
                break;
            }
    // The swatch as the item's icon shows it in the closed box too.
    QPixmap swatch(iconSize());
    swatch.fill(ColorFromValue(color));
    insertItem(at, QIcon(swatch), text);
    setItemData(at, color, ColorRole);
}

int C_TColorComboBox::SelectedColor() const {
    return ItemColor(currentIndex());
}

void C_TColorComboBox::SelectColor(int color) {
    for (int i = 0; i < count(); ++i)
        if (ItemColor(i) == color) {
            setCurrentIndex(i);
            return;
        }
}

void C_TColorComboBox::SwapItems(int a, int b) {
    const QString textA = itemText(a);
    const QVariant iconA = itemData(a, Qt::DecorationRole);
    const QVariant colorA = itemData(a, ColorRole);
    setItemText(a, itemText(b));
    setItemData(a, itemData(b, Qt::DecorationRole), Qt::DecorationRole);
    setItemData(a, itemData(b, ColorRole), ColorRole);
    setItemText(b, textA);
    setItemData(b, iconA, Qt::DecorationRole);
    setItemData(b, colorA, ColorRole);
}

void C_TColorComboBox::SetSortBy(TSortBy sortBy) {
    sortBy_ = sortBy;
    if (sortBy == TSortBy::ccsUnsorted) return;
    const int selected = SelectedColor();
    // Neighbours exchanged from the end of the list towards the front, until a pass
    // exchanges none: equal items keep their order.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = count() - 1; i > 0; --i)
            if (Before(ItemColor(i), itemText(i), i - 1)) {
                SwapItems(i - 1, i);
                swapped = true;
            }
    }
    if (selected >= 0) SelectColor(selected);
}

} // namespace kel
