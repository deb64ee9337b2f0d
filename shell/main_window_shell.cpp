// The shell service of the main window.
#include "shell/main_window_shell.h"

#include "core/globals.h"
#include "core/rule_params.h"
#include "shell/card_counter.h"
#include "shell/cribbage_square_score.h"
#include "shell/custom_help.h"
#include "shell/fast_search.h"
#include "shell/help_viewer.h"
#include "shell/memory_end.h"
#include "shell/open_game.h"
#include "shell/pointers.h"
#include "shell/random_appearance.h"
#include "shell/random_game.h"
#include "shell/recent_games.h"
#include "shell/saved_game_dialogs.h"
#include "shell/status_hints.h"

#include "core/cfg_record.h"
#include "core/special_codes.h"
#include "core/util1.h"
#include "render/table_scroll.h"
#include "render/table_surfaces.h"
#include "shell/demo_window.h"
#include "shell/main_window.h"
#include "shell/status_bar_panels.h"
#include "shell/table_view.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace kel {

namespace {

// Turns each request of the engine into calls on the main window's widgets and methods, on free
// functions of the shell, or on the separate demo and card counter windows. Control normally
// passes straight through, and the state stays in the widgets: scroll positions, check marks and
// enabled switches are read back from them, not kept here. The Cribbage panels are the exception,
// built on first use and then held. The demo window, the card counter, the clock timer and the
// sideways scroll bar are tested for null; the other widgets are used directly and must exist
// before the first call.
const QScreen* ScreenOf(const TfrmMain& window) {
    const QScreen* screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

// ---- commands and their switches ----

void MainWindowShell::EnableGameCommands(bool enabled, bool tutorEnabled) {
    window_.EnableGameMenus(enabled, tutorEnabled);
}

void MainWindowShell::SetUndoRedoEnabled(bool on) {
    window_.SetUndoRedoEnabled(on);
}

void MainWindowShell::SetRestartEnabled(bool on) {
    window_.SetRestartEnabled(on);
}

void MainWindowShell::SetSaveEnabled(bool on) {
    window_.SetSaveEnabled(on);
}

void MainWindowShell::SetAutoplayEnabled(bool on) {
    window_.SetAutoplayEnabled(on);
}

void MainWindowShell::SetTutorCommandsEnabled(bool on) {
    window_.SetCommandEnabled(window_.mnuTutorSuggestMove, on);
    window_.SetCommandEnabled(window_.mnuTutorDemo, on);
}

// Shares mnuSnapshotPosition with SetInsertBookmarkEnabled, so after calls to both the later one
// decides whether the command can be used.
void MainWindowShell::SetHoldAndSnapshotEnabled(bool on) {
    window_.SetCommandEnabled(window_.mnuHoldAndExit, on);
    window_.SetCommandEnabled(window_.mnuSnapshotPosition, on);
}

void MainWindowShell::SetCustomizeEnabled(bool on) {
    window_.SetCommandEnabled(window_.mnuCustomize, on);
}

// The menu entry and its twin in the popup menu are switched together, so both offer the pause or
// neither does.
void MainWindowShell::SetPauseEnabled(bool on) {
    window_.SetCommandEnabled(window_.mnuPause, on);
    window_.SetCommandEnabled(window_.mnuPopPause, on);
}

void MainWindowShell::SetQuitGameEnabled(bool on) {
    window_.SetCommandEnabled(window_.mnuQuitGame, on);
    window_.SetCommandEnabled(window_.mnuPopQuitGame, on);
}

void MainWindowShell::SetInsertBookmarkEnabled(bool on) {
    window_.SetCommandEnabled(window_.mnuSnapshotPosition, on);
}

void MainWindowShell::SetGoToBookmarkEnabled(bool on) {
    window_.SetCommandEnabled(window_.mnuUndoToSnapshot, on);
}

// Needs both the check mark and the enabled switch: a command that is checked but greyed out gives
// false here, while AutoPlayCommandChecked still gives true for it.
bool MainWindowShell::AutoPlayCommandOn() {
    return window_.mnuAutoPlay->isChecked() && window_.mnuAutoPlay->isEnabled();
}

bool MainWindowShell::AutoPlayCommandEnabled() {
    return window_.mnuAutoPlay->isEnabled();
}

bool MainWindowShell::AutoPlayCommandChecked() {
    return window_.mnuAutoPlay->isChecked();
}

// Reads the tool button's own state, not the menu command's check mark that AutoPlayCommandChecked
// returns.
bool MainWindowShell::AutoPlayButtonDown() {
    return window_.tbAutoPlay_Small->isChecked();
}

// Moves the check mark without running mnuAutoPlayClick; use ClickAutoPlayCommand for the handler.
void MainWindowShell::SetAutoPlayCommandChecked(bool checked) {
    window_.mnuAutoPlay->setChecked(checked);
}

// Calls the handler directly. Unlike a real click on a checkable menu entry, this does not flip
// the check mark first, and a disabled command still runs.
void MainWindowShell::ClickAutoPlayCommand() {
    window_.mnuAutoPlayClick();
}

// A Qt widget also counts as disabled when its parent is, so this can be false although the button
// itself was never switched off.
bool MainWindowShell::NewGameCommandEnabled() {
    return window_.tbNew_Small->isEnabled();
}

void MainWindowShell::RunOpenGameCommand() {
    window_.mnuOpenClick();
}

void MainWindowShell::RunSelectGameCommand() {
    window_.mnuSelectClick();
}

void MainWindowShell::RunGameStatisticsCommand() {
    window_.mnuGameStatisticsClick();
}

// Only asks for closing: the window's close event can refuse, and the result is dropped, so a
// caller must not assume that the window is gone afterwards.
void MainWindowShell::CloseMainWindow() {
    window_.close();
}

// The leading ::kel:: is needed. Inside the class the bare name means this method, which would
// call itself without end; the same holds for the other methods here that share name and arguments
// with a free function.
void MainWindowShell::ShowHelpTopic(const std::string& helpFile, const std::string& window,
                                    int context) {
    ::kel::ShowHelpTopic(helpFile, window, context);
}

void MainWindowShell::ShowCustomGameHelp(const CustomGameHelp& help) {
    // Over the chooser when it asked, else over the main window.
    QWidget* owner = QApplication::activeModalWidget();
    ShowCustomGameHelpDialog(owner ? owner : &window_, help);
}

// ---- labels, pointer, repaint ----

void MainWindowShell::SetScoreText(const std::string& text) {
    // Every byte becomes one character, so the text must be Latin-1: an accented letter in UTF-8,
    // two bytes long, would show as two characters.
    window_.lblScore->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
    // repaint draws before it returns, so the new score is seen even while the engine works on
    // without going back to the event loop.
    window_.lblScore->repaint();
}

void MainWindowShell::UpdateSeriesStatus() {
    // The operation is an optional callable; while none is set, the request does nothing.
    if (window_.Operations().UpdateSeriesStatus) window_.Operations().UpdateSeriesStatus();
}

void MainWindowShell::ShowClock(const std::string& text) {
    window_.lblTempo->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
    window_.lblTempo->repaint();
}

// Qt keeps override cursors on a stack, so calls must come in pairs: after two calls with true,
// one call with false still leaves the hourglass. The stack is shared with the rest of the
// program, PauseGame for one, so a surplus false can take away a cursor set elsewhere; the test
// only covers an empty stack.
void MainWindowShell::SetHourglassCursor(bool on) {
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// A repaint of the table shows the back buffer (the window's own paint copies it onto the
// window): what was drawn on the window alone, a card shown jumping out say, goes.
void MainWindowShell::InvalidateTable() {
    FlipTableToScreenResult();
    window_.imgSfondo->repaint();
}

void MainWindowShell::InvalidateTableRect(int left, int top, int right, int bottom) {
    // A QRect made from two points includes both corners: left 10 and right 19 give a width of 10.
    // Callers pass the last pixel, not the one after it.
    const QRect rect(QPoint(left, top), QPoint(right, bottom));
    CopyBackBufferToWindowRect(rect);
    // The copy takes the rectangle in table coordinates, but repaint wants widget coordinates,
    // hence ToWidget. The copy comes first because repaint draws immediately.
    window_.imgSfondo->repaint(window_.imgSfondo->ToWidget(rect));
}

void MainWindowShell::UpdateAllWindows() {
    window_.UpdateAllWindows();
}

void MainWindowShell::UpdateMainCaption() {
    window_.UpdateMainCaption();
}

void MainWindowShell::RelayoutAndRedrawTable() {
    window_.RelayoutAndRedrawTable();
}

// Runs the timer's handler now, without waiting for a tick and without restarting the timer.
void MainWindowShell::RunClockTimer() {
    window_.Timer1Timer();
}

void MainWindowShell::HidePileInfoPanels() {
    window_.pnlPilesSize->hide();
    window_.pnlShowRedeals->hide();
}

void MainWindowShell::UpdateStatusHint(int mode, int x, int y) {
    ::kel::UpdateStatusHint(window_, mode != 0, x, y);
}

void MainWindowShell::ShowMainPopupMenu(int x, int y) {
    window_.ShowMainPopupMenu(x, y);
}

bool MainWindowShell::IsCursorOverTable() {
    return window_.IsCursorOverTable();
}

// None maps to Saved, the filter PauseGame also sets when a pause ends. The filter that ends a
// pause on input cannot be chosen from here. With no default branch, an unknown value leaves the
// current filter in place.
void MainWindowShell::SetInputFilter(InputFilter filter) {
    switch (filter) {
    case InputFilter::None:
        window_.SetMessageFilter(TfrmMain::MessageFilter::Saved);
        break;
    case InputFilter::BlockInputDuringAnimation:
        window_.SetMessageFilter(TfrmMain::MessageFilter::BlockInputDuringAnimation);
        break;
    case InputFilter::SwallowInputMessages:
        window_.SetMessageFilter(TfrmMain::MessageFilter::SwallowInputMessages);
        break;
    }
}

void MainWindowShell::DrawEmptyStockPressed() {
    window_.DrawEmptyStockPressed();
}

void MainWindowShell::DrawEmptyStockReleased() {
    window_.DrawEmptyStockReleased();
}

// ---- the table's size, scroll bar and status bar ----

int MainWindowShell::ScreenWidth() {
    // Asks for the screen the window is on now, so the answer can change when the window is moved
    // to another monitor. Without any screen the base class answers.
    const QScreen* screen = ScreenOf(window_);
    return screen ? screen->geometry().width() : ShellService::ScreenWidth();
}

int MainWindowShell::ScreenHeight() {
    const QScreen* screen = ScreenOf(window_);
    return screen ? screen->geometry().height() : ShellService::ScreenHeight();
}

// PauseGame compares this count with 256 to choose between its gradient and a plain green fill.
long long MainWindowShell::DisplayColorCount() {
    const QScreen* screen = ScreenOf(window_);
    if (!screen) return ShellService::DisplayColorCount();
    return ColorCount(screen->depth(), 1);
}

int MainWindowShell::MainWindowPixelsPerInch() {
    return window_.logicalDpiY();
}

int MainWindowShell::ToolbarHeight() {
    return window_.ToolbarHeight();
}

int MainWindowShell::TableClientHeight() {
    return window_.imgSfondo->height();
}

int MainWindowShell::TableClientWidth() {
    return window_.imgSfondo->width();
}

// Includes the title bar and the frame, which the widget's plain height() leaves out.
int MainWindowShell::MainWindowHeight() {
    return window_.frameGeometry().height();
}

// The size hint is valid even before the bar has been laid out; SetTableScrollBarHeight uses it as
// the bar's real width.
int MainWindowShell::TableScrollBarWidth() {
    return window_.scrBarMain->sizeHint().width();
}

bool MainWindowShell::StatusBarVisible() {
    // isVisibleTo asks whether the bar would show if the table did. Plain isVisible would give
    // false whenever the main window is hidden, and the layout would then be worked out without
    // the bar.
    return window_.coolBarStatusBar->isVisibleTo(window_.imgSfondo);
}

int MainWindowShell::StatusBarTop() {
    return window_.GetStatusBarTop();
}

int MainWindowShell::StatusBarHeight() {
    return window_.GetStatusBarHeight();
}

void MainWindowShell::PlaceStatusBar(int left, int top, int width) {
    window_.coolBarStatusBar->setGeometry(left, top, width, window_.coolBarStatusBar->height());
    window_.sbStatusBar->setGeometry(0, 0, width, window_.coolBarStatusBar->height());
    // Done last, when the status bar already has its new geometry.
    window_.PlaceTableSideScrollBar();
}

int MainWindowShell::TableScrollPosition() {
    return window_.scrBarMain->value();
}

int MainWindowShell::TableScrollMax() {
    return window_.scrBarMain->maximum();
}

bool MainWindowShell::TableScrollBarVisible() {
    return window_.scrBarMain->isVisibleTo(window_.imgSfondo);
}

// The scroll bar clamps the value to its range: with a maximum of 200, a request for 350 ends at
// 200. Raise the maximum before scrolling further down.
void MainWindowShell::ScrollTableTo(int position) {
    window_.scrBarMain->setValue(position);
}

// Lowering the maximum also pulls the position back: at position 180 a new maximum of 100 scrolls
// the table to 100.
void MainWindowShell::SetTableScrollMax(int max) {
    window_.scrBarMain->setMaximum(max);
}

void MainWindowShell::SetTableScrollBarVisible(bool visible) {
    window_.scrBarMain->setVisible(visible);
    // Raised above its sibling widgets, so that none of them covers it.
    if (visible) window_.scrBarMain->raise();
    // The sideways bar ends where the scroll bar begins.
    window_.PlaceTableSideScrollBar();
}

void MainWindowShell::MoveTableScrollBar(int left, int top) {
    window_.scrBarMain->move(left, top);
}

void MainWindowShell::SetTableScrollBarHeight(int height) {
    // A height worked out as negative, say -12 in a very low window, becomes 0.
    window_.scrBarMain->resize(TableScrollBarWidth(), std::max(0, height));
}

// A hidden or missing bar counts as no sideways range, whatever maximum it still holds.
int MainWindowShell::TableSideScrollMax() {
    QScrollBar* bar = window_.scrBarTableSide;
    return bar && bar->isVisibleTo(window_.imgSfondo) ? bar->maximum() : 0;
}

void MainWindowShell::SetTableSideScrollMax(int max) {
    QScrollBar* bar = window_.scrBarTableSide;
    if (!bar) return;
    // Nothing to scroll: the position goes back to 0 before the bar is hidden, or the table would
    // stay shifted with no bar to bring it back.
    if (max <= 0) {
        bar->setValue(0);
        bar->setMaximum(0);
        bar->hide();
        window_.PlaceTableScrollBar();
        return;
    }
    // The picture holds the whole width the bar reaches.
    window_.imgSfondo->EnsureCanvasWidth(window_.imgSfondo->width() + max);
    // The maximum rises only after the picture has been widened. A table 800 pixels wide with a
    // maximum of 250 needs a picture 1050 wide, or the far positions would have nothing to show.
    bar->setMaximum(max);
    // Must be read before show(). When the bar has just appeared the main scroll bar is placed
    // again; when it was there already, placing the sideways bar is enough.
    const bool shown = bar->isVisibleTo(window_.imgSfondo);
    bar->show();
    if (!shown)
        window_.PlaceTableScrollBar();
    else
        window_.PlaceTableSideScrollBar();
}

int MainWindowShell::TableSideScrollBarHeight() {
    QScrollBar* bar = window_.scrBarTableSide;
    return bar ? bar->sizeHint().height() : 0;
}

int MainWindowShell::TableSideScrollPosition() {
    QScrollBar* bar = window_.scrBarTableSide;
    return bar ? bar->value() : 0;
}

void MainWindowShell::ScrollTableSideTo(int position) {
    if (QScrollBar* bar = window_.scrBarTableSide) bar->setValue(position);
}

void MainWindowShell::UpdateTableScrollBar() {
    ::kel::UpdateTableScrollBar();
}

void MainWindowShell::ResetTableScrollBar() {
    ::kel::ResetTableScrollBar();
}

void MainWindowShell::SetTablePointer(int cursorNumber) {
    // Applies to the table widget alone; while SetHourglassCursor has an override cursor set, that
    // one is shown instead.
    window_.imgSfondo->setCursor(TablePointer(cursorNumber));
}

bool MainWindowShell::ChooserWonLostMarksShown() {
    return kel::ChooserWonLostMarksShown();
}

void MainWindowShell::RefreshChooserMarks() {
    kel::RefreshChooserMarks();
}

void MainWindowShell::UpdateChooserGameStatus(int gameNumber) {
    kel::UpdateChooserGameStatus(gameNumber);
}

// ---- the tutor's demo window and the timer it holds ----

bool MainWindowShell::DemoWindowVisible() {
    return frmDemo && frmDemo->isVisible();
}

void MainWindowShell::HideDemoWindow() {
    if (!frmDemo) return;
    frmDemo->hide();
    // Painted at once, so the demo window's area is redrawn before the engine goes on.
    window_.repaint();
}

void MainWindowShell::ShowDemoMoveText(const std::string& text) {
    if (frmDemo) frmDemo->ShowDescription(text);
}

void MainWindowShell::SetClockTimerActive(bool active) {
    if (!window_.Timer1) return;
    // Starting a running timer begins its interval anew, so the next tick comes a full interval
    // after this call.
    if (active)
        window_.Timer1->start();
    else
        window_.Timer1->stop();
}

// ---- recent games, random game and the fast search ----

void MainWindowShell::RememberDealNumber() {
    // Padding at the end is cut off, so "1234  " is remembered as "1234".
    kel::RememberDealNumber(TrimRightSpaces(GetCfg(CfgDealNumber)));
}

void MainWindowShell::ApplyRandomAppearance() {
    kel::ApplyRandomAppearance(window_.Operations().RebuildRandomLists);
}

void MainWindowShell::AddToLastPlayed(int gameNumber) {
    kel::AddToLastPlayed(gameNumber);
}

void MainWindowShell::PlayRandomGame(int kind) {
    // The callback captures this, so it must not be kept longer than this object lives.
    kel::PlayRandomGame(kind, [this] { window_.mnuOrganizeFavoriteClick(); });
}

void MainWindowShell::RemoveFastSearchNode(const std::string& gameName) {
    kel::RemoveFastSearchNode(gameName);
}

// ---- the card counter ----

bool MainWindowShell::CardCounterVisible() {
    return frmCardCounter && frmCardCounter->isVisible();
}

void MainWindowShell::RefreshCardCounter() {
    if (frmCardCounter) frmCardCounter->RefreshCardCounter();
}

void MainWindowShell::UpdateCardCounter(int card, int pileKind, int flag, int mode) {
    // The last two arguments change places and flag becomes a bool: (5, 2, 1, 3) is passed on as
    // (5, 2, 3, true). Int and bool convert silently, so the compiler would not report a mix-up.
    if (frmCardCounter) frmCardCounter->UpdateCardCounter(card, pileKind, mode, flag != 0);
}

void MainWindowShell::CardCounterMarkCard(int pileKind) {
    if (frmCardCounter) frmCardCounter->CardCounterMarkCard(pileKind);
}

void MainWindowShell::LayoutCardCounter() {
    if (!frmCardCounter) return;
    frmCardCounter->LayoutCardCounter();
    frmCardCounter->repaint();
}

// Does not create the counter; without one the call is dropped.
void MainWindowShell::ShowCardCounter() {
    if (frmCardCounter) frmCardCounter->RefreshCardCounterIfPlaying();
}

// ---- saved games ----

std::string MainWindowShell::SaveDialogFileName() {
    return kel::SaveDialogFileName();
}

void MainWindowShell::SetSaveDialogFileName(const std::string& name) {
    kel::SetSaveDialogFileName(name);
}

void MainWindowShell::ClearSaveFileName() {
    kel::SetSaveDialogFileName(std::string());
}

std::string MainWindowShell::AskSaveFileName(const std::string& title, const std::string& fileName,
                                             const std::string& folder) {
    return AskSaveGameFileName(&window_, title, fileName, folder);
}

std::string MainWindowShell::AskOpenFileName(const std::string& title, const std::string& folder) {
    return AskOpenGameFileName(&window_, title, folder);
}

// Translates the dialog's answer into the engine's own enum. Whatever is neither Yes nor No counts
// as Cancel.
ShellService::YesNoCancel MainWindowShell::AskYesNoCancel(const std::string& text) {
    switch (AskWarningYesNoCancel(&window_, text)) {
    case YesNoCancelAnswer::Yes:
        return YesNoCancel::Yes;
    case YesNoCancelAnswer::No:
        return YesNoCancel::No;
    default:
        return YesNoCancel::Cancel;
    }
}

} // namespace kel

namespace kel {

// ---- the special games' panels and score windows ----

CribbagePanels& MainWindowShell::Cribbage() {
    // Built on the first request with the table as parent, so games that never ask for the panels
    // do not pay for them.
    if (!cribbage_) cribbage_ = std::make_unique<CribbagePanels>(window_.imgSfondo);
    return *cribbage_;
}

void MainWindowShell::HideCribbagePanel() {
    // Tests the pointer instead of calling Cribbage(), which would build the panels just to hide
    // them.
    if (!cribbage_) return;
    // A game that plays Cribbage keeps its other panels and loses only the score; for other games
    // everything goes.
    if (PlaysCribbage())
        cribbage_->HideScore();
    else
        cribbage_->HideAll();
}

void MainWindowShell::ShowCribbagePanels(int x, int y, int gap, const std::string& dealsRemaining) {
    // Placed beside the stock, a table point; they move with the table sideways.
    TableView& table = *window_.imgSfondo;
    // x and y are table coordinates, while the panels are placed in those of the widget.
    const QPoint at = table.ToWidget(QPoint(x, y));
    CribbagePanels& panels = Cribbage();
    panels.Place(at.x(), at.y(), gap, dealsRemaining);
    table.AnchorToTable(panels.pnlCribbage2);
    table.AnchorToTable(panels.pnlCribbage);
}

void MainWindowShell::ShowCribbageHandScore(const CribbageScores& hand, const CribbageScores& crib,
                                            int previous, int total) {
    Cribbage().ShowScore(hand, crib, previous, total);
}

void MainWindowShell::SetCribbageInfo(const std::string& text) {
    Cribbage().SetInfo(text);
}

void MainWindowShell::SetCribbageDealsRemaining(const std::string& text) {
    Cribbage().SetDealsRemaining(text);
}

void MainWindowShell::ShowCribbageSquareScore(const std::array<CribbageScores, 8>& hands) {
    // The form lives on the stack although it has a parent: it is destroyed first and takes itself
    // off the parent's list, so it is not deleted twice. Hands and window state are set before
    // exec, which returns only when the form closes.
    TfrmCribbage_Square form(&window_);
    form.ShowHands(hands);
    RestoreCribbageSquareWindow(form);
    form.exec();
}

// Blocks the engine until the player closes the form, as with the Cribbage square score.
void MainWindowShell::ShowMemoryGameEnd(const MemoryEndFigures& figures) {
    TfrmMemoryEnd form(&window_);
    form.ShowFigures(figures);
    form.exec();
}

} // namespace kel
