// The special layout codes 199 to 215.
#include <algorithm>

#include "core/rule_params.h"
#include "render/row_tableaus.h"
#include "render/special_layout_steps.h"
#include "render/special_layouts.h"

namespace kel {

namespace {

using namespace layout_steps;

// Code 199: twenty-six tableau piles, fourteen on the sides of a square frame (numbered
// clockwise from the top-left) round a block of three rows of four; a foundation at each
// corner of the frame; the stock above the waste at the left.
void Layout199(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.ScreenHeight >= 620 ? 5 : f.SmallScreen ? 2 : 3;
    const int v = f.ScreenHeight >= 620 ? 20 : f.SmallScreen ? 4 : 6;
    const int x = std::max(TruncDiv(f.TableWidth - 7 * cw - 3 * g - 5 * v, 2), 20);
    Put(F, 0, x + cw + 2 * v, std::max(CentredTop(f, 5 * ch + 2 * g + 3 * v), f.In.TopLimit + 3));
    // Top side, right side downwards, bottom side right to left, left side upwards.
    Put(P, 0, X(F, 0) + cw + v, Y(F, 0));
    SpacedRight(P, 0, 3, g);
    Put(P, 4, X(P, 3) + cw + v, Y(P, 0) + ch + v);
    SpacedDown(P, 4, 6, g);
    Put(P, 7, X(P, 6) - cw - v, Y(P, 6) + ch + v);
    for (int i = 8; i <= 10; ++i)
        Put(P, i, X(P, i - 1) - cw - g, Y(P, 7));
    Put(P, 11, X(P, 0) - cw - v, Y(P, 6));
    for (int i = 12; i <= 13; ++i)
        Put(P, i, X(P, 11), Y(P, i - 1) - ch - g);
    // The inner block, one row level with each pile of the right side.
    for (int row = 0; row < 3; ++row)
        RowUnder(P, 14 + 4 * row, P, 0, 4, Y(P, 4 + row));
    Put(F, 1, X(P, 4), Y(P, 0));
    Put(F, 2, X(P, 4), Y(P, 7));
    Put(F, 3, X(F, 0), Y(F, 2));
    const int middle = Y(P, 12) + TruncDiv(ch, 2);
    Put(S, 0, x, middle - ch - 15);
    Put(S, 1, x, middle + 15);
}

// Code 200: the stock above the waste at the left of four foundations in a row.
void Layout200(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 10 : 16;
    Put(S, 0, std::max(TruncDiv(f.TableWidth - 5 * cw - 7 * g - 20, 2), 25),
        std::max(CentredTop(f, 2 * ch + 20), f.In.TopLimit + 10));
    Put(S, 1, X(S, 0), Y(S, 0) + ch + 20);
    Put(F, 0, X(S, 0) + cw + 4 * g, Y(S, 0));
    SpacedRight(F, 0, 3, g);
}

// Code 201: the stock above the waste at the left of eight foundations in a row; four
// tableau piles under foundations 2 to 5, their tops level with the waste's bottom.
void Layout201(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 5 : 10;
    const int m = f.SmallScreen ? 10 : 40;
    int x = TruncDiv(f.TableWidth - 8 * cw - 7 * g, 2);
    if (x < cw + 20 + 4 * g) x = cw + 20 + m;
    Put(F, 0, x, std::max(CentredTop(f, 4 * ch + 20 + 2 * g), f.In.TopLimit + 25));
    Put(S, 0, x - cw - 4 * g, Y(F, 0));
    Put(S, 1, X(S, 0), Y(S, 0) + ch + 20);
    SpacedRight(F, 0, 7, g);
    RowUnder(P, 0, F, 2, 4, Y(S, 1) + ch);
}

// Code 202: three rows of eight (foundations, tableau piles, and reserves on the bottom
// row); the stock and the waste at the left of the first two rows.
void Layout202(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    // The smaller screen spaces the piles wider: its cards are smaller.
    const int g = f.SmallScreen ? 5 : 4;
    Put(F, 0, std::max(TruncDiv(f.TableWidth - 8 * cw - 7 * g, 2), cw + 38 + 2 * g),
        f.In.TopLimit + 18);
    SpacedRight(F, 0, 7, g);
    Put(S, 0, X(F, 0) - cw - 2 * g - 15, Y(F, 0));
    Put(S, 1, X(S, 0), Y(S, 0) + ch + 18);
    RowUnder(P, 0, F, 0, 8, Y(S, 1));
    RowUnder(R, 0, F, 0, 8, f.BottomRow);
}

// Code 203: four tableau piles one under the other, centred as rows ten cards wide; the
// stock under them and four foundations in its row, at the places of cards 5, 7, 8 and 9
// of a row fanned out from pile 0.
void Layout203(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int t = f.In.TopLimit;
    const int v = 10;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 10 * cw - 18, 2), 25),
        std::max(TruncHalfAfterSum(t, f.In.BottomLimit - 5 * ch - 3 * v - 15 - t), t + 10));
    SpacedDown(P, 0, 3, v);
    Put(S, 0, X(P, 0), Y(P, 3) + ch + 16);
    int j = 0;
    for (const int n : {5, 7, 8, 9})
        Put(F, j++, FannedCardX(n, 0), Y(S, 0));
}

// Code 204: twenty-five tableau piles in a pyramid of rows of one, three, five, seven and
// nine, each row starting a step further left; eight foundations in the apex's row, four
// on each side; the stock above the waste at the left.
void Layout204(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int t = f.In.TopLimit;
    const int g = f.SmallScreen ? 2 : 4;
    Put(F, 0, std::max(TruncDiv(f.TableWidth - 10 * cw - 8 * g, 2), 20),
        std::max(TruncHalfAfterSum(t, f.In.BottomLimit - 5 * ch - 4 * g - t), t + 5));
    SpacedRight(F, 0, 3, g);
    Put(F, 4, X(F, 3) + 3 * cw + 2 * g, Y(F, 0));
    SpacedRight(F, 4, 7, g);
    Put(P, 0, X(F, 3) + TruncMul(cw, 3, 2) + g, Y(F, 0));
    int above = 0;
    for (const int first : {1, 4, 9, 16}) {
        Put(P, first, X(P, above) - cw - g, Y(P, above) + ch + g);
        SpacedRight(P, first, 2 * first - above + 1, g);
        above = first;
    }
    Put(S, 0, X(F, 0) + 15, Y(P, 4) - TruncDiv(ch, 2) - 9);
    Put(S, 1, X(S, 0), Y(S, 0) + ch + 17);
}

// Code 205: twenty-one tableau piles in rows of three, five, five, five and three, the
// short rows over and under the middle three of the long ones; the stock at the left and
// S2 at the right, a gap above the third row.
void Layout205(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int t = f.In.TopLimit;
    const int g = f.SmallScreen ? 2 : 4;
    const int m = 50;
    const int y0 = std::max(TruncHalfAfterSum(t, f.In.BottomLimit - 5 * ch - 4 * g - t), t + 3);
    Put(S, 0, std::max(TruncDiv(f.TableWidth - 7 * cw - 6 * g - 2 * m, 2), 20), y0 + 2 * ch + g);
    Put(P, 0, X(S, 0) + 2 * cw + m + g, y0);
    SpacedRight(P, 0, 2, g);
    Put(P, 3, X(P, 0) - cw - g, Y(P, 0) + ch + g);
    SpacedRight(P, 3, 7, g);
    RowUnder(P, 8, P, 3, 5, Y(P, 3) + ch + g);
    RowUnder(P, 13, P, 3, 5, Y(P, 8) + ch + g);
    RowUnder(P, 18, P, 14, 3, Y(P, 13) + ch + g);
    Put(S, 2, X(P, 7) + cw + m, Y(S, 0));
}

// Code 206: ten tableau piles in a row under two blocks of two rows of four, the reserves
// on the left and the foundations on the right.
void Layout206(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 5 : 8;
    const int q = TruncDiv(cw, 4);
    const int v = 4;
    const int x = std::max(TruncDiv(f.TableWidth - 10 * cw - 9 * g, 2), 5);
    Put(R, 0, x, f.In.TopLimit + 5);
    SpacedRight(R, 0, 3, q);
    RowUnder(R, 4, R, 0, 4, Y(R, 0) + ch + v);
    Put(F, 3, x + 9 * cw + 9 * g, Y(R, 0));
    for (int j = 2; j >= 0; --j)
        Put(F, j, X(F, j + 1) - cw - q, Y(F, 3));
    RowUnder(F, 4, F, 0, 4, Y(R, 4));
    Put(P, 0, x, Y(R, 4) + ch + v);
    SpacedRight(P, 0, 9, g);
}

// Code 207: a top row of the stock (with the waste beside it or on it) and eight
// foundations, a row of the game's tableau piles below. The centring of the row counts g
// between its piles, but the piles stand v apart.
void Layout207(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int n = f.TableauCount;
    const int stocks = f.StockAreaCount;
    int g = 4, p = 12, q = 4;
    if (f.SmallScreen) g = 2, p = 4, q = 1;
    int v = n > 8 ? 6 : 8;
    if (f.SmallScreen) v = n > 8 ? 3 : 4;
    if (stocks == 1) p *= 2;
    const int y = f.In.TopLimit + 20;
    int x = std::max(TruncDiv(f.TableWidth - (stocks + 8) * cw - 7 * g - p - q - 15 * stocks, 2),
                     q + 15);
    if (f.SmallScreen && stocks == 2 && f.FoundationCount == 8) {
        x = 12;
        q = 0;
    }
    Put(S, 0, x, y);
    if (stocks == 2) {
        Put(S, 1, x + cw + 15 + q, y);
        Put(F, 0, X(S, 1) + cw + p, y);
    } else if (Rule(RuleStockPileIndex) != 1) {
        Put(S, 1, x, y); // the waste lies on the stock
        Put(F, 0, X(S, 1) + cw + p, y);
    } else {
        Put(F, 0, x + cw + p, y);
    }
    SpacedRight(F, 0, 7, g);
    Put(P, 0, std::max(TruncDiv(f.TableWidth - n * cw - (n - 1) * g, 2), f.MinLeftX), y + ch + v);
    SpacedRight(P, 0, n - 1, v);
}

// Code 208: two columns of four tableau piles with two reserves between their tops and a
// third below them; two rows of four foundations at the right, the stock and the waste
// below the foundations.
void Layout208(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 4 : 6;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 8 * cw - 16 * g, 2), 10),
        f.In.TopLimit + (f.ScreenHeight >= 650 ? 20 : 5));
    SpacedDown(P, 0, 3, g);
    Put(P, 4, X(P, 0) + 3 * cw + 6 * g, Y(P, 0));
    SpacedDown(P, 4, 7, g);
    Put(R, 0, X(P, 0) + cw + 2 * g, Y(P, 0));
    Put(R, 1, X(R, 0) + cw + 2 * g, Y(P, 0));
    Put(R, 2, X(R, 0) + TruncDiv(cw + 2 * g, 2), Y(P, 3) + ch + TruncDiv(ch, 4));
    Put(F, 0, X(P, 4) + cw + 7 * g, Y(P, 0));
    SpacedRight(F, 0, 3, g);
    RowUnder(F, 4, F, 0, 4, Y(P, 1));
    Put(S, 0, X(F, 1) - 15, Y(F, 4) + ch + 40);
    Put(S, 1, X(F, 2) + 15, Y(S, 0));
}

// Code 209: two rows of six reserves at the left and two rows of six foundations at the
// right, above a row of twelve tableau piles.
void Layout209(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const bool tall = f.ScreenHeight >= 650;
    const int g = tall ? 9 : 6;
    const int v = tall ? 7 : 4;
    const int m = tall ? 5 : 4;
    const int x = std::max(TruncDiv(f.TableWidth - 12 * cw - 11 * g, 2), 2);
    Put(R, 0, x, f.In.TopLimit + 10);
    SpacedRight(R, 0, 5, v);
    RowUnder(R, 6, R, 0, 6, Y(R, 0) + ch + g);
    Put(P, 0, x, Y(R, 6) + ch + m);
    SpacedRight(P, 0, 11, g);
    Put(F, 5, X(P, 11), Y(R, 0));
    for (int j = 4; j >= 0; --j)
        Put(F, j, X(F, j + 1) - cw - v, Y(F, 5));
    RowUnder(F, 6, F, 0, 6, Y(F, 0) + ch + g);
}

// Code 210: ten tableau piles in two rows (four above, six below) with pile 10 at the
// left between the rows; the stock under the lower row, S2 at the right.
void Layout210(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const bool tall = f.ScreenHeight >= 650;
    const int g = tall ? 9 : 2;
    const int v = tall ? 35 : 10;
    const int x = std::max(TruncDiv(f.TableWidth - 8 * cw - TruncMul(cw, 5, 2) - 7 * g, 2), 60);
    Put(P, 0, x + 2 * cw + g, f.In.TopLimit + (tall ? 15 : 5));
    SpacedRight(P, 0, 3, g);
    Put(P, 4, X(P, 0), Y(P, 0) + ch + v);
    SpacedRight(P, 4, 9, g);
    Put(P, 10, x, Y(P, 0) + TruncDiv(ch + v, 2));
    Put(S, 0, X(P, 0), Y(P, 5) + ch + (tall ? 2 * v : 17));
    Put(S, 2, X(P, 9) + cw + TruncDiv(cw, 2), Y(P, 10));
}

// Code 211: the stock (and the waste, with more than one stock-area pile) at the left of
// the top row; twelve foundations in two rows of six, right-aligned over the last six
// tableau piles; a row of the game's tableau piles below.
void Layout211(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int n = f.TableauCount;
    // The gap between the piles narrows when the row would not fit across the table
    // (thirteen piles of the small cards on an 800-pixel table).
    const int v = 5;
    int g = v;
    int least = g + 15;
    if (n > 1 && least + n * cw + (n - 1) * g > f.TableWidth) {
        least = 16;
        g = std::max(1, TruncDiv(f.TableWidth - 2 * least - n * cw, n - 1));
    }
    const int y = f.In.TopLimit + 25;
    const int x = std::max(TruncDiv(f.TableWidth - n * cw - (n - 1) * g, 2), least);
    Put(S, 0, x, y);
    if (f.StockAreaCount > 1) Put(S, 1, x + cw + 15 + g, y);
    Put(P, 0, x, y + 2 * ch + 2 * v);
    SpacedRight(P, 0, n - 1, g);
    // With fewer than six piles the foundations start over the first pile instead of at a
    // pile before it, which does not exist.
    Put(F, 0, X(P, std::max(0, n - 6)), y);
    SpacedRight(F, 0, 5, g);
    RowUnder(F, 6, F, 0, 6, Y(F, 0) + ch + v);
}

// Code 212: sixteen tableau piles in a grid of four by four, the stock and the waste at
// the left.
void Layout212(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int t = f.In.TopLimit;
    const int g = 5;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 4 * cw - 3 * g, 2), 3 * cw + 20),
        std::max(TruncHalfAfterSum(t, f.In.BottomLimit - 4 * ch - 3 * g - 15 - t), t + 10));
    SpacedRight(P, 0, 3, g);
    RowsBelow(P, 4, 4, g);
    Put(S, 0, X(P, 0) - 2 * cw, Y(P, 4) - 15);
    Put(S, 1, X(S, 0), Y(P, 8) + 15);
}

// Code 213: twelve foundations in a row; below them a row of the game's tableau piles set
// in by half a step.
void Layout213(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = 5;
    Put(F, 0, std::max(TruncDiv(f.TableWidth - 12 * cw - 11 * g, 2), 4 * g), f.In.TopLimit + 10);
    SpacedRight(F, 0, 11, g);
    Put(P, 0, X(F, 0) + TruncDiv(cw + g, 2), Y(F, 0) + ch + g);
    SpacedRight(P, 0, f.TableauCount - 1, g);
}

// Code 214: the stock at the left of a row of eight tableau piles (piles 2 to 9), tableau
// piles 0 and 1 below the stock.
void Layout214(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 2 : 4;
    const int p = f.SmallScreen ? 10 : 16;
    const int q = f.SmallScreen ? 1 : 4;
    const int y = f.In.TopLimit + 35;
    int x = std::max(TruncDiv(f.TableWidth - 10 * cw - 8 * g - p - q - 30, 2), q + 15);
    if (f.SmallScreen && f.StockAreaCount == 2 && f.FoundationCount == 8) x = 12;
    Put(S, 0, x, y);
    Put(P, 2, x + 2 * cw + g + p, y);
    SpacedRight(P, 2, 9, g);
    Put(P, 0, x, y + ch + 20);
    Put(P, 1, X(P, 0) + cw + g, Y(P, 0));
}

// Code 215: eight foundations in a row above three rows of twelve tableau piles; the
// stock and the waste in a row under the piles, centred under piles 5 and 6.
void Layout215(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int t = f.In.TopLimit;
    const bool tall = f.ScreenHeight >= 700;
    const int g = 4;
    const int v = tall ? 10 : 4;
    const int u = tall ? 15 : 2;
    const int w = tall ? 20 : 4;
    Put(F, 0, std::max(TruncDiv(f.TableWidth - 8 * cw - 7 * g, 2), 2 * cw + 20 + 2 * g),
        std::max(TruncHalfAfterSum(t, f.In.BottomLimit - 5 * ch - 5 * v - 35 - t), t + 6));
    SpacedRight(F, 0, 7, g);
    Put(P, 0, X(F, 0) - 2 * cw - 2 * g, Y(F, 0) + ch + u + v);
    SpacedRight(P, 0, 11, g);
    RowsBelow(P, 12, 3, v);
    const int quarterStep = TruncDiv(cw + g, 4);
    Put(S, 0, X(P, 5) - quarterStep, Y(P, 24) + ch + 15 + w);
    Put(S, 1, X(P, 6) + quarterStep, Y(S, 0));
}

constexpr SpecialLayoutEntry kLayouts[] = {
    {199, &Layout199}, {200, &Layout200}, {201, &Layout201}, {202, &Layout202}, {203, &Layout203},
    {204, &Layout204}, {205, &Layout205}, {206, &Layout206}, {207, &Layout207}, {208, &Layout208},
    {209, &Layout209}, {210, &Layout210}, {211, &Layout211}, {212, &Layout212}, {213, &Layout213},
    {214, &Layout214}, {215, &Layout215},
};

} // namespace

std::span<const SpecialLayoutEntry> SpecialLayouts199To215() {
    return kLayouts;
}

} // namespace kel
