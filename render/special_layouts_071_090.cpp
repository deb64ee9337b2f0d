// The special layout codes 071 to 090.
#include <algorithm>

#include "core/rule_params.h"
#include "render/special_layout_steps.h"
#include "render/special_layouts.h"

namespace kel {

namespace {

using namespace layout_steps;

// Code 071: seventeen tableau piles, a row of four at the top, a pair at each side in the
// two middle rows and a row of five at the bottom, S2 in the middle.
void Layout071(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int fan = MainGame.FaceUpStepX;
    constexpr int a = 50;
    const int k = f.SmallScreen ? 10 : 20;
    const int y0 = std::max(CentredTop(f, 4 * ch + 3 * k), f.In.TopLimit + 2);
    const int y1 = y0 + ch + k;
    const int y2 = y1 + ch + k;
    const int y3 = y2 + ch + k;
    Put(P, 12, std::max(TruncDiv(f.TableWidth - 5 * cw - 4 * a - 2 * fan, 2), 55), y3);
    SpacedRight(P, 12, 16, a);
    Put(P, 0, X(P, 12) + TruncDiv(cw + a, 2), y0);
    SpacedRight(P, 0, 3, a);
    Put(P, 4, X(P, 12) - 50, y1);
    Put(P, 5, X(P, 4) + cw + a, y1);
    Put(P, 6, X(P, 15) + 50, y1);
    Put(P, 7, X(P, 6) + cw + a, y1);
    RowUnder(P, 8, P, 4, 4, y2);
    Put(S, 2, X(P, 14) + fan, Y(P, 5) + TruncDiv(ch + k, 2));
}

// Code 072: eight foundations in two groups of four at the top, tableau rows of nine, nine
// and eight below them and eight reserves in a row at the bottom.
void Layout072(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int fan = MainGame.Kind6StepX;
    const int a = f.SmallScreen ? 15 : 22;
    const int k = f.SmallScreen ? 1 : 3;
    const int w = f.TableWidth;
    Put(F, 0, std::max(TruncDiv(w - 8 * cw - 56 - 40, 2), 15),
        std::max(CentredTop(f, 5 * ch + 4 * k), f.In.TopLimit + 4));
    SpacedRight(F, 0, 3, 8);
    Put(F, 4, X(F, 3) + cw + 48, Y(F, 0));
    SpacedRight(F, 4, 7, 8);
    Put(P, 0, std::max(TruncDiv(w - 9 * cw - 8 * a - 3 * fan - 5, 2), 1), Y(F, 0) + ch + k);
    SpacedRight(P, 0, 8, a);
    RowUnder(P, 9, P, 0, 9, Y(P, 0) + ch + k);
    Put(P, 18, std::max(TruncDiv(w - 8 * cw - 7 * a - 3 * fan - 5, 2), 1), Y(P, 9) + ch + k);
    SpacedRight(P, 18, 25, a);
    Put(R, 0, std::max(TruncDiv(w - 8 * cw - 98, 2), 15), Y(P, 18) + ch + k);
    SpacedRight(R, 0, 7, 14);
}

// Code 073: from left to right the stock above the waste, a column of four tableau piles,
// a block of nine foundations in three columns of three and a second column of four
// tableau piles.
void Layout073(const LayoutFrame& f) {
    ColumnsAroundABlockOfNine(f, P, F);
}

// Code 074: the stock at the top left, one foundation to its right and four tableau piles
// in a row below.
void Layout074(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    Put(S, 0, std::max(TruncDiv(f.TableWidth - 6 * cw - 40 - 30, 2), 20), f.In.TopLimit + 25);
    Put(P, 0, X(S, 0) + cw + 30, Y(S, 0) + ch + 15);
    SpacedRight(P, 0, 3, 10);
    Put(F, 0, X(P, 1) + TruncDiv(cw + 10, 2), Y(S, 0));
}

// Code 075: sixteen foundations in two rows of eight, the stock and the waste centred
// below them.
void Layout075(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    Put(F, 0, std::max(TruncDiv(f.TableWidth - 8 * cw - 80 - 5, 2), 5),
        std::max(CentredTop(f, 3 * ch + 10 + 60), f.In.TopLimit + 5));
    SpacedRight(F, 0, 7, 10);
    RowUnder(F, 8, F, 0, 8, Y(F, 0) + ch + 10);
    Put(S, 0, X(F, 3) - 15, Y(F, 8) + ch + 60);
    Put(S, 1, X(F, 4) + 15, Y(S, 0));
}

// Code 076: sixteen foundations in two rows of eight from a fixed x, a row of nine tableau
// piles below them and the stock at x = 20.
void Layout076(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    Put(F, 0, cw + 50, f.In.TopLimit + 5);
    SpacedRight(F, 0, 7, 3);
    RowUnder(F, 8, F, 0, 8, Y(F, 0) + ch + 3);
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 9 * cw - 80 - 5, 2), 5), Y(F, 8) + ch + 5);
    SpacedRight(P, 0, 8, 10);
    Put(S, 0, 20, Y(F, 8));
}

// Code 077: a row of eight tableau piles on the first centred row, four more under piles
// 2 to 5 on the third and S2 under pile 0 on the fourth.
void Layout077(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int a = f.SmallScreen ? 3 : 10;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 8 * cw - 8 * a - 5, 2), 16), f.Centre4Row1);
    SpacedRight(P, 0, 7, a);
    RowUnder(P, 8, P, 2, 4, f.Centre4Row3);
    Put(S, 2, X(P, 0), f.Centre4Row4);
}

// Code 078: the stock and four foundations in a row, each 2.2 card widths after the one
// before, tableau piles in rows of five under them, the waste beside the stock; eight
// foundations go into one row after the waste instead.
void Layout078(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int t = f.In.TopLimit;
    const int c = TruncMul(cw, 22, 10);
    const int k = f.SmallScreen ? 1 : 3;
    const int a = f.SmallScreen ? 2 : 5;
    const int x0 = std::max(TruncDiv(f.TableWidth - 5 * c, 2), 15);
    int y0 = std::max(CentredTop(f, 5 * ch + 4 * k), t + 10);
    if (Rule(RuleCardCount) == 104) y0 = std::max(y0, t + 12);
    if (f.StockAreaCount > 0) Put(S, 0, x0, y0);
    for (int j = 0; j <= 3; ++j)
        Put(F, j, x0 + (j + 1) * c, y0);
    Put(P, 0, x0, y0 + ch + k);
    RowUnder(P, 1, F, 0, 4, Y(P, 0));
    RowUnder(P, 5, P, 0, 5, Y(P, 0) + ch + k);
    RowUnder(P, 10, P, 5, 5, Y(P, 5) + ch + k);
    for (int i = 15; i <= 17 && i <= f.TableauCount - 1; ++i)
        Put(P, i, X(P, i - 5), Y(P, 10) + ch + k);
    // Fewer than fifteen piles leave the last places of the third row empty.
    for (int i = std::max(f.TableauCount, 0); i < 15; ++i)
        HideX(P, i);
    if (f.StockAreaCount == 2) Put(S, 1, X(S, 0) + cw + 15, Y(S, 0));
    if (f.FoundationCount == 8) {
        Put(F, 0, X(S, 1) + cw + TruncDiv(cw, 6), Y(S, 1));
        SpacedRight(F, 0, 7, a);
    }
}

// Code 079: nine tableau piles in three rows of three, the stock and the waste at the left
// around the middle row and S2 at the right.
void Layout079(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int x = std::max(TruncDiv(f.TableWidth - 5 * cw - 40 - 30 - 60, 2), 25);
    const int y0 = std::max(CentredTop(f, 3 * ch + 60), f.In.TopLimit + 10);
    const int ym = y0 + ch + 10;
    Put(P, 0, x + cw + 60, ym - 10 - ch);
    Put(P, 1, X(P, 0) + cw + 20, Y(P, 0));
    Put(P, 2, X(P, 1) + cw + 20, Y(P, 0));
    RowUnder(P, 3, P, 0, 3, Y(P, 0) + 10 + ch);
    RowUnder(P, 6, P, 0, 3, Y(P, 3) + 10 + ch);
    Put(S, 2, X(P, 2) + cw + 60, ym);
    Put(S, 0, x, Y(P, 3) - TruncDiv(ch + 10, 2) - 15);
    Put(S, 1, x, Y(S, 0) + 5 + ch + 15);
}

// Code 080: the stock above the waste at the left, eight foundations in two rows of four
// to their right: foundations 4 to 7 in the upper row, 0 to 3 in the lower one.
void Layout080(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    Put(S, 0, std::max(TruncDiv(f.TableWidth - (5 * cw + 40 + 30), 2), 25), f.In.TopLimit + 35);
    Put(S, 1, X(S, 0), Y(S, 0) + ch + 30);
    Put(F, 4, X(S, 0) + cw + 40, Y(S, 0));
    SpacedRight(F, 4, 7, 10);
    RowUnder(F, 0, F, 4, 4, Y(S, 1));
}

// Code 081: one stock-area pile at the left (the stock when the game has one, else the
// waste), twenty tableau piles in four rows of five and two columns of four foundations
// at the right.
void Layout081(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int q = Rule(RuleStockPileIndex) == 1 ? 0 : 1;
    const int qx = std::max(TruncDiv(f.TableWidth - (8 * cw + 25 + 80), 2), 25);
    Put(P, 0, qx + cw + 40, std::max(CentredTop(f, 4 * ch + 30), f.In.TopLimit + 5));
    SpacedRight(P, 0, 4, 5);
    for (int row = 1; row <= 3; ++row)
        RowUnder(P, 5 * row, P, 0, 5, Y(P, 5 * (row - 1)) + ch + 10);
    Put(S, q, qx, Y(P, 5) + TruncDiv(ch + 10, 2));
    for (int j = 0; j <= 3; ++j) {
        Put(F, j, X(P, 19) + cw + 45, Y(P, 5 * j));
        Put(F, j + 4, X(F, j) + cw + 5, Y(F, j));
    }
}

// Code 082: a row of tableau piles with the stock (and the waste) at its left and a column
// of four foundations (two when there are eight) at its right, a second row of six below.
void Layout082(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int n = f.TableauCount;
    const int nF = f.FoundationCount;
    const int nS = f.StockAreaCount;
    const int m = n == 13 ? 6 : 5;
    int a = 15;
    int b = 60;
    int c = 2;
    if (nF == 8 && nS > 0) {
        c = 3;
        a = 7;
        b = 30;
        if (n == 13) {
            a = f.SmallWindow ? 4 : 5;
            b = f.SmallWindow ? 5 : 15;
        }
    } else if (nF != 8 && nS <= 0) {
        c = 1;
    } else if (nF == 8 && n == 13) {
        a = 7;
        b = 30;
    }
    int x0 = std::max(TruncDiv(f.TableWidth - (m + 1 + c) * cw - 6 * a - b - a * (c - 1), 2), 10);
    const int y0 = f.Row1;
    if (nS > 0) {
        int sx = x0 - TruncDiv(a, 2);
        if (sx < 15) {
            x0 += 15 - sx;
            sx = 15;
        }
        Put(S, 0, sx, y0);
        if (nS == 2) Put(S, 1, sx, y0 + ch + 15 + 2 * c);
        x0 += cw + TruncDiv(b, 2);
    }
    Put(P, 0, x0, y0);
    SpacedRight(P, 0, m, a);
    int fx = X(P, m) + cw + b;
    if (nS == 1) fx += TruncDiv(a, 2) - TruncDiv(b, 2);
    Put(F, 0, fx, y0);
    const int v =
        std::max(TruncDiv(f.In.BottomLimit - (y0 + ch) - 3 * ch - (f.Row1 - f.In.TopLimit), 3), 4);
    SpacedDown(F, 0, 3, v);
    if (nF == 8) ColumnBeside(F, 4, F, 0, 4, X(F, 0) + cw + a);
    const int e = n == 13 ? 7 : 6;
    RowUnder(P, e, P, 0, 6, Y(F, 2) + TruncDiv(ch, 2));
}

// Code 083: a row of eight foundations, the stock above foundation 1 with the waste to its
// right, reserve 0 above foundation 4 and a row of tableau piles below the foundations.
void Layout083(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int q = std::max(TruncDiv(f.TableWidth - 9 * cw - 80, 2), 10);
    const int stockY = f.In.TopLimit + 25;
    Put(F, 0, q + TruncDiv(cw + 10, 2), stockY + ch + 10);
    SpacedRight(F, 0, 7, 10);
    Put(S, 0, X(F, 1), stockY);
    Put(S, 1, X(S, 0) + cw + 30, stockY);
    Put(R, 0, X(F, 4), stockY);
    Put(P, 0, f.TableauCount == 8 ? X(F, 0) : q, Y(F, 0) + ch + 10);
    SpacedRight(P, 0, f.TableauCount - 1, 10);
}

// Code 084: twelve tableau piles in a rectangular ring numbered clockwise from the top
// left, eight foundations inside in two rows of four, the stock in the ring's top-left
// corner.
void Layout084(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int a = f.SmallWindow ? 4 : 10;
    const int e = TruncMul(a, 5, 2);
    Put(S, 0, std::max(TruncDiv(f.TableWidth - 6 * cw - 7 * a, 2), 10),
        std::max(CentredTop(f, 4 * ch + 5 * a) - 5, f.In.TopLimit + 5));
    Put(P, 0, X(S, 0) + cw + e, Y(S, 0));
    SpacedRight(P, 0, 3, a);
    Put(P, 4, X(P, 3) + cw + e, Y(P, 0) + ch + e);
    Put(P, 5, X(P, 4), Y(P, 4) + ch + a);
    for (int k = 0; k <= 3; ++k)
        Put(P, 9 - k, X(P, k), Y(P, 5) + ch + e);
    Put(P, 10, X(P, 0) - cw - e, Y(P, 5));
    Put(P, 11, X(P, 10), Y(P, 4));
    RowUnder(F, 0, P, 0, 4, Y(P, 11));
    RowUnder(F, 4, F, 0, 4, Y(P, 10));
}

// Code 085: four foundations in a row from x = 25, two rows of four tableau piles under
// them, the stock under the first column with three reserves beside it.
void Layout085(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int t = f.In.TopLimit;
    const int a = f.SmallWindow ? 7 : 15;
    Put(F, 0, 25,
        std::max(TruncHalfAfterSum(t, f.In.BottomLimit - 4 * ch - 3 * a - 30 - t), t + 5));
    const int g = std::max(TruncDiv(f.TableWidth - 4 * cw - X(F, 0), 4) - 10, TruncMul(cw, 3, 2));
    SpacedRight(F, 0, 3, g);
    RowUnder(P, 0, F, 0, 4, Y(F, 0) + ch + a + 15);
    RowUnder(P, 4, F, 0, 4, Y(P, 0) + ch + a);
    Put(S, 0, X(F, 0), Y(P, 4) + ch + a + 15);
    RowUnder(R, 0, F, 1, 3, Y(S, 0));
}

// Code 086: the stock at the left of a row of eight foundations, a row of eight tableau
// piles centred under that row and six reserves on the bottom row. The bottom row is
// reckoned from the screen and leaves out the status bar, so the reserves are kept above
// the status bar: a player must see and reach them.
void Layout086(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int a = f.SmallWindow ? 8 : 10;
    Put(S, 0, std::max(TruncDiv(f.TableWidth - 9 * cw - 9 * a - 15, 2) - 10, 25),
        f.In.TopLimit + 20);
    Put(F, 0, X(S, 0) + cw + 2 * a, Y(S, 0));
    SpacedRight(F, 0, 7, a);
    Put(P, 0, X(S, 0) + TruncDiv(X(F, 7) + cw - X(S, 0) - 8 * cw - 7 * a, 2), Y(S, 0) + ch + 10);
    SpacedRight(P, 0, 7, a);
    RowUnder(R, 0, P, 1, 6, std::min(f.BottomRow, f.In.BottomLimit - ch - 5));
}

// Code 087: a row of eight foundations, five tableau piles under foundations 3 to 7,
// reserve 0 under foundation 2 moved left, the stock and the waste under the first
// foundations.
void Layout087(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    Put(F, 0, std::max(TruncDiv(f.TableWidth - 8 * cw - 70, 2), 10), f.Row1);
    SpacedRight(F, 0, 7, 10);
    RowUnder(P, 0, F, 3, 5, Y(F, 0) + ch + 25);
    Put(R, 0, X(F, 2) - 20, Y(P, 0));
    Put(S, 0, X(F, 0) + TruncDiv(cw + 10, 2), Y(P, 0));
    Put(S, 1, X(S, 0), Y(P, 0) + ch + 25);
}

// Code 088: eighteen tableau piles in rows of five, five, five and three, their columns
// 2 CW + 10 apart, S2 below the last column.
void Layout088(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int t = f.In.TopLimit;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 10 * cw - 40, 2), 10),
        std::max(TruncHalfAfterSum(t, f.In.BottomLimit - 4 * ch - 60 - t), t + 10));
    for (int i = 1; i <= 4; ++i)
        Put(P, i, X(P, i - 1) + 2 * cw + 10, Y(P, 0));
    RowUnder(P, 5, P, 0, 5, Y(P, 0) + ch + 20);
    RowUnder(P, 10, P, 5, 5, Y(P, 5) + ch + 20);
    RowUnder(P, 15, P, 0, 3, Y(P, 10) + ch + 20);
    Put(S, 2, X(P, 4), Y(P, 17) + 15);
}

// Code 089: the stock and the waste at the left, sixteen tableau piles in four rows of
// four and a column of four foundations at the right.
void Layout089(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int t = f.In.TopLimit;
    const int a = f.SmallWindow ? 48 : 65;
    const int b = f.SmallWindow ? 10 : 20;
    const int x = std::max(TruncDiv(f.TableWidth - 6 * cw - 5 * a, 2), 20);
    Put(P, 0, x + cw + TruncDiv(a, 2),
        std::max(TruncHalfAfterSum(t, f.In.BottomLimit - 4 * ch - 3 * b - t), t + 10));
    Put(S, 0, x, Y(P, 0) + ch + b - 15);
    Put(S, 1, x, Y(S, 0) + ch + b + 15);
    SpacedRight(P, 0, 3, a);
    for (int row = 1; row <= 3; ++row)
        RowUnder(P, 4 * row, P, 0, 4, Y(P, 4 * (row - 1)) + ch + b);
    for (int j = 0; j <= 3; ++j)
        Put(F, j, X(P, 3) + cw + TruncMul(a, 5, 3), Y(P, 4 * j));
}

// Code 090: code 067 with two columns of foundations: a column of four tableau piles, two
// columns of four foundations from a fixed x and a second column of four tableau piles.
void Layout090(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int a = f.SmallScreen ? 5 : 15;
    const int fx = f.SmallScreen ? 240 : 312;
    if (f.SmallScreen)
        Put(P, 0, 5, f.In.TopLimit + 10);
    else
        Put(P, 0, 10, f.In.TopLimit + 20);
    SpacedDown(P, 0, 3, a);
    ColumnBeside(F, 0, P, 0, 4, fx);
    ColumnBeside(F, 4, P, 0, 4, fx + cw + 10);
    ColumnBeside(P, 4, P, 0, 4, X(F, 4) + cw + 30);
}

constexpr SpecialLayoutEntry kLayouts[] = {
    {71, &Layout071}, {72, &Layout072}, {73, &Layout073}, {74, &Layout074}, {75, &Layout075},
    {76, &Layout076}, {77, &Layout077}, {78, &Layout078}, {79, &Layout079}, {80, &Layout080},
    {81, &Layout081}, {82, &Layout082}, {83, &Layout083}, {84, &Layout084}, {85, &Layout085},
    {86, &Layout086}, {87, &Layout087}, {88, &Layout088}, {89, &Layout089}, {90, &Layout090},
};

} // namespace

std::span<const SpecialLayoutEntry> SpecialLayouts071To090() {
    return kLayouts;
}

} // namespace kel
