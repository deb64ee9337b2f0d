#include "render/table_scroll.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/shell_service.h"
#include "render/globals.h"
#include "render/layout_engine.h"
#include "render/table_background.h"
#include "render/table_surfaces.h"

namespace kel {

namespace {

// How often one relayout repeats when the repaint it started asked for another (the scroll
// bar appeared meanwhile); a table that keeps growing cannot hold the program longer.
constexpr int RelayoutRounds = 3;

// The sideways bar brings this much table into view right of the rightmost card, as much
// as the narrowest layouts leave left of the first one.
constexpr int SideScrollMargin = 10;

bool updatingScrollBar = false;
int relayoutDepth = 0;
bool relayoutPending = false;

std::int16_t Word(int value) {
    return static_cast<std::int16_t>(value);
}

// Both table bitmaps at the given size; what they held stays at the top left.
void SizeTableSurfaces(int width, int height) {
    for (QImage* surface : {&TableBackBuffer, &TableBackground}) {
        if (surface->isNull() || (surface->width() == width && surface->height() == height))
            continue;
        *surface = surface->copy(0, 0, width, height);
    }
}

void GrowTableSurfaces(int extra) {
    SizeTableSurfaces(TableBackBuffer.width(), TableBackBuffer.height() + extra);
}

int NormalSurfaceWidth() {
    return Shell().ScreenWidth() + TableSurfaceMargin;
}

int NormalSurfaceHeight() {
    return Shell().ScreenHeight() + TableSurfaceMargin;
}

// The sideways bar's range for the painted table: 0 while every card lies within the
// visible width, else how far right of it the rightmost card and the margin after it lie.
int SideScrollRange() {
    const int visibleWidth = VisibleTableWidth();
    if (MainGame.TableRight <= visibleWidth) return 0;
    return MainGame.TableRight + SideScrollMargin - visibleWidth;
}

// Shows, resizes or hides the sideways bar. The window shows the bitmaps' width less their
// margin (what a flip copies): a table reaching beyond it widens the bitmaps, and is
// painted again where a card was cut off.
void FitSideScrollBar() {
    ShellService& shell = Shell();
    const int range = SideScrollRange();
    const int tableWidth = MainGame.TableRight + SideScrollMargin;
    if (range > 0 && tableWidth > TableScreenWidth() && !TableBackBuffer.isNull()) {
        SizeTableSurfaces(tableWidth + TableSurfaceMargin, TableBackBuffer.height());
        shell.SetTableSideScrollMax(range);
        RelayoutAndRedrawTable();
    }
    const int fitted = SideScrollRange();
    if (fitted != shell.TableSideScrollMax()) shell.SetTableSideScrollMax(fitted);
}

// The vertical bar against TableBottom, a table y: the bar is needed once the table
// reaches below the visible bottom (a window y, equal to the table y at scroll 0).
void FitVerticalScrollBar() {
    ShellService& shell = Shell();
    const int visibleBottom = VisibleTableBottom();
    const int tableBottom = MainGame.TableBottom;
    const bool allowed = TableScrollAllowed();
    const bool visible = shell.TableScrollBarVisible();
    const bool needed = visible ? TableBackBuffer.height() - 2 * CardHeight < tableBottom
                                : visibleBottom < tableBottom;
    const int extra = 2 * CardHeight + (tableBottom - visibleBottom);
    const int margin = !allowed && visible ? -10000 : 0;

    if (visible && visibleBottom - margin >= tableBottom) {
        shell.ScrollTableTo(0);
        shell.SetTableScrollMax(TableScrollResetMax);
        ScrollTable(false, false);
        shell.SetTableScrollBarVisible(false);
        ResizeTable();
    }
    if (needed && allowed) {
        GrowTableSurfaces(extra);
        shell.SetTableScrollMax(shell.TableScrollMax() + extra - TableScrollSmallChange);
        // Shown out of sight first, so the bar does not flash at its old place.
        if (!shell.TableScrollBarVisible()) shell.MoveTableScrollBar(-1000, -1000);
        shell.SetTableScrollBarVisible(true);
        PlaceTableScrollBar();
        RelayoutAndRedrawTable();
    }
}

} // namespace

void ScrollTable(bool returnResult, bool copyFirst) {
    if (copyFirst) {
        if (returnResult)
            (void)FlipTableToScreenResult();
        else
            FlipTableToScreen();
    }
    // The home places' window y follow the bar; their table y stay where the layout put
    // them.
    MainGame.ScrollOffset = Word(Shell().TableScrollPosition());
    for (std::size_t i = 0; i < MainGame.StockHomeY.size(); ++i)
        MainGame.StockHomeY[i] = Word(MainGame.WindowY(MainGame.StockBaseY[i]));
    for (std::size_t i = 0; i < MainGame.FoundationHomeY.size(); ++i)
        MainGame.FoundationHomeY[i] = Word(MainGame.WindowY(MainGame.FoundationBaseY[i]));
    MainGame.PokerPanelY = Word(MainGame.WindowY(MainGame.PokerPanelBaseY));
}

bool TableScrollAllowed() {
    return GetCfg(CfgVertScrollBar) == "Y";
}

int VisibleTableWidth() {
    ShellService& shell = Shell();
    const int width = shell.TableClientWidth();
    return shell.TableScrollBarVisible() ? width - shell.TableScrollBarWidth() : width;
}

int VisibleTableBottom() {
    ShellService& shell = Shell();
    const int bottom = shell.StatusBarVisible() ? shell.StatusBarTop() : shell.TableClientHeight();
    return shell.TableSideScrollMax() > 0 ? bottom - shell.TableSideScrollBarHeight() : bottom;
}

void UpdateTableScrollBar() {
    // The relayout and the resize below repaint the table, and the repaint asks for this
    // update again: that inner request is answered by the one already running.
    if (updatingScrollBar) return;
    struct Running {
        Running() { updatingScrollBar = true; }
        ~Running() { updatingScrollBar = false; }
    } running;

    // The sideways bar first: it takes its height from the visible table.
    FitSideScrollBar();
    FitVerticalScrollBar();
    // The vertical bar came or went, and the visible width with it.
    FitSideScrollBar();
}

void ResetTableScrollBar() {
    ShellService& shell = Shell();
    shell.ScrollTableTo(0);
    shell.SetTableScrollBarVisible(false);
    shell.SetTableSideScrollMax(0);
    // A new game starts from the bar's first range and bitmaps of the normal size;
    // otherwise every tall or wide game would enlarge them further and widen the range.
    shell.SetTableScrollMax(TableScrollResetMax);
    ScrollTable(false, false);
    if (TableBackBuffer.height() > NormalSurfaceHeight() ||
        TableBackBuffer.width() > NormalSurfaceWidth())
        SizeTableSurfaces(std::min(TableBackBuffer.width(), NormalSurfaceWidth()),
                          std::min(TableBackBuffer.height(), NormalSurfaceHeight()));
}

void PlaceTableScrollBar() {
    ShellService& shell = Shell();
    const int left = shell.TableClientWidth() - shell.TableScrollBarWidth();
    const int top = shell.ToolbarHeight() + 1;
    // Down to the status bar, or to the sideways bar when that is shown.
    const int height = VisibleTableBottom() - top;
    shell.MoveTableScrollBar(left, top);
    shell.SetTableScrollBarHeight(height);
}

void PlaceBottomPanel() {
    ShellService& shell = Shell();
    const int height = shell.StatusBarHeight();
    shell.PlaceStatusBar(0, shell.TableClientHeight() - height, shell.TableClientWidth());
}

void ResizeTable() {
    PlaceBottomPanel();
    SizeTableSurfaces(NormalSurfaceWidth(), NormalSurfaceHeight());
    UpdateTableScrollBar();
    PlaceTableScrollBar();
    RelayoutAndRedrawTable();
}

void RelayoutAndRedrawTable() {
    // Asked again from within its own repaint (the scroll bar came or went): the running
    // one lays the table out once more when it is done.
    if (relayoutDepth > 0) {
        relayoutPending = true;
        return;
    }
    ++relayoutDepth;
    int rounds = 0;
    do {
        relayoutPending = false;
        ComputePilePositions();
        PrepareTableBackground(TableBackBuffer);
        Painter().PaintTable(PaintCanvas::BackBuffer, false);
        FlipTableToScreen();
    } while (relayoutPending && ++rounds < RelayoutRounds);
    relayoutPending = false;
    --relayoutDepth;
}

} // namespace kel
