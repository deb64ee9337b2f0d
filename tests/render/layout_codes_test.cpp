// The pile places the layout gives for the generic codes of every group, the special
// codes 060 and 067, the frame of rows and margins, the reserve-overlap retry and the
// fix-ups, worked out by hand from the layout rules for a few window sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"
#include "render/layout_codes.h"
#include "render/layout_engine.h"
#include "render/special_layouts.h"
#include "tests/render/layout_test_support.h"

namespace kel {
namespace {

using testing::LayoutTestBase;
using testing::ResetPilePlaces;
using testing::WindowInputs;

constexpr PileGroup S = PileGroup::StockArea;
constexpr PileGroup F = PileGroup::Foundation;
constexpr PileGroup T = PileGroup::Tableau;
constexpr PileGroup R = PileGroup::Reserve;

struct Place {
    PileGroup group;
    int index;
    int x;
    int y;
};

struct Group {
    const char* descriptor;
    int count;
};

struct LayoutCase {
    const char* name;
    int clientWidth;
    int windowHeight;
    Group stock;
    Group foundations;
    Group tableau;
    Group reserves;
    Group fifth;
    int stockPileIndex; // GameRules[RuleStockPileIndex]
    int stockImageMode; // GameRules[RuleStockImageMode]
    int tableauRows;    // GameRules[RuleTableauLayoutRows]
    std::vector<Place> expected;
    int screenWidth = 1280;
    int screenHeight = 1024;
};

const char* GroupName(PileGroup group) {
    switch (group) {
    case PileGroup::StockArea:
        return "stock area";
    case PileGroup::Foundation:
        return "foundation";
    case PileGroup::Tableau:
        return "tableau";
    case PileGroup::Reserve:
        return "reserve";
    }
    return "?";
}

constexpr Group None{"0000", 0};

// Client 800 x 560 under a 600-pixel window: TableWidth 798, tool bar 30, so Row1 is 40
// (55 with a stock-area digit 1), Row2 one card and a gap lower. Cards 71 x 96.
// clang-format off
const std::vector<LayoutCase> kCases = {
    {"KlondikeAt800",
     800, 600, {"1004", 2}, {"1007", 4}, {"2001", 7}, None, None, 1, 1, 0,
     {{T, 0, 90, 161}, {T, 1, 181, 161}, {T, 6, 636, 161},
      {S, 0, 90, 55}, {S, 1, 181, 55},
      {F, 0, 363, 55}, {F, 1, 454, 55}, {F, 3, 636, 55}}},
    {"KlondikeAt1024",
     1024, 768, {"1004", 2}, {"1007", 4}, {"2001", 7}, None, None, 1, 1, 0,
     {{T, 0, 202, 161}, {T, 6, 748, 161}, {S, 0, 202, 55}, {S, 1, 293, 55},
      {F, 0, 475, 55}, {F, 3, 748, 55}}},
    {"FreeCellAt800",
     800, 600, None, {"1007", 4}, {"2001", 8}, {"1004", 4}, None, 0, 0, 0,
     {{T, 0, 45, 146}, {T, 7, 682, 146}, {F, 0, 409, 40}, {F, 3, 682, 40},
      {R, 0, 45, 40}, {R, 3, 318, 40}}},
    {"CanfieldAt800StockAndWasteLeftOfTheRow",
     800, 600, {"1011", 2}, {"1007", 4}, {"2011", 4}, {"2012", 1}, None, 1, 1, 0,
     {{T, 0, 335, 161}, {T, 1, 421, 161}, {T, 3, 593, 161},
      {S, 0, 133, 55}, {S, 1, 219, 55},
      {F, 0, 335, 55}, {F, 3, 593, 55}, {R, 0, 219, 161}}},
    {"NinePilesKeepTheirGapAt14",
     1024, 768, None, None, {"2001", 9}, None, None, 0, 0, 0,
     {{T, 0, 135, 146}, {T, 1, 220, 146}, {T, 8, 815, 146}}},
    {"StockLeftOfTheRowCode003",
     800, 600, {"1003", 1}, {"1007", 8}, {"2003", 8}, None, None, 1, 0, 0,
     {{S, 0, 36, 55}, {S, 1, -10000, 55}, {T, 0, 137, 176}, {T, 7, 697, 176},
      {F, 0, 137, 55}, {F, 7, 697, 55}}},
    {"RowsOfCode010",
     800, 600, None, None, {"0010", 6}, None, None, 0, 0, 2,
     {{T, 0, 15, 128}, {T, 1, 146, 128}, {T, 2, 277, 128}, {T, 3, 15, 234},
      {T, 5, 277, 234}}},
    {"Code010WithoutARowCountLaysOneRow",
     800, 600, None, None, {"0010", 5}, None, None, 0, 0, 0,
     {{T, 0, 15, 128}, {T, 4, 539, 128}}},
    {"Code018FromTheSecondCentredRow",
     800, 600, None, None, {"2018", 8}, None, None, 0, 0, 2,
     {{T, 0, 15, 181}, {T, 3, 546, 181}, {T, 4, 15, 287}, {T, 7, 546, 287}}},
    {"NarrowRowCode013",
     800, 600, None, None, {"2013", 3}, None, None, 0, 0, 0,
     {{T, 0, 48, 146}, {T, 1, 123, 146}}},
    {"OnePileNarrowerThanTheWindow",
     50, 600, None, None, {"1014", 1}, None, None, 0, 0, 0,
     {{T, 0, 3, 40}}},
    {"Code015OnA640ScreenStartsAt15WithGap3",
     630, 460, None, None, {"1015", 10}, None, None, 0, 0, 0,
     {{T, 0, 15, 45}, {T, 1, 89, 45}, {T, 9, 681, 45}}, 640, 480},
    {"FifthGroup016WithDigit1IsOneCardAndAGapDown",
     800, 600, {"1005", 1}, None, {"2002", 4}, None, {"1016", 1}, 1, 0, 0,
     {{S, 0, 20, 55}, {S, 2, 20, 116}}},
    {"Foundation017TakesTheStockRow",
     800, 600, {"1005", 2}, {"3017", 4}, {"2002", 4}, None, None, 1, 1, 0,
     {{S, 0, 20, 55}, {S, 1, 111, 55}, {F, 0, 199, 55}, {F, 1, 274, 55}, {F, 3, 424, 55}}},
    {"FoundationsAtTheRightEdgeAndReservesAfterTheTableau",
     800, 600, None, {"1008", 4}, {"2001", 7}, {"3006", 2}, None, 0, 0, 0,
     {{F, 0, 489, 40}, {F, 2, 641, 40}, {F, 3, 717, 40}, {R, 0, 90, 252}, {R, 1, 167, 252}}},
    {"Tableau020CentredUnderSpreadFoundations",
     800, 600, None, {"1001", 4}, {"2020", 5}, None, None, 0, 0, 0,
     {{F, 0, 102, 40}, {F, 3, 621, 40}, {T, 0, 199, 146}, {T, 1, 280, 146}, {T, 4, 523, 146}}},
    {"ReserveOverlapMovesTheCode002Row",
     800, 600, None, None, {"2002", 7}, {"2005", 3}, None, 0, 0, 0,
     {{R, 0, 5, 146}, {R, 2, 157, 146}, {T, 0, 314, 146}, {T, 1, 395, 146}, {T, 6, 800, 146}}},
    {"ReserveOverlapRetriedOnceWhenTheRowCannotMove",
     800, 600, None, None, {"2001", 7}, {"2005", 3}, None, 0, 0, 0,
     {{R, 2, 157, 146}, {T, 0, 90, 146}, {T, 6, 636, 146}}},
    {"EightOffSpecial060",
     800, 600, None, {"0000", 4}, {"0060", 8}, {"0000", 8}, None, 0, 0, 0,
     {{F, 0, 9, 45}, {F, 1, 9, 151}, {F, 3, 9, 363}, {R, 0, 110, 45}, {R, 1, 191, 45},
      {R, 7, 677, 45}, {T, 0, 110, 151}, {T, 7, 677, 151}}},
    {"StreetsAndAlleysSpecial067",
     800, 600, None, {"0000", 4}, {"0067", 8}, None, None, 0, 0, 0,
     {{T, 0, 15, 50}, {T, 1, 15, 161}, {T, 3, 15, 383}, {F, 0, 355, 50}, {F, 3, 355, 383},
      {T, 4, 456, 50}, {T, 7, 456, 383}}},
    {"Special067OnASmallScreen",
     630, 460, None, {"0000", 4}, {"0067", 8}, None, None, 0, 0, 0,
     {{T, 0, 5, 35}, {T, 1, 5, 134}, {F, 0, 270, 35}, {T, 4, 371, 35}}, 640, 480},
    // A code no group knows places only the first tableau pile's row.
    {"UnknownTableauCode",
     800, 600, None, None, {"2999", 8}, None, None, 0, 0, 0,
     {{T, 0, -10002, 146}, {T, 1, -10002, -10002}}},
};
// clang-format on

class LayoutCodesTest : public LayoutTestBase, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutCodesTest, PlacesThePilesByTheirCodes) {
    const LayoutCase& c = GetParam();
    shell.screenWidth = c.screenWidth;
    shell.screenHeight = c.screenHeight;
    GameRules[RuleStockPileIndex] = static_cast<std::int16_t>(c.stockPileIndex);
    GameRules[RuleStockImageMode] = static_cast<std::int16_t>(c.stockImageMode);
    GameRules[RuleTableauLayoutRows] = static_cast<std::int16_t>(c.tableauRows);
    GameRules[RuleStockAreaCount] = static_cast<std::int16_t>(c.stock.count);
    GameRules[RuleFoundationCount] = static_cast<std::int16_t>(c.foundations.count);
    GameRules[RuleTableauCount] = static_cast<std::int16_t>(c.tableau.count);
    GameRules[RuleReserveCount] = static_cast<std::int16_t>(c.reserves.count);
    LayoutInputs in = WindowInputs(c.clientWidth, c.windowHeight);
    in.StockAreaDescriptor = c.stock.descriptor;
    in.StockAreaCount = c.stock.count;
    in.FoundationDescriptor = c.foundations.descriptor;
    in.FoundationCount = c.foundations.count;
    in.TableauDescriptor = c.tableau.descriptor;
    in.TableauCount = c.tableau.count;
    in.ReserveDescriptor = c.reserves.descriptor;
    in.ReserveCount = c.reserves.count;
    in.FifthDescriptor = c.fifth.descriptor;
    in.FifthGroupCount = c.fifth.count;

    ComputeLayout(in);

    for (const Place& p : c.expected) {
        SCOPED_TRACE(std::string(GroupName(p.group)) + " " + std::to_string(p.index));
        EXPECT_EQ(LaidX(p.group, p.index), p.x);
        EXPECT_EQ(LaidY(p.group, p.index), p.y);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, LayoutCodesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the frame ----

struct FrameCase {
    const char* name;
    int clientWidth;
    int windowHeight;
    int screenHeight;
    const char* stock;
    int stockCount;
    const char* tableau;
    int rowGap;
    int tableWidth;
    int row1;
    int row2;
    int row4;
    int midRow;
    int bottomRow;
    int leftMargin;
};

// Tool bar 30, 40 pixels of window frame, cards 71 x 96, no shadow.
const std::vector<FrameCase> kFrames = {
    // A window of 499 pixels is small: gaps of 5, and 10 more pixels off the width.
    {"SmallWindow499", 800, 499, 1024, "0000", 0, "2001", 5, 788, 35, 136, 338, 186, 883, 5},
    {"Window500", 800, 500, 1024, "0000", 0, "2001", 10, 798, 40, 146, 358, 199, 883, 5},
    // Stock digit 1 lowers the first row by 15; code 003 the second; a narrow table has a
    // margin of 3, and the stock code adds 15 to it.
    {"StockInRow1", 640, 600, 1024, "1003", 1, "2003", 10, 638, 55, 176, 388, 229, 883, 18},
    {"StockInRow2", 800, 600, 1024, "2005", 1, "2002", 10, 798, 40, 161, 373, 214, 883, 20},
    // Code 015 pulls the first three rows up; Row4 and MidRow keep the ordinary rows.
    {"Tableau015", 800, 600, 1024, "1004", 2, "1015", 10, 798, 45, 146, 373, 214, 883, 20},
    // A window filling most of the screen keeps the bottom row on the window, above its
    // status bar.
    {"TallWindow", 1024, 900, 1024, "0000", 0, "2001", 10, 1022, 40, 146, 358, 199, 734, 5},
};

class LayoutFrameTest : public LayoutTestBase, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(LayoutFrameTest, RowsAndMargins) {
    const FrameCase& c = GetParam();
    shell.screenHeight = c.screenHeight;
    LayoutInputs in = WindowInputs(c.clientWidth, c.windowHeight);
    in.StockAreaDescriptor = c.stock;
    in.StockAreaCount = c.stockCount;
    in.TableauDescriptor = c.tableau;
    LayoutFrame frame = BeginLayoutFrame(in);
    ComputeFrameRows(frame);
    EXPECT_EQ(frame.RowGap, c.rowGap);
    EXPECT_EQ(frame.TableWidth, c.tableWidth);
    EXPECT_EQ(frame.Row1, c.row1);
    EXPECT_EQ(frame.Row2, c.row2);
    EXPECT_EQ(frame.Row4, c.row4);
    EXPECT_EQ(frame.MidRow, c.midRow);
    EXPECT_EQ(frame.BottomRow, c.bottomRow);
    EXPECT_EQ(frame.LeftMargin, c.leftMargin);
}

INSTANTIATE_TEST_SUITE_P(Frames, LayoutFrameTest, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

class LayoutEngineTest : public LayoutTestBase {};

TEST_F(LayoutEngineTest, CentredRowsStayBelowTheToolBarInAShortWindow) {
    LayoutInputs in = WindowInputs(800, 300);
    LayoutFrame frame = BeginLayoutFrame(in);
    ComputeFrameRows(frame);
    EXPECT_EQ(frame.Centre3Row1, 32);
    EXPECT_EQ(frame.Centre4Row1, 32);
    EXPECT_EQ(frame.Centre4Row4, 32 + 3 * 106);
}

TEST_F(LayoutEngineTest, SmallScreenTightensTheStockGapOnlyWithManyFoundationsAndTwoStockPiles) {
    shell.screenHeight = 480;
    LayoutInputs in = WindowInputs(800, 460);
    in.StockAreaCount = 2;
    in.FoundationCount = 8;
    EXPECT_EQ(BeginLayoutFrame(in).StockGap, 5);
    in.FoundationCount = 4;
    EXPECT_EQ(BeginLayoutFrame(in).StockGap, 15);
    shell.screenHeight = 600;
    in.FoundationCount = 8;
    EXPECT_EQ(BeginLayoutFrame(in).StockGap, 15);
}

TEST_F(LayoutEngineTest, ShadowWidensTheLeftMarginOnlyWithAStockArea) {
    ShadowWidth = 9;
    LayoutInputs in = WindowInputs(800, 600);
    in.StockAreaDescriptor = "1011";
    in.StockAreaCount = 2;
    LayoutFrame frame = BeginLayoutFrame(in);
    ComputeFrameRows(frame);
    EXPECT_EQ(frame.LeftMargin, 14);
    in.StockAreaCount = 0;
    frame = BeginLayoutFrame(in);
    ComputeFrameRows(frame);
    EXPECT_EQ(frame.LeftMargin, 5);
}

TEST_F(LayoutEngineTest, HomeCopiesFollowTheScrollPosition) {
    shell.scroll = 40;
    MainGame.ScrollOffset = 7;
    GameRules[RuleStockPileIndex] = 1;
    GameRules[RuleStockImageMode] = 1;
    LayoutInputs in = WindowInputs(800, 600);
    in.StockAreaDescriptor = "1004";
    in.StockAreaCount = 2;
    in.FoundationDescriptor = "1007";
    in.FoundationCount = 4;
    in.TableauDescriptor = "2001";
    in.TableauCount = 7;
    ComputeLayout(in);
    EXPECT_EQ(MainGame.ScrollOffset, 40);
    EXPECT_EQ(MainGame.StockHomeX[0], 90);
    EXPECT_EQ(MainGame.StockBaseY[0], 55);
    EXPECT_EQ(MainGame.StockHomeY[0], 15);
    EXPECT_EQ(MainGame.FoundationHomeX[0], 363);
    EXPECT_EQ(MainGame.FoundationBaseY[0], 55);
    EXPECT_EQ(MainGame.FoundationHomeY[0], 15);
    // The stored places stay unscrolled; the getters take the scroll off.
    EXPECT_EQ(MainGame.StockPileY[0], 55);
    EXPECT_EQ(MainGame.GetStockPileY(0), 15);
}

TEST_F(LayoutEngineTest, AWasteWithoutARowTakesTheStockRow) {
    GameRules[RuleStockPileIndex] = 1;
    LayoutInputs in = WindowInputs(800, 600);
    in.StockAreaDescriptor = "1004";
    in.StockAreaCount = 2;
    in.TableauDescriptor = "2001";
    in.TableauCount = 7;
    ComputeLayout(in);
    EXPECT_EQ(LaidX(S, 0), 90);
    EXPECT_EQ(LaidX(S, 1), -10000);
    EXPECT_EQ(LaidY(S, 1), 55);
}

TEST_F(LayoutEngineTest, RelayoutWithoutResetKeepsPlacesTheLayoutDoesNotWrite) {
    SetLaid(R, 5, 123, 456);
    LayoutInputs in = WindowInputs(800, 600);
    in.TableauDescriptor = "2001";
    in.TableauCount = 7;
    ComputeLayout(in);
    ComputeLayout(in);
    EXPECT_EQ(LaidX(R, 5), 123);
    EXPECT_EQ(LaidY(R, 5), 456);
    EXPECT_EQ(LaidX(T, 0), 90);
}

TEST_F(LayoutEngineTest, ComputePilePositionsGathersTheWindowAndTheRules) {
    shell.clientWidth = 820;
    shell.scrollBarWidth = 20; // a shown scroll bar narrows the table to 800
    shell.windowHeight = 600;
    shell.clientHeight = 560;
    shell.statusBarTop = 535;
    GameRules[RuleStockPileIndex] = 1;
    GameRules[RuleStockImageMode] = 1;
    GameRules[RuleStockAreaLayoutCode] = 4;
    GameRules[RuleStockAreaLayoutDigit] = 1;
    GameRules[RuleFoundationLayoutCode] = 7;
    GameRules[RuleFoundationLayoutDigit] = 1;
    GameRules[RuleTableauLayoutCode] = 1;
    GameRules[RuleTableauLayoutDigit] = 2;
    GameRules[RuleStockAreaCount] = 2;
    GameRules[RuleFoundationCount] = 4;
    GameRules[RuleTableauCount] = 7;
    ComputePilePositions();
    EXPECT_EQ(LaidX(T, 0), 90);
    EXPECT_EQ(LaidY(T, 0), 161);
    EXPECT_EQ(LaidX(S, 1), 181);
    EXPECT_EQ(LaidX(F, 3), 636);
    EXPECT_EQ(LaidY(F, 3), 55);
}

bool PlacesOverlap(PileGroup a, int i, PileGroup b, int j) {
    const int ax = LaidX(a, i);
    const int ay = LaidY(a, i);
    const int bx = LaidX(b, j);
    const int by = LaidY(b, j);
    return ax < bx + CardWidth && bx < ax + CardWidth && ay < by + CardHeight &&
           by < ay + CardHeight;
}

// The rows of codes 010 and 018 are centred in the window's height. A low window lifts
// them into the first row, where free cells and foundations stand: there they start in the
// second row instead (the scroll bar reaches what then lies below); a tall window keeps
// them centred.
TEST_F(LayoutEngineTest, CentredRowsOfPilesKeepBelowTheFirstRowsPiles) {
    GameRules[RuleTableauLayoutRows] = 3;
    for (const char* tableau : {"0010", "1018"}) {
        SCOPED_TRACE(tableau);
        for (const auto& [width, height, low] :
             {std::tuple{640, 450, true}, std::tuple{1280, 1024, false}}) {
            ResetPilePlaces();
            LayoutInputs in = WindowInputs(width, height);
            in.FoundationDescriptor = "1008";
            in.FoundationCount = 4;
            in.TableauDescriptor = tableau;
            in.TableauCount = 18;
            in.ReserveDescriptor = "1005";
            in.ReserveCount = 2;
            ComputeLayout(in);
            LayoutFrame frame = BeginLayoutFrame(in);
            ComputeFrameRows(frame);
            const int centred = tableau[3] == '0' ? frame.Centre3Row1 : frame.Centre4Row1;
            EXPECT_EQ(LaidY(T, 0), low ? frame.Row2 : centred);
            for (int t = 0; t < 18; ++t) {
                for (int r = 0; r < 2; ++r)
                    EXPECT_FALSE(PlacesOverlap(T, t, R, r)) << "tableau " << t << ", cell " << r;
                for (int f = 0; f < 4; ++f)
                    EXPECT_FALSE(PlacesOverlap(T, t, F, f)) << "tableau " << t << ", found. " << f;
            }
        }
    }
    // With nothing in the first row the rows stay centred in the low window too.
    ResetPilePlaces();
    LayoutInputs in = WindowInputs(640, 450);
    in.TableauDescriptor = "0010";
    in.TableauCount = 18;
    ComputeLayout(in);
    LayoutFrame frame = BeginLayoutFrame(in);
    ComputeFrameRows(frame);
    EXPECT_EQ(LaidY(T, 0), frame.Centre3Row1);
}

// Foundations that end at the right edge share the first row with free cells from the left:
// in a window too narrow for both they start right of the last cell, past the window's
// edge, instead of lying on the cells; in a wide window they keep their place.
TEST_F(LayoutEngineTest, FoundationsEndingAtTheRightEdgeGiveWayToARowFromTheLeft) {
    for (const int width : {640, 1024}) {
        SCOPED_TRACE(width);
        ResetPilePlaces();
        LayoutInputs in = WindowInputs(width, 600);
        in.FoundationDescriptor = "1008";
        in.FoundationCount = 4;
        in.TableauDescriptor = "2001";
        in.TableauCount = 9;
        in.ReserveDescriptor = "1005";
        in.ReserveCount = 7;
        ComputeLayout(in);
        const int cellsEnd = LaidX(R, 6) + CardWidth;
        const int margin = width - 2 >= 650 ? 5 : 3;
        if (width == 640)
            EXPECT_EQ(LaidX(F, 0), cellsEnd + margin);
        else
            EXPECT_EQ(LaidX(F, 3), width - 2 - CardWidth - margin - 5);
        for (int f = 1; f < 4; ++f)
            EXPECT_EQ(LaidX(F, f), LaidX(F, f - 1) + CardWidth + margin);
        for (int f = 0; f < 4; ++f)
            for (int r = 0; r < 7; ++r)
                EXPECT_FALSE(PlacesOverlap(F, f, R, r)) << f << " " << r;
    }
}

// A table whose piles start left of the window's edge or above the tool bar's bottom,
// where no scroll bar reaches, moves right and down as a whole until its first piles lie
// in reach; the piles keep their places to one another.
TEST_F(LayoutEngineTest, ATableStartingOutOfReachMovesIntoIt) {
    LayoutInputs in = WindowInputs(100, 600); // foundations ending at the right edge of 98
    in.FoundationDescriptor = "1008";
    in.FoundationCount = 4;
    in.TopLimit = 60; // the first row (Row1 = 70) lies below the tool bar
    ComputeLayout(in);
    EXPECT_EQ(LaidX(F, 0), 0);
    EXPECT_EQ(LaidX(F, 3), 3 * (CardWidth + 3));
    EXPECT_EQ(LaidY(F, 0), 70);

    // A special arrangement reaching above the tool bar of a low window (its first row at
    // y -10) moves down below it, the rows keeping their spacing.
    ResetPilePlaces();
    GameRules[RuleTableauCount] = 25;
    GameRules[RuleFifthGroupCount] = 1;
    LayoutInputs grid = WindowInputs(800, 499);
    grid.TableauDescriptor = "0125";
    grid.TableauCount = 25;
    grid.FifthGroupCount = 1;
    ComputeLayout(grid);
    int top = LaidY(S, 2);
    for (int t = 0; t < 25; ++t)
        top = std::min(top, LaidY(T, t));
    EXPECT_EQ(top, grid.TopLimit);
    EXPECT_EQ(LaidY(T, 0), grid.TopLimit);
    EXPECT_EQ(LaidY(T, 12) - LaidY(T, 0), 194);
}

TEST_F(LayoutEngineTest, PileAccessOutsideAGroupReadsNotShownAndStoresNothing) {
    EXPECT_EQ(LaidX(T, -1), PileNotShown);
    EXPECT_EQ(LaidX(T, 40), PileNotShown);
    EXPECT_EQ(LaidY(F, 16), PileNotShown);
    EXPECT_EQ(LaidX(S, 3), PileNotShown);
    EXPECT_EQ(LaidX(R, 12), PileNotShown);
    SetLaid(T, 40, 1, 1);
    SetLaid(F, 16, 1, 1);
    EXPECT_EQ(TableauX[40], 0);
    EXPECT_EQ(MainGame.FoundationX[16], 0);
    SetLaidX(T, 0, 40000);
    EXPECT_EQ(LaidX(T, 0), 32767);
}

TEST_F(LayoutEngineTest, SpecialLayoutsAnswerOnlyForTheirCodes) {
    LayoutFrame frame = BeginLayoutFrame(WindowInputs(800, 600));
    ComputeFrameRows(frame);
    EXPECT_FALSE(ComputeSpecialLayout(102, frame));
    EXPECT_FALSE(ComputeSpecialLayout(1, frame));
    EXPECT_EQ(LaidX(T, 0), -10002);
    EXPECT_TRUE(ComputeSpecialLayout(67, frame));
    EXPECT_EQ(LaidX(T, 0), 15);
}

// ---- descriptors ----

struct DescriptorCase {
    int digit;
    int code;
    const char* descriptor;
    char rowDigit;
    int codeNumber;
};

TEST(LayoutDescriptorTest, BuiltFromTheDigitAndCodeEntries) {
    const DescriptorCase cases[] = {
        {1, 4, "1004", '1', 4},  {0, 67, "0067", '0', 67}, {2, 215, "2215", '2', 215},
        {12, 5, "1005", '1', 5}, {-1, 3, "-003", '-', 3},
    };
    for (const DescriptorCase& c : cases) {
        SCOPED_TRACE(c.descriptor);
        const LayoutDescriptor d = MakeLayoutDescriptor(c.digit, c.code);
        EXPECT_EQ(d, c.descriptor);
        EXPECT_EQ(RowDigitOf(d), c.rowDigit);
        EXPECT_EQ(LayoutCodeNumber(d), c.codeNumber);
    }
}

TEST(LayoutDescriptorTest, MalformedDescriptorsNameNoCode) {
    EXPECT_EQ(LayoutCodeNumber("1x04"), -1);
    EXPECT_EQ(LayoutCodeNumber("10"), -1);
    EXPECT_EQ(LayoutCodeNumber(""), -1);
    EXPECT_EQ(RowDigitOf(""), '0');
    EXPECT_EQ(LayoutCodeOf("2001"), "001");
}

} // namespace
} // namespace kel
