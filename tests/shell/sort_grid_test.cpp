// The sortable grid: numbers, dates and texts each sort their own way, equal keys keep
// their order in both directions, header clicks toggle the direction, secondary columns
// break ties, the current record follows its row, rows swap and filters hide rows.
#include "shell/sort_grid.h"

#include "tests/shell/test_application.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kel {
namespace {

class SortGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        grid = std::make_unique<TSortGrid>();
        grid->resize(400, 300);
        grid->show(); // the grid sorts only while it is visible
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Fills the grid: the header row, then one row per entry.
    void Fill(const std::vector<std::vector<QString>>& rows) {
        grid->SetColCount(int(rows.front().size()));
        grid->SetRowCount(int(rows.size()) + 1);
        for (int c = 0; c < grid->ColCount(); ++c)
            grid->SetCells(c, 0, QString("H%1").arg(c));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                grid->SetCells(int(c), int(r) + 1, rows[r][c]);
        grid->SortOptions.SortCol = -1; // no column sorted yet
        grid->SortOptions.SortDirection = TSortDirection::sdAscending;
    }
    std::vector<QString> Column(int c) const {
        std::vector<QString> texts;
        for (int r = 1; r < grid->RowCount(); ++r)
            texts.push_back(grid->Cells(c, r));
        return texts;
    }
    static std::vector<std::vector<QString>> OneColumn(const std::vector<QString>& texts) {
        std::vector<std::vector<QString>> rows;
        for (const QString& t : texts)
            rows.push_back({t});
        return rows;
    }

    std::unique_ptr<TSortGrid> grid;
};

struct StyleCase {
    const char* name;
    std::vector<QString> texts;
    TSortStyle detected;
    std::vector<QString> ascending;
};

TEST_F(SortGridTest, EachColumnSortsByWhatItHolds) {
    const std::vector<StyleCase> cases = {
        {"numbers as numbers", {"10", "9", "100"}, TSortStyle::ssNumeric, {"9", "10", "100"}},
        {"one word makes it text",
         {"10", "9", "100", "x"},
         TSortStyle::ssNormal,
         {"10", "100", "9", "x"}},
        {"decimals and negatives",
         {"66.7", "-3", "7.5", "100"},
         TSortStyle::ssNumeric,
         {"-3", "7.5", "66.7", "100"}},
        {"blanks before every number",
         {"5", "", "2 ", "  "},
         TSortStyle::ssNumeric,
         {"", "  ", "2 ", "5"}},
        {"dates with two-digit years",
         {"3/4/05", "12/25/99", "1/2/03"},
         TSortStyle::ssDateTime,
         {"12/25/99", "1/2/03", "3/4/05"}},
        {"text ignores case",
         {"beta", "Alpha", "gamma"},
         TSortStyle::ssNormal,
         {"Alpha", "beta", "gamma"}},
        {"text compares by code",
         {"b", "B2", "a10", "a9"},
         TSortStyle::ssNormal,
         {"a10", "a9", "b", "B2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(OneColumn(c.texts));
        EXPECT_EQ(grid->DetectSortStyle(0), c.detected);
        grid->HeaderClicked(0, false);
        EXPECT_EQ(Column(0), c.ascending);
        EXPECT_EQ(grid->SortOptions.SortStyle, TSortStyle::ssAutomatic);
    }
}

TEST_F(SortGridTest, HeaderClicksToggleTheDirectionAndRightClickSortsDescending) {
    Fill(OneColumn({"10", "9", "100"}));
    grid->HeaderClicked(0, false);
    EXPECT_EQ(Column(0), (std::vector<QString>{"9", "10", "100"}));
    grid->HeaderClicked(0, false);
    EXPECT_EQ(Column(0), (std::vector<QString>{"100", "10", "9"}));
    grid->HeaderClicked(0, false);
    EXPECT_EQ(Column(0), (std::vector<QString>{"9", "10", "100"}));
    grid->HeaderClicked(0, true);
    EXPECT_EQ(Column(0), (std::vector<QString>{"100", "10", "9"}));
    grid->HeaderClicked(0, true);
    EXPECT_EQ(grid->SortOptions.SortDirection, TSortDirection::sdDescending);

    // A new grid counts column 0 as sorted ascending, so its first click there descends.
    TSortGrid fresh;
    fresh.show();
    fresh.SetColCount(1);
    fresh.SetRowCount(3);
    fresh.SetCells(0, 1, "1");
    fresh.SetCells(0, 2, "2");
    fresh.HeaderClicked(0, false);
    EXPECT_EQ(fresh.Cells(0, 1), "2");
}

TEST_F(SortGridTest, EqualKeysKeepTheirOrderInBothDirections) {
    Fill({{"b", "1"}, {"a", "2"}, {"b", "3"}, {"a", "4"}, {"B", "5"}});
    grid->HeaderClicked(0, false);
    EXPECT_EQ(Column(1), (std::vector<QString>{"2", "4", "1", "3", "5"}));
    Fill({{"b", "1"}, {"a", "2"}, {"b", "3"}, {"a", "4"}, {"B", "5"}});
    grid->SortOptions.SortCol = 0;
    grid->SortOptions.SortDirection = TSortDirection::sdAscending;
    grid->HeaderClicked(0, false); // second click on the sort column: descending
    EXPECT_EQ(Column(1), (std::vector<QString>{"1", "3", "5", "2", "4"}));
}

TEST_F(SortGridTest, SecondaryColumnOrdersRowsWithEqualKeys) {
    Fill({{"x", "1", "c"}, {"y", "2", "a"}, {"x", "3", "a"}, {"y", "4", "b"}});
    grid->SecondaryIndex = "2";
    grid->HeaderClicked(0, false);
    EXPECT_EQ(Column(1), (std::vector<QString>{"3", "1", "2", "4"}));
}

TEST_F(SortGridTest, TheSelectedRecordStaysSelectedAtItsNewRow) {
    Fill({{"30", "c"}, {"10", "a"}, {"20", "b"}});
    grid->ShowCell(0, 1); // "30"
    grid->HeaderClicked(0, false);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Cells(1, grid->Row()), "c");
    EXPECT_TRUE(grid->RowMarked(3));
}

TEST_F(SortGridTest, FewerThanTwoDataRowsOrAHiddenGridChangeNothing) {
    Fill(OneColumn({"b"}));
    grid->HeaderClicked(0, false);
    EXPECT_EQ(Column(0), (std::vector<QString>{"b"}));
    Fill(OneColumn({"b", "a"}));
    grid->hide();
    grid->SortByColumn(0);
    EXPECT_EQ(Column(0), (std::vector<QString>{"b", "a"}));
}

TEST_F(SortGridTest, SwapRowsExchangesExactlyTwoRows) {
    Fill(OneColumn({"1", "2", "3", "4"}));
    grid->SwapRows(3, 3);
    EXPECT_EQ(Column(0), (std::vector<QString>{"1", "2", "3", "4"}));
    grid->SwapRows(1, 4);
    EXPECT_EQ(Column(0), (std::vector<QString>{"4", "2", "3", "1"}));
    grid->SwapRows(4, 2);
    EXPECT_EQ(Column(0), (std::vector<QString>{"4", "1", "3", "2"}));
}

TEST_F(SortGridTest, AFilterShowsOnlyTheMatchingRows) {
    Fill({{"Klondike", "3"}, {"FreeCell", "1"}, {"Spider", "13"}, {"Klondike by Threes", "0"}});
    struct FilterCase {
        int column;
        bool caseSensitive;
        QString text;
        std::vector<bool> hidden;
    };
    const std::vector<FilterCase> cases = {
        {0, false, "klondike", {false, true, true, false}},
        {0, true, "klondike", {true, true, true, true}},
        {1, false, "1", {true, false, false, true}},
        {-1, false, "e", {false, false, false, false}},
        {-1, false, "3", {false, true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        grid->SearchOptions.SearchCol = c.column;
        grid->SearchOptions.CaseSensitive = c.caseSensitive;
        grid->SearchOptions.SearchText = c.text;
        grid->SetFiltered(true);
        for (int r = 1; r < grid->RowCount(); ++r)
            EXPECT_EQ(grid->RowHidden(r), c.hidden[std::size_t(r - 1)]) << "row " << r;
    }
    grid->SetFiltered(false);
    for (int r = 1; r < grid->RowCount(); ++r)
        EXPECT_FALSE(grid->RowHidden(r));
}

TEST_F(SortGridTest, FilteredRowsStayHiddenWhereverTheSortPutsThem) {
    Fill({{"b", "keep"}, {"a", "drop"}, {"c", "keep"}});
    grid->SearchOptions.SearchCol = 1;
    grid->SearchOptions.SearchText = "keep";
    grid->SetFiltered(true);
    grid->HeaderClicked(0, false);
    EXPECT_EQ(Column(0), (std::vector<QString>{"a", "b", "c"}));
    EXPECT_TRUE(grid->RowHidden(1));
    EXPECT_FALSE(grid->RowHidden(2));
    EXPECT_FALSE(grid->RowHidden(3));
}

TEST_F(SortGridTest, CellColoursFollowTheBandSchemeAndTheCurrentRow) {
    Fill({{"a", "b"}, {"c", "d"}, {"e", "f"}});
    grid->setCurrentCell(-1, -1);
    grid->SetCellsColor(2);
    EXPECT_EQ(grid->CellFormat(0, 2).Brush.color(), QColor(204, 255, 204));
    EXPECT_EQ(grid->CellFormat(1, 2).Brush.color(), QColor(222, 255, 255));
    EXPECT_EQ(grid->CellFormat(0, 1).Brush.color(), QColor(255, 255, 200));
    EXPECT_EQ(grid->CellFormat(1, 1).Brush.color(), QColor(Qt::white));
    grid->SetCellsColor(7); // out of range: ignored
    EXPECT_EQ(grid->CellsColor(), 2);
    grid->ShowCell(0, 3);
    EXPECT_EQ(grid->CellFormat(1, 3).Brush.color(), QColor(0, 128, 128));
    EXPECT_EQ(grid->CellFormat(1, 3).FontColor, QColor(Qt::white));
}

TEST_F(SortGridTest, ClearGridLeavesOneEmptyDataRow) {
    Fill({{"a", "b"}, {"c", "d"}});
    grid->Modified = true;
    grid->ClearGrid();
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(0, 1), "");
    EXPECT_EQ(grid->Cells(0, 0), "H0");
    EXPECT_FALSE(grid->Modified);
}

TEST(SortEntriesTest, ForcedNumericStyleSortsUnreadableTextsWithTheBlanks) {
    TSortedList entries = {{"7", 1}, {"abc", 2}, {"-1", 3}, {"", 4}};
    SortEntries(entries, TSortStyle::ssNumeric, false, TSortDirection::sdAscending);
    std::vector<int> rows;
    for (const auto& e : entries)
        rows.push_back(e.Row);
    EXPECT_EQ(rows, (std::vector<int>{2, 4, 3, 1}));
}

} // namespace
} // namespace kel
