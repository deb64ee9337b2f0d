// The program's one top-level window: the table fills its client area under the menu;
// the tool bars, the time and score panels, the pile hints, the scroll bar and the status
// bar lie over the table. Its life (creation, activation, paint, resize, the close query
// and the close), every menu command and tool button with its shortcut, and the tool
// bars, status bar and full screen. Table input, the timer and the pause, and the small
// main-window services are defined in their own source files.
#pragma once

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPainter;
class QScrollBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace kel {

class TableView;
class StatusBarPanels;
class C_TFullScreen;

// The commands of the Series menu that run a series (its hi-scores are apart).
enum class SeriesCommand { Manager, NextGame, Display, Situation, Quit };

// Dialogs of the subsystems built on top of the shell library, which it cannot call
// directly. Their owners install them at start-up; a command whose dialog is missing
// stays disabled, so no command opens an empty window.
struct MainWindowOperations {
    // Statistics "&Game statistics..." (F4 and the Statistics tool button).
    std::function<void()> ShowStatistics;
    // File "&Open a game...": the game chooser. Answers whether a game was chosen, with
    // its number, name and the player picked in the chooser.
    std::function<bool(int& number, std::string& name, std::string& player)> ChooseGame;
    // File "&Players...": the players dialog.
    std::function<void()> ShowPlayers;
    // The Series menu, and the series window's total after every change of the score.
    std::function<void(SeriesCommand)> RunSeriesCommand;
    std::function<void()> UpdateSeriesStatus;
    // Series "Se&ries Hi-Scores...": the series tables.
    std::function<void()> ShowSeriesHiScores;
    // Statistics "Game &information..." (F5 and the table's popup menu).
    std::function<void()> ShowGameInformation;
    // Tools "C&ustomize..." (Ctrl+U) on page 0, and the table popup's "Change card set",
    // "Change deck" and "Change background" on pages 1, 2 and 3.
    std::function<void(int page)> ShowCustomizeDialog;
    // Writes the random-appearance lists anew from the card sets, decks and backgrounds
    // there are (the random appearance asks for it when the lists are out of date).
    std::function<void()> RebuildRandomLists;
    // Statistics "&Hi-Scores..." (F9): the current game's table.
    std::function<void()> ShowHiScores;
    // Statistics "&Log statistics..." and the "Log..." of "Select a game number": the log
    // viewer over owner; true when a game was started from it.
    std::function<bool(QWidget* owner)> ShowLog;
    // Statistics "Publish statistics on the &Web": the overall score champions and the
    // single-game values.
    std::function<void()> ShowOverallScore;
    std::function<void()> ShowSingleGameValues;
};

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- operations installed from outside (see MainWindowOperations) ----
    // Installs the operations and enables the commands they serve.
    void SetOperations(const MainWindowOperations& operations);
    const MainWindowOperations& Operations() const { return operations_; }

    // ---- main menu (MainMenu1) ----
    QMenuBar* MainMenu1 = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuGame = nullptr;
    QMenu* mnuSeries = nullptr;
    QMenu* mnuStatistics = nullptr;
    QMenu* mnuFavorites = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuRandomGame = nullptr;
    QMenu* mnuTutor = nullptr;
    QMenu* mnuPublishWeb = nullptr;
    QMenu* mnuOnTheWeb = nullptr;

    // File
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuGamesFastSearch = nullptr;
    QAction* mnuRestartGame = nullptr;
    QAction* mnuSelect = nullptr;
    QAction* mnuRandomFavorites = nullptr;
    QAction* mnuRandomAll = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuPlayers = nullptr;
    QAction* mnuHoldAndExit = nullptr;
    QAction* mnuEsci = nullptr;
    // Game
    QAction* mnuUndo = nullptr;
    QAction* mnuRedo = nullptr;
    QAction* mnuSnapshotPosition = nullptr;
    QAction* mnuUndoToSnapshot = nullptr;
    QAction* mnuPause = nullptr;
    QAction* mnuQuitGame = nullptr;
    QAction* mnuAutoPlay = nullptr;
    QAction* mnuTutorSuggestMove = nullptr;
    QAction* mnuTutorDemo = nullptr;
    QAction* mnuFullScreen = nullptr;
    // Series
    QAction* mnuSeriesManager = nullptr;
    QAction* mnuSeriesNextGame = nullptr;
    QAction* mnuSeriesDisplay = nullptr;
    QAction* mnuSeriesSituation = nullptr;
    QAction* mnuSeriesStatistics = nullptr;
    QAction* mnuSeriesEnd = nullptr;
    // Statistics
    QAction* mnuGameStatistics = nullptr;
    QAction* mnuHiScores = nullptr;
    QAction* mnuLogStatistics = nullptr;
    QAction* mnuGameInformation = nullptr;
    QAction* mnuOverallScore = nullptr;
    QAction* mnuSingleGame = nullptr;
    // Favorites (the favourite games follow the separator, built by BuildFavoritesMenu)
    QAction* mnuAddFavorites = nullptr;
    QAction* mnuOrganizeFavorite = nullptr;
    // Tools
    QAction* mnuCustomize = nullptr;
    QAction* mnuCustomizeRules = nullptr;
    QAction* mnuCardCounter = nullptr;
    QAction* mnuComments = nullptr;
    // Help
    QAction* mnuRules = nullptr;
    QAction* mnuContents = nullptr;
    QAction* mnuTips = nullptr;
    QAction* mnuNewsletter = nullptr;
    QAction* mnuKelvaronHomePage = nullptr;
    QAction* mnuProductNews = nullptr;
    QAction* mnuUpdate = nullptr;
    QAction* mnuAbout = nullptr;

    // ---- popup menus ----
    QMenu* popMain = nullptr;
    QAction* mnuPopGameInformation = nullptr;
    QAction* mnuPopFavoriteGames = nullptr;
    QAction* mnuPopChangeCardSet = nullptr;
    QAction* mnuPopChangeDeck = nullptr;
    QAction* mnuPopChangebackground = nullptr;
    QAction* mnuPopPause = nullptr;
    QAction* mnuPopQuitGame = nullptr;
    QAction* mnuPopCardCounter = nullptr;
    QMenu* popTB = nullptr;
    QAction* Largeicons1 = nullptr;
    QAction* Smallicons1 = nullptr;
    QAction* Buttonflat1 = nullptr;
    QAction* Buttonnoflat1 = nullptr;
    QAction* popXPstyle = nullptr;
    QAction* popWin98style = nullptr;
    QAction* mnuShowTime = nullptr;
    QAction* mnuShowScore = nullptr;
    QMenu* popTime = nullptr;
    QAction* mnuHideTime = nullptr;
    QMenu* popScore = nullptr;
    QAction* mnuHideScore = nullptr;
    QMenu* popFastSearch = nullptr;

    // ---- the table: the client area below the menu ----
    TableView* imgSfondo = nullptr;

    // ---- tool bars ----
    QFrame* pnlToolBarTop = nullptr;
    QFrame* coolBarToolBarLarge = nullptr;
    QToolBar* toolBarLarge = nullptr;
    QFrame* coolBarToolBarSmall = nullptr;
    QToolBar* toolBarSmall = nullptr;
    QFrame* pnlTBGrayLine = nullptr;
    QFrame* pnlTBBlackLine = nullptr;
    // Large tool bar buttons (no Save button on it).
    QToolButton* tbNew_Large = nullptr;
    QToolButton* tbOpen1_Large = nullptr;
    QToolButton* tbRestart_Large = nullptr;
    QToolButton* tbUndo_Large = nullptr;
    QToolButton* tbRedo_Large = nullptr;
    QToolButton* tbAutoPlay_Large = nullptr;
    QToolButton* tbStat_Large = nullptr;
    QToolButton* tbRules_Large = nullptr;
    QToolButton* tbExit_Large = nullptr;
    // Small tool bar buttons.
    QToolButton* tbNew_Small = nullptr;
    QToolButton* tbOpen1_Small = nullptr;
    QToolButton* tbRestart_Small = nullptr;
    QToolButton* tbSave_Small = nullptr;
    QToolButton* tbUndo_Small = nullptr;
    QToolButton* tbRedo_Small = nullptr;
    QToolButton* tbAutoPlay_Small = nullptr;
    QToolButton* tbStat_Small = nullptr;
    QToolButton* tbRules_Small = nullptr;
    QToolButton* tbExit_Small = nullptr;
    // The pictures of each tool bar, normal then disabled, in the order of its buttons.
    std::vector<QPixmap> img_Toolbar_Large;
    std::vector<QPixmap> img_Toolbar_Small;
    // The buttons that leave full screen, shown only in full screen.
    QToolButton* tbRestoreAfterFS_Small = nullptr;
    QToolButton* tbRestoreAfterFS_Large = nullptr;

    // ---- time and score panels ----
    QFrame* pnlTempo = nullptr;
    QLabel* lblTempo2 = nullptr;
    QLabel* lblTempo = nullptr;
    QFrame* pnlScore = nullptr;
    QLabel* lblScore2 = nullptr;
    QLabel* lblScore = nullptr;

    // ---- pile hints near the pointer (filled by the status-bar hints) ----
    QFrame* pnlPilesSize = nullptr;
    QLabel* lblPilesSize = nullptr;
    QLabel* lblPilesSize2 = nullptr;
    QFrame* pnlShowRedeals = nullptr;
    QLabel* lblShowRedeals2 = nullptr;
    QLabel* lblShowRedeals = nullptr;

    // ---- scroll bar, status bar, timer, full screen ----
    QScrollBar* scrBarMain = nullptr;
    // The sideways bar along the table's bottom, shown while the table is wider than the
    // window; its position is the table x at the window's left edge.
    QScrollBar* scrBarTableSide = nullptr;
    QFrame* coolBarStatusBar = nullptr;
    StatusBarPanels* sbStatusBar = nullptr;
    QTimer* Timer1 = nullptr;
    C_TFullScreen* C_TFullScreen1 = nullptr;

    // ---- lifecycle (main_window.cpp) ----
    // The window's own first steps (clock text, hint handler); the start-up runs
    // InitializeProgram after it.
    void FormCreate();
    // The application's activation: the first one runs the one-time work once.
    void m_AppActivate();
    void FormShow();
    void FormResize();
    void FormPaint();
    // canClose answers whether the window may close.
    void FormCloseQuery(bool& canClose);
    void FormClose();
    void mnuEsciClick();
    void mnuHoldAndExitClick();
    void RelayoutAndRedrawTable();
    // The one-time work of the first activation that belongs to later subsystems (the
    // fast search, hi-score upgrade, newsletter, tips, player names, held games, card
    // counter); installed by whoever builds them. Unset, the game chooser opens when
    // one is installed.
    std::function<void()> FirstActivationWork;

    // ---- commands (main_window_commands.cpp) ----
    void mnuNewClick();
    void mnuOpenClick();
    void mnuGamesFastSearchClick();
    void mnuRestartGameClick();
    void mnuSelectClick();
    void mnuRandomFavoritesClick();
    void mnuRandomAllClick();
    void mnuSaveClick();
    void mnuPlayersClick();
    void mnuUndoClick();
    void mnuRedoClick();
    void mnuSnapshotPositionClick();
    void mnuUndoToSnapshotClick();
    void mnuQuitGameClick();
    void mnuAutoPlayClick();
    void mnuTutorSuggestMoveClick();
    void mnuTutorDemoClick();
    void mnuSeriesManagerClick();
    void mnuSeriesNextGameClick();
    void mnuSeriesDisplayClick();
    void mnuSeriesSituationClick();
    void mnuSeriesStatisticsClick();
    void mnuSeriesEndClick();
    void mnuGameStatisticsClick();
    void mnuHiScoresClick();
    void mnuLogStatisticsClick();
    void mnuPopGameInformationClick();
    void mnuOverallScoreClick();
    void mnuSingleGameClick();
    void mnuAddFavoritesClick();
    void mnuOrganizeFavoriteClick();
    void FavoritesMenuItemClick(const std::string& gameName);
    void mnuCustomizeClick();
    void mnuCustomizeRulesClick();
    void mnuCardCounterClick();
    void mnuCommentsClick();
    void mnuRulesClick();
    void mnuContentsClick();
    void mnuTipsClick();
    void mnuNewsletterClick();
    void mnuKelvaronHomePageClick();
    void mnuProductNewsClick();
    void mnuUpdateClick();
    void mnuAboutClick();
    void mnuPopChangeCardSetClick();
    void mnuPopChangeDeckClick();
    void mnuPopChangebackgroundClick();
    void popFastSearchPopup();
    // Tool buttons: paint what is pending, then the menu command.
    void tbNewClick();
    void tbOpen1Click();
    void tbRestartClick();
    void tbSaveClick();
    void tbUndoClick();
    void tbRedoClick();
    void tbAutoPlayClick();
    void tbStatClick();
    void tbRulesClick();
    void tbExitClick();
    // The shortcuts while the menu is detached (full screen); nothing otherwise.
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void HandleShortcutKey(int key, Qt::KeyboardModifiers modifiers);
    // Whether a command is built in this program (its dialog or operation exists). A
    // command that is not stays disabled whatever the engine asks.
    bool CommandAvailable(const QAction* action) const;
    // Enables or disables a command, never enabling one that is not available.
    void SetCommandEnabled(QAction* action, bool on);
    void SetCommandEnabled(QToolButton* button, bool on);
    // The enabling operations of the engine on the commands and both tool bars.
    void EnableGameMenus(bool enabled, bool tutorEnabled);
    void SetRestartEnabled(bool on);
    void SetSaveEnabled(bool on);
    void SetUndoRedoEnabled(bool on);
    void SetAutoplayEnabled(bool on);

    // ---- tool bars, status bar, full screen (main_window_bars.cpp) ----
    void BuildToolbars(bool large, bool save);
    void LayoutToolbars();
    void ApplyToolbarFlatStyle(bool flat, bool save);
    void popXPstyleClick();
    void popWin98styleClick();
    void Largeicons1Click();
    void Smallicons1Click();
    void Buttonflat1Click();
    void Buttonnoflat1Click();
    bool IsToolbarXPStyle() const;
    void WriteToolbarXPStyle(bool xp);
    void ReadToolbarLarge(std::string& value) const;
    int ToolbarHeight() const;
    void PaintToolbarBackground();
    void LayoutStatusPanels();
    void ShowTimePanel(bool show, bool save);
    void ShowScorePanel(bool show, bool save);
    void mnuShowTimeClick();
    void mnuHideTimeClick();
    void mnuShowScoreClick();
    void mnuHideScoreClick();
    // Draws one panel of the status bar (the panels' texts come from the status hints).
    void sbStatusBarDrawPanel(QPainter& painter, int panel, const QRect& rect);
    int GetStatusBarHeight() const;
    int GetStatusBarTop() const;
    void sbStatusBarResize();
    void mnuFullScreenClick();
    bool IsFullScreen() const;
    // Keeps the bottom band (the status bar) at the bottom of the client area.
    void PlaceBottomPanel();
    // Places the scroll bar at the right edge, between the tool bars and the status bar (or
    // the sideways bar), and the sideways bar above the status bar, left of the scroll bar.
    void PlaceTableScrollBar();
    void PlaceTableSideScrollBar();
    // The long part of the current hint, kept as the status bar's simple text.
    void ShowHintInStatusBar(const QString& hint);

    // --- table input, timer and pause (main_window_input.cpp) ---
    // Ties the table's mouse, the window's keys and wheel, the scroll bar, the hint
    // panels and Timer1 to the handlers below; the start-up runs it once.
    void ConnectTableInput();
    // The table's mouse, in table-window coordinates.
    void imgSfondoMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void imgSfondoMouseMove(int x, int y);
    void imgSfondoMouseUp(int x, int y);
    void imgSfondoDblClick();
    // A typed character: Space clicks the stock, "m" or "M" asks the tutor for a move.
    void FormKeyPress(QChar key);
    void scrBarMainKeyPress(QChar key);
    // The wheel over the window; handled := whether the scroll bar took it.
    void FormMouseWheelDown(bool& handled);
    void FormMouseWheelUp(bool& handled);
    void scrBarMainChange();
    void scrBarTableSideChange();
    void pnlPilesSizeMouseMove();
    // The one-second tick: clock, pile-size hint, timed special games, tutor hint.
    void Timer1Timer();
    // Game "P&ause" and the popup's "Pause"; PauseGame sets the pause on or off. A pause
    // hides the table behind the pause screen and runs until a click or key ends it.
    void mnuPauseClick();
    void PauseGame(bool pause);
    // Ends the game, empties the table and opens the game chooser (main_window_pause.cpp).
    void QuitGame();
    // The application's input filters; Saved is the normal handling (SavedOnMessage).
    enum class MessageFilter {
        Saved,
        BlockInputDuringAnimation,
        SwallowInputMessages,
        ResumeOnInputWhilePaused,
    };
    void SetMessageFilter(MessageFilter filter);
    MessageFilter CurrentMessageFilter() const { return messageFilter_; }
    // Clears WinAnimationPlaying; true when an animation was running.
    bool StopWinAnimation();
    void DrawEmptyStockPressed();
    void DrawEmptyStockReleased();
    // Whether the game is paused (the check mark of "P&ause" follows it).
    bool paused_ = false;
    MessageFilter messageFilter_ = MessageFilter::Saved;
    QObject* inputFilterObject_ = nullptr;
    // --- end of table input, timer and pause ---

    // --- main-window services (main_window_services.cpp) ---
    // The caption: product title, version, game name, player and deal number; set only
    // when it changes.
    void UpdateMainCaption();
    // Undo and redo enabled unless "Undo_Enabled" is "2".
    void UpdateUndoMenu();
    // Lays the status panels, the scroll bar and the table out again after a size change.
    void ResizeTable();
    // Ends the running game and leaves no current game, the table empty.
    void CloseGame();
    // The stored position, size, maximised and full-screen states ([Preference]).
    void RestoreWindowState();
    // Paints at once what is pending on the main window and its tool windows.
    void UpdateAllWindows();
    // Whether the pointer lies over the table part of the window (all bounds exclusive).
    bool IsCursorOverTable() const;
    // popMain at the table point (x, y) when "Show_Main_Popup_Menu" is "Y".
    void ShowMainPopupMenu(int x, int y);
    // --- end of main-window services ---

signals:
    // A key typed on the window, after the shortcut handling (the table's key handling
    // connects here).
    void FormKeyPressed(const QString& text);
    // The wheel turned over the window: steps down (positive) or up (negative).
    void FormMouseWheel(int steps);

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void CreateMenus();
    void CreateToolbars();
    void CreatePanels();
    QToolButton* AddToolButton(QToolBar* bar, const char* hint, void (TfrmMain::*handler)());
    void MarkUnavailableCommands();
    // Runs a Series command through its operation while its menu item is enabled.
    void RunSeriesCommand(QAction* action, SeriesCommand command);
    // The tool bar bands and the thin line above them span the table's width.
    void PlaceToolbarBands();
    void ApplyToolbarImages();
    // The table changed its size: laid out again unless the last layout had that size. The
    // table changes size without the window when the menu comes or goes (full screen).
    void TableResized();

    MainWindowOperations operations_;
    std::vector<const QAction*> unavailable_;
    bool statusBarVisibleBeforeFullScreen_ = true;
    bool closeQueryRunning_ = false;
    bool closed_ = false;
    QString statusSimpleText_;
    // The table's size at the last ResizeTable.
    QSize laidOutTableSize_;
};

// The one main window, while it exists.
extern TfrmMain* frmMain;

} // namespace kel
