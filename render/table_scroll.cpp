#include "render/table_scroll.h"

#include <QImage>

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

} // namespace

void ScrollTable(bool returnResult, bool copyFirst) {
    if (copyFirst) {
        if (returnResult)
            (void)FlipTableToScreenResult();
        else
            FlipTableToScreen();
    }
    const int offset = Shell().TableScrollPosition();
    MainGame.ScrollOffset = Word(offset);
    for (std::size_t i = 0; i < MainGame.StockHomeY.size(); ++i)
        MainGame.StockHomeY[i] = Word(MainGame.StockBaseY[i] - offset);
    for (std::size_t i = 0; i < MainGame.FoundationHomeY.size(); ++i)
        MainGame.FoundationHomeY[i] = Word(MainGame.FoundationBaseY[i] - offset);
    MainGame.PokerPanelY = Word(MainGame.PokerPanelBaseY - offset);
}

bool TableScrollAllowed() {
    if (GetCfg(CfgVertScrollBar) != "Y") return false;
    const int tableauKind = GameRules[3];
    return tableauKind == 1 || tableauKind == 8 || tableauKind == 12 || GameRules[5] == 13 ||
           GameRules[54] == 53;
}

void UpdateTableScrollBar() {
    // The relayout and the resize below repaint the table, and the repaint asks for this
    // update again: that inner request is answered by the one already running.
    if (updatingScrollBar) return;
    struct Running {
        Running() { updatingScrollBar = true; }
        ~Running() { updatingScrollBar = false; }
    } running;

    ShellService& shell = Shell();
    const int clientHeight = shell.TableClientHeight();
    const int bottom = MainGame.TableBottom;
    const bool allowed = TableScrollAllowed();
    const bool visible = shell.TableScrollBarVisible();
    const bool needed =
        visible ? TableBackBuffer.height() - 2 * CardHeight < bottom : clientHeight < bottom;
    const int extra = 2 * CardHeight + (bottom - clientHeight);
    const int margin = !allowed && visible ? -10000 : 0;

    if (visible && clientHeight - margin >= bottom) {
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

void ResetTableScrollBar() {
    ShellService& shell = Shell();
    shell.ScrollTableTo(0);
    shell.SetTableScrollBarVisible(false);
    // A new game starts from the bar's first range and bitmaps of the normal size;
    // otherwise every tall game would enlarge them further and widen the range again.
    shell.SetTableScrollMax(TableScrollResetMax);
    ScrollTable(false, false);
    if (TableBackBuffer.height() > NormalSurfaceHeight())
        SizeTableSurfaces(TableBackBuffer.width(), NormalSurfaceHeight());
}

void PlaceTableScrollBar() {
    ShellService& shell = Shell();
    const int clientHeight = shell.TableClientHeight();
    const int left = shell.TableClientWidth() - shell.TableScrollBarWidth();
    const int top = shell.ToolbarHeight() + 1;
    const int height = shell.StatusBarVisible() ? clientHeight - top - shell.StatusBarHeight()
                                                : clientHeight - top;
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
