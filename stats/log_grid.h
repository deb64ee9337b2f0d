// The log viewer's grid: the look and the header sorting of the program's string grid
// (sort_grid.h), drawn from the log lines themselves through a model, so that a log of a
// hundred thousand games costs no item per cell, shows at once and leaves nothing behind
// when the window closes. Rows are numbered as the string grid numbers them: row 0 is
// the header, data from row 1.
#pragma once

#include "shell/header_clicks.h"
#include "shell/sort_grid.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QTableView>

#include <string>
#include <vector>

namespace kel {

// The eight cells of the log lines, computed when a cell is shown or sorted.
class LogTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The lines in the order of the rows, and as many empty rows after them.
    void SetLines(std::vector<std::string> lines, int emptyRows);
    void SetHeading(int column, const QString& text);
    // The text of a data row (0-based) in the current order.
    QString CellText(int column, int row) const;
    // Puts the rows in the order of the given rows (0-based, a permutation).
    void Reorder(const std::vector<int>& rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<std::string> lines_;
    std::vector<int> order_; // row -> line (-1: an empty row)
    QString headings_[8];
    QLocale locale_;
};

class TLogGrid final : public QTableView {
    Q_OBJECT
public:
    explicit TLogGrid(QWidget* parent = nullptr);

    // ---- the string grid's cells (row 0 the header) ----
    int RowCount() const;
    int ColCount() const { return 8; }
    QString Cells(int column, int row) const;
    void SetHeading(int column, const QString& text);
    void SetColWidths(int column, int width) { setColumnWidth(column, width); }
    int ColWidths(int column) const { return columnWidth(column); }
    // The current row (1 = first data row; 0 when none).
    int Row() const;
    // The current cell by 0-based data row, as the string grid takes it.
    void setCurrentCell(int row, int column);
    QString CellsAlignment() const { return cellsAlignment_; }
    void SetCellsAlignment(const QString& letters) { cellsAlignment_ = letters; }
    // The log lines, newest first, then emptyRows empty rows (at least one row in all).
    void SetLines(std::vector<std::string> lines, int emptyRows);

    TSortOptions SortOptions;
    // A click on the header of column: left toggles the direction, right sorts descending.
    void HeaderClicked(int column, bool rightButton);
    void SortByColumn(int column);

signals:
    void currentCellChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LogTableModel model_;
    QString cellsAlignment_;
    HeaderClickWatch headerClicks_;
};

} // namespace kel
