// The special layout codes 131 to 146. Their gaps follow the height of the screen, not of
// the window.
#include <algorithm>

#include "core/cfg_record.h"
#include "core/rule_params.h"
#include "render/special_layout_steps.h"
#include "render/special_layouts.h"

namespace kel {

namespace {

using namespace layout_steps;

// Code 131: thirteen tableau piles, three rows of four and one more at the right of the
// bottom row.
void Layout131(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int h = f.SmallScreen ? 50 : 60;
    const int v = f.SmallScreen ? 20 : 40;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 5 * cw - 5 * h, 2), 10),
        std::max(CentredTop(f, 3 * ch + 2 * v), f.In.TopLimit + 22));
    SpacedRight(P, 0, 3, h);
    RowsBelow(0, 11, 4, v);
    Put(P, 12, X(P, 3) + cw + 2 * h, Y(P, 11));
}

// Code 132: the stock and a row of all the foundations, twelve tableau piles in three rows
// of four below the first four foundations.
void Layout132(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int a = f.SmallScreen ? 15 : 30;
    const int h = f.SmallScreen ? 10 : 15;
    const int v = f.SmallScreen ? 8 : 15;
    const int y = std::max(CentredTop(f, 4 * ch + 2 * v + a), f.In.TopLimit + 10);
    const int x = std::max(TruncDiv(f.TableWidth - 4 * cw - 3 * h, 2) - cw - 2 * h, 10);
    Put(S, 0, x, y);
    Put(F, 0, x + cw + 2 * h, y);
    SpacedRight(F, 0, f.In.FoundationCount - 1, h);
    // The rows take the x of foundations 0 to 3 whatever the number of foundations.
    RowUnder(P, 0, F, 0, 4, y + ch + a);
    RowsBelow(0, 11, 4, v);
}

// Code 133: the stock and S2 at the top left, one tableau pile below the stock and twelve
// foundations (1 to 12) in four rows of three at the right, spaced by the row steps of the
// card size; foundation 0 is not placed.
void Layout133(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = TruncDiv(MainGame.RowStepX, f.SmallScreen ? 3 : 2);
    const int v = MainGame.RowStepY;
    Put(S, 0, 25, f.In.TopLimit + 25);
    Put(S, 2, 25 + cw + 15 + g, Y(S, 0));
    Put(P, 0, X(S, 0), Y(S, 0) + ch + v);
    Put(F, 1, X(P, 0) + 7 * cw + 4 * g, Y(S, 0));
    SpacedRight(F, 1, 3, g);
    for (int j = 4; j <= 12; j += 3)
        RowUnder(F, j, F, j - 3, 3, Y(F, j - 3) + ch + v);
}

// Code 134: two rows of four tableau piles far apart, the stock and the waste at their
// left between the rows.
void Layout134(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int h = f.SmallScreen ? 30 : 40;
    constexpr int v = 80;
    const int y = std::max(CentredTop(f, 2 * ch + v), f.In.TopLimit + 20);
    const int x = std::max(TruncDiv(f.TableWidth - 6 * cw - 5 * h - 25, 2), 25);
    Put(S, 0, x, y + TruncDiv(ch + v, 2));
    Put(S, 1, x + cw + 25, Y(S, 0));
    Put(P, 0, X(S, 1) + cw + 2 * h, y);
    SpacedRight(P, 0, 3, h);
    RowUnder(P, 4, P, 0, 4, y + ch + v);
}

// Code 135: two rows of four foundations with four tableau piles below them, the stock at
// the left of the tableau and two reserves at the right of the upper foundations.
void Layout135(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int h = f.SmallScreen ? 10 : 20;
    const int v = f.SmallScreen ? 7 : 10;
    const int x = std::max(TruncDiv(f.TableWidth - 7 * cw - 8 * h - 10, 2), 25);
    Put(F, 0, x + cw + 2 * h, f.In.TopLimit + 10);
    SpacedRight(F, 0, 3, h);
    RowUnder(F, 4, F, 0, 4, Y(F, 0) + ch + v);
    RowUnder(P, 0, F, 0, 4, Y(F, 4) + ch + TruncMul(v, 3, 2));
    Put(S, 0, x, Y(P, 0));
    Put(R, 0, X(P, 3) + cw + 2 * h, Y(F, 0));
    Put(R, 1, X(R, 0) + cw + h, Y(R, 0));
}

// Code 136: thirteen tableau piles, a row of six set in by half a step above a row of
// seven.
void Layout136(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int h = f.SmallScreen ? 15 : 20;
    const int y = std::max(CentredTop(f, 2 * ch + h), f.In.TopLimit + 20);
    const int x = std::max(TruncDiv(f.TableWidth - 7 * cw - 6 * h - 10, 2), 20);
    Put(P, 6, x, y + ch + h);
    SpacedRight(P, 6, 12, h);
    Put(P, 0, x + TruncDiv(cw + h, 2), y);
    SpacedRight(P, 0, 5, h);
}

// Code 137: a row of eight tableau piles, the eight foundations below them and the stock
// and the waste under the middle.
void Layout137(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int h = f.SmallScreen ? 8 : 10;
    constexpr int a = 10;
    constexpr int b = 60;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 8 * cw - 8 * h - 5, 2), 5),
        std::max(CentredTop(f, 3 * ch + a + b), f.In.TopLimit + 5));
    SpacedRight(P, 0, 7, h);
    RowUnder(F, 0, P, 0, 8, Y(P, 0) + ch + a);
    Put(S, 0, X(F, 3) - 15, Y(F, 0) + ch + b);
    Put(S, 1, X(F, 4) + 15, Y(S, 0));
}

// Code 138: eight reserves in a row at the top, eight foundations below them and eight
// tableau piles below those; the stock at the left of the foundations.
void Layout138(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 5 : 7;
    constexpr int h = 5;
    const int y = f.In.TopLimit + g;
    Put(S, 0, std::max(TruncDiv(f.TableWidth - 10 * cw - 11 * h, 2), 25), y + g + ch);
    Put(R, 0, X(S, 0) + cw + 4 * g, y);
    SpacedRight(R, 0, 7, h);
    RowUnder(F, 0, R, 0, 8, y + g + ch);
    RowUnder(P, 0, F, 0, 8, Y(F, 0) + g + ch);
}

// Code 139: twenty-four tableau piles round a frame (a top row of ten, three down the right,
// a bottom row of eight from right to left, three up the left), a row of eight reserves and
// two rows of four foundations inside, the stock and the waste at the left of the bottom.
void Layout139(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int v = f.SmallScreen ? 3 : 4;
    const int h = f.SmallScreen ? 4 : 6;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 10 * cw - 8 * h - 20, 2), 15),
        std::max(CentredTop(f, 5 * ch + 3 * v + 15), f.In.TopLimit + 5));
    SpacedRight(P, 0, 9, h);
    SpacedDown(P, 9, 12, v);
    // The bottom row is packed 2 pixels apart whatever the screen.
    Put(P, 13, X(P, 9), Y(P, 12) + ch + 15);
    for (int i = 14; i <= 20; ++i)
        Put(P, i, X(P, i - 1) - cw - 2, Y(P, 13));
    Put(P, 21, X(P, 0), Y(P, 12));
    Put(P, 22, X(P, 0), Y(P, 11));
    Put(P, 23, X(P, 0), Y(P, 10));
    Put(R, 0, X(P, 1) + 7, Y(P, 11));
    SpacedRight(R, 0, 7, h - 2);
    RowUnder(F, 0, P, 3, 4, Y(P, 10));
    RowUnder(F, 4, F, 0, 4, Y(P, 12));
    Put(S, 0, X(P, 0), Y(P, 13));
    Put(S, 1, X(S, 0) + cw + 15, Y(P, 13));
}

// Code 140: thirteen foundations, a row of seven above a row of six set in by half a step,
// the stock and the waste below; no tableau pile.
void Layout140(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int h = f.SmallScreen ? 10 : 20;
    const int y = std::max(CentredTop(f, 3 * ch + 3 * h + 15), f.In.TopLimit + 30);
    const int x = std::max(TruncDiv(f.TableWidth - 7 * cw - 6 * h - 10, 2), 20);
    Put(F, 0, x, y);
    SpacedRight(F, 0, 6, h);
    Put(F, 7, x + TruncDiv(cw + h, 2), y + ch + h);
    SpacedRight(F, 7, 12, h);
    Put(S, 0, X(F, 9) - 15, Y(F, 7) + ch + 2 * h + 15);
    Put(S, 1, X(F, 10) + 15, Y(S, 0));
}

// Code 141: a row of thirteen tableau piles with S2 above the last; the piles close up
// when irregular piles are switched off.
void Layout141(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int g = GetCfg(CfgIrregularPiles) == "N" ? 2 : 4;
    const int y = f.In.TopLimit + 20;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 13 * cw - 12 * g, 2), 3), y + CardHeight + 10);
    SpacedRight(P, 0, 12, g);
    Put(S, 2, X(P, 12), y);
}

// Code 142: seventeen tableau piles in rows of four, the seventeenth alone at the left of a
// fifth row; the stock and S2 at the right.
void Layout142(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    constexpr int g = 3;
    // Pile 16 starts a fifth row: when the game has it, the block is centred with that
    // row, so that it does not run under the status bar.
    const int rows = f.TableauCount > 16 ? 5 : 4;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - (5 * cw + 3 * g + 65), 2), 15),
        std::max(CentredTop(f, rows * ch + (rows - 1) * g), f.In.TopLimit + 15));
    for (int i = 1; i <= 16; ++i) {
        if (i % 4 == 0)
            Put(P, i, X(P, 0), Y(P, i - 4) + ch + g);
        else
            Put(P, i, X(P, i - 1) + cw + g, Y(P, i - 1));
    }
    Put(S, 0, X(P, 3) + cw + 65, Y(P, 4) - 15);
    Put(S, 2, X(S, 0), Y(P, 8) + 15);
}

// Code 143: eight foundations in a row with eight tableau piles below them; the waste at
// the right of the foundations with three reserves in a column below it; no stock.
void Layout143(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    constexpr int g = 5;
    constexpr int v = 10;
    Put(F, 0, std::max(TruncDiv(f.TableWidth - (9 * cw + 7 * g + 45), 2), 20), f.In.TopLimit + 25);
    SpacedRight(F, 0, 7, g);
    Put(S, 1, X(F, 7) + cw + 45, Y(F, 0));
    RowUnder(P, 0, F, 0, 8, Y(F, 0) + ch + v);
    Put(R, 0, X(S, 1), Y(P, 0));
    SpacedDown(R, 0, 2, v);
}

// Code 144: six tableau piles in one column from the top of the table.
void Layout144(const LayoutFrame& f) {
    Put(P, 0, std::max(TruncDiv(f.TableWidth - (9 * CardWidth + 16), 2), 10), f.In.TopLimit + 5);
    SpacedDown(P, 0, 5, 3);
}

// Code 145: twenty-one tableau piles in three rows of seven, the stock and S2 below the
// middle.
void Layout145(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    constexpr int h = 10;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - (7 * cw + 6 * h), 2), 10),
        std::max(CentredTop(f, 4 * ch + 3 * h + 15), f.In.TopLimit + 15));
    SpacedRight(P, 0, 6, h);
    RowsBelow(0, 20, 7, h);
    Put(S, 0, X(P, 3) - TruncDiv(cw, 2) - 15, Y(P, 14) + ch + h + 15);
    Put(S, 2, X(P, 3) + TruncDiv(cw, 2) + 15, Y(S, 0));
}

// Code 146: the stock, a row of eight foundations, six tableau piles under foundations 1 to
// 6 and two columns of four reserves under foundations 0 and 7.
void Layout146(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int h = f.SmallScreen ? 5 : 10;
    const int v = f.SmallScreen ? 2 : 3;
    const int m = f.SmallScreen ? 20 : 30;
    const int t = f.In.TopLimit;
    Put(S, 0, std::max(TruncDiv(f.TableWidth - (9 * cw + 7 * h + m), 2), 25), t + 10 + ch + v);
    Put(F, 0, X(S, 0) + cw + m, t + 10);
    SpacedRight(F, 0, 7, h);
    RowUnder(P, 0, F, 1, 6, Y(F, 0) + ch + v);
    Put(R, 0, X(F, 0), Y(P, 0));
    SpacedDown(R, 0, 3, v);
    ColumnBeside(R, 4, R, 0, 4, X(F, 7));
}

constexpr SpecialLayoutEntry kLayouts[] = {
    {131, &Layout131}, {132, &Layout132}, {133, &Layout133}, {134, &Layout134},
    {135, &Layout135}, {136, &Layout136}, {137, &Layout137}, {138, &Layout138},
    {139, &Layout139}, {140, &Layout140}, {141, &Layout141}, {142, &Layout142},
    {143, &Layout143}, {144, &Layout144}, {145, &Layout145}, {146, &Layout146},
};

} // namespace

std::span<const SpecialLayoutEntry> SpecialLayouts131To146() {
    return kLayouts;
}

} // namespace kel
