// Small services of the main window that the whole program calls: the caption, the undo
// commands, the re-layout after a size change, closing the current game, the stored
// window state, flushing pending repaints, whether the pointer is over the table and the
// table's popup menu.
#include "shell/main_window.h"

#include "core/cfg_record.h"
#include "core/game_end.h"
#include "core/painter_service.h"
#include "core/preferences.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "render/globals.h"
#include "render/table_surfaces.h"
#include "shell/shell_services.h"
#include "shell/table_view.h"
#include "shell/text_macros.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>

namespace kel {

namespace {

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

} // namespace

void TfrmMain::UpdateMainCaption() {
    const std::string text =
        MainCaptionText(GetCfg(CfgGameName), GetCfg(CfgPlayerName), GetCfg(CfgDealNumber));
    const QString caption = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    if (windowTitle() != caption) setWindowTitle(caption);
}

void TfrmMain::UpdateUndoMenu() {
    // Without a game on the table there is nothing to undo, whatever the switch says.
    SetUndoRedoEnabled(UndoRedoOffered() && GetStateFlag(GameInProgress) != 0);
}

void TfrmMain::ResizeTable() {
    laidOutTableSize_ = imgSfondo->size();
    // The window's picture holds the whole table the layout is made for, also before the
    // table's own resize arrives (it waits while the window is hidden).
    imgSfondo->EnsureCanvasSize(laidOutTableSize_);
    LayoutStatusPanels();
    PlaceBottomPanel();
    Shell().UpdateTableScrollBar();
    if (scrBarMain && scrBarMain->isVisible()) {
        PlaceTableScrollBar();
    } else {
        // The surfaces cover the whole screen, so a larger window needs no new ones.
        const QSize screen = ScreenSize();
        if (TableBackBuffer.isNull() || TableScreenWidth() != screen.width() ||
            TableScreenHeight() != screen.height())
            CreateTableSurfaces(screen.width(), screen.height());
    }
    if (paused_) return;
    PaintToolbarBackground();
    RelayoutAndRedrawTable();
}

void TfrmMain::CloseGame() {
    EndGame();
    SetCfg(CfgGameNumber, "-1");
    SetCfg(CfgGameName, "");
    UpdateMainCaption();
    // The closed game's score and time go with it, as after a quit.
    lblScore->setText(QString());
    lblTempo->setText(QStringLiteral("0:00:00"));
    EnableGameMenus(false, false);
    Painter().BlitBackground(PaintCanvas::Window);
    Painter().BlitBackground(PaintCanvas::BackBuffer);
}

void TfrmMain::RestoreWindowState() {
    using namespace prefsection;
    const QSize screen = ScreenSize();
    const int left =
        ReadPreferenceInt(Preference, pref::MainWindowStateLeft, prefdefault::MainWindowStateLeft);
    const int top =
        ReadPreferenceInt(Preference, pref::MainWindowStateTop, prefdefault::MainWindowStateTop);
    const int width =
        ReadPreferenceInt(Preference, pref::MainWindowStateWidth, screen.width() - 150);
    const int height =
        ReadPreferenceInt(Preference, pref::MainWindowStateHeight, screen.height() - 150);
    move(left, top);
    resize(width, height);
    const bool maximized = ReadPreference(Preference, pref::MainWindowStateMaximized,
                                          prefdefault::MainWindowStateMaximized) == "Y";
    setWindowState(maximized ? (windowState() | Qt::WindowMaximized)
                             : (windowState() & ~Qt::WindowMaximized));
    if (ReadPreference(Preference, pref::FullScreen, prefdefault::FullScreen) == "Y")
        mnuFullScreenClick();
    ResizeTable();
}

void TfrmMain::UpdateAllWindows() {
    kel::UpdateAllWindows();
}

bool TfrmMain::IsCursorOverTable() const {
    const QPoint pointer = QCursor::pos();
    const QRect outer = frameGeometry();
    // The client height as the table sees it: the part of the window below the menu.
    const int menuHeight = menuBar() && menuBar()->isVisible() ? menuBar()->height() : 0;
    const int clientHeight = height() - menuHeight;
    const int above = outer.height() - clientHeight;
    return outer.left() < pointer.x() && pointer.x() < outer.left() + outer.width() &&
           outer.top() + above + ToolbarHeight() < pointer.y() &&
           pointer.y() < outer.top() + outer.height();
}

void TfrmMain::ShowMainPopupMenu(int x, int y) {
    if (GetCfg(CfgShowMainPopupMenu) != "Y" || !popMain) return;
    // The table input asks with a point of the table; the menu opens there on the screen.
    const QPoint point(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    popMain->popup(imgSfondo ? imgSfondo->mapToGlobal(imgSfondo->ToWidget(point))
                             : mapToGlobal(point));
}

} // namespace kel
