// The rows a drop measures cell by cell, kept while a search lets go of many drops on one
// table: a kept measure is given again only while the table lies as it was measured, and
// without a search going on every drop measures the rows anew.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/card_positions.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "rules/drop_card.h"
#include "tests/rules/play_support.h"

namespace kel::testing {
namespace {

// The headless painter counting the places it is asked for; one with a shift lays the rows
// out elsewhere.
class CountingRowsPainter final : public table::HeadlessPainter {
public:
    explicit CountingRowsPainter(int placesShift = 0) : shift(placesShift) {}
    int FannedCardX(int cellIndex, int row) override {
        ++asked;
        return table::HeadlessPainter::FannedCardX(cellIndex, row) + shift;
    }
    void FannedRowCardAt(int& x, int& y, int& card, int position, int row) override {
        ++asked;
        table::HeadlessPainter::FannedRowCardAt(x, y, card, position, row);
        x += shift;
    }
    bool FindCardInFannedRow(int row, int card, int& x, int& y) override {
        ++asked;
        const bool found = table::HeadlessPainter::FindCardInFannedRow(row, card, x, y);
        x += shift;
        return found;
    }
    int asked = 0;
    int shift = 0;
};

std::string RowsText(const FannedRowPlaces& rows) {
    std::string text;
    for (std::size_t p = 0; p < rows.piles.size(); ++p)
        for (const RowCellPlace& cell : rows.piles[p])
            text += std::to_string(p) + ":" + std::to_string(cell.x) + "," +
                    std::to_string(cell.y) + "," + std::to_string(cell.shown) + "," +
                    std::to_string(cell.cellX) + "," + std::to_string(cell.cellY) + "," +
                    std::to_string(cell.found) + "," + std::to_string(cell.foundX) + "," +
                    std::to_string(cell.foundY) + " ";
    return text;
}

class LegalMovesRowsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        SetPainterService(&rowsPainter);
        Start(512); // Montana: four rows of thirteen cells side by side, played into gaps
    }
    void TearDown() override {
        SetPainterService(&painter);
        PlayTest::TearDown();
    }
    CountingRowsPainter rowsPainter;
    CountingRowsPainter shiftedPainter{5};
};

TEST_F(LegalMovesRowsTest, AKeptMeasureIsGivenAgainWhileTheTableLiesAlike) {
    const FannedRowsReuse reuse;
    const std::string first = RowsText(MeasuredFannedRows());
    ASSERT_FALSE(first.empty());
    const int asked = rowsPainter.asked;
    EXPECT_EQ(RowsText(MeasuredFannedRows()), first);
    EXPECT_EQ(rowsPainter.asked, asked) << "the rows were measured again on the same table";
}

TEST_F(LegalMovesRowsTest, WithoutASearchEveryDropMeasuresTheRows) {
    MeasuredFannedRows();
    const int asked = rowsPainter.asked;
    MeasuredFannedRows();
    EXPECT_GT(rowsPainter.asked, asked);
}

// Each change of what the measure reads is seen, within one search and after another.
TEST_F(LegalMovesRowsTest, AKeptMeasureFollowsEveryChangeOfTheTable) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a card moved into a gap",
         [] {
             std::string& row = PileLists.TableauPiles[1];
             std::swap_ranges(row.begin(), row.begin() + 3, row.begin() + 9);
         }},
        {"a row moved sideways", [] { TableauX[2] += 11; }},
        {"a row moved down", [] { TableauY[3] += 13; }},
        {"the table scrolled", [] { MainGame.ScrollOffset += 17; }},
        {"the cards grew", [] { CardWidth += 4; }},
        {"another painter's places", [this] { SetPainterService(&shiftedPainter); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        SetPainterService(&rowsPainter);
        Start(512);
        const FannedRowsReuse reuse;
        const std::string before = RowsText(MeasuredFannedRows());
        change.make();
        const std::string fresh = RowsText(MeasureFannedRows());
        ASSERT_NE(fresh, before) << "the change moves nothing the measure reads";
        EXPECT_EQ(RowsText(MeasuredFannedRows()), fresh);
    }
}

// A search goes back and forth between a position and those its moves lead to: the
// measure of each is given for the table lying as it was measured.
TEST_F(LegalMovesRowsTest, ASearchGoingBackAndForthGetsEachTablesMeasure) {
    const FannedRowsReuse reuse;
    const LineList kept = PileLists.TableauPiles;
    const std::string atKept = RowsText(MeasuredFannedRows());
    for (int gap = 0; gap < 6; ++gap) {
        std::string& row = PileLists.TableauPiles[gap % 4];
        std::swap_ranges(row.begin(), row.begin() + 3, row.begin() + 3 * (gap + 2));
        EXPECT_EQ(RowsText(MeasuredFannedRows()), RowsText(MeasureFannedRows())) << gap;
        PileLists.TableauPiles = kept;
        EXPECT_EQ(RowsText(MeasuredFannedRows()), atKept) << gap;
    }
}

} // namespace
} // namespace kel::testing
