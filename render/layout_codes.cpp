#include "render/layout_codes.h"

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"

namespace kel {

namespace {

constexpr PileGroup Stock = PileGroup::StockArea;
constexpr PileGroup Foundation = PileGroup::Foundation;
constexpr PileGroup Tableau = PileGroup::Tableau;
constexpr PileGroup Reserve = PileGroup::Reserve;

bool CodeIs(const LayoutDescriptor& descriptor, const char* code) {
    return LayoutCodeOf(descriptor) == code;
}

// The stock area or the fifth group asks for the wider gap of stock piles above the
// tableau.
bool StockAboveTableau(const LayoutFrame& frame) {
    return CodeIs(frame.In.StockAreaDescriptor, "004") || CodeIs(frame.In.FifthDescriptor, "004");
}

// Piles first..last of a group continue the row of pile first - 1: each next one
// CardWidth + gap to the right, at y.
void ContinueRow(PileGroup group, int first, int last, int gap, int y) {
    for (int i = first; i <= last; ++i)
        SetLaid(group, i, LaidX(group, i - 1) + CardWidth + gap, y);
}

// The tableau rows of the codes that break the piles into rows: rows of k piles starting
// at pile 0's x, the next row's y given by rowY(row index).
template <typename RowY> void TableauRows(int n, int k, int gap, RowY rowY) {
    const int x0 = LaidX(Tableau, 0);
    int row = 0;
    for (int i = 1; i < n; ++i) {
        if (i % k == 0) {
            ++row;
            SetLaid(Tableau, i, x0, rowY(row));
        } else {
            SetLaid(Tableau, i, LaidX(Tableau, i - 1) + CardWidth + gap, LaidY(Tableau, i - 1));
        }
    }
}

// The highest y the rows of codes 010 and 018 may take: the row below the first standard
// row when another group of piles stands in that row, else no limit. Their rows are
// centred in the window's height, which in a low window lifts them into the first row.
int RowsBelowTopRow(const LayoutFrame& f) {
    const auto inFirstRow = [](const LayoutDescriptor& d, bool zeroIsFirst) {
        const char digit = RowDigitOf(d);
        return digit == '1' || (zeroIsFirst && digit == '0');
    };
    const bool taken = (f.StockAreaCount > 0 && inFirstRow(f.In.StockAreaDescriptor, true)) ||
                       (f.FoundationCount > 0 && inFirstRow(f.In.FoundationDescriptor, true)) ||
                       (f.ReserveCount > 0 && inFirstRow(f.In.ReserveDescriptor, false));
    return taken ? f.Row2 : 0;
}

// The number of rows of codes 010 and 018 and the piles per row. A row count below 1 lays
// the piles in one row, and a row never holds fewer than one pile.
void RowsOfPiles(int n, int& rows, int& perRow) {
    rows = std::max(1, static_cast<int>(Rule(RuleTableauLayoutRows)));
    perRow = std::max(1, TruncDiv(n, rows));
}

// ---- tableau ----

// Codes 001, 014, 015: one centred row.
void CentredTableauRow(LayoutFrame& f, int code) {
    const int n = f.TableauCount;
    const int cw = CardWidth;
    const int y = LaidY(Tableau, 0);
    int g = std::clamp(TruncDiv(f.TableWidth - n * cw, n + 1), 4, 20);
    if (Rule(RuleTableauCount) > 8 && g > 14) g = 14;
    const bool stockAbove = StockAboveTableau(f);
    if (code == tableau_layout::CentredRow && stockAbove && g < 15) g = 15;
    int x = TruncDiv(f.TableWidth - (n * cw + (n - 1) * g), 2);
    if (x < f.LeftMargin) {
        if (code == tableau_layout::CentredRow) {
            x = f.LeftMargin;
        } else {
            // Narrow the gaps by the shortfall shared among them, rounded up; a single
            // pile has no gap to narrow.
            if (n > 1) {
                const int shortfall = f.LeftMargin - x;
                g -= (100 * shortfall + 99 * (n - 1)) / (100 * (n - 1));
                g = std::clamp(g, 4, 20);
            }
            if (f.ScreenWidth < 650 && code == tableau_layout::CentredRowToo &&
                Rule(RuleTableauCount) == 10) {
                x = 15;
                g = 3;
            } else if (f.ScreenWidth < 650 &&
                       (Rule(RuleFoundationCount) == 8 || Rule(RuleTableauCount) == 10)) {
                x = f.LeftMargin - 2;
            } else {
                x = f.LeftMargin;
            }
        }
    }
    f.TableauGap = g;
    SetLaidX(Tableau, 0, x);
    for (int i = 1; i < n; ++i) {
        // The stock piles above the first tableau piles keep a wider gap between them.
        const bool besideStock = code != tableau_layout::CentredRow && stockAbove && g < 15 &&
                                 f.StockAreaCount > 0 && i <= f.StockAreaCount - 1;
        SetLaid(Tableau, i, LaidX(Tableau, i - 1) + cw + (besideStock ? 15 : g), y);
    }
}

// Code 002: one row from a start x.
void TableauRowFromStart(LayoutFrame& f) {
    const int n = f.TableauCount;
    const int g = f.TableWidth < 650 ? 5 : 10;
    f.TableauGap = g;
    int x = f.TableauStartX != 0 ? f.TableauStartX
                                 : TruncDiv(f.TableWidth - n * CardWidth - (n - 1) * g, 2);
    x = std::max(x, f.LeftMargin);
    SetLaidX(Tableau, 0, x);
    ContinueRow(Tableau, 1, n - 1, g, LaidY(Tableau, 0));
}

// Codes 003, 012 (a = 1, b = 2) and 011, 021 (a = 2, b = 1): a row that leaves room for a
// card columns at its left.
void TableauRowBesideStock(LayoutFrame& f, int code, int a, int b) {
    const int n = f.TableauCount;
    const int cw = CardWidth;
    const int W = f.TableWidth;
    int g = TruncDiv(W - (a + n) * cw - b * f.StockGap - 15 * a, n + 4);
    if (g < 4)
        g = 4;
    else if (g > 20)
        g = 15;
    if (code == tableau_layout::RowBesideStockAndWasteTight) g = 4;
    f.TableauGap = g;
    int x = TruncDiv(W - 15 * a - b * f.StockGap - (a + n) * cw - g * n, 2);
    if (f.FoundationCount < 8 || (f.FoundationCount == 8 && a == 1))
        x = std::max(x, f.LeftMargin);
    else
        x = std::max(x, f.SmallScreen ? -4 : 1);
    x += a * cw + 15 * a + b * f.StockGap;
    if (code == tableau_layout::RowBesideStockAndWaste || code == tableau_layout::RowBesideStockToo)
        x += f.StockGap;
    SetLaidX(Tableau, 0, x);
    ContinueRow(Tableau, 1, n - 1, g, LaidY(Tableau, 0));
}

// Code 010: rows in the three centred rows, starting at the left.
void TableauRowsCode010(LayoutFrame& f) {
    const int n = f.TableauCount;
    int rows = 1;
    int perRow = 1;
    RowsOfPiles(n, rows, perRow);
    if (rows == 1) perRow = std::max(1, n);
    const int g = TruncMul(CardWidth, 85, 100);
    f.TableauGap = g;
    const int top = std::max(f.Centre3Row1, RowsBelowTopRow(f));
    SetLaid(Tableau, 0, 15, top);
    // Every row lies one centred-row step below the one before.
    const int step = CardHeight + 10;
    TableauRows(n, perRow, g, [&](int row) { return top + row * step; });
}

// Code 013: one row from the left with narrow gaps.
void TableauNarrowRow(LayoutFrame& f) {
    int s = ShadowWidth < 1 ? 9 : ShadowWidth;
    if (f.SmallScreen) s = -11;
    SetLaidX(Tableau, 0, 2 * s + 30);
    ContinueRow(Tableau, 1, f.TableauCount - 1, 4, LaidY(Tableau, 0));
}

// Code 018: rows in the four centred rows, from the row the digit names.
void TableauRowsCode018(LayoutFrame& f) {
    const int n = f.TableauCount;
    int rows = 1;
    int perRow = 1;
    RowsOfPiles(n, rows, perRow);
    const int cw = CardWidth;
    const int g =
        std::max(TruncDiv(f.TableWidth - perRow * cw - 2, perRow + 1), TruncMul(cw, 3, 2));
    f.TableauGap = g;
    const char digit = RowDigitOf(f.In.TableauDescriptor);
    const int firstRow = digit >= '1' && digit <= '4' ? digit - '1' : 0;
    const int centred[4] = {f.Centre4Row1, f.Centre4Row2, f.Centre4Row3, f.Centre4Row4};
    // Rows past the fourth continue at the centred rows' spacing; all of them keep below
    // the first row when piles of another group stand there.
    const int lowered = std::max(0, RowsBelowTopRow(f) - centred[firstRow]);
    const auto rowY = [&](int row) {
        const int r = firstRow + row;
        return lowered + (r < 4 ? centred[r] : f.Centre4Row4 + (r - 3) * (CardHeight + 10));
    };
    SetLaid(Tableau, 0, f.SmallScreen ? 15 : f.LeftMargin + 10, rowY(0));
    if (rows == 1) perRow = std::max(1, n);
    TableauRows(n, perRow, g, rowY);
}

// ---- foundations ----

// Foundations 0..count-1 at the x of the tableau piles first, first + 1, ...
void FoundationsOverTableau(int count, int first, int y) {
    for (int j = 0; j < count; ++j)
        SetLaid(Foundation, j, LaidX(Tableau, first + j), y);
}

// Foundation count-1 at lastX, each one before it step further left.
void FoundationsLeftward(int count, int lastX, int step, int y) {
    if (count <= 0) return;
    SetLaid(Foundation, count - 1, lastX, y);
    for (int j = count - 2; j >= 0; --j)
        SetLaid(Foundation, j, LaidX(Foundation, j + 1) - step, y);
}

} // namespace

void PlaceTableau(LayoutFrame& f) {
    SetLaidY(Tableau, 0, f.RowOfDigit(RowDigitOf(f.In.TableauDescriptor), true));
    switch (const int code = LayoutCodeNumber(f.In.TableauDescriptor)) {
    case tableau_layout::CentredRow:
    case tableau_layout::CentredRowNarrowed:
    case tableau_layout::CentredRowToo:
        CentredTableauRow(f, code);
        break;
    case tableau_layout::RowFromStart:
        TableauRowFromStart(f);
        break;
    case tableau_layout::RowBesideStock:
    case tableau_layout::RowBesideStockToo:
        // The stock column at the left is tighter on a small screen, for this row and
        // for the groups placed after it.
        if (f.SmallScreen && f.StockGap > 10) {
            f.StockGap = 10;
            f.LeftMargin = 15;
        }
        TableauRowBesideStock(f, code, 1, 2);
        break;
    case tableau_layout::RowBesideStockAndWaste:
    case tableau_layout::RowBesideStockAndWasteTight:
        TableauRowBesideStock(f, code, 2, 1);
        break;
    case tableau_layout::Rows:
        TableauRowsCode010(f);
        break;
    case tableau_layout::NarrowRow:
        TableauNarrowRow(f);
        break;
    case tableau_layout::CentredRows:
        TableauRowsCode018(f);
        break;
    default:
        break;
    }
}

void PlaceStockArea(LayoutFrame& f) {
    const int cw = CardWidth;
    const int y = f.RowOfDigit(RowDigitOf(f.In.StockAreaDescriptor), true);
    SetLaidY(Stock, 0, y);
    // Which of the stock and the waste the game shows.
    const int stockIndex = Rule(RuleStockPileIndex);
    const int imageMode = Rule(RuleStockImageMode);
    const int t0 = LaidX(Tableau, 0);
    switch (LayoutCodeNumber(f.In.StockAreaDescriptor)) {
    case stock_area_layout::AboveFirstPiles:
        if (stockIndex == 1 && imageMode == 1) {
            SetLaid(Stock, 0, t0, y);
            SetLaid(Stock, 1, LaidX(Tableau, 1), y);
        } else if (stockIndex == 0 && imageMode == 1) {
            SetLaid(Stock, 1, t0, y);
        } else if (stockIndex == 1 && imageMode == 0) {
            SetLaidX(Stock, 0, t0);
        }
        break;
    case stock_area_layout::RowFromLeft:
        SetLaidX(Stock, 0, f.LeftMargin);
        for (int s = 1; s < f.StockAreaCount; ++s)
            SetLaid(Stock, s, LaidX(Stock, s - 1) + f.LeftMargin + cw, y);
        break;
    case stock_area_layout::LeftOfFirstPile:
        SetLaidX(Stock, 0, t0 - cw - 2 * f.StockGap);
        if (imageMode == 1) SetLaid(Stock, 1, LaidX(Stock, 0), f.Row2);
        break;
    case stock_area_layout::LeftOfTableau:
        SetLaid(Stock, 1, t0 - cw - 3 * f.StockGap, y);
        SetLaidX(Stock, 0, LaidX(Stock, 1) - cw - f.StockGap);
        break;
    case stock_area_layout::AtLeftEdge: {
        int s = ShadowWidth;
        if (s > 1) s = TruncDiv(s, 2);
        if (f.SmallScreen && f.FoundationCount == 8 && f.StockAreaCount > 1) s = -3;
        SetLaidX(Stock, 0, s + 15);
        SetLaidY(Stock, 1, y);
        if (f.StockAreaCount > 1) SetLaidX(Stock, 1, LaidX(Stock, 0) + cw + 15);
        break;
    }
    case stock_area_layout::LeftOfFirstPileOne:
    case stock_area_layout::FurtherLeftOfFirstPileOne: {
        const int gaps =
            LayoutCodeNumber(f.In.StockAreaDescriptor) == stock_area_layout::LeftOfFirstPileOne ? 2
                                                                                                : 4;
        const int x = t0 - cw - gaps * f.StockGap;
        if (stockIndex == 1)
            SetLaidX(Stock, 0, x);
        else
            SetLaid(Stock, 1, x, y);
        break;
    }
    case stock_area_layout::LeftOfTableauTight: {
        SetLaid(Stock, 1, t0 - cw - f.StockGap, y);
        const int e = f.SmallScreen && f.FoundationCount > 4 ? 0 : 5;
        SetLaidX(Stock, 0, LaidX(Stock, 1) - cw - 15 - e);
        break;
    }
    case stock_area_layout::AboveFirstPileSpread:
        if (stockIndex == 1 && imageMode == 1) {
            SetLaidX(Stock, 0, t0);
            SetLaid(Stock, 1, t0 + cw + 18, y);
        }
        break;
    default:
        break;
    }
}

void PlaceFoundations(LayoutFrame& f) {
    const int cw = CardWidth;
    const int count = f.FoundationCount;
    const int n = f.TableauCount;
    int y = f.RowOfDigit(RowDigitOf(f.In.FoundationDescriptor), true);
    SetLaidY(Foundation, 0, y);
    const int g3 = std::max(4, TruncDiv(f.TableauGap, 3));
    switch (LayoutCodeNumber(f.In.FoundationDescriptor)) {
    case foundation_layout::AboveLastPiles:
        FoundationsOverTableau(count, n - count, y);
        break;
    case foundation_layout::EndingAboveLastPile:
        FoundationsLeftward(count, LaidX(Tableau, n - 1), g3 + cw, y);
        break;
    case foundation_layout::SpreadOverWidth: {
        const int h = std::max(1, TruncDiv(f.TableWidth - count * cw - 2, count + 1));
        SetLaidX(Foundation, 0, h);
        ContinueRow(Foundation, 1, count - 1, h, y);
        break;
    }
    case foundation_layout::Centred: {
        const int h = std::max(4, TruncDiv(f.TableauGap, 2));
        SetLaidX(Foundation, 0, TruncDiv(f.TableWidth - count * cw - (count - 1) * h, 2));
        ContinueRow(Foundation, 1, count - 1, h, y);
        break;
    }
    case foundation_layout::AtRightEdge:
        FoundationsLeftward(count, f.TableWidth - cw - f.LeftMargin - 5, f.LeftMargin + cw, y);
        break;
    case foundation_layout::AboveLastPilesNarrow:
        if (f.SmallScreen)
            FoundationsLeftward(count, LaidX(Tableau, n - 1), cw + 2, y);
        else
            FoundationsOverTableau(count, n - count, y);
        break;
    case foundation_layout::InStockRow: {
        int a = 17;
        int b = 4;
        if (f.SmallScreen) {
            a = count == 8 && f.StockAreaCount > 1 ? 4 : 7;
            b = 3;
        }
        // In the stock's row, after the waste when the game has one.
        y = LaidY(Stock, 0);
        const int besideX = Rule(RuleStockImageMode) == 1 ? LaidX(Stock, 1) : LaidX(Stock, 0);
        SetLaid(Foundation, 0, besideX + cw + a, y);
        ContinueRow(Foundation, 1, count - 1, b, y);
        break;
    }
    case foundation_layout::AboveFirstPiles:
        FoundationsOverTableau(count, 0, y);
        break;
    default:
        break;
    }
}

void PlaceLateTableau(LayoutFrame& f) {
    if (LayoutCodeNumber(f.In.TableauDescriptor) != tableau_layout::UnderFoundations) return;
    const int count = Rule(RuleFoundationCount);
    const int n = RuleCount(RuleTableauCount, f.TableauCount);
    const int first = LaidX(Foundation, 0);
    const int span = LaidX(Foundation, count - 1) + CardWidth - first;
    const int offset = TruncDiv(span - n * CardWidth - 10 * (n - 1), 2);
    SetLaidX(Tableau, 0, first + offset);
    ContinueRow(Tableau, 1, n - 1, 10, LaidY(Tableau, 0));
}

void PlaceReserves(LayoutFrame& f) {
    const int cw = CardWidth;
    const int count = f.ReserveCount;
    const int n = f.TableauCount;
    const int y = f.RowOfDigit(RowDigitOf(f.In.ReserveDescriptor), false);
    SetLaidY(Reserve, 0, y);
    switch (LayoutCodeNumber(f.In.ReserveDescriptor)) {
    case reserve_layout::FromFirstPile:
        SetLaidX(Reserve, 0, LaidX(Tableau, 0));
        ContinueRow(Reserve, 1, count - 1, std::max(4, TruncDiv(f.TableauGap, 3)), y);
        break;
    case reserve_layout::AboveFirstPiles:
        for (int j = 0; j < count; ++j)
            SetLaid(Reserve, j, LaidX(Tableau, j), y);
        break;
    case reserve_layout::RowFromLeft:
        SetLaidX(Reserve, 0, f.LeftMargin);
        ContinueRow(Reserve, 1, count - 1, f.LeftMargin, y);
        break;
    case reserve_layout::AboveLastPiles:
        for (int j = 0; j < count; ++j)
            SetLaid(Reserve, j, LaidX(Tableau, n - count + j), y);
        break;
    case reserve_layout::InWasteColumn:
        SetLaidX(Reserve, 0, LaidX(Stock, 1));
        break;
    case reserve_layout::LeftOfTableau: {
        const int t0 = LaidX(Tableau, 0);
        SetLaidX(Reserve, 0,
                 Rule(RuleTableauCount) < 8 ? t0 - cw - 3 * f.StockGap
                                            : t0 - cw - TruncMul(f.StockGap, 3, 2));
        break;
    }
    case reserve_layout::InStockColumn:
        SetLaidX(Reserve, 0, LaidX(Stock, 0));
        break;
    default:
        break;
    }
}

void PlaceFifthGroup(LayoutFrame& f) {
    const char digit = RowDigitOf(f.In.FifthDescriptor);
    const int y = f.RowOfDigit(digit, false);
    SetLaidY(Stock, 2, y);
    switch (LayoutCodeNumber(f.In.FifthDescriptor)) {
    case fifth_layout::BelowStock: {
        // Below the stock: the row before the digit's row (none before row 1) plus a card
        // and a gap.
        const char before = digit >= '1' && digit <= '7' ? static_cast<char>(digit - 1) : '0';
        SetLaid(Stock, 2, LaidX(Stock, 0), f.RowOfDigit(before, false) + CardHeight + 20);
        break;
    }
    case fifth_layout::OverSecondPile:
        SetLaid(Stock, 2, LaidX(Tableau, 1), y);
        break;
    case fifth_layout::OverLastPile:
        SetLaid(Stock, 2, LaidX(Tableau, f.TableauCount - 1), y);
        break;
    default:
        break;
    }
}

namespace {

// Foundations that end at the right edge (code 008) share their row with a row that starts
// at the left (the stock area's or the reserves' code 005). In a narrow window the two
// would meet: the foundations then start right of the other row, past the window's edge
// where they must, and the sideways scroll bar reaches them.
void KeepRightEndedFoundationsClear(const LayoutFrame& f) {
    if (!CodeIs(f.In.FoundationDescriptor, "008") || f.FoundationCount <= 0) return;
    const int y = LaidY(Foundation, 0);
    int rowEnd = PileNotShown;
    const auto takeRow = [&](PileGroup group, int count) {
        for (int i = 0; i < count; ++i) {
            const int x = LaidX(group, i);
            const int py = LaidY(group, i);
            if (x <= PileNotShown || py <= PileNotShown) continue;
            if (py < y + CardHeight && y < py + CardHeight)
                rowEnd = std::max(rowEnd, x + CardWidth);
        }
    };
    if (CodeIs(f.In.StockAreaDescriptor, "005")) takeRow(Stock, f.StockAreaCount);
    if (CodeIs(f.In.ReserveDescriptor, "005")) takeRow(Reserve, f.ReserveCount);
    if (rowEnd <= PileNotShown) return;
    const int shift = rowEnd + f.LeftMargin - LaidX(Foundation, 0);
    if (shift <= 0) return;
    for (int j = 0; j < f.FoundationCount; ++j)
        SetLaidX(Foundation, j, LaidX(Foundation, j) + shift);
}

} // namespace

void PlaceGenericGroups(LayoutFrame& frame) {
    PlaceTableau(frame);
    if (frame.StockAreaCount > 0) PlaceStockArea(frame);
    PlaceFoundations(frame);
    PlaceLateTableau(frame);
    if (frame.ReserveCount > 0) PlaceReserves(frame);
    if (frame.FifthGroupCount > 0) PlaceFifthGroup(frame);
    KeepRightEndedFoundationsClear(frame);
}

} // namespace kel
