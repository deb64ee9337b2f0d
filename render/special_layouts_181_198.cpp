// The special layout codes 181 to 198.
#include <algorithm>

#include "core/rule_params.h"
#include "render/special_layout_steps.h"
#include "render/special_layouts.h"

namespace kel {

namespace {

using namespace layout_steps;

// Code 181: two diamonds of four foundations side by side; below them four tableau piles
// spread from under foundation 0 to under foundation 4, and two piles between the
// diamonds; the stock above the waste at the left.
void Layout181(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = 10;
    const int m = f.SmallScreen ? 15 : 25;
    const int x1 = TruncDiv(f.TableWidth - 6 * cw - 4 * g - 15, 2);
    const int x = std::max(x1 - 2 * cw - g, m + 15);
    Put(F, 0, x + 3 * cw + g, std::max(CentredTop(f, TruncMul(ch, 9, 2) + g), f.In.TopLimit + 10));
    // The first diamond: top, right, bottom, left.
    Put(F, 1, X(F, 0) + cw + g, Y(F, 0) + TruncDiv(ch + g, 2));
    Put(F, 2, X(F, 0), Y(F, 0) + ch + g);
    Put(F, 3, X(F, 0) - cw - g, Y(F, 1));
    // The second diamond.
    Put(F, 4, X(F, 1) + 3 * cw, Y(F, 0));
    Put(F, 5, X(F, 4) + cw + g, Y(F, 1));
    Put(F, 6, X(F, 4), Y(F, 2));
    Put(F, 7, X(F, 4) - cw - g, Y(F, 5));
    Put(P, 0, X(F, 0), Y(F, 2) + TruncMul(ch, 5, 2));
    Put(P, 3, X(F, 4), Y(P, 0));
    Put(P, 1, X(P, 0) + cw + TruncDiv(X(P, 3) - X(P, 0) - 3 * cw, 3), Y(P, 0));
    Put(P, 2, 2 * X(P, 1) - X(P, 0), Y(P, 0));
    Put(P, 4, X(F, 1) + TruncDiv(X(F, 7) - X(F, 1) - cw - g, 2), Y(F, 2) + ch);
    Put(P, 5, X(F, 6) - (X(P, 4) - X(F, 2)), Y(P, 4));
    Put(S, 0, x, Y(F, 2));
    // A game without a waste (its stock deals onto the piles) shows no empty waste place
    // under the stock.
    if (f.StockAreaCount > 1) Put(S, 1, x, Y(S, 0) + ch + 17);
}

// Code 182: the stock and the waste at the left of four foundations in a row, four
// tableau piles under the foundations and four more foundations under the piles.
void Layout182(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 10 : 12;
    const int x0 = TruncDiv(f.TableWidth - 4 * cw - 3 * g, 2);
    const int apart = TruncMul(cw, 5, 2) + 30;
    const int x = std::max(x0 - apart, 40);
    Put(S, 0, x, std::max(CentredTop(f, 4 * g + 3 * ch + 15), f.In.TopLimit + 20));
    Put(S, 1, x + cw + 17, Y(S, 0));
    Put(F, 0, x + apart, Y(S, 0));
    SpacedRight(F, 0, 3, g);
    RowUnder(P, 0, F, 0, 4, Y(F, 0) + ch + 2 * g);
    RowUnder(F, 4, F, 0, 4, Y(P, 0) + ch + 2 * g);
}

// Code 183: one row of the stock, three tableau piles and S2.
void Layout183(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = 10;
    // 6.5 card widths enter the centring with their half.
    const int x = std::max(
        static_cast<int>((static_cast<double>(f.TableWidth) - 6.5 * cw - 3 * g) / 2.0), 30);
    Put(S, 0, x, std::max(CentredTop(f, TruncMul(ch, 3, 2) + 15), f.In.TopLimit + 40));
    Put(P, 0, x + TruncMul(cw, 3, 2), Y(S, 0));
    Put(P, 1, X(P, 0) + cw + g, Y(S, 0));
    Put(P, 2, X(P, 1) + cw + 2 * g, Y(S, 0));
    Put(S, 2, X(P, 2) + 2 * cw, Y(S, 0));
}

// Code 184: the stock and the waste at the left of two rows of six foundations; below
// them eight tableau piles in a V, the end piles highest and the middle pair lowest.
void Layout184(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 3 : 7;
    Put(S, 0, std::max(TruncDiv(f.TableWidth - 8 * cw - 7 * g, 2) - g - cw - 15, 30),
        std::max(CentredTop(f, 5 * ch + 15), f.In.TopLimit + 30));
    Put(S, 1, X(S, 0) + cw + g + 15, Y(S, 0));
    Put(F, 0, X(S, 1) + cw + 3 * g, Y(S, 0));
    SpacedRight(F, 0, 5, g);
    RowUnder(F, 6, F, 0, 6, Y(F, 0) + ch + g);
    const int halfStep = TruncDiv(ch + g, 2);
    Put(P, 0, X(F, 0) - cw - g, Y(F, 0) + 2 * ch + 2 * g);
    Put(P, 1, X(F, 0), Y(P, 0) + TruncMul(ch + g, 2, 3)); // (CH + g) / 1.5
    Put(P, 2, X(F, 1), Y(P, 1) + halfStep);
    Put(P, 3, X(F, 2), Y(P, 2) + halfStep);
    Put(P, 4, X(F, 3), Y(P, 3));
    Put(P, 5, X(F, 4), Y(P, 2));
    Put(P, 6, X(F, 5), Y(P, 1));
    Put(P, 7, X(F, 5) + cw + g, Y(P, 0));
}

// Code 185: nine foundations in a row, the middle one raised and set apart; four tableau
// piles in a row centred under it; the stock above the waste under foundation 1.
void Layout185(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = 5;
    const int v = 25;
    const int halfStep = TruncDiv(cw + g, 2);
    Put(F, 0, std::max(TruncDiv(f.TableWidth - 9 * cw - 6 * g - 2 * v, 2), f.MinLeftX),
        f.In.TopLimit + 25 + v);
    SpacedRight(F, 0, 3, g);
    Put(F, 4, X(F, 3) + cw + v, Y(F, 0) - v);
    Put(F, 5, X(F, 4) + cw + v, Y(F, 0));
    SpacedRight(F, 5, 8, g);
    Put(P, 1, X(F, 4) - halfStep, Y(F, 0) + ch + v);
    Put(P, 0, X(P, 1) - cw - g, Y(P, 1));
    SpacedRight(P, 1, 3, g);
    Put(S, 0, X(F, 1) - halfStep, Y(P, 0) + TruncDiv(ch, 2));
    Put(S, 1, X(S, 0), Y(S, 0) + ch + v);
}

// Code 186: three rows of eight: foundations, reserves and tableau piles.
void Layout186(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 5 : 10;
    const int v = f.SmallScreen ? 5 : 10;
    const int m = f.SmallScreen ? 32 : 40;
    Put(F, 0, std::max(TruncDiv(f.TableWidth - 8 * cw - 7 * g, 2), f.MinLeftX), f.In.TopLimit + m);
    SpacedRight(F, 0, 7, g);
    RowUnder(R, 0, F, 0, 8, Y(F, 0) + ch + v);
    RowUnder(P, 0, F, 0, 8, Y(R, 0) + ch + v);
}

// Code 187: the stock and the waste above a row of nine tableau piles, S2 under the
// middle pile.
void Layout187(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 5 : 10;
    const int v = f.SmallScreen ? 10 : 15;
    const int d = f.SmallScreen ? 2 * ch : TruncMul(ch, 5, 2);
    const int y = f.In.TopLimit + 20;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 9 * cw - 8 * g, 2), f.MinLeftX + 15), y + ch + v);
    SpacedRight(P, 0, 8, g);
    Put(S, 0, X(P, 0), y);
    Put(S, 1, X(S, 0) + cw + 17, y);
    Put(S, 2, X(P, 4), Y(P, 0) + d);
}

// Code 188: the stock above a block of two by two reserves at the left, seven tableau
// piles in a row right of the block, and four foundations in the stock's row from half a
// step right of pile 1.
void Layout188(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 5 : 10;
    const int v = f.SmallScreen ? 10 : 15;
    Put(S, 0, std::max(TruncDiv(f.TableWidth - 9 * cw - 10 * g, 2), f.MinLeftX + 15),
        f.In.TopLimit + 20);
    Put(R, 0, X(S, 0), Y(S, 0) + ch + v);
    Put(R, 1, X(R, 0) + cw + g, Y(R, 0));
    Put(R, 2, X(R, 0), Y(R, 0) + ch + v);
    Put(R, 3, X(R, 1), Y(R, 2));
    Put(P, 0, X(R, 1) + cw + 3 * g, Y(R, 0));
    SpacedRight(P, 0, 6, g);
    Put(F, 0, X(P, 1) + TruncDiv(X(P, 2) - X(P, 1), 2), Y(S, 0));
    SpacedRight(F, 0, 3, g);
}

// Code 189: the stock and the waste at the left and four foundations at the right of the
// top row, eight tableau piles in a row below.
void Layout189(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 5 : 10;
    const int v = f.SmallScreen ? 10 : 15;
    Put(S, 0, std::max(TruncDiv(f.TableWidth - 8 * cw - 9 * g, 2), f.MinLeftX + 15),
        f.In.TopLimit + 20);
    Put(S, 1, X(S, 0) + cw + 20, Y(S, 0));
    Put(P, 0, X(S, 0), Y(S, 0) + ch + v);
    SpacedRight(P, 0, 7, g);
    Put(F, 0, X(P, 4), Y(S, 0));
    SpacedRight(F, 0, 3, g);
}

// Code 190: twenty tableau piles on the sides of a frame five rows high and seven columns
// wide, numbered clockwise from the top-left corner; eight foundations inside round its
// empty centre; the stock at the left of the middle row.
void Layout190(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 5 : 10;
    const int v = f.SmallScreen ? 3 : 4;
    const int m = f.SmallScreen ? 2 : 7;
    const int x0 = TruncDiv(f.TableWidth - 7 * cw - 6 * g, 2);
    const int x = std::max(x0 - 3 * g - cw, f.MinLeftX + 15);
    // Top side, then the right side downwards.
    Put(P, 0, x + 3 * g + cw, std::max(CentredTop(f, 5 * ch + 15 + 4 * v), f.In.TopLimit + m));
    SpacedRight(P, 0, 6, g);
    Put(P, 7, X(P, 6), Y(P, 6) + ch + v);
    SpacedDown(P, 7, 10, v);
    // Bottom side, right to left.
    Put(P, 11, X(P, 5), Y(P, 10));
    for (int i = 12; i <= 16; ++i)
        Put(P, i, X(P, i - 1) - cw - g, Y(P, 11));
    // Left side, upwards.
    Put(P, 17, X(P, 16), Y(P, 9));
    for (int i = 18; i <= 19; ++i)
        Put(P, i, X(P, 17), Y(P, i - 1) - ch - v);
    RowUnder(F, 0, P, 2, 3, Y(P, 7));
    Put(F, 3, X(P, 2), Y(P, 8));
    Put(F, 4, X(P, 4), Y(P, 8));
    RowUnder(F, 5, P, 2, 3, Y(P, 9));
    Put(S, 0, x, Y(P, 8));
}

// Code 191: three groups in a row, each a row of three piles with one more above the
// middle one (foundations 0 to 3, tableau piles 0 to 3, foundations 4 to 7); five tableau
// piles under the middle group; the stock and three reserves in a row below those.
void Layout191(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 5 : 10;
    const int x = std::max(TruncDiv(f.TableWidth - 9 * cw - 12 * g, 2), f.MinLeftX);
    const int y0 = std::max(CentredTop(f, 4 * ch + 7 * g + 15), f.In.TopLimit + 17);
    const int y1 = y0 + ch + g;
    Put(F, 0, x + cw + g, y0);
    Put(F, 1, x, y1);
    SpacedRight(F, 1, 3, g);
    Put(F, 5, X(F, 3) + 4 * cw + 8 * g, y1);
    Put(F, 4, X(F, 5) + cw + g, y0);
    SpacedRight(F, 5, 7, g);
    Put(P, 1, X(F, 3) + cw + 3 * g, y1);
    Put(P, 0, X(P, 1) + cw + g, y0);
    SpacedRight(P, 1, 3, g);
    Put(P, 4, X(P, 1) - cw - g, y1 + ch + g);
    SpacedRight(P, 4, 8, g);
    Put(S, 0, X(P, 4) + TruncDiv(X(P, 8) - X(P, 4) + cw - 4 * cw - 15 - 3 * g, 2),
        Y(P, 4) + ch + 5 * g);
    Put(R, 0, X(S, 0) + cw + 15 + g, Y(S, 0));
    SpacedRight(R, 0, 2, g);
}

// Code 192: twenty-five tableau piles in a grid of five by five, the stock at the left
// and S2 at the right of the middle row; no waste and no foundations.
void Layout192(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    // This code alone switches its gap at a screen 610 pixels high.
    const int g = f.ScreenHeight >= 610 ? 10 : 3;
    int x0 = TruncDiv(f.TableWidth - 5 * (cw + 10), 2);
    const int d = StockGapBesideGrid(f, x0, 10);
    Put(P, 0, x0, std::max(CentredTop(f, 5 * ch + 40), f.In.TopLimit + 10));
    SpacedRight(P, 0, 4, g);
    RowsBelow(P, 5, 5, g);
    Put(S, 0, x0 - cw - d, Y(P, 10));
    Put(S, 2, X(P, 4) + cw + d, Y(S, 0));
    HideWasteAndFoundations();
}

// Code 193: the stock at the left of a row of four tableau piles, a column of four
// foundations at their right and a second row of four piles level with the lowest
// foundation.
void Layout193(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int g = 20;
    Put(P, 0, std::max(TruncDiv(f.TableWidth - 5 * cw - 5 * g - 15, 2), cw + 2 * g + 30),
        f.In.TopLimit + 25);
    Put(S, 0, X(P, 0) - cw - 2 * g, Y(P, 0));
    SpacedRight(P, 0, 3, g);
    Put(F, 0, X(P, 3) + cw + 2 * g, Y(P, 0));
    SpacedDown(F, 0, 3, 10);
    RowUnder(P, 4, P, 0, 4, Y(F, 3));
}

// Code 194: a cross of foundation 0 above the middle of a row of three foundations and
// tableau pile 0 below it, tableau piles 1 to 3 in a row under foundations 1 to 3; the
// stock above the waste at the left.
void Layout194(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 20 : 30;
    const int v = 15;
    const int u = f.SmallScreen ? v : 2 * v;
    const int y0 = std::max(CentredTop(f, 4 * ch + 4 * v), f.In.TopLimit + 15);
    Put(F, 1, std::max(TruncDiv(f.TableWidth - 3 * cw - 2 * g, 2), cw + f.MinLeftX + 2 * g + 15),
        y0 + ch + v);
    SpacedRight(F, 1, 3, g);
    Put(F, 0, X(F, 2), y0);
    Put(S, 0, X(F, 1) - cw - 2 * g, y0);
    Put(S, 1, X(S, 0), Y(F, 1));
    Put(P, 0, X(F, 0), Y(F, 2) + ch + u);
    RowUnder(P, 1, F, 1, 3, Y(P, 0) + ch + v);
}

// Codes 195 and 197: the stock and one more stock-area pile in a top row, a row of the
// game's tableau piles below, starting under the stock. width is the row the centring
// makes room for, second the index of the other stock-area pile.
void StockPairAboveARow(const LayoutFrame& f, int width, int second) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 10 : 16;
    Put(S, 0, std::max(TruncDiv(f.TableWidth - width, 2), 16), f.In.TopLimit + 25);
    Put(S, second, X(S, 0) + cw + (f.SmallScreen ? 16 : g), Y(S, 0));
    Put(P, 0, X(S, 0), Y(S, 0) + ch + g);
    SpacedRight(P, 0, f.TableauCount - 1, g);
}

void Layout195(const LayoutFrame& f) {
    const int g = f.SmallScreen ? 10 : 16;
    StockPairAboveARow(f, 9 * CardWidth + 8 * g, 2);
}

void Layout197(const LayoutFrame& f) {
    const int g = f.SmallScreen ? 10 : 16;
    StockPairAboveARow(f, 7 * CardWidth + 6 * g, 1);
}

// Code 196: the stock at the left of four foundations in a row; below them rows of four,
// five and four tableau piles, the middle row set out by half a step.
void Layout196(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int g = f.SmallScreen ? 6 : 15;
    const int v = f.SmallScreen ? 12 : 25;
    const int x = std::max(TruncDiv(f.TableWidth - 4 * cw - 3 * g, 2), 2 * cw + 18 + g);
    const int y = std::max(CentredTop(f, 4 * ch + 2 * g + v), f.In.TopLimit + 18);
    Put(S, 0, x - 2 * cw - g, y);
    Put(F, 0, x, y);
    SpacedRight(F, 0, 3, g);
    RowUnder(P, 0, F, 0, 4, y + ch + v);
    Put(P, 4, X(P, 0) - TruncDiv(cw + g, 2), Y(P, 0) + ch + g);
    SpacedRight(P, 4, 8, g);
    RowUnder(P, 9, P, 0, 4, Y(P, 4) + ch + g);
}

// Code 198: one row of the stock, the waste, three tableau piles and S2.
void Layout198(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int g = f.SmallScreen ? 10 : 16;
    Put(S, 0, std::max(TruncDiv(f.TableWidth - 6 * cw - 10 * g - 20, 2), 16), f.In.TopLimit + 35);
    Put(S, 1, X(S, 0) + cw + 20, Y(S, 0));
    Put(P, 0, X(S, 1) + cw + 4 * g, Y(S, 0));
    SpacedRight(P, 0, 2, g);
    Put(S, 2, X(P, 2) + cw + 4 * g, Y(S, 0));
}

constexpr SpecialLayoutEntry kLayouts[] = {
    {181, &Layout181}, {182, &Layout182}, {183, &Layout183}, {184, &Layout184}, {185, &Layout185},
    {186, &Layout186}, {187, &Layout187}, {188, &Layout188}, {189, &Layout189}, {190, &Layout190},
    {191, &Layout191}, {192, &Layout192}, {193, &Layout193}, {194, &Layout194}, {195, &Layout195},
    {196, &Layout196}, {197, &Layout197}, {198, &Layout198},
};

} // namespace

std::span<const SpecialLayoutEntry> SpecialLayouts181To198() {
    return kLayouts;
}

} // namespace kel
