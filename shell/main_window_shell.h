// The engine's calls into the application shell, served by the main window: the
// switches of its commands and tool buttons, the clock and score labels, the table's
// size, scroll bar and status bar, and the few commands the engine runs itself.
#pragma once

#include <memory>

#include "core/shell_service.h"
#include "shell/cribbage_panels.h"

namespace kel {

// Lets the engine drive the main window through the abstract ShellService, without knowing the
// window's class or its widgets. A call arrives at a virtual method and is carried out on the
// window given at construction, or by another part of the shell. The forward declaration is enough
// because only a reference to the window is held. Callers share the widgets' state, so the last
// call to a switch wins, and scroll ranges have to be set before positions inside them.
class TfrmMain;

class MainWindowShell : public ShellService {
public:
    // Binds to the window for good. The window must outlive this object, and no widget is touched
    // during construction.
    explicit MainWindowShell(TfrmMain& window) : window_(window) {}

    // ---- commands and their switches ----
    void EnableGameCommands(bool enabled, bool tutorEnabled) override;
    void SetUndoRedoEnabled(bool on) override;
    void SetRestartEnabled(bool on) override;
    void SetSaveEnabled(bool on) override;
    void SetAutoplayEnabled(bool on) override;
    void SetTutorCommandsEnabled(bool on) override;
    // Overlaps with SetInsertBookmarkEnabled, which switches the same snapshot command; the order
    // of the two calls matters.
    void SetHoldAndSnapshotEnabled(bool on) override;
    void SetCustomizeEnabled(bool on) override;
    void SetPauseEnabled(bool on) override;
    void SetQuitGameEnabled(bool on) override;
    void SetInsertBookmarkEnabled(bool on) override;
    void SetGoToBookmarkEnabled(bool on) override;
    // True only for a command both checked and enabled; the next two methods ask for the halves
    // separately.
    bool AutoPlayCommandOn() override;
    bool AutoPlayCommandEnabled() override;
    bool AutoPlayCommandChecked() override;
    bool AutoPlayButtonDown() override;
    void SetAutoPlayCommandChecked(bool checked) override;
    void ClickAutoPlayCommand() override;
    bool NewGameCommandEnabled() override;
    // This and the next two run the command's handler directly, without looking at whether the
    // command is enabled.
    void RunOpenGameCommand() override;
    void RunSelectGameCommand() override;
    void RunGameStatisticsCommand() override;
    void CloseMainWindow() override;
    void ShowHelpTopic(const std::string& helpFile, const std::string& window,
                       int context) override;
    // Opens over the active modal dialog if there is one, else over the main window.
    void ShowCustomGameHelp(const CustomGameHelp& help) override;

    // ---- labels, pointer, repaint ----
    void SetScoreText(const std::string& text) override;
    void UpdateSeriesStatus() override;
    void ShowClock(const std::string& text) override;
    // Calls nest, so each true needs its own false.
    void SetHourglassCursor(bool on) override;
    void InvalidateTable() override;
    // Takes table coordinates; right and bottom belong to the rectangle.
    void InvalidateTableRect(int left, int top, int right, int bottom) override;
    void UpdateAllWindows() override;
    void UpdateMainCaption() override;
    void RelayoutAndRedrawTable() override;
    void RunClockTimer() override;
    void HidePileInfoPanels() override;
    // Only zero or nonzero matters for mode.
    void UpdateStatusHint(int mode, int x, int y) override;
    void ShowMainPopupMenu(int x, int y) override;
    bool IsCursorOverTable() override;
    void SetInputFilter(InputFilter filter) override;
    void DrawEmptyStockPressed() override;
    void DrawEmptyStockReleased() override;

    // ---- the tutor's demo window and the timer it holds ----
    bool DemoWindowVisible() override;
    // Without a demo window neither this nor ShowDemoMoveText does anything.
    void HideDemoWindow() override;
    void ShowDemoMoveText(const std::string& text) override;
    void SetClockTimerActive(bool active) override;

    // ---- the table's size, scroll bar and status bar ----
    int ScreenWidth() override;
    int ScreenHeight() override;
    // Wider than int, since deep colour can exceed its range.
    long long DisplayColorCount() override;
    int MainWindowPixelsPerInch() override;
    int ToolbarHeight() override;
    int TableClientHeight() override;
    int TableClientWidth() override;
    int MainWindowHeight() override;
    int TableScrollBarWidth() override;
    bool StatusBarVisible() override;
    int StatusBarTop() override;
    int StatusBarHeight() override;
    // Sets position and width only; the bar keeps its height.
    void PlaceStatusBar(int left, int top, int width) override;
    int TableScrollPosition() override;
    int TableScrollMax() override;
    bool TableScrollBarVisible() override;
    void ScrollTableTo(int position) override;
    // Can move the current position too, when that lies beyond the new maximum.
    void SetTableScrollMax(int max) override;
    void SetTableScrollBarVisible(bool visible) override;
    void MoveTableScrollBar(int left, int top) override;
    void SetTableScrollBarHeight(int height) override;
    int TableSideScrollMax() override;
    // Zero or less hides the bar and scrolls back to the left edge; a positive value shows the bar
    // and widens the table's picture to match.
    void SetTableSideScrollMax(int max) override;
    int TableSideScrollBarHeight() override;
    // Gives 0 when there is no sideways bar.
    int TableSideScrollPosition() override;
    void ScrollTableSideTo(int position) override;
    void UpdateTableScrollBar() override;
    void ResetTableScrollBar() override;

    // ---- the pointer over the table and the chooser's marks ----
    void SetTablePointer(int cursorNumber) override;
    bool ChooserWonLostMarksShown() override;
    void RefreshChooserMarks() override;
    void UpdateChooserGameStatus(int gameNumber) override;

    // ---- recent games, random game and the fast search ----
    void RememberDealNumber() override;
    void AddToLastPlayed(int gameNumber) override;
    void ApplyRandomAppearance() override;
    void PlayRandomGame(int kind) override;
    void RemoveFastSearchNode(const std::string& gameName) override;

    // ---- the card counter ----
    bool CardCounterVisible() override;
    void RefreshCardCounter() override;
    // Note the order flag, mode: the counter window's own method takes them the other way round.
    void UpdateCardCounter(int card, int pileKind, int flag, int mode) override;
    void CardCounterMarkCard(int pileKind) override;
    void LayoutCardCounter() override;
    void ShowCardCounter() override;

    // ---- saved games: the file dialogs and the replace question ----
    std::string SaveDialogFileName() override;
    void SetSaveDialogFileName(const std::string& name) override;
    // Stores an empty name through the same setter as SetSaveDialogFileName, so there is a single
    // remembered name.
    void ClearSaveFileName() override;
    std::string AskSaveFileName(const std::string& title, const std::string& fileName,
                                const std::string& folder) override;
    std::string AskOpenFileName(const std::string& title, const std::string& folder) override;
    YesNoCancel AskYesNoCancel(const std::string& text) override;

    // ---- the special games' panels and score windows ----
    void HideCribbagePanel() override;
    // x and y are a table point. The panels are built if needed and then anchored, so they follow
    // the table when it scrolls sideways.
    void ShowCribbagePanels(int x, int y, int gap, const std::string& dealsRemaining) override;
    void ShowCribbageHandScore(const CribbageScores& hand, const CribbageScores& crib, int previous,
                               int total) override;
    void SetCribbageInfo(const std::string& text) override;
    void SetCribbageDealsRemaining(const std::string& text) override;
    // This and ShowMemoryGameEnd are modal: they return after the player has closed the window.
    void ShowCribbageSquareScore(const std::array<CribbageScores, 8>& hands) override;
    void ShowMemoryGameEnd(const MemoryEndFigures& figures) override;

private:
    // The way to reach the panels when they are needed; it creates them if they are missing, so
    // the reference is valid.
    CribbagePanels& Cribbage();

    // Not owned, and cannot be pointed at another window later.
    TfrmMain& window_;
    // Null until Cribbage() is first called. Code that must not create the panels tests this
    // pointer itself, as HideCribbagePanel does.
    std::unique_ptr<CribbagePanels> cribbage_;
};

} // namespace kel
