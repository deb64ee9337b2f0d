// Shared by the layout tests: a shell that answers the window and screen sizes the layout
// reads, the pile reset a new game starts from, and window inputs built from a size.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "render/layout_engine.h"

namespace kel::testing {

// The main window's bars as tall as the real window draws them with its default large,
// flat tool bar, and the scroll bars as thick as the thickest a desktop style draws; the
// shell tests hold the real window to these numbers.
inline constexpr int RealToolbarHeight = 51;
inline constexpr int RealStatusBarHeight = 23;
inline constexpr int RealScrollBarThickness = 17;

class LayoutShell final : public ShellService {
public:
    int ScreenWidth() override { return screenWidth; }
    int ScreenHeight() override { return screenHeight; }
    int TableScrollPosition() override { return scroll; }
    int TableClientWidth() override { return clientWidth; }
    int MainWindowHeight() override { return windowHeight; }
    int TableClientHeight() override { return clientHeight; }
    bool TableScrollBarVisible() override { return scrollBarWidth > 0; }
    int TableScrollBarWidth() override { return scrollBarWidth; }
    bool StatusBarVisible() override { return statusBarTop > 0; }
    int StatusBarTop() override { return statusBarTop; }
    int ToolbarHeight() override { return toolbarHeight; }

    int screenWidth = 1280;
    int screenHeight = 1024;
    int scroll = 0;
    int clientWidth = 800;
    int windowHeight = 600;
    int clientHeight = 560;
    int scrollBarWidth = 0;
    int statusBarTop = 0;
    int toolbarHeight = 30;
};

// Pile places a whole-table code lays over one another on purpose: the rows of the
// pyramid (code 054) each cover half of the row above them, as the cards of a dealt
// pyramid do; the Queens of the quadrille picture (code 062) lie in a small overlapping
// cross in its middle.
inline bool PilesOverlapOnPurpose(int code, PileGroup groupA, int indexA, PileGroup groupB,
                                  int indexB) {
    if (code == 54)
        return groupA == PileGroup::Tableau && groupB == PileGroup::Tableau &&
               std::abs(indexA - indexB) == 1;
    const auto inCross = [](PileGroup group, int index) {
        return group == PileGroup::Foundation && index >= 8 && index <= 11;
    };
    if (code == 62) return inCross(groupA, indexA) && inCross(groupB, indexB);
    // The audience chamber inside the ring of 116: each foundation of the second and
    // fourth rows lies half over the one above it (a King over its Queen, a Jack over
    // its Ace).
    return code == 116 && groupA == PileGroup::Foundation && groupB == PileGroup::Foundation &&
           std::abs(indexA - indexB) == 4 && std::min(indexA, indexB) % 8 < 4;
}

// A foundation the game counts but its whole-table code leaves off the table on purpose:
// code 133 places foundations 1 to 12 only. Its first foundation is left out only in a
// game played by choosing cards that deals nothing there, where that foundation is the
// line keeping the cards chosen so far, each of them still shown, marked, on its own pile
// (the Double Tribute test plays every such game to show that nothing else lands there).
inline bool FoundationLeftOffOnPurpose(int index) {
    return GameRules[RuleTableauLayoutCode] == 133 && index == 0 &&
           GameRules[RuleSelectionTotal] != 0 && GameRules[RuleFoundationDealMoves] == 0;
}

// The places a new game starts from: every pile hidden, each group by its own value.
inline void ResetPilePlaces() {
    for (int i = 0; i < 3; ++i)
        SetLaid(PileGroup::StockArea, i, -10000, -10000);
    for (int i = 0; i < 16; ++i)
        SetLaid(PileGroup::Foundation, i, -10001, -10001);
    for (int i = 0; i < 40; ++i)
        SetLaid(PileGroup::Tableau, i, -10002, -10002);
    for (int i = 0; i < 12; ++i)
        SetLaid(PileGroup::Reserve, i, -10003, -10003);
}

// A window whose client area is clientWidth wide: 40 pixels of title bar, menu and
// borders, a 30-pixel tool bar and a status bar 25 pixels above the client bottom.
inline LayoutInputs WindowInputs(int clientWidth, int windowHeight) {
    LayoutInputs in;
    in.ClientWidth = clientWidth;
    in.WindowHeight = windowHeight;
    in.ClientHeight = windowHeight - 40;
    in.TopLimit = 30;
    in.BottomLimit = in.ClientHeight - 25;
    return in;
}

class LayoutTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        SetShellService(&shell);
        CardWidth = 71;
        CardHeight = 96;
        ShadowWidth = 0;
        ResetPilePlaces();
    }
    void TearDown() override {
        SetShellService(nullptr);
        ResetCoreGlobals();
    }
    LayoutShell shell;
};

} // namespace kel::testing
