#include "shell/sort_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kel {

namespace {

// Blank cells sort before every number and every date.
constexpr double BlankNumberKey = -999999999999.0;
constexpr qint64 BlankDateKey = std::numeric_limits<qint64>::min();
// Two-digit years are read within this many years of today.
constexpr int TwoDigitYearWindow = 50;

const QColor CurrentRowColour(0, 128, 128);

QString TrimRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

bool ReadSortNumber(const QString& text, double& value) {
    bool ok = false;
    value = QLocale().toDouble(text.trimmed(), &ok);
    return ok;
}

bool ReadSortTime(const QString& text, QTime& time) {
    const QLocale locale;
    for (auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        time = locale.toTime(text.trimmed(), format);
        if (time.isValid()) return true;
    }
    return false;
}

// The key a text sorts by under a style; blank and unreadable texts take the blank key.
struct SortKey {
    double Number = 0;
    qint64 Moment = 0;
    QString Text;
};

SortKey KeyOf(const QString& text, TSortStyle style, bool caseSensitive) {
    SortKey key;
    const QString trimmed = TrimRight(text);
    switch (style) {
    case TSortStyle::ssNumeric:
        if (trimmed.isEmpty() || !ReadSortNumber(trimmed, key.Number)) key.Number = BlankNumberKey;
        break;
    case TSortStyle::ssDateTime: {
        QDate date;
        key.Moment =
            (!trimmed.isEmpty() && ReadSortDate(trimmed, date)) ? date.toJulianDay() : BlankDateKey;
        break;
    }
    case TSortStyle::ssTime: {
        QTime time;
        key.Moment = (!trimmed.isEmpty() && ReadSortTime(trimmed, time))
                         ? time.msecsSinceStartOfDay()
                         : BlankDateKey;
        break;
    }
    default:
        key.Text = caseSensitive ? text : text.toLower();
        break;
    }
    return key;
}

int CompareKeys(const SortKey& a, const SortKey& b, TSortStyle style) {
    switch (style) {
    case TSortStyle::ssNumeric:
        return a.Number < b.Number ? -1 : (a.Number > b.Number ? 1 : 0);
    case TSortStyle::ssDateTime:
    case TSortStyle::ssTime:
        return a.Moment < b.Moment ? -1 : (a.Moment > b.Moment ? 1 : 0);
    default:
        // Ordinal: by character code, a shorter prefix first.
        return QString::compare(a.Text, b.Text, Qt::CaseSensitive);
    }
}

// Draws every cell from the grid's cell format: band colours, the teal current row,
// per-column alignment and the optional bevel.
class SortGridDelegate final : public QStyledItemDelegate {
public:
    explicit SortGridDelegate(TSortGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int column = index.column();
        const int row = index.row() + 1;
        const TCellFormat format = grid_->CellFormat(column, row);
        const QRect rect = option.rect;
        painter->save();
        painter->fillRect(rect, format.Brush);
        if (!format.HideText) {
            painter->setPen(format.FontColor);
            painter->setFont(option.font);
            const QString text = index.data(Qt::DisplayRole).toString();
            const int textWidth = option.fontMetrics.horizontalAdvance(text);
            const int textHeight = option.fontMetrics.height();
            int x = rect.left() + 2;
            const QString letters = grid_->CellsAlignment();
            const QChar letter =
                column < letters.size() ? letters[column].toUpper() : QLatin1Char(' ');
            if (letter == QLatin1Char('R'))
                x = rect.left() + rect.width() - textWidth - 3;
            else if (letter == QLatin1Char('C'))
                x = rect.left() + (rect.width() - textWidth) / 2;
            else if (letter != QLatin1Char('L')) {
                if (format.HorzAlignment & Qt::AlignRight)
                    x = rect.left() + rect.width() - textWidth - 2;
                else if (format.HorzAlignment & Qt::AlignHCenter)
                    x = rect.left() + (rect.width() - textWidth) / 2;
            }
            int y = rect.top() + 2;
            if (format.VertAlignment == TVertAlignment::taBottomJustify)
                y = rect.top() + rect.height() - textHeight - 3;
            else if (format.VertAlignment == TVertAlignment::taMiddle)
                y = rect.top() + (rect.height() - textHeight) / 2;
            painter->setClipRect(rect);
            painter->drawText(QRect(x, y, textWidth + 1, textHeight), Qt::AlignLeft | Qt::AlignTop,
                              text);
        }
        if (format.BevelStyle != TCellBevelStyle::cbNone) {
            painter->setClipping(false);
            painter->setPen(format.BevelColor2);
            painter->drawLine(rect.topRight(), rect.bottomRight());
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
            painter->setPen(format.BevelColor1);
            painter->drawLine(rect.topLeft(), rect.bottomLeft());
            painter->drawLine(rect.topLeft(), rect.topRight());
        }
        painter->restore();
    }

private:
    TSortGrid* grid_;
};

} // namespace

bool ReadSortDate(const QString& text, QDate& date) {
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The short format may spell the year with two or four digits; a date typed the other
    // way is read as well.
    const bool fourDigitFormat = format.contains(QLatin1String("yyyy"));
    QString other = format;
    if (fourDigitFormat)
        other.replace(QLatin1String("yyyy"), QLatin1String("yy"));
    else
        other.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    const QString trimmed = text.trimmed();
    bool twoDigitYear = !fourDigitFormat;
    date = locale.toDate(trimmed, format);
    if (!date.isValid()) {
        date = locale.toDate(trimmed, other);
        twoDigitYear = fourDigitFormat;
    }
    if (!date.isValid()) return false;
    if (twoDigitYear) {
        const int centuryBase = QDate::currentDate().year() - TwoDigitYearWindow;
        int year = date.year() % 100 + centuryBase / 100 * 100;
        if (year < centuryBase) year += 100;
        date = QDate(year, date.month(), date.day());
    }
    return date.isValid();
}

TSortStyle DetectSortStyle(const std::vector<QString>& texts) {
    bool numeric = true;
    bool isDate = true;
    for (const QString& text : texts) {
        const QString trimmed = TrimRight(text);
        if (trimmed.isEmpty()) continue;
        double number = 0;
        if (numeric && !ReadSortNumber(trimmed, number)) numeric = false;
        QDate date;
        if (isDate && !ReadSortDate(trimmed, date)) isDate = false;
        if (!numeric && !isDate) break;
    }
    if (numeric) return TSortStyle::ssNumeric;
    if (isDate) return TSortStyle::ssDateTime;
    return TSortStyle::ssNormal;
}

void SortEntries(TSortedList& entries, TSortStyle style, bool caseSensitive,
                 TSortDirection direction) {
    if (style == TSortStyle::ssAutomatic) {
        std::vector<QString> texts;
        for (const auto& e : entries)
            texts.push_back(e.Text);
        style = DetectSortStyle(texts);
    }
    struct Keyed {
        SortKey Key;
        TSortedListEntry Entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    for (const auto& e : entries)
        keyed.push_back({KeyOf(e.Text, style, caseSensitive), e});
    const bool descending = direction == TSortDirection::sdDescending;
    // Equal keys fall back on the previous row, in both directions.
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const int c = CompareKeys(a.Key, b.Key, style);
        if (c == 0) return a.Entry.Row < b.Entry.Row;
        return descending ? c > 0 : c < 0;
    });
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = keyed[i].Entry;
}

TSortGrid::TSortGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new SortGridDelegate(this));
    setColumnCount(5);
    setRowCount(4);
    verticalHeader()->hide(); // no fixed column
    verticalHeader()->setDefaultSectionSize(16);
    verticalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        headerClicks_.NoteResize();
        UpdateScrollBars();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateScrollBars(); });
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
}

// ---- cells ----

int TSortGrid::RowCount() const {
    return rowCount() + 1;
}

void TSortGrid::SetRowCount(int rows) {
    const int oldRows = RowCount();
    const int wanted = std::max(rows, 2) - 1;
    if (wanted == rowCount()) return;
    setRowCount(wanted);
    GridSizeChanged(ColCount(), oldRows);
}

int TSortGrid::ColCount() const {
    return columnCount();
}

void TSortGrid::SetColCount(int columns) {
    const int oldCols = ColCount();
    const int wanted = std::max(columns, 1);
    if (wanted == oldCols) return;
    setColumnCount(wanted);
    GridSizeChanged(oldCols, RowCount());
}

QTableWidgetItem* TSortGrid::ItemAt(int column, int row, bool create) {
    if (column < 0 || column >= ColCount() || row < 0 || row >= RowCount()) return nullptr;
    QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    if (!cell && create) {
        cell = new QTableWidgetItem;
        if (row == 0)
            setHorizontalHeaderItem(column, cell);
        else
            setItem(row - 1, column, cell);
    }
    return cell;
}

QString TSortGrid::Cells(int column, int row) const {
    if (column < 0 || column >= ColCount() || row < 0 || row >= RowCount()) return QString();
    const QTableWidgetItem* it = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    return it ? it->text() : QString();
}

void TSortGrid::SetCells(int column, int row, const QString& text) {
    QTableWidgetItem* it = ItemAt(column, row, true);
    if (!it) return;
    it->setText(text);
    if (row == 0 && column == 0) ApplyFontRowHeight();
}

int TSortGrid::ColWidths(int column) const {
    return columnWidth(column);
}

void TSortGrid::SetColWidths(int column, int width) {
    setColumnWidth(column, width);
}

int TSortGrid::Row() const {
    const int current = currentRow();
    return current < 0 ? 0 : current + 1;
}

void TSortGrid::StretchColumnsToFit() {
    int total = 0;
    for (int c = 0; c < ColCount(); ++c)
        total += ColWidths(c);
    if (total <= 0) return;
    const int client = viewport()->width();
    for (int c = 0; c < ColCount(); ++c) {
        const int width = ColWidths(c);
        SetColWidths(c, width + width * (client - total - 1) / total);
    }
}

void TSortGrid::ReadRow(int row, std::vector<QString>& texts) const {
    texts.resize(std::size_t(ColCount()));
    for (int c = 0; c < ColCount(); ++c)
        texts[std::size_t(c)] = Cells(c, row);
}

void TSortGrid::WriteRow(int row, const std::vector<QString>& texts) {
    for (int c = 0; c < ColCount() && c < int(texts.size()); ++c) {
        QTableWidgetItem* it = ItemAt(c, row, !texts[std::size_t(c)].isEmpty());
        if (it) it->setText(texts[std::size_t(c)]);
    }
}

void TSortGrid::ReadColumn(int column, std::vector<QString>& texts) const {
    texts.resize(std::size_t(RowCount()));
    for (int r = 0; r < RowCount(); ++r)
        texts[std::size_t(r)] = Cells(column, r);
}

void TSortGrid::WriteColumn(int column, const std::vector<QString>& texts) {
    for (int r = 0; r < RowCount() && r < int(texts.size()); ++r) {
        QTableWidgetItem* it = ItemAt(column, r, !texts[std::size_t(r)].isEmpty() || r == 0);
        if (it) it->setText(texts[std::size_t(r)]);
    }
}

// ---- options ----

void TSortGrid::SetMultiSelect(bool on) {
    multiSelect_ = on;
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                        : QAbstractItemView::SingleSelection);
}

void TSortGrid::SetAlignmentHorz(Qt::Alignment alignment) {
    alignmentHorz_ = alignment;
    viewport()->update();
}

void TSortGrid::SetAlignmentVert(TVertAlignment alignment) {
    alignmentVert_ = alignment;
    viewport()->update();
}

void TSortGrid::SetBevelStyle(TCellBevelStyle style) {
    bevelStyle_ = style;
    viewport()->update();
}

void TSortGrid::SetCellsColor(int scheme) {
    if (scheme < 0 || scheme > 3) return;
    cellsColor_ = scheme;
    viewport()->update();
}

void TSortGrid::SetCellsAlignment(const QString& letters) {
    cellsAlignment_ = letters;
    viewport()->update();
}

void TSortGrid::SetFiltered(bool on) {
    SearchOptions.Filtered = on;
    ApplyFilter();
}

void TSortGrid::ApplyFilter() {
    const Qt::CaseSensitivity cs =
        SearchOptions.CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int r = 1; r < RowCount(); ++r) {
        bool show = true;
        if (SearchOptions.Filtered) {
            show = false;
            for (int c = 0; c < ColCount() && !show; ++c) {
                if (SearchOptions.SearchCol >= 0 && c != SearchOptions.SearchCol) continue;
                show = Cells(c, r).contains(SearchOptions.SearchText, cs);
            }
        }
        setRowHidden(r - 1, !show);
    }
}

bool TSortGrid::RowHidden(int row) const {
    return row >= 1 && isRowHidden(row - 1);
}

bool TSortGrid::RowMarked(int row) const {
    if (row < 1 || row >= RowCount()) return false;
    if (!multiSelect_) return Row() == row;
    return selectionModel() && selectionModel()->isRowSelected(row - 1, QModelIndex());
}

TCellFormat TSortGrid::CellFormat(int column, int row) const {
    TCellFormat format;
    const QPalette pal = palette();
    format.Brush = pal.brush(QPalette::Base);
    format.FontColor = pal.color(QPalette::Text);
    format.HorzAlignment = alignmentHorz_;
    format.VertAlignment = alignmentVert_;
    format.BevelStyle = bevelStyle_;
    switch (bevelStyle_) {
    case TCellBevelStyle::cbRaised:
        format.BevelColor1 = pal.color(QPalette::Light);
        format.BevelColor2 = pal.color(QPalette::Dark);
        break;
    case TCellBevelStyle::cbLowered:
        format.BevelColor1 = pal.color(QPalette::Dark);
        format.BevelColor2 = pal.color(QPalette::Light);
        break;
    default:
        format.BevelColor1 = format.BevelColor2 = pal.color(QPalette::Window);
        break;
    }
    format.Fixed = row == 0;
    format.Focused = row >= 1 && row == Row() && column == currentColumn();
    format.Selected = RowMarked(row);
    if (row == 0) {
        format.FontColor = pal.color(QPalette::ButtonText);
    } else if (multiSelect_ && format.Selected) {
        format.Brush = pal.brush(QPalette::Highlight);
        format.FontColor = pal.color(QPalette::HighlightedText);
    } else {
        const bool evenRow = row % 2 == 0;
        const bool evenCol = column % 2 == 0;
        QColor band;
        switch (cellsColor_) {
        case 1:
            band = evenRow ? QColor(222, 255, 255) : QColor(Qt::white);
            break;
        case 2:
            band = evenRow ? (evenCol ? QColor(204, 255, 204) : QColor(222, 255, 255))
                           : (evenCol ? QColor(255, 255, 200) : QColor(Qt::white));
            break;
        case 3:
            band = evenRow ? QColor(255, 255, 200) : QColor(Qt::white);
            break;
        default:
            break;
        }
        if (band.isValid()) {
            format.Brush = band;
            format.FontColor = Qt::black;
        }
    }
    if (row >= 1 && row == Row()) {
        format.Brush = CurrentRowColour;
        format.FontColor = Qt::white;
    }
    if (OnGetCellFormat) OnGetCellFormat(column, row, format);
    return format;
}

// ---- operations ----

TSortStyle TSortGrid::DetectSortStyle(int column) const {
    std::vector<QString> texts;
    for (int r = 1; r < RowCount(); ++r)
        texts.push_back(Cells(column, r));
    return kel::DetectSortStyle(texts);
}

void TSortGrid::UpdateScrollBars() {
    // Qt sizes the thumbs to the visible part by itself; nothing to correct.
}

void TSortGrid::SortByColumn(int column) {
    if (!isVisible() || column < 0 || column >= ColCount()) return;
    const TSortStyle savedStyle = SortOptions.SortStyle;
    emit BeginSort(column);
    sorting_ = true;
    BeginUpdate();
    SortOptions.SortCol = column;

    std::vector<int> columns;
    for (const QString& part : SecondaryIndex.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int c = part.trimmed().toInt(&ok);
        if (ok && c != column) columns.push_back(c);
    }
    columns.insert(columns.begin(), column);

    // The clicked column works last, so it orders the rows most strongly.
    for (auto it = columns.rbegin(); it != columns.rend(); ++it) {
        const int c = *it;
        if (c < 0 || c >= ColCount() || RowCount() <= 2) continue;
        const TSortStyle style =
            savedStyle == TSortStyle::ssAutomatic ? DetectSortStyle(c) : savedStyle;
        TSortedList entries;
        for (int r = 1; r < RowCount(); ++r)
            entries.push_back({Cells(c, r), r});
        SortEntries(entries, style, SortOptions.SortCaseSensitive, SortOptions.SortDirection);

        std::vector<std::vector<QString>> rows(entries.size());
        std::vector<bool> hidden(entries.size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            ReadRow(entries[k].Row, rows[k]);
            hidden[k] = RowHidden(entries[k].Row);
        }
        const int current = Row();
        for (std::size_t k = 0; k < entries.size(); ++k) {
            WriteRow(int(k) + 1, rows[k]);
            setRowHidden(int(k), hidden[k]);
        }
        for (std::size_t k = 0; k < entries.size(); ++k)
            if (entries[k].Row == current) ShowCell(0, int(k) + 1);
        emit EndSort(c);
    }
    sorting_ = false;
    SortOptions.SortStyle = savedStyle;

    if (!horizontalScrollBar()->isVisible() && column == ColCount() - 1) column = 0;
    if (Row() >= 1) ShowCell(column, Row());
    EndUpdate();
}

void TSortGrid::ClearGrid() {
    BeginUpdate();
    for (int r = 1; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c)
            if (QTableWidgetItem* it = ItemAt(c, r, false)) it->setText(QString());
    Modified = false;
    SetRowCount(2);
    AutoSizeColumns();
    EndUpdate();
}

void TSortGrid::BeginUpdate() {
    if (updateDepth_++ > 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setUpdatesEnabled(false);
    savedUpdateOnSizeChange_ = UpdateOnSizeChange;
    UpdateOnSizeChange = false;
}

void TSortGrid::EndUpdate() {
    if (updateDepth_ == 0 || --updateDepth_ > 0) return;
    setUpdatesEnabled(true);
    UpdateOnSizeChange = savedUpdateOnSizeChange_;
    QApplication::restoreOverrideCursor();
}

void TSortGrid::ShowCell(int column, int row) {
    column = std::max(column, 0);
    row = std::max(row, 1);
    if (column >= ColCount() || row >= RowCount()) return;
    setCurrentCell(row - 1, column);
    scrollTo(model()->index(row - 1, column));
    verticalScrollBar()->setValue(std::max(0, row - 2));
}

void TSortGrid::InsertRow(int row) {
    if (row < 1) row = 1;
    if (row > RowCount()) row = RowCount();
    const int oldRows = RowCount();
    insertRow(row - 1);
    GridSizeChanged(ColCount(), oldRows);
    setCurrentCell(row - 1, std::max(currentColumn(), 0));
    emit RowInserted(row);
}

void TSortGrid::InsertColumn(int column) {
    if (column < 0) column = 0;
    if (column > ColCount()) column = ColCount();
    const int oldCols = ColCount();
    insertColumn(column);
    GridSizeChanged(oldCols, RowCount());
    if (RowCount() > 1) setCurrentCell(std::max(currentRow(), 0), column);
    emit ColumnInserted(column);
}

void TSortGrid::DeleteRow(int row) {
    if (row < 1 || row >= RowCount()) return;
    const int oldRows = RowCount();
    if (rowCount() <= 1) {
        // The grid keeps one data row: it is emptied instead.
        for (int c = 0; c < ColCount(); ++c)
            if (QTableWidgetItem* it = ItemAt(c, row, false)) it->setText(QString());
    } else {
        removeRow(row - 1);
        GridSizeChanged(ColCount(), oldRows);
    }
    emit RowDeleted(row);
}

void TSortGrid::DeleteColumn(int column) {
    if (column < 0 || column >= ColCount() || ColCount() <= 1) return;
    const int oldCols = ColCount();
    removeColumn(column);
    GridSizeChanged(oldCols, RowCount());
    emit ColumnDeleted(column);
}

void TSortGrid::MoveRow(int from, int to) {
    if (from < 1 || to < 1 || from >= RowCount() || to >= RowCount() || from == to) return;
    std::vector<std::vector<QString>> rows;
    const int lo = std::min(from, to);
    const int hi = std::max(from, to);
    for (int r = lo; r <= hi; ++r) {
        rows.emplace_back();
        ReadRow(r, rows.back());
    }
    auto moved = rows[std::size_t(from - lo)];
    rows.erase(rows.begin() + (from - lo));
    rows.insert(rows.begin() + (to - lo), moved);
    for (int r = lo; r <= hi; ++r)
        WriteRow(r, rows[std::size_t(r - lo)]);
}

void TSortGrid::MoveColumn(int from, int to) {
    if (from < 0 || to < 0 || from >= ColCount() || to >= ColCount() || from == to) return;
    std::vector<std::vector<QString>> columns;
    std::vector<int> widths;
    const int lo = std::min(from, to);
    const int hi = std::max(from, to);
    for (int c = lo; c <= hi; ++c) {
        columns.emplace_back();
        ReadColumn(c, columns.back());
        widths.push_back(ColWidths(c));
    }
    auto moved = columns[std::size_t(from - lo)];
    const int movedWidth = widths[std::size_t(from - lo)];
    columns.erase(columns.begin() + (from - lo));
    columns.insert(columns.begin() + (to - lo), moved);
    widths.erase(widths.begin() + (from - lo));
    widths.insert(widths.begin() + (to - lo), movedWidth);
    for (int c = lo; c <= hi; ++c) {
        WriteColumn(c, columns[std::size_t(c - lo)]);
        SetColWidths(c, widths[std::size_t(c - lo)]);
    }
}

void TSortGrid::SwapRows(int a, int b) {
    if (b > a) {
        MoveRow(b, a);
        MoveRow(a + 1, b);
    } else if (a > b) {
        MoveRow(a, b);
        MoveRow(b + 1, a);
    }
}

void TSortGrid::SwapColumns(int a, int b) {
    if (b > a) {
        MoveColumn(b, a);
        MoveColumn(a + 1, b);
    } else if (a > b) {
        MoveColumn(a, b);
        MoveColumn(b + 1, a);
    }
}

void TSortGrid::AutoSizeColumn(int column) {
    if (column < 0 || column >= ColCount()) return;
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(Cells(column, 0));
    bool anyText = !Cells(column, 0).isEmpty();
    for (int r = 1; r < RowCount(); ++r) {
        const QString text = Cells(column, r);
        anyText = anyText || !text.isEmpty();
        width = std::max(width, metrics.horizontalAdvance(text));
    }
    if (column == SortOptions.SortCol) width += 12;
    SetColWidths(column, anyText ? width + metrics.horizontalAdvance(QLatin1Char('X'))
                                 : metrics.horizontalAdvance(QLatin1String("xx")));
}

void TSortGrid::AutoSizeColumns() {
    for (int c = 0; c < ColCount(); ++c)
        AutoSizeColumn(c);
}

void TSortGrid::WidenColumnsToText() {
    const QFontMetrics metrics(font());
    const int padding = metrics.horizontalAdvance(QLatin1Char('X'));
    for (int c = 0; c < ColCount(); ++c) {
        int needed = 0;
        for (int r = 0; r < RowCount(); ++r)
            needed = std::max(needed, metrics.horizontalAdvance(Cells(c, r).trimmed()) + padding);
        if (ColWidths(c) < needed) SetColWidths(c, needed);
    }
}

void TSortGrid::HeaderClicked(int column, bool rightButton) {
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

// ---- events ----

void TSortGrid::GridSizeChanged(int oldCols, int oldRows) {
    UpdateScrollBars();
    if (UpdateOnSizeChange) SortByColumn(SortOptions.SortCol);
    if (SearchOptions.Filtered) ApplyFilter();
    emit SizeChanged(oldCols, oldRows);
}

bool TSortGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport()) {
        if (const HeaderClick click = headerClicks_.Track(horizontalHeader(), event);
            click.section >= 0) {
            // Let the header finish its own handling of the press first.
            const bool handled = QTableWidget::eventFilter(watched, event);
            HeaderClicked(click.section, click.right);
            return handled;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void TSortGrid::keyPressEvent(QKeyEvent* event) {
    const bool editing = state() == QAbstractItemView::EditingState;
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
    if (ExtendedKeys && !editing) {
        const bool ctrl = mods == Qt::ControlModifier;
        const bool shiftCtrl = mods == (Qt::ControlModifier | Qt::ShiftModifier);
        if (event->key() == Qt::Key_Insert && ctrl) {
            InsertRow(std::max(Row(), 1));
            return;
        }
        if (event->key() == Qt::Key_Delete && ctrl) {
            if (RowCount() >= 3) DeleteRow(Row());
            return;
        }
        if (event->key() == Qt::Key_Insert && shiftCtrl) {
            InsertColumn(std::max(currentColumn(), 0));
            return;
        }
        if (event->key() == Qt::Key_Delete && shiftCtrl) {
            if (ColCount() >= 2) DeleteColumn(std::max(currentColumn(), 0));
            return;
        }
    }
    const QString text = event->text();
    if (!editing && text.size() == 1 && text[0].isPrint() && !text[0].isSpace() &&
        (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0) {
        JumpToInitial(text[0]);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TSortGrid::JumpToInitial(QChar initial) {
    const int data = RowCount() - 1;
    if (data <= 0) return;
    const int start = std::max(Row(), 0); // the row after the current one, in 0-based data
    const QChar wanted = initial.toUpper();
    for (int step = 0; step < data; ++step) {
        const int r = (start + step) % data + 1;
        const QString first = Cells(0, r);
        if (!first.isEmpty() && first[0].toUpper() == wanted && !RowHidden(r)) {
            ShowCell(0, r);
            return;
        }
    }
}

void TSortGrid::ApplyFontRowHeight() {
    if (Cells(0, 0).isEmpty()) return;
    const int height = QFontMetrics(font()).height() + 3;
    if (height == fontRowHeight_) return;
    fontRowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, height);
    if (isVisible())
        StretchColumnsToFit();
    else
        stretchPending_ = true;
}

void TSortGrid::showEvent(QShowEvent* event) {
    QTableWidget::showEvent(event);
    ApplyFontRowHeight();
    if (stretchPending_) {
        stretchPending_ = false;
        StretchColumnsToFit();
    }
}

void TSortGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fontRowHeight_ = 0;
        ApplyFontRowHeight();
    }
}

void TSortGrid::commitData(QWidget* editor) {
    const QModelIndex index = currentIndex();
    const QString before = index.isValid() ? index.data().toString() : QString();
    QTableWidget::commitData(editor);
    if (index.isValid() && index.data().toString() != before) Modified = true;
}

} // namespace kel
