#include "stats/log_grid.h"

#include "stats/log_viewer.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>

namespace kel {

namespace {

constexpr int LogColumns = 8;
const QColor CurrentRowColour(0, 128, 128);
// The bands of the string grid's first colour scheme: every second data row light blue.
const QColor EvenRowColour(222, 255, 255);

// Draws the cells as the string grid draws them: bands, the teal current row, and the text
// two pixels in, at the left or the right as the column's letter says.
class LogGridDelegate final : public QStyledItemDelegate {
public:
    explicit LogGridDelegate(TLogGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int row = index.row() + 1;
        const bool current = row == grid_->Row();
        const QRect rect = option.rect;
        painter->save();
        painter->fillRect(rect, current ? CurrentRowColour
                                        : (row % 2 == 0 ? EvenRowColour : QColor(Qt::white)));
        painter->setPen(current ? QColor(Qt::white) : QColor(Qt::black));
        painter->setFont(option.font);
        const QString text = index.data(Qt::DisplayRole).toString();
        const int textWidth = option.fontMetrics.horizontalAdvance(text);
        const QString letters = grid_->CellsAlignment();
        const int column = index.column();
        const bool right = column < letters.size() && letters[column].toUpper() == QLatin1Char('R');
        const int x = right ? rect.left() + rect.width() - textWidth - 3 : rect.left() + 2;
        painter->setClipRect(rect);
        painter->drawText(QRect(x, rect.top() + 2, textWidth + 1, option.fontMetrics.height()),
                          Qt::AlignLeft | Qt::AlignTop, text);
        painter->restore();
    }

private:
    TLogGrid* grid_;
};

} // namespace

// ---- the model ----

void LogTableModel::SetLines(std::vector<std::string> lines, int emptyRows) {
    beginResetModel();
    lines_ = std::move(lines);
    order_.resize(lines_.size());
    std::iota(order_.begin(), order_.end(), 0);
    order_.insert(order_.end(), std::size_t(std::max(emptyRows, 0)), -1);
    if (order_.empty()) order_.push_back(-1);
    endResetModel();
}

void LogTableModel::SetHeading(int column, const QString& text) {
    if (column < 0 || column >= LogColumns) return;
    headings_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString LogTableModel::CellText(int column, int row) const {
    if (row < 0 || row >= int(order_.size()) || column < 0 || column >= LogColumns) return {};
    const int line = order_[std::size_t(row)];
    return line < 0 ? QString() : LogLineCell(lines_[std::size_t(line)], column, locale_);
}

void LogTableModel::Reorder(const std::vector<int>& rows) {
    std::vector<int> order(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        order[k] = order_[std::size_t(rows[k])];
    order_ = std::move(order);
    emit dataChanged(index(0, 0), index(rowCount() - 1, LogColumns - 1));
}

int LogTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(order_.size());
}

int LogTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : LogColumns;
}

QVariant LogTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return CellText(index.column(), index.row());
}

QVariant LogTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= LogColumns)
        return {};
    return headings_[section];
}

// ---- the grid ----

TLogGrid::TLogGrid(QWidget* parent) : QTableView(parent) {
    setModel(&model_);
    model_.SetLines({}, 1);
    setItemDelegate(new LogGridDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { headerClicks_.NoteResize(); });
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTabKeyNavigation(false);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        viewport()->update();
        emit currentCellChanged();
    });
}

int TLogGrid::RowCount() const {
    return model_.rowCount() + 1;
}

QString TLogGrid::Cells(int column, int row) const {
    if (row == 0) return model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return model_.CellText(column, row - 1);
}

void TLogGrid::SetHeading(int column, const QString& text) {
    model_.SetHeading(column, text);
}

int TLogGrid::Row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void TLogGrid::setCurrentCell(int row, int column) {
    setCurrentIndex(model_.index(row, column));
}

void TLogGrid::SetLines(std::vector<std::string> lines, int emptyRows) {
    model_.SetLines(std::move(lines), emptyRows);
}

void TLogGrid::HeaderClicked(int column, bool rightButton) {
    if (column < 0 || column >= ColCount()) return;
    if (rightButton)
        SortOptions.SortDirection = TSortDirection::sdDescending;
    else if (column == SortOptions.SortCol &&
             SortOptions.SortDirection == TSortDirection::sdAscending)
        SortOptions.SortDirection = TSortDirection::sdDescending;
    else
        SortOptions.SortDirection = TSortDirection::sdAscending;
    SortByColumn(column);
}

void TLogGrid::SortByColumn(int column) {
    if (column < 0 || column >= ColCount() || RowCount() <= 2) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SortOptions.SortCol = column;
    // As the string grid sorts: the column's style found from its texts, equal keys kept
    // in their order, and the current row followed to its new place.
    TSortedList entries;
    entries.reserve(std::size_t(model_.rowCount()));
    for (int r = 0; r < model_.rowCount(); ++r)
        entries.push_back({model_.CellText(column, r), r});
    SortEntries(entries, SortOptions.SortStyle, SortOptions.SortCaseSensitive,
                SortOptions.SortDirection);
    std::vector<int> rows(entries.size());
    const int current = Row() - 1;
    int moved = -1;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        rows[k] = entries[k].Row;
        if (entries[k].Row == current) moved = int(k);
    }
    model_.Reorder(rows);
    if (moved >= 0) {
        setCurrentCell(moved, column);
        scrollTo(model_.index(moved, column));
    }
    QApplication::restoreOverrideCursor();
}

bool TLogGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport()) {
        if (const HeaderClick click = headerClicks_.Track(horizontalHeader(), event);
            click.section >= 0) {
            // Let the header finish its own handling of the press first.
            const bool handled = QTableView::eventFilter(watched, event);
            HeaderClicked(click.section, click.right);
            return handled;
        }
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace kel
