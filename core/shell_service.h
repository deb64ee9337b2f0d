// The calls the engine makes into the application shell: the game commands of the
// menus and tool bars, the rules help and the custom-game summary, the screen size.
// The shell installs its own implementation; until then every call does nothing
// (queries give neutral answers), so the engine runs without windows in tests.
#pragma once

#include <array>
#include <string>

#include "core/cribbage_scoring.h"
#include "core/memory_games.h"

namespace kel {

// One row of the custom-game summary: the custom game's value beside the base game's.
// An empty text leaves that field as the dialog has it.
struct CustomHelpRow {
    std::string CustomValue;
    std::string BaseValue;
};

// Everything the summary dialog of a customised game shows.
struct CustomGameHelp {
    std::string Caption;      // "Help [" + name + "]"
    std::string GameName;     // the custom game's name
    std::string BaseGameName; // the game it comes from
    int BaseGameNumber = -1;  // for the dialog's own rules button
    CustomHelpRow CardsDealt;
    CustomHelpRow Redeals;
    CustomHelpRow TableauSpaces;
};

// Every operation has a do-nothing body, so an implementation overrides only what it
// serves and later additions break no existing one.
class ShellService {
public:
    virtual ~ShellService() = default;

    // The game commands of the menus and both tool bars take enabled; the tutor's two
    // commands take tutorEnabled.
    virtual void EnableGameCommands(bool /*enabled*/, bool /*tutorEnabled*/) {}
    // Opens the help file in its secondary window at the given context number.
    virtual void ShowHelpTopic(const std::string& /*helpFile*/, const std::string& /*window*/,
                               int /*context*/) {}
    // Shows the summary of a customised game modally.
    virtual void ShowCustomGameHelp(const CustomGameHelp& /*help*/) {}
    // The hourglass cursor on (true) or back to normal (false).
    virtual void SetHourglassCursor(bool /*on*/) {}
    // Width of the screen in pixels; the neutral answer is wide enough for every game.
    virtual int ScreenWidth() { return 1024; }
    // The number of colours of the main window's display (ColorCount); the neutral
    // answer is a true-colour display.
    virtual long long DisplayColorCount() { return 999999999; }
    // Undo and redo, restart, save and autoplay commands on both tool bars and the menu:
    // enabled or greyed. Nothing happens when they already show the asked state; the
    // tool bars are repainted afterwards.
    virtual void SetUndoRedoEnabled(bool /*on*/) {}
    virtual void SetRestartEnabled(bool /*on*/) {}
    virtual void SetSaveEnabled(bool /*on*/) {}
    virtual void SetAutoplayEnabled(bool /*on*/) {}
    // The tutor's two commands (suggest a move, demo); "hold and exit" together with
    // "snapshot position"; "Customize". Set by the game setup from the game's rules.
    virtual void SetTutorCommandsEnabled(bool /*on*/) {}
    virtual void SetHoldAndSnapshotEnabled(bool /*on*/) {}
    virtual void SetCustomizeEnabled(bool /*on*/) {}
    // Marks the whole table window for repainting and has it repaint at once.
    virtual void InvalidateTable() {}
    // The same for one rectangle of the table window (window pixels, bounds inclusive).
    virtual void InvalidateTableRect(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}
    // Whether the card-counter window is shown, and redrawing it whole (after undo).
    virtual bool CardCounterVisible() { return false; }
    virtual void RefreshCardCounter() {}
    // The main window's caption: the game name (position 189) and the player (77).
    virtual void UpdateMainCaption() {}
    // The main window's PixelsPerInch (the special-game overlays size their text by it).
    virtual int MainWindowPixelsPerInch() { return 96; }

    // ---- the table under the mouse ----
    // Opens the main popup menu at the table point when the preference allows it.
    virtual void ShowMainPopupMenu(int /*x*/, int /*y*/) {}
    // Hides the pile-size and redeal-count panels of the status bar.
    virtual void HidePileInfoPanels() {}
    // Refreshes the status-bar text naming the pile under the point; (0, -1, -1) clears it.
    virtual void UpdateStatusHint(int /*mode*/, int /*x*/, int /*y*/) {}
    // The pointer over the table: the standard arrow for 10, else the program's cursor n.
    virtual void SetTablePointer(int /*cursorNumber*/) {}
    // Whether the pointer lies over the table image.
    virtual bool IsCursorOverTable() { return true; }
    // The top edge of the table (the visible tool bar's height) and the window's client
    // height.
    virtual int ToolbarHeight() { return 0; }
    virtual int TableClientHeight() { return 100000; }
    // What the table layout reads of the main window and the screen: the client width, the
    // outer height (title bar, menu and borders included), the vertical scroll bar's width,
    // the status bar (shown or not, and its top edge) and the screen height.
    virtual int TableClientWidth() { return 1024; }
    virtual int MainWindowHeight() { return 768; }
    virtual int TableScrollBarWidth() { return 0; }
    virtual bool StatusBarVisible() { return false; }
    virtual int StatusBarTop() { return 0; }
    virtual int ScreenHeight() { return 768; }
    // The table's vertical scroll bar: position, maximum and visibility; moving it
    // scrolls the table to the new position.
    virtual int TableScrollPosition() { return 0; }
    virtual int TableScrollMax() { return 0; }
    virtual bool TableScrollBarVisible() { return false; }
    virtual void ScrollTableTo(int /*position*/) {}
    // The rest of the scroll bar: its maximum, shown or hidden, its top-left corner and
    // its height in client pixels.
    virtual void SetTableScrollMax(int /*max*/) {}
    virtual void SetTableScrollBarVisible(bool /*visible*/) {}
    virtual void MoveTableScrollBar(int /*left*/, int /*top*/) {}
    virtual void SetTableScrollBarHeight(int /*height*/) {}
    // The table's sideways scroll bar, shown along the bottom of the table (above the
    // status bar) while the table is wider than the window. The window shows the table
    // from the bar's position on, so the engine's window x stays the table's x. A maximum
    // above 0 shows the bar with that range; 0 hides it and scrolls back to the left edge.
    virtual int TableSideScrollMax() { return 0; }
    virtual void SetTableSideScrollMax(int /*max*/) {}
    // The bar's position: the table x at the window's left edge; moving it shows that part.
    virtual int TableSideScrollPosition() { return 0; }
    virtual void ScrollTableSideTo(int /*position*/) {}
    // The bar's height, which the table loses at its bottom while the bar is shown.
    virtual int TableSideScrollBarHeight() { return 0; }
    // The status bar's height, and its placing (left, top, width in client pixels).
    virtual int StatusBarHeight() { return 0; }
    virtual void PlaceStatusBar(int /*left*/, int /*top*/, int /*width*/) {}
    // The card counter, while shown: (card, kind, 0, 2) the card left a pile of that kind,
    // (card, kind, 1, 1) it joined one; card -1 with (1, 1, 1) counts everything again.
    virtual void UpdateCardCounter(int /*card*/, int /*pileKind*/, int /*flag*/, int /*mode*/) {}
    // After a card left a pile of that kind: the card now visible there is marked as seen.
    virtual void CardCounterMarkCard(int /*pileKind*/) {}
    // The empty stock's pressed ("StockDown") and released ("StockUp") markers; drawn only
    // while the stock is empty.
    virtual void DrawEmptyStockPressed() {}
    virtual void DrawEmptyStockReleased() {}
    // Paints at once whatever is pending on the main window and its tool windows.
    virtual void UpdateAllWindows() {}
    // Whether the autoplay command is both checked and enabled (autoplay follows a move).
    virtual bool AutoPlayCommandOn() { return false; }
    // Refits the table's scroll bar to TableBottom and the window height.
    virtual void UpdateTableScrollBar() {}

    // ---- the score ----
    // The main window's score label takes the text and is repainted at once.
    virtual void SetScoreText(const std::string& /*text*/) {}
    // While the series window is shown: its score label takes the current score (settings
    // position 122) plus the series total so far; otherwise nothing.
    virtual void UpdateSeriesStatus() {}

    // ---- starting and ending a game ----
    // An input filter of the main window in place of the normal message handling.
    enum class InputFilter {
        None,                      // the saved handler again (SavedOnMessage)
        BlockInputDuringAnimation, // a press or key ends the winning animation
        SwallowInputMessages,      // presses and keys are lost (the animated deal)
    };
    virtual void SetInputFilter(InputFilter /*filter*/) {}
    // The autoplay command: its Enabled state, its check mark, the small tool button being
    // down, and the command itself (toggles the mark and both buttons; switched on during a
    // game it plays to the foundations at once).
    virtual bool AutoPlayCommandEnabled() { return false; }
    virtual bool AutoPlayCommandChecked() { return false; }
    virtual bool AutoPlayButtonDown() { return false; }
    virtual void SetAutoPlayCommandChecked(bool /*checked*/) {}
    virtual void ClickAutoPlayCommand() {}
    // Whether the small new-game tool button is enabled.
    virtual bool NewGameCommandEnabled() { return true; }
    // "P&ause", "&Quit game", "Insert &bookmark" and "Go &to bookmark".
    virtual void SetPauseEnabled(bool /*on*/) {}
    virtual void SetQuitGameEnabled(bool /*on*/) {}
    virtual void SetInsertBookmarkEnabled(bool /*on*/) {}
    virtual void SetGoToBookmarkEnabled(bool /*on*/) {}
    // The save dialog's file name is cleared (another game was opened).
    virtual void ClearSaveFileName() {}
    // The cribbage panel of the main window is hidden.
    virtual void HideCribbagePanel() {}
    // The cribbage game's score panel: the hand's and the crib's five categories, their
    // sums, the total of this show, the total before it and the new total.
    virtual void ShowCribbageHandScore(const CribbageScores& /*hand*/,
                                       const CribbageScores& /*crib*/, int /*previous*/,
                                       int /*total*/) {}
    // The information line of the cribbage game's deals panel.
    virtual void SetCribbageInfo(const std::string& /*text*/) {}
    // The number of deals remaining in the cribbage game's deals panel.
    virtual void SetCribbageDealsRemaining(const std::string& /*text*/) {}
    // The cribbage square's score window, shown modally: rows 1 to 4, then columns 1 to 4.
    virtual void ShowCribbageSquareScore(const std::array<CribbageScores, 8>& /*hands*/) {}
    // The end box of the memory games, shown modally.
    virtual void ShowMemoryGameEnd(const MemoryEndFigures& /*figures*/) {}
    // The two cribbage panels shown (the table of the cribbage game): the deals panel at
    // (x, y) with the deals-remaining text and the hint "Lay away two cards from the Hand
    // to the Crib", the other panel gap pixels to the right of it at the same y.
    virtual void ShowCribbagePanels(int /*x*/, int /*y*/, int /*gap*/,
                                    const std::string& /*dealsRemaining*/) {}
    // The deal number of settings position 153 joins the remembered deal numbers, and the
    // game the last played games (20 entries each).
    virtual void RememberDealNumber() {}
    virtual void AddToLastPlayed(int /*gameNumber*/) {}
    // The card counter laid out anew with its empty grid, and shown and filled.
    virtual void LayoutCardCounter() {}
    virtual void ShowCardCounter() {}
    // A random background, card set and deck, each when its preference asks for one.
    virtual void ApplyRandomAppearance() {}
    // Hides the table's scroll bar and puts it back to the top.
    virtual void ResetTableScrollBar() {}
    // The game chooser's won and lost marks: whether they are shown (its check box), all of
    // them read again (another player), and those of one game after it ended.
    virtual bool ChooserWonLostMarksShown() { return false; }
    virtual void RefreshChooserMarks() {}
    virtual void UpdateChooserGameStatus(int /*gameNumber*/) {}
    // The fast-search window's list of lost games (FastSearchType 4): the first node whose
    // text is exactly the name is removed; nothing when the window does not exist.
    virtual void RemoveFastSearchNode(const std::string& /*gameName*/) {}
    // The tutor's demonstration window: shown or not, and hidden and repainted.
    virtual bool DemoWindowVisible() { return false; }
    virtual void HideDemoWindow() {}
    // The demo window's description of the move (lblDescription), repainted at once.
    virtual void ShowDemoMoveText(const std::string& /*text*/) {}
    // The main window's one-second timer stopped (false) or started again (true).
    virtual void SetClockTimerActive(bool /*active*/) {}
    // Closes the main window (the player closed it while the winning animation ran).
    virtual void CloseMainWindow() {}
    // The main window's one-second timer handler, run once at once (the pile-size hint,
    // the end of a tutor hint, the timed special games). It shows the clock through
    // GameClockText and must not call RefreshClock itself.
    virtual void RunClockTimer() {}
    // The clock label takes the text and is repainted at once.
    virtual void ShowClock(const std::string& /*text*/) {}

    // ---- saved games and bookmarks ----
    // The save dialog's file name, kept between saves (a save proposes the last name).
    virtual std::string SaveDialogFileName() { return {}; }
    virtual void SetSaveDialogFileName(const std::string& /*name*/) {}
    // The save and open dialogs for ".gam" files, with their title, the proposed file name
    // (save only) and the initial folder: the chosen full path, empty when cancelled.
    virtual std::string AskSaveFileName(const std::string& /*title*/,
                                        const std::string& /*fileName*/,
                                        const std::string& /*folder*/) {
        return {};
    }
    virtual std::string AskOpenFileName(const std::string& /*title*/,
                                        const std::string& /*folder*/) {
        return {};
    }
    // The warning box with Yes, No and Cancel; the silent answer writes nothing.
    enum class YesNoCancel { Yes, No, Cancel };
    virtual YesNoCancel AskYesNoCancel(const std::string& /*text*/) { return YesNoCancel::Cancel; }
    // Recomputes the pile positions, rebuilds the background, paints every pile on the
    // back buffer, shows it and marks the selected cards again.
    virtual void RelayoutAndRedrawTable() {}

    // ---- main-window commands other windows run (the game-won dialog) ----
    // "&Open a game...", "S&elect a game number..." and "&Game statistics...", each as its
    // menu item runs it (the statistics command refuses while statistics are off).
    virtual void RunOpenGameCommand() {}
    virtual void RunSelectGameCommand() {}
    virtual void RunGameStatisticsCommand() {}
    // Starts a random game: kind 1 among the favorite games, 2 among all games.
    virtual void PlayRandomGame(int /*kind*/) {}
};

ShellService& Shell();
// Installs the service (not owned); nullptr puts the do-nothing one back.
void SetShellService(ShellService* service);

// Keeps the hourglass cursor on for the life of the guard, whatever path the caller
// leaves by.
class HourglassGuard {
public:
    HourglassGuard() { Shell().SetHourglassCursor(true); }
    ~HourglassGuard() { Shell().SetHourglassCursor(false); }
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;
};

} // namespace kel
