// The special layout codes from 216 on: tables of catalogue games that no code before
// them lays out.
#include <algorithm>

#include "render/special_layout_steps.h"
#include "render/special_layouts.h"

namespace kel {

namespace {

using namespace layout_steps;

// Code 216: a garden of six fanned tableau piles under a bouquet of sixteen single
// cards. The bouquet's first eight cards (P[6..13]) stand in the top row with the four
// foundations at its right end; the other eight (P[14..21]) in a row under them; the
// garden (P[0..5]) is spread under the bouquet's width, where its piles fan downwards.
void Layout216(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    // The gaps narrow when twelve cards and their gaps would not fit across the table.
    const bool narrow = f.SmallWindow || 12 * cw + 84 + 2 * f.MinLeftX > f.TableWidth;
    const int g = narrow ? 2 : 6;
    const int v = f.SmallWindow ? 5 : 10;
    const int m = narrow ? 8 : 24;
    const int x0 = std::max(TruncDiv(f.TableWidth - (12 * cw + 10 * g + m), 2), f.MinLeftX);
    const int y0 = f.In.TopLimit + v;
    Put(P, 6, x0, y0);
    SpacedRight(P, 6, 13, g);
    Put(F, 0, X(P, 13) + cw + m, y0);
    SpacedRight(F, 0, 3, g);
    RowUnder(P, 14, P, 6, 8, y0 + ch + v);
    // The garden's six piles reach from under the first card of the bouquet to under
    // its last.
    const int gap = TruncDiv(2 * cw + 7 * g, 5);
    Put(P, 0, x0, Y(P, 14) + ch + 2 * v);
    SpacedRight(P, 0, 5, gap);
}

constexpr SpecialLayoutEntry kLayouts[] = {
    {216, &Layout216},
};

} // namespace

std::span<const SpecialLayoutEntry> SpecialLayouts216On() {
    return kLayouts;
}

} // namespace kel
