#include "render/layout_engine.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "render/layout_codes.h"
#include "render/special_layouts.h"

namespace kel {

namespace {

// The reserve-overlap test widens each tableau place by this much to both sides.
constexpr int OverlapMargin = 85;

std::int16_t Clamp16(int value) {
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

int GroupSize(PileGroup group) {
    switch (group) {
    case PileGroup::StockArea:
        return StockAreaLineCount;
    case PileGroup::Foundation:
        return FoundationLineCount;
    case PileGroup::Tableau:
        return TableauLineCount;
    case PileGroup::Reserve:
        return ReserveLineCount;
    }
    return 0;
}

std::int16_t* SlotX(PileGroup group, int i) {
    if (i < 0 || i >= GroupSize(group)) return nullptr;
    const auto at = static_cast<std::size_t>(i);
    switch (group) {
    case PileGroup::StockArea:
        return &MainGame.StockPileX[at];
    case PileGroup::Foundation:
        return &MainGame.FoundationX[at];
    case PileGroup::Tableau:
        return &TableauX[at];
    case PileGroup::Reserve:
        return &MainGame.ReserveX[at];
    }
    return nullptr;
}

std::int16_t* SlotY(PileGroup group, int i) {
    if (i < 0 || i >= GroupSize(group)) return nullptr;
    const auto at = static_cast<std::size_t>(i);
    switch (group) {
    case PileGroup::StockArea:
        return &MainGame.StockPileY[at];
    case PileGroup::Foundation:
        return &MainGame.FoundationY[at];
    case PileGroup::Tableau:
        return &TableauY[at];
    case PileGroup::Reserve:
        return &MainGame.ReserveY[at];
    }
    return nullptr;
}

bool CodeIs(const LayoutDescriptor& descriptor, const char* code) {
    return LayoutCodeOf(descriptor) == code;
}

// The x at which a code-002 tableau row must start to keep clear of the last reserve of a
// code-005 reserve row; 0 when nothing overlaps.
int ReserveOverlapStartX(const LayoutFrame& frame) {
    if (!CodeIs(frame.In.ReserveDescriptor, "005") || frame.ReserveCount <= 0) return 0;
    const int last = frame.ReserveCount - 1;
    const int rx = LaidX(PileGroup::Reserve, last);
    const int ry = LaidY(PileGroup::Reserve, last);
    const CardRect reserve{Clamp16(rx), Clamp16(ry), Clamp16(rx + CardWidth),
                           Clamp16(ry + CardHeight)};
    for (int i = 0; i < TableauLineCount; ++i) {
        const int tx = LaidX(PileGroup::Tableau, i);
        const int ty = LaidY(PileGroup::Tableau, i);
        const CardRect widened{Clamp16(tx - OverlapMargin), Clamp16(ty),
                               Clamp16(tx + CardWidth + OverlapMargin), Clamp16(ty + CardHeight)};
        if (RectsOverlap(reserve, widened)) {
            const int start = rx + CardWidth + OverlapMargin + 1;
            return start <= 0 ? frame.LeftMargin : start;
        }
    }
    return 0;
}

// A waste, foundation or first tableau pile left without a row takes the row of the first
// pile of its group.
void ApplyLayoutFixUps() {
    if (LaidY(PileGroup::StockArea, 1) == PileNotShown)
        SetLaidY(PileGroup::StockArea, 1, LaidY(PileGroup::StockArea, 0));
    for (int j = 1; j <= 3; ++j)
        if (LaidY(PileGroup::Foundation, j) == PileNotShown)
            SetLaidY(PileGroup::Foundation, j, LaidY(PileGroup::Foundation, 0));
    for (int i = 1; i <= 6; ++i)
        if (LaidY(PileGroup::Tableau, i) == PileNotShown)
            SetLaidY(PileGroup::Tableau, i, LaidY(PileGroup::Tableau, 0));
}

// A window too small for the table can leave piles left of its edge or above the tool
// bar's bottom, where no scroll bar reaches. The whole table then moves right or down by
// as much; the scroll bars reach what it pushes past the other edges. Places far off the
// table on purpose (a stock moved away, at -1000 or beyond) stay where they are.
void KeepTableInReach(const LayoutFrame& frame) {
    constexpr int OffTableOnPurpose = -1000;
    struct Group {
        PileGroup group;
        int count;
    };
    // The game's own piles only: a place the game does not use keeps what it holds.
    const int stockArea = std::min(frame.StockAreaCount, 2);
    const Group groups[] = {{PileGroup::StockArea, stockArea},
                            {PileGroup::Foundation, frame.FoundationCount},
                            {PileGroup::Tableau, frame.TableauCount},
                            {PileGroup::Reserve, frame.ReserveCount}};
    const bool thirdStockPile = frame.FifthGroupCount > 0 || frame.StockAreaCount > 2;
    const auto inReachOfTheShift = [](int x, int y) {
        return x > OffTableOnPurpose && y > OffTableOnPurpose;
    };
    const auto each = [&](const auto& visit) {
        for (const Group& g : groups)
            for (int i = 0; i < g.count; ++i)
                visit(g.group, i);
        if (thirdStockPile) visit(PileGroup::StockArea, 2);
    };
    int left = 0;
    int top = frame.In.TopLimit;
    each([&](PileGroup group, int i) {
        const int x = LaidX(group, i);
        const int y = LaidY(group, i);
        if (!inReachOfTheShift(x, y)) return;
        left = std::min(left, x);
        top = std::min(top, y);
    });
    const int dx = -left;
    const int dy = frame.In.TopLimit - top;
    if (dx == 0 && dy == 0) return;
    each([&](PileGroup group, int i) {
        const int x = LaidX(group, i);
        const int y = LaidY(group, i);
        if (inReachOfTheShift(x, y)) SetLaid(group, i, x + dx, y + dy);
    });
}

// The home copies of the stock-area piles and the foundations, and the scroll offset the
// getters subtract from now on.
void FinishLayout() {
    const int scroll = Shell().TableScrollPosition();
    for (int i = 0; i < static_cast<int>(MainGame.StockHomeX.size()); ++i) {
        const auto k = static_cast<std::size_t>(i);
        MainGame.StockHomeX[k] = Clamp16(LaidX(PileGroup::StockArea, i));
        MainGame.StockBaseY[k] = Clamp16(LaidY(PileGroup::StockArea, i));
        MainGame.StockHomeY[k] = Clamp16(MainGame.StockBaseY[k] - scroll);
    }
    for (int i = 0; i < static_cast<int>(MainGame.FoundationHomeX.size()); ++i) {
        const auto k = static_cast<std::size_t>(i);
        MainGame.FoundationHomeX[k] = Clamp16(LaidX(PileGroup::Foundation, i));
        MainGame.FoundationBaseY[k] = Clamp16(LaidY(PileGroup::Foundation, i));
        MainGame.FoundationHomeY[k] = Clamp16(MainGame.FoundationBaseY[k] - scroll);
    }
    MainGame.ScrollOffset = Clamp16(scroll);
}

} // namespace

LayoutDescriptor MakeLayoutDescriptor(int digitEntry, int codeEntry) {
    return std::string(1, std::to_string(digitEntry)[0]) + IntToStrZero(codeEntry, 3);
}

char RowDigitOf(const LayoutDescriptor& descriptor) {
    return descriptor.empty() ? '0' : descriptor[0];
}

std::string LayoutCodeOf(const LayoutDescriptor& descriptor) {
    return descriptor.size() < 4 ? std::string() : descriptor.substr(1, 3);
}

int LayoutCodeNumber(const LayoutDescriptor& descriptor) {
    const std::string code = LayoutCodeOf(descriptor);
    if (code.size() != 3) return -1;
    int value = 0;
    for (const char c : code) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

int LayoutFrame::RowOfDigit(char digit, bool zeroIsRow1) const {
    switch (digit) {
    case '1':
        return Row1;
    case '2':
        return Row2;
    case '3':
        return Row3;
    case '4':
        return Row4;
    case '5':
        return BottomRow;
    case '6':
        return MidRow;
    default:
        // '0', and the digits and characters that name no row, stand for the group's
        // default row.
        return zeroIsRow1 ? Row1 : 0;
    }
}

LayoutFrame BeginLayoutFrame(const LayoutInputs& inputs) {
    LayoutFrame frame;
    frame.In = inputs;
    frame.StockAreaCount = std::clamp(inputs.StockAreaCount, 0, StockAreaLineCount);
    frame.FoundationCount = std::clamp(inputs.FoundationCount, 0, FoundationLineCount);
    frame.TableauCount = std::clamp(inputs.TableauCount, 0, TableauLineCount);
    frame.ReserveCount = std::clamp(inputs.ReserveCount, 0, ReserveLineCount);
    frame.FifthGroupCount = std::clamp(inputs.FifthGroupCount, 0, 1);

    frame.ScreenWidth = Shell().ScreenWidth();
    frame.ScreenHeight = Shell().ScreenHeight();
    frame.SmallWindow = inputs.WindowHeight < 500;
    frame.SmallScreen = frame.ScreenHeight < 500;
    frame.TableWidth = inputs.ClientWidth - 2 - (frame.SmallWindow ? 10 : 0);
    frame.MinLeftX = frame.SmallScreen ? 10 : 20;
    frame.StockGap =
        frame.SmallScreen && frame.FoundationCount > 4 && frame.StockAreaCount > 1 ? 5 : 15;
    frame.TableauStartX = 0;
    return frame;
}

void ComputeFrameRows(LayoutFrame& frame) {
    const int ch = CardHeight;
    const LayoutInputs& in = frame.In;
    const char stockDigit = RowDigitOf(in.StockAreaDescriptor);
    const std::string stockCode = LayoutCodeOf(in.StockAreaDescriptor);

    frame.TableauGap = 0;
    frame.RowGap = frame.SmallWindow ? 5 : 10;
    frame.Row1 = in.TopLimit + frame.RowGap + (stockDigit == '1' ? 15 : 0);
    frame.Row2 =
        frame.Row1 + frame.RowGap + ch + (stockDigit == '2' || stockCode == "003" ? 15 : 0);
    frame.Row3 = frame.Row2 + frame.RowGap + ch;
    frame.Row4 = frame.Row3 + frame.RowGap + ch;

    // A window that fills most of the screen keeps its bottom row on the window; a smaller
    // one places it as if the window reached the screen's bottom.
    const int frameHeight = in.WindowHeight - in.ClientHeight;
    const bool tallWindow =
        static_cast<double>(in.WindowHeight) > 0.8 * static_cast<double>(frame.ScreenHeight);
    const int h = tallWindow ? in.WindowHeight : frame.ScreenHeight;
    frame.BottomRow = h - 5 - ch - frameHeight;
    // On the window the status bar covers the client area's bottom: the row keeps above
    // it, where its cards are seen whole without scrolling.
    if (tallWindow && in.BottomLimit < in.ClientHeight - 1)
        frame.BottomRow = std::min(frame.BottomRow, in.BottomLimit - 5 - ch);
    frame.MidRow = frame.Row2 + TruncDiv(frame.Row3 - frame.Row2, 2);

    if (LayoutCodeOf(in.TableauDescriptor) == "015") {
        frame.Row1 = in.TopLimit + 15;
        frame.Row2 = frame.Row1 + 5 + ch;
        frame.Row3 = frame.Row2 + 5 + ch;
    }

    const int span = in.BottomLimit - in.TopLimit;
    frame.Centre3Row1 = std::max(in.TopLimit + TruncDiv(span - (3 * ch + 20), 2), in.TopLimit + 2);
    frame.Centre3Row2 = frame.Centre3Row1 + ch + 10;
    frame.Centre3Row3 = frame.Centre3Row2 + ch + 10;
    frame.Centre4Row1 = std::max(in.TopLimit + TruncDiv(span - (4 * ch + 30), 2), in.TopLimit + 2);
    frame.Centre4Row2 = frame.Centre4Row1 + ch + 10;
    frame.Centre4Row3 = frame.Centre4Row2 + ch + 10;
    frame.Centre4Row4 = frame.Centre4Row3 + ch + 10;

    frame.LeftMargin = frame.TableWidth >= 650 ? 5 : 3;
    if (frame.StockAreaCount > 0) {
        frame.LeftMargin += ShadowWidth;
        if (stockCode == "003" || stockCode == "004" || stockCode == "005" || stockCode == "016" ||
            stockCode == "019" || CodeIs(in.FifthDescriptor, "004"))
            frame.LeftMargin += 15;
    }
}

void ComputeLayout(const LayoutInputs& inputs) {
    MainGame.ScrollOffset = 0;
    LayoutFrame frame = BeginLayoutFrame(inputs);
    const int tableauCode = LayoutCodeNumber(inputs.TableauDescriptor);
    // The reserve-overlap retry lays the table out once more at most: only the tableau
    // code 002 moves its row for it, and a second overlap would only repeat the same pass.
    for (int pass = 0; pass < 2; ++pass) {
        ComputeFrameRows(frame);
        if (ComputeSpecialLayout(tableauCode, frame)) break;
        PlaceGenericGroups(frame);
        const int startX = pass == 0 ? ReserveOverlapStartX(frame) : 0;
        frame.TableauStartX = 0;
        if (startX != 0) {
            frame.TableauStartX = startX;
            continue;
        }
        ApplyLayoutFixUps();
        break;
    }
    KeepTableInReach(frame);
    FinishLayout();
}

namespace {

// The pile groups of the current game as the rule parameters describe them.
LayoutInputs GameLayoutInputs() {
    LayoutInputs in;
    in.StockAreaDescriptor =
        MakeLayoutDescriptor(Rule(RuleStockAreaLayoutDigit), Rule(RuleStockAreaLayoutCode));
    in.StockAreaCount = Rule(RuleStockAreaCount);
    in.FoundationDescriptor =
        MakeLayoutDescriptor(Rule(RuleFoundationLayoutDigit), Rule(RuleFoundationLayoutCode));
    in.FoundationCount = Rule(RuleFoundationCount);
    in.TableauDescriptor =
        MakeLayoutDescriptor(Rule(RuleTableauLayoutDigit), Rule(RuleTableauLayoutCode));
    in.TableauCount = Rule(RuleTableauCount);
    in.ReserveDescriptor =
        MakeLayoutDescriptor(Rule(RuleReserveLayoutDigit), Rule(RuleReserveLayoutCode));
    in.ReserveCount = Rule(RuleReserveCount);
    in.FifthDescriptor =
        MakeLayoutDescriptor(Rule(RuleFifthLayoutDigit), Rule(RuleFifthLayoutCode));
    in.FifthGroupCount = Rule(RuleFifthGroupCount);
    return in;
}

} // namespace

void ComputePilePositions() {
    ShellService& shell = Shell();
    LayoutInputs in = GameLayoutInputs();
    in.ClientWidth = shell.TableClientWidth();
    if (shell.TableScrollBarVisible()) in.ClientWidth -= shell.TableScrollBarWidth();
    in.WindowHeight = shell.MainWindowHeight();
    in.ClientHeight = shell.TableClientHeight();
    in.BottomLimit = shell.StatusBarVisible() ? shell.StatusBarTop() : in.ClientHeight - 1;
    in.TopLimit = shell.ToolbarHeight();
    ComputeLayout(in);
}

void ComputePilePositionsForClient(int width, int height) {
    LayoutInputs in = GameLayoutInputs();
    in.ClientWidth = width;
    in.WindowHeight = height;
    in.ClientHeight = height;
    in.BottomLimit = height - 1;
    in.TopLimit = 0;
    ComputeLayout(in);
}

int LaidX(PileGroup group, int i) {
    const std::int16_t* slot = SlotX(group, i);
    return slot != nullptr ? *slot : PileNotShown;
}

int LaidY(PileGroup group, int i) {
    const std::int16_t* slot = SlotY(group, i);
    return slot != nullptr ? *slot : PileNotShown;
}

void SetLaidX(PileGroup group, int i, int x) {
    if (std::int16_t* slot = SlotX(group, i)) *slot = Clamp16(x);
}

void SetLaidY(PileGroup group, int i, int y) {
    if (std::int16_t* slot = SlotY(group, i)) *slot = Clamp16(y);
}

void SetLaid(PileGroup group, int i, int x, int y) {
    SetLaidX(group, i, x);
    SetLaidY(group, i, y);
}

} // namespace kel
