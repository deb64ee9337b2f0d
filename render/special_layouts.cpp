#include "render/special_layouts.h"

#include "core/globals.h"

namespace kel {

namespace {

constexpr PileGroup Foundation = PileGroup::Foundation;
constexpr PileGroup Tableau = PileGroup::Tableau;
constexpr PileGroup Reserve = PileGroup::Reserve;

// Code 060: a column of four foundations at the left, a row of eight reserves at the top
// and a row of eight tableau piles below the reserves.
void Layout060(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int a = f.SmallWindow ? 7 : 10;
    SetLaid(Foundation, 0, f.LeftMargin + 4, f.In.TopLimit + 15);
    for (int j = 1; j <= 3; ++j)
        SetLaid(Foundation, j, LaidX(Foundation, 0), LaidY(Foundation, j - 1) + ch + a);
    SetLaid(Reserve, 0, LaidX(Foundation, 0) + cw + 30, LaidY(Foundation, 0));
    for (int j = 1; j <= 7; ++j)
        SetLaid(Reserve, j, LaidX(Reserve, j - 1) + cw + a, LaidY(Reserve, 0));
    for (int i = 0; i <= 7; ++i)
        SetLaid(Tableau, i, LaidX(Reserve, i), LaidY(Foundation, 1));
}

// Code 067: a column of four tableau piles, a column of four foundations at a fixed x and
// a second column of four tableau piles.
void Layout067(const LayoutFrame& f) {
    const int cw = CardWidth;
    const int ch = CardHeight;
    const int a = f.SmallScreen ? 3 : 15;
    const int foundationX = f.SmallScreen ? 270 : 355;
    if (f.SmallScreen)
        SetLaid(Tableau, 0, 5, f.In.TopLimit + 5);
    else
        SetLaid(Tableau, 0, 15, f.In.TopLimit + 20);
    for (int i = 1; i <= 3; ++i)
        SetLaid(Tableau, i, LaidX(Tableau, 0), LaidY(Tableau, i - 1) + ch + a);
    for (int j = 0; j <= 3; ++j)
        SetLaid(Foundation, j, foundationX, LaidY(Tableau, j));
    for (int i = 4; i <= 7; ++i)
        SetLaid(Tableau, i, LaidX(Foundation, 0) + cw + 30, LaidY(Tableau, i - 4));
}

} // namespace

bool ComputeSpecialLayout(int code, const LayoutFrame& frame) {
    switch (code) {
    case 60:
        Layout060(frame);
        return true;
    case 67:
        Layout067(frame);
        return true;
    default:
        // A code without an arrangement here leaves the table to the generic codes.
        return false;
    }
}

} // namespace kel
