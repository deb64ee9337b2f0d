// The program's own string grid for every table window of the records and the selection
// dialogs: one header row, a click on a header sorts the data rows (numbers as numbers,
// dates as dates, text by code; equal keys keep their order), band-coloured rows,
// per-column alignment, filtering by a search text, multiple row marks, a type-ahead
// jump in the first column and keyboard insertion and deletion of rows and columns.
// Rows are numbered as the dialogs see them: row 0 is the header, data from row 1.
#pragma once

#include "shell/header_clicks.h"
#include <QDateTime>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

namespace kel {

enum class TSortStyle { ssAutomatic, ssNormal, ssNumeric, ssExtended, ssDateTime, ssTime };
enum class TSortDirection { sdAscending, sdDescending };
enum class TVertAlignment { taTopJustify, taBottomJustify, taMiddle };
enum class TCellBevelStyle { cbNone, cbRaised, cbLowered };

struct TSortOptions {
    TSortStyle SortStyle = TSortStyle::ssAutomatic;
    bool SortCaseSensitive = false;
    int SortCol = 0;
    TSortDirection SortDirection = TSortDirection::sdAscending;
};

struct TSearchOptions {
    bool Filtered = false;
    int SearchCol = -1; // -1: any column
    bool CaseSensitive = false;
    QString SearchText;
};

// Stored with the form; the grid itself does not print.
struct TPrintOptions {
    QString JobTitle;
    QString PageTitle;
    unsigned Copies = 0;
    unsigned FromRow = 0;
    unsigned ToRow = 0;
    unsigned PreviewPage = 0;
};

// What a cell is drawn with; OnGetCellFormat may change it before drawing.
struct TCellFormat {
    QBrush Brush;
    QColor FontColor;
    Qt::Alignment HorzAlignment = Qt::AlignLeft;
    TVertAlignment VertAlignment = TVertAlignment::taTopJustify;
    TCellBevelStyle BevelStyle = TCellBevelStyle::cbNone;
    QColor BevelColor1;
    QColor BevelColor2;
    bool HideText = false;
    bool Fixed = false;
    bool Focused = false;
    bool Selected = false;
};

// One entry of the list a sort pass orders: the key text and the row it came from.
struct TSortedListEntry {
    QString Text;
    int Row = 0;
};
using TSortedList = std::vector<TSortedListEntry>;

// The pure parts of sorting, shared by the grid and its tests.
// ssNumeric when every non-blank text reads as a number (also when there is none),
// else ssDateTime when every one reads as a date, else ssNormal.
TSortStyle DetectSortStyle(const std::vector<QString>& texts);
// Orders the entries by their texts under the style (ssAutomatic detects it first);
// entries with equal keys keep their relative order in both directions.
void SortEntries(TSortedList& entries, TSortStyle style, bool caseSensitive,
                 TSortDirection direction);
// The text as a date of the short date format, two-digit years within 50 years of today.
bool ReadSortDate(const QString& text, QDate& date);

class TSortGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TSortGrid(QWidget* parent = nullptr);

    // ---- cells (row 0 the header) ----
    int RowCount() const;
    void SetRowCount(int rows); // at least 2: the header and one data row
    int ColCount() const;
    void SetColCount(int columns);
    QString Cells(int column, int row) const;
    void SetCells(int column, int row, const QString& text);
    int ColWidths(int column) const;
    void SetColWidths(int column, int width);
    // The current row in grid numbering (1 = first data row; 0 when none).
    int Row() const;
    // Every column widened in proportion so that together they fill the client width.
    void StretchColumnsToFit();

    // ---- options ----
    TSortOptions SortOptions;
    TSearchOptions SearchOptions;
    TPrintOptions PrintOptions;
    bool ExtendedKeys = false;
    bool UpdateOnSizeChange = false;
    bool ProportionalScrollBars = false; // Qt's thumbs are always proportional
    QString SecondaryIndex;              // comma-separated columns that break ties
    bool Modified = false;               // an edited cell changed its text

    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool on);
    Qt::Alignment AlignmentHorz() const { return alignmentHorz_; }
    void SetAlignmentHorz(Qt::Alignment alignment);
    TVertAlignment AlignmentVert() const { return alignmentVert_; }
    void SetAlignmentVert(TVertAlignment alignment);
    TCellBevelStyle BevelStyle() const { return bevelStyle_; }
    void SetBevelStyle(TCellBevelStyle style);
    int CellsColor() const { return cellsColor_; }
    void SetCellsColor(int scheme); // 0..3; others ignored
    QString CellsAlignment() const { return cellsAlignment_; }
    void SetCellsAlignment(const QString& letters); // "L", "R", "C" per column
    // Applies or lifts the filter: with Filtered on, only the data rows whose search
    // column (any column for -1) contains SearchText stay visible.
    void SetFiltered(bool on);
    bool RowHidden(int row) const;
    // Whether a data row is marked (MultiSelect) or is the current row.
    bool RowMarked(int row) const;

    std::function<void(int column, int row, TCellFormat& format)> OnGetCellFormat;
    // The format a cell is drawn with (after OnGetCellFormat).
    TCellFormat CellFormat(int column, int row) const;

    // ---- operations ----
    virtual TSortStyle DetectSortStyle(int column) const;
    virtual void UpdateScrollBars();
    virtual void SortByColumn(int column);
    virtual void ClearGrid();
    virtual void BeginUpdate();
    virtual void EndUpdate();
    virtual void ShowCell(int column, int row);
    virtual void InsertRow(int row);
    virtual void InsertColumn(int column);
    virtual void DeleteRow(int row);
    virtual void DeleteColumn(int column);
    virtual void MoveRow(int from, int to);
    virtual void MoveColumn(int from, int to);
    virtual void SwapRows(int a, int b);
    virtual void SwapColumns(int a, int b);
    virtual void AutoSizeColumn(int column);
    virtual void AutoSizeColumns();
    // Widens (never narrows) each column whose widest text would be cut.
    void WidenColumnsToText();
    // A click on the header of column: left toggles the direction, right sorts descending.
    void HeaderClicked(int column, bool rightButton);

signals:
    void RowInserted(int row);
    void RowDeleted(int row);
    void ColumnInserted(int column);
    void ColumnDeleted(int column);
    void SizeChanged(int oldColCount, int oldRowCount);
    void BeginSort(int column);
    void EndSort(int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void commitData(QWidget* editor) override;

private:
    QTableWidgetItem* ItemAt(int column, int row, bool create);
    void ReadRow(int row, std::vector<QString>& texts) const;
    void WriteRow(int row, const std::vector<QString>& texts);
    void ReadColumn(int column, std::vector<QString>& texts) const;
    void WriteColumn(int column, const std::vector<QString>& texts);
    void ApplyFilter();
    void GridSizeChanged(int oldCols, int oldRows);
    void JumpToInitial(QChar initial);
    void ApplyFontRowHeight();

    bool multiSelect_ = false;
    Qt::Alignment alignmentHorz_ = Qt::AlignLeft;
    TVertAlignment alignmentVert_ = TVertAlignment::taTopJustify;
    TCellBevelStyle bevelStyle_ = TCellBevelStyle::cbNone;
    int cellsColor_ = 2;
    QString cellsAlignment_;
    bool sorting_ = false;
    int updateDepth_ = 0;
    bool savedUpdateOnSizeChange_ = false;
    HeaderClickWatch headerClicks_;
    int fontRowHeight_ = 0;
    bool stretchPending_ = false;
};

} // namespace kel
