#include "shell/main_window.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/preferences.h"
#include "core/record_service.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/wait_service.h"
#include "render/globals.h"
#include "render/table_surfaces.h"
#include "render/table_window.h"
#include "shell/hold_and_exit.h"
#include "shell/main_window_shell.h"
#include "shell/status_bar_panels.h"
#include "shell/table_view.h"
#include "tools/kel_table/headless_table.h"

#include "test_application.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace kel {
namespace {

// Message boxes with scripted confirmation answers (OK when the script is empty).
class ScriptedMessages final : public MessageService {
public:
    void Info(const std::string& text) override { infos.push_back(text); }
    bool Confirm(const std::string& text) override {
        confirms.push_back(text);
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::string> infos;
    std::vector<std::string> confirms;
    std::deque<bool> answers;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
        ResetRenderGlobals();
        ASSERT_TRUE(dataFolder.isValid());
        DataFolderPath = dataFolder.path().toStdString() + "/";
        SetCfg(CfgShowTime, "Y");
        SetCfg(CfgShowScore, "Y");
        SetCfg(CfgShowToolTips, "Y");
        SetMessageService(&messages);
        window = std::make_unique<TfrmMain>();
        window->resize(900, 600);
        shell = std::make_unique<MainWindowShell>(*window);
        SetShellService(shell.get());
    }
    void TearDown() override {
        SetShellService(nullptr);
        SetMessageService(nullptr);
        shell.reset();
        window.reset();
        ResetCoreGlobals();
        ResetRenderGlobals();
    }

    // The operations a full program installs, each counting its calls.
    void InstallOperations() {
        MainWindowOperations operations;
        operations.ShowStatistics = [this] { ++statisticsShown; };
        operations.ChooseGame = [this](int&, std::string&, std::string&) {
            ++chooserShown;
            return false;
        };
        operations.ShowPlayers = [this] { ++playersShown; };
        operations.RunSeriesCommand = [this](SeriesCommand command) {
            seriesCommands.push_back(command);
        };
        window->SetOperations(operations);
    }

    void GameInProgress() {
        SetStateFlag(kel::GameInProgress, 1);
        window->EnableGameMenus(true, true);
        window->SetRestartEnabled(true);
        window->SetSaveEnabled(true);
        window->SetUndoRedoEnabled(true);
        window->SetAutoplayEnabled(true);
    }

    std::string Preference(const char* key) {
        return ReadPreference(prefsection::Preference, key, "(missing)");
    }

    QTemporaryDir dataFolder;
    ScriptedMessages messages;
    std::unique_ptr<TfrmMain> window;
    std::unique_ptr<MainWindowShell> shell;
    int statisticsShown = 0;
    int chooserShown = 0;
    int playersShown = 0;
    std::vector<SeriesCommand> seriesCommands;
};

// ---- the commands ----

TEST_F(MainWindowTest, EveryCommandHasItsCaptionShortcutAndObjectName) {
    struct Row {
        QAction* TfrmMain::*Action;
        const char* Name;
        const char* Caption;
        const char* Shortcut;
    };
    const Row rows[] = {
        {&TfrmMain::mnuNew, "mnuNew", "&New game", "F2"},
        {&TfrmMain::mnuOpen, "mnuOpen", "&Open a game...", "Ctrl+F12"},
        {&TfrmMain::mnuGamesFastSearch, "mnuGamesFastSearch", "Games &Fast Search...", ""},
        {&TfrmMain::mnuRestartGame, "mnuRestartGame", "&Restart game", "Ctrl+F2"},
        {&TfrmMain::mnuSelect, "mnuSelect", "S&elect a game number...", "F3"},
        {&TfrmMain::mnuRandomFavorites, "mnuRandomFavorites", "From &favorite games",
         "Ctrl+Shift+F"},
        {&TfrmMain::mnuRandomAll, "mnuRandomAll", "From &all games", "Ctrl+Shift+A"},
        {&TfrmMain::mnuSave, "mnuSave", "&Save...", "Ctrl+Shift+F12"},
        {&TfrmMain::mnuPlayers, "mnuPlayers", "&Players...", "Ctrl+L"},
        {&TfrmMain::mnuHoldAndExit, "mnuHoldAndExit", "&Hold and exit...", ""},
        {&TfrmMain::mnuEsci, "mnuEsci", "E&xit", ""},
        {&TfrmMain::mnuUndo, "mnuUndo", "&Undo", "Ctrl+Z"},
        {&TfrmMain::mnuRedo, "mnuRedo", "&Redo", "Ctrl+Y"},
        {&TfrmMain::mnuSnapshotPosition, "mnuSnapshotPosition", "Insert &bookmark", ""},
        {&TfrmMain::mnuUndoToSnapshot, "mnuUndoToSnapshot", "Go &to bookmark", ""},
        {&TfrmMain::mnuPause, "mnuPause", "P&ause", "Ctrl+P"},
        {&TfrmMain::mnuQuitGame, "mnuQuitGame", "&Quit game", "Ctrl+Q"},
        {&TfrmMain::mnuAutoPlay, "mnuAutoPlay", "Auto&play", "F7"},
        {&TfrmMain::mnuTutorSuggestMove, "mnuTutorSuggestMove", "Show a legal &move", "M"},
        {&TfrmMain::mnuTutorDemo, "mnuTutorDemo", "Game &Demo", ""},
        {&TfrmMain::mnuFullScreen, "mnuFullScreen", "Full Screen", "F11"},
        {&TfrmMain::mnuSeriesManager, "mnuSeriesManager", "Series &Manager...", ""},
        {&TfrmMain::mnuSeriesNextGame, "mnuSeriesNextGame", "&Next game", ""},
        {&TfrmMain::mnuSeriesDisplay, "mnuSeriesDisplay", "Series &Display", ""},
        {&TfrmMain::mnuSeriesSituation, "mnuSeriesSituation", "S&ituation...", ""},
        {&TfrmMain::mnuSeriesStatistics, "mnuSeriesStatistics", "Se&ries Hi-Scores...", ""},
        {&TfrmMain::mnuSeriesEnd, "mnuSeriesEnd", "&Quit Series", ""},
        {&TfrmMain::mnuGameStatistics, "mnuGameStatistics", "&Game statistics...", "F4"},
        {&TfrmMain::mnuHiScores, "mnuHiScores", "&Hi-Scores...", "F9"},
        {&TfrmMain::mnuLogStatistics, "mnuLogStatistics", "&Log statistics...", ""},
        {&TfrmMain::mnuGameInformation, "mnuGameInformation", "Game &information...", "F5"},
        {&TfrmMain::mnuOverallScore, "mnuOverallScore", "\"&Overall Score\" Champions", ""},
        {&TfrmMain::mnuSingleGame, "mnuSingleGame", "\"&Single Game\" Champions", ""},
        {&TfrmMain::mnuAddFavorites, "mnuAddFavorites", "&Add to Favorites...", "Ctrl+A"},
        {&TfrmMain::mnuOrganizeFavorite, "mnuOrganizeFavorite", "&Organize Favorites...", "Ctrl+F"},
        {&TfrmMain::mnuCustomize, "mnuCustomize", "C&ustomize...", "Ctrl+U"},
        {&TfrmMain::mnuCustomizeRules, "mnuCustomizeRules", "&Rules Wizard...", "Ctrl+R"},
        {&TfrmMain::mnuCardCounter, "mnuCardCounter", "&Card counter...", "F8"},
        {&TfrmMain::mnuComments, "mnuComments", "Co&mments...", ""},
        {&TfrmMain::mnuRules, "mnuRules", "&Rules", "F1"},
        {&TfrmMain::mnuContents, "mnuContents", "&Contents", ""},
        {&TfrmMain::mnuTips, "mnuTips", "&Tip of the Day...", ""},
        {&TfrmMain::mnuNewsletter, "mnuNewsletter", "&Free Newsletter...", ""},
        {&TfrmMain::mnuKelvaronHomePage, "mnuKelvaronHomePage", "[Program] &Home Page", ""},
        {&TfrmMain::mnuProductNews, "mnuProductNews", "&Product News", ""},
        {&TfrmMain::mnuUpdate, "mnuUpdate", "[Program] &Update", ""},
        {&TfrmMain::mnuAbout, "mnuAbout", "A&bout [Program]...", ""},
        {&TfrmMain::mnuPopPause, "mnuPopPause", "Pause", "Ctrl+P"},
        {&TfrmMain::mnuPopQuitGame, "mnuPopQuitGame", "Quit game", "Ctrl+Q"},
        {&TfrmMain::mnuPopCardCounter, "mnuPopCardCounter", "Card counter", "F8"},
        {&TfrmMain::mnuHideTime, "mnuHideTime", "&Hide", ""},
        {&TfrmMain::mnuHideScore, "mnuHideScore", "Hide", ""},
    };
    for (const Row& row : rows) {
        QAction* action = (*window).*row.Action;
        ASSERT_NE(action, nullptr) << row.Name;
        EXPECT_EQ(action->objectName().toStdString(), row.Name);
        EXPECT_EQ(action->text().toStdString(), row.Caption) << row.Name;
        EXPECT_EQ(action->shortcut().toString().toStdString(), row.Shortcut) << row.Name;
        EXPECT_EQ(window->findChild<QAction*>(QString::fromLatin1(row.Name)), action) << row.Name;
    }
    QStringList titles;
    for (QAction* menu : window->MainMenu1->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Game", "S&eries", "&Statistics", "F&avorites",
                                   "&Tools", "&Help"}));
}

TEST_F(MainWindowTest, CommandsAreEnabledByGameStateAndByWhatTheProgramHas) {
    InstallOperations();
    struct Row {
        QAction* TfrmMain::*Action;
        const char* Name;
        bool NoGame;
        bool InGame;
    };
    // Commands whose dialogs the program does not have stay disabled in both states.
    const Row rows[] = {
        {&TfrmMain::mnuNew, "New game", false, true},
        {&TfrmMain::mnuOpen, "Open a game", true, true},
        {&TfrmMain::mnuGamesFastSearch, "Fast search", true, true},
        {&TfrmMain::mnuRestartGame, "Restart", false, true},
        {&TfrmMain::mnuSelect, "Select a game number", false, true},
        {&TfrmMain::mnuRandomFavorites, "Random favourite", true, true},
        {&TfrmMain::mnuRandomAll, "Random all", true, true},
        {&TfrmMain::mnuSave, "Save", false, true},
        {&TfrmMain::mnuPlayers, "Players", true, true},
        {&TfrmMain::mnuHoldAndExit, "Hold and exit", true, true},
        {&TfrmMain::mnuEsci, "Exit", true, true},
        {&TfrmMain::mnuUndo, "Undo", false, true},
        {&TfrmMain::mnuRedo, "Redo", false, true},
        {&TfrmMain::mnuSnapshotPosition, "Insert bookmark", false, true},
        {&TfrmMain::mnuUndoToSnapshot, "Go to bookmark", false, true},
        {&TfrmMain::mnuPause, "Pause", false, true},
        {&TfrmMain::mnuQuitGame, "Quit game", false, true},
        {&TfrmMain::mnuAutoPlay, "Autoplay", false, true},
        {&TfrmMain::mnuTutorSuggestMove, "Tutor move", false, true},
        {&TfrmMain::mnuTutorDemo, "Tutor demo", false, true},
        {&TfrmMain::mnuFullScreen, "Full screen", true, true},
        {&TfrmMain::mnuSeriesManager, "Series manager", true, true},
        {&TfrmMain::mnuSeriesNextGame, "Series next", false, false}, // only in a series
        {&TfrmMain::mnuSeriesEnd, "Quit series", false, false},
        {&TfrmMain::mnuSeriesStatistics, "Series hi-scores", false, false},
        {&TfrmMain::mnuGameStatistics, "Game statistics", true, true},
        {&TfrmMain::mnuHiScores, "Hi-scores", false, false},
        {&TfrmMain::mnuGameInformation, "Game information", false, false},
        {&TfrmMain::mnuAddFavorites, "Add favourite", false, true},
        {&TfrmMain::mnuOrganizeFavorite, "Organize favourites", true, true},
        {&TfrmMain::mnuCustomize, "Customize", false, false},
        {&TfrmMain::mnuCustomizeRules, "Rules wizard", false, true},
        {&TfrmMain::mnuCardCounter, "Card counter", true, true},
        {&TfrmMain::mnuComments, "Comments", true, true},
        {&TfrmMain::mnuRules, "Rules", false, true},
        {&TfrmMain::mnuContents, "Contents", true, true},
        {&TfrmMain::mnuTips, "Tip of the day", true, true},
        {&TfrmMain::mnuNewsletter, "Newsletter", true, true},
        {&TfrmMain::mnuAbout, "About", true, true},
        {&TfrmMain::mnuKelvaronHomePage, "Home page", true, true},
        {&TfrmMain::mnuProductNews, "Product news", true, true},
        {&TfrmMain::mnuUpdate, "Update", true, true},
        {&TfrmMain::mnuPopPause, "Popup pause", false, true},
        {&TfrmMain::mnuPopQuitGame, "Popup quit", false, true},
        {&TfrmMain::mnuPopCardCounter, "Popup card counter", true, true},
        {&TfrmMain::mnuPopChangeCardSet, "Popup card set", false, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(((*window).*row.Action)->isEnabled(), row.NoGame) << "no game: " << row.Name;
    GameInProgress();
    for (const Row& row : rows)
        EXPECT_EQ(((*window).*row.Action)->isEnabled(), row.InGame) << "in game: " << row.Name;
    window->EnableGameMenus(false, false);
    EXPECT_FALSE(window->mnuNew->isEnabled());
    EXPECT_FALSE(window->mnuUndo->isEnabled());
}

TEST_F(MainWindowTest, ToolButtonsFollowTheirSwitchesOnBothToolbars) {
    InstallOperations();
    struct Row {
        QToolButton* TfrmMain::*Large;
        QToolButton* TfrmMain::*Small;
        const char* Name;
        bool NoGame;
        bool InGame;
    };
    const Row rows[] = {
        {&TfrmMain::tbNew_Large, &TfrmMain::tbNew_Small, "New", false, true},
        {&TfrmMain::tbOpen1_Large, &TfrmMain::tbOpen1_Small, "Open", true, true},
        {&TfrmMain::tbRestart_Large, &TfrmMain::tbRestart_Small, "Restart", false, true},
        {nullptr, &TfrmMain::tbSave_Small, "Save", false, true},
        {&TfrmMain::tbUndo_Large, &TfrmMain::tbUndo_Small, "Undo", false, true},
        {&TfrmMain::tbRedo_Large, &TfrmMain::tbRedo_Small, "Redo", false, true},
        {&TfrmMain::tbAutoPlay_Large, &TfrmMain::tbAutoPlay_Small, "Autoplay", false, true},
        {&TfrmMain::tbStat_Large, &TfrmMain::tbStat_Small, "Statistics", true, true},
        {&TfrmMain::tbRules_Large, &TfrmMain::tbRules_Small, "Rules", false, true},
        {&TfrmMain::tbExit_Large, &TfrmMain::tbExit_Small, "Exit", true, true},
    };
    auto check = [&](bool inGame) {
        for (const Row& row : rows) {
            const bool want = inGame ? row.InGame : row.NoGame;
            if (row.Large) {
                EXPECT_EQ(((*window).*row.Large)->isEnabled(), want) << row.Name;
            }
            EXPECT_EQ(((*window).*row.Small)->isEnabled(), want) << row.Name;
            EXPECT_EQ(((*window).*row.Small)->toolTip().toStdString(), row.Name);
        }
    };
    check(false);
    GameInProgress();
    check(true);
    // The single switches act on both toolbars and the menu together.
    window->SetUndoRedoEnabled(false);
    for (QToolButton* b :
         {window->tbUndo_Large, window->tbUndo_Small, window->tbRedo_Large, window->tbRedo_Small})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(window->mnuUndo->isEnabled());
    EXPECT_TRUE(window->tbNew_Small->isEnabled());
}

TEST_F(MainWindowTest, CommandsWithoutTheirDialogStayDisabledAndDoNothing) {
    // No chooser and no statistics dialog installed.
    GameInProgress();
    for (QAction* action : {window->mnuOpen, window->mnuGameStatistics})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    for (QToolButton* button :
         {window->tbOpen1_Large, window->tbOpen1_Small, window->tbStat_Large, window->tbStat_Small})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    window->SetCommandEnabled(window->mnuCustomize, true);
    EXPECT_FALSE(window->mnuCustomize->isEnabled());
    // Run anyway (as the full-screen shortcuts do): nothing opens, nothing is said.
    window->mnuGameStatisticsClick();
    window->mnuOpenClick();
    window->mnuCustomizeClick();
    EXPECT_TRUE(messages.infos.empty());

    InstallOperations();
    EXPECT_TRUE(window->mnuOpen->isEnabled());
    EXPECT_TRUE(window->tbStat_Small->isEnabled());
}

TEST_F(MainWindowTest, CustomizeAndThePopupsChangeCommandsOpenTheirPages) {
    std::vector<int> pages;
    MainWindowOperations operations;
    operations.ShowCustomizeDialog = [&pages](int page) { pages.push_back(page); };
    window->SetOperations(operations);
    for (QAction* command : {window->mnuCustomize, window->mnuPopChangeCardSet,
                             window->mnuPopChangeDeck, window->mnuPopChangebackground})
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
    window->mnuCustomize->trigger();
    window->mnuPopChangeCardSet->trigger();
    window->mnuPopChangeDeck->trigger();
    window->mnuPopChangebackground->trigger();
    EXPECT_EQ(pages, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(window->mnuCustomize->shortcut(), QKeySequence("Ctrl+U"));
    window->SetCommandEnabled(window->mnuCustomize, false);
    window->mnuCustomizeClick();
    EXPECT_EQ(pages.size(), 4u) << "held back by the game setup";
}

TEST_F(MainWindowTest, StatisticsCommandRefusesWhileStatisticsAreOff) {
    InstallOperations();
    MainGame.StatisticsDisabled = 1;
    window->mnuGameStatisticsClick();
    EXPECT_EQ(statisticsShown, 0);
    ASSERT_EQ(messages.infos.size(), 1u);
    EXPECT_EQ(messages.infos[0],
              "The Statistics are disabled. To enable the Statistics, change the value in the "
              "\"Customize\" dialog box.");
    MainGame.StatisticsDisabled = 0;
    window->tbStatClick();
    EXPECT_EQ(statisticsShown, 1);
}

TEST_F(MainWindowTest, AutoplayWithoutGameOnlyMarksTheCommandAndStoresTheChoice) {
    SetCfg(CfgGameNumber, "0005");
    MainGame.AutoPlayAllGames = 2;
    window->SetAutoplayEnabled(true);
    window->mnuAutoPlayClick();
    EXPECT_TRUE(window->mnuAutoPlay->isChecked());
    EXPECT_TRUE(window->tbAutoPlay_Large->isChecked());
    EXPECT_TRUE(window->tbAutoPlay_Small->isChecked());
    EXPECT_TRUE(shell->AutoPlayCommandOn());
    EXPECT_EQ(ReadPreference(prefsection::Autoplay, "Games", "").substr(5, 1), "Y")
        << "game 5 stored as on";
    window->mnuAutoPlayClick();
    EXPECT_FALSE(window->mnuAutoPlay->isChecked());
    EXPECT_FALSE(window->tbAutoPlay_Small->isChecked());
    EXPECT_EQ(ReadPreference(prefsection::Autoplay, "Games", "").substr(5, 1), "N");
}

TEST_F(MainWindowTest, PlayersAndSeriesCommandsRunTheirOperationsWhileEnabled) {
    InstallOperations();
    window->mnuPlayers->trigger();
    EXPECT_EQ(playersShown, 1);
    // Outside a series only the manager runs; the series' own commands wait for one.
    window->mnuSeriesManagerClick();
    window->mnuSeriesNextGameClick();
    window->mnuSeriesEndClick();
    EXPECT_EQ(seriesCommands, (std::vector<SeriesCommand>{SeriesCommand::Manager}));
    for (QAction* action : {window->mnuSeriesNextGame, window->mnuSeriesDisplay,
                            window->mnuSeriesSituation, window->mnuSeriesEnd})
        window->SetCommandEnabled(action, true);
    window->mnuSeriesNextGameClick();
    window->mnuSeriesDisplayClick();
    window->mnuSeriesSituationClick();
    window->mnuSeriesEndClick();
    EXPECT_EQ(seriesCommands,
              (std::vector<SeriesCommand>{SeriesCommand::Manager, SeriesCommand::NextGame,
                                          SeriesCommand::Display, SeriesCommand::Situation,
                                          SeriesCommand::Quit}));
    // The series hi-scores need their dialog.
    EXPECT_FALSE(window->mnuSeriesStatistics->isEnabled());
}

TEST_F(MainWindowTest, ShortcutKeysActOnlyInFullScreenAndHonourTheButtons) {
    InstallOperations();
    GameInProgress();
    window->HandleShortcutKey(Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(statisticsShown, 0) << "outside full screen the menu performs its shortcuts";

    window->show();
    window->mnuFullScreenClick();
    ASSERT_TRUE(window->IsFullScreen());
    window->HandleShortcutKey(Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(statisticsShown, 1);
    window->HandleShortcutKey(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_EQ(chooserShown, 1);
    // Ctrl+Shift+F12 is Save, not Open: the save dialog comes up (and is cancelled).
    bool saveDialog = false;
    QTimer::singleShot(0, [&saveDialog] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        saveDialog = dialog->acceptMode() == QFileDialog::AcceptSave;
        dialog->reject();
    });
    window->HandleShortcutKey(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(saveDialog);
    EXPECT_EQ(chooserShown, 1);

    // F7 runs autoplay only while its tool button is enabled.
    window->HandleShortcutKey(Qt::Key_F7, Qt::NoModifier);
    EXPECT_TRUE(window->mnuAutoPlay->isChecked());
    window->SetAutoplayEnabled(false);
    window->HandleShortcutKey(Qt::Key_F7, Qt::NoModifier);
    EXPECT_TRUE(window->mnuAutoPlay->isChecked());

    // The key a real key press delivers goes the same way.
    window->SetAutoplayEnabled(true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &press);
    EXPECT_FALSE(window->mnuAutoPlay->isChecked());

    // F11 leaves full screen; afterwards the keys do nothing here.
    window->HandleShortcutKey(Qt::Key_F11, Qt::NoModifier);
    EXPECT_FALSE(window->IsFullScreen());
    window->HandleShortcutKey(Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(statisticsShown, 1);
}

// ---- tool bars, panels, status bar, full screen ----

TEST_F(MainWindowTest, LargeAndSmallToolbarsSwitchAndAreStored) {
    window->BuildToolbars(true, true);
    EXPECT_TRUE(window->coolBarToolBarLarge->isVisibleTo(window.get()));
    EXPECT_FALSE(window->coolBarToolBarSmall->isVisibleTo(window.get()));
    EXPECT_TRUE(window->Largeicons1->isChecked());
    EXPECT_FALSE(window->Smallicons1->isChecked());
    EXPECT_EQ(window->pnlTempo->height(), 24);
    EXPECT_EQ(Preference(pref::ToolBarLarge), "Y");
    const int largeHeight = window->ToolbarHeight();
    EXPECT_EQ(window->img_Toolbar_Large.size(), 13u);
    EXPECT_EQ(window->img_Toolbar_Small.size(), 15u);

    window->Smallicons1Click();
    EXPECT_FALSE(window->coolBarToolBarLarge->isVisibleTo(window.get()));
    EXPECT_TRUE(window->coolBarToolBarSmall->isVisibleTo(window.get()));
    EXPECT_TRUE(window->Smallicons1->isChecked());
    EXPECT_EQ(window->pnlScore->height(), 20);
    EXPECT_EQ(Preference(pref::ToolBarLarge), "N");
    EXPECT_LT(window->ToolbarHeight(), largeHeight);
    EXPECT_EQ(shell->ToolbarHeight(), window->ToolbarHeight());

    // The style switches keep the stored size.
    window->popWin98styleClick();
    EXPECT_EQ(Preference(pref::ToolBarXP), "N");
    EXPECT_TRUE(window->popWin98style->isChecked());
    EXPECT_FALSE(window->popXPstyle->isChecked());
    EXPECT_TRUE(window->coolBarToolBarSmall->isVisibleTo(window.get()));
    EXPECT_EQ(Preference(pref::ToolBarLarge), "N");
}

TEST_F(MainWindowTest, StatusBarFollowsItsPreferenceAtEveryRebuild) {
    window->BuildToolbars(true, false);
    EXPECT_TRUE(window->coolBarStatusBar->isVisibleTo(window.get()));
    EXPECT_TRUE(shell->StatusBarVisible());
    WritePreference(prefsection::Preference, pref::Statusbar, "N");
    window->BuildToolbars(true, false);
    EXPECT_FALSE(window->coolBarStatusBar->isVisibleTo(window.get()));
    EXPECT_FALSE(shell->StatusBarVisible());
    EXPECT_EQ(Preference(pref::ToolBarLarge), "(missing)") << "no save asked";
}

TEST_F(MainWindowTest, StatusBarHasSixPanelsAndSitsAtTheBottom) {
    window->BuildToolbars(true, false);
    window->PlaceBottomPanel();
    EXPECT_EQ(window->GetStatusBarTop() + window->GetStatusBarHeight(),
              window->imgSfondo->height());
    EXPECT_EQ(window->coolBarStatusBar->width(), window->imgSfondo->width());
    // The widths of the classic type, widened in step for a wider one.
    const int widths[] = {77, 23, 57, 350, 94};
    const double scale = double(window->sbStatusBar->PanelWidth(3)) / widths[3];
    EXPECT_GE(scale, 1.0);
    for (int panel = 0; panel < 5; ++panel) {
        // The rule sentence's panel takes the room the others leave in a wide bar.
        if (panel == StatusBarPanels::RulePanel)
            EXPECT_GE(window->sbStatusBar->PanelRect(panel).width(),
                      window->sbStatusBar->PanelWidth(panel));
        else
            EXPECT_EQ(window->sbStatusBar->PanelRect(panel).width(),
                      window->sbStatusBar->PanelWidth(panel))
                << panel;
        EXPECT_NEAR(window->sbStatusBar->PanelWidth(panel), widths[panel] * scale, 1.0) << panel;
    }

    window->ShowHintInStatusBar("Undo|Takes back the last move");
    EXPECT_EQ(window->sbStatusBar->SimpleText(), "Takes back the last move");
}

// The rule sentence's panel takes the room a wide bar has beyond the other panels' widths,
// so long sentences are not cut short; the last two panels keep theirs at the right end.
// A bar too narrow for all of them keeps every panel's own width.
TEST_F(MainWindowTest, TheRuleSentenceTakesTheRoomOfAWideStatusBar) {
    StatusBarPanels& bar = *window->sbStatusBar;
    int others = 0;
    for (int panel = 0; panel < StatusBarPanels::PanelCount; ++panel)
        if (panel != StatusBarPanels::RulePanel) others += bar.PanelWidth(panel);
    const int rule = bar.PanelWidth(StatusBarPanels::RulePanel);
    bar.resize(others + rule + 400, 23);
    EXPECT_GE(bar.PanelRect(StatusBarPanels::RulePanel).width(), rule + 380);
    EXPECT_EQ(bar.PanelRect(5).width(), bar.PanelWidth(5));
    EXPECT_EQ(bar.PanelRect(5).right() + 1, bar.width());
    EXPECT_EQ(bar.PanelRect(4).width(), bar.PanelWidth(4));

    bar.resize(others, 23);
    EXPECT_EQ(bar.PanelRect(StatusBarPanels::RulePanel).width(), rule);
    EXPECT_EQ(bar.PanelRect(4).width(), bar.PanelWidth(4));
}

TEST_F(MainWindowTest, TimeAndScorePanelsShowHideAndMove) {
    window->BuildToolbars(true, false);
    window->show();
    const int width = window->imgSfondo->width();
    EXPECT_TRUE(window->pnlTempo->isVisibleTo(window.get()));
    EXPECT_TRUE(window->pnlScore->isVisibleTo(window.get()));
    EXPECT_EQ(window->pnlTempo->x(), width - window->pnlTempo->width() - 15);
    EXPECT_EQ(window->pnlScore->x(), window->pnlTempo->x() - window->pnlScore->width() - 5);

    window->mnuHideTimeClick();
    EXPECT_FALSE(window->pnlTempo->isVisibleTo(window.get()));
    EXPECT_TRUE(window->mnuShowTime->isEnabled());
    EXPECT_EQ(GetCfg(CfgShowTime), "N");
    EXPECT_EQ(Preference(pref::ShowTime), "N");
    EXPECT_EQ(window->pnlScore->x(), width - window->pnlScore->width() - 15)
        << "the score panel takes the time panel's place";

    window->mnuShowTimeClick();
    EXPECT_TRUE(window->pnlTempo->isVisibleTo(window.get()));
    EXPECT_FALSE(window->mnuShowTime->isEnabled());
    EXPECT_EQ(Preference(pref::ShowTime), "Y");

    window->mnuHideScoreClick();
    EXPECT_FALSE(window->pnlScore->isVisibleTo(window.get()));
    EXPECT_EQ(GetCfg(CfgShowScore), "N");
    EXPECT_EQ(Preference(pref::ShowScore), "N");

    shell->SetScoreText("1234");
    EXPECT_EQ(window->lblScore->text(), "1234");
    shell->ShowClock("0:01:02");
    EXPECT_EQ(window->lblTempo->text(), "0:01:02");
}

TEST_F(MainWindowTest, TheClockFieldShowsItsTimeAsAPlainLabelDoes) {
    // The clock draws its characters from pictures laid out once; what it shows is what a
    // plain label of the same font, colours and size shows, in any font it is given.
    auto* clockField = window->lblTempo;
    ASSERT_NE(clockField, nullptr);
    QLabel plain;
    plain.setAlignment(clockField->alignment());
    plain.setTextFormat(Qt::PlainText);
    plain.setAutoFillBackground(true);
    const auto looksAlike = [&](const QString& text) {
        plain.setFont(clockField->font());
        plain.setPalette(clockField->palette());
        plain.resize(clockField->size());
        plain.setText(text);
        clockField->setText(text);
        return clockField->grab().toImage() == plain.grab().toImage();
    };
    clockField->resize(70, 18);
    for (const char* text : {"0:00:00", "0:01:09", "12:34:56", "101:59:59", "0.07.45"})
        EXPECT_TRUE(looksAlike(QString::fromLatin1(text))) << text;
    // Another font: the characters are laid out anew.
    QFont larger = clockField->font();
    larger.setPointSize(larger.pointSize() + 4);
    larger.setBold(true);
    clockField->setFont(larger);
    clockField->resize(110, 28);
    EXPECT_TRUE(looksAlike(QStringLiteral("3:21:08")));
    // A character the clock has no picture for is drawn as the plain label draws it.
    EXPECT_TRUE(looksAlike(QStringLiteral("Paused")));
}

TEST_F(MainWindowTest, PanelsThatWouldCoverTheButtonsStayHidden) {
    window->BuildToolbars(true, false);
    window->show();
    window->resize(420, 400);
    window->LayoutStatusPanels();
    EXPECT_FALSE(window->pnlTempo->isVisibleTo(window.get()));
    EXPECT_FALSE(window->pnlScore->isVisibleTo(window.get()));
    window->resize(1000, 400);
    window->LayoutStatusPanels();
    EXPECT_TRUE(window->pnlTempo->isVisibleTo(window.get()));
    EXPECT_TRUE(window->pnlScore->isVisibleTo(window.get()));
}

TEST_F(MainWindowTest, FullScreenDetachesTheMenuAndRestoresTheStatusBarAsItWas) {
    window->BuildToolbars(true, false);
    window->show();
    ASSERT_TRUE(window->coolBarStatusBar->isVisible());

    window->mnuFullScreenClick();
    EXPECT_TRUE(window->IsFullScreen());
    EXPECT_TRUE(window->mnuFullScreen->isChecked());
    EXPECT_FALSE(window->MainMenu1->isVisible());
    EXPECT_FALSE(window->coolBarStatusBar->isVisible());
    EXPECT_TRUE(window->tbRestoreAfterFS_Large->isVisible());
    EXPECT_FALSE(window->tbRestoreAfterFS_Small->isVisible());
    EXPECT_TRUE(window->isVisible());
    // The restore button stands at the right, the panels left of it.
    EXPECT_EQ(window->tbRestoreAfterFS_Large->x(),
              window->imgSfondo->width() - window->tbRestoreAfterFS_Large->width() - 10);
    EXPECT_LT(window->pnlTempo->x() + window->pnlTempo->width(),
              window->tbRestoreAfterFS_Large->x());

    window->tbRestoreAfterFS_Large->click();
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_TRUE(window->MainMenu1->isVisible());
    EXPECT_TRUE(window->coolBarStatusBar->isVisible());
    EXPECT_FALSE(window->tbRestoreAfterFS_Large->isVisible());

    // A status bar hidden before full screen stays hidden after it.
    window->coolBarStatusBar->hide();
    window->mnuFullScreenClick();
    window->mnuFullScreenClick();
    EXPECT_FALSE(window->coolBarStatusBar->isVisible());
}

// ---- the close ----

// ---- the table's repaint ----

// A repaint of the table shows the back buffer, as the window's own paint copies it: a
// picture drawn on the window alone (a card shown jumping out) does not outlive it.
TEST_F(MainWindowTest, RepaintingTheTableShowsTheBackBuffer) {
    window->show();
    QCoreApplication::processEvents();
    SetMainTableWindow(window->imgSfondo);
    CreateTableSurfaces(400, 300);
    const QRgb table = qRgb(0, 120, 0);
    const QRgb stale = qRgb(200, 0, 0);
    TableBackBuffer.fill(table);
    QImage& canvas = window->imgSfondo->Canvas();
    canvas.fill(stale);

    shell->InvalidateTableRect(10, 20, 60, 90);
    EXPECT_EQ(canvas.pixel(30, 50), table);
    EXPECT_EQ(canvas.pixel(100, 150), stale) << "outside the rectangle";

    shell->InvalidateTable();
    EXPECT_EQ(canvas.pixel(100, 150), table);
    EXPECT_EQ(canvas.pixel(399, 299), table);
    SetMainTableWindow(nullptr);
}

class MainWindowCloseTest : public MainWindowTest {
protected:
    bool CloseQuery() {
        bool canClose = true;
        window->FormCloseQuery(canClose);
        return canClose;
    }
};

TEST_F(MainWindowCloseTest, QuitQuestionDecidesAndTheWindowStateIsKept) {
    window->setGeometry(60, 70, 800, 500);
    WritePreference(prefsection::Preference, pref::ConfirmQuit, "Y");
    SetStateFlag(HoldAndExitRequested, 1);
    MainGame.ClosingProgram = 1;
    messages.answers = {false};
    EXPECT_FALSE(CloseQuery());
    ASSERT_EQ(messages.confirms.size(), 1u);
    EXPECT_EQ(MainGame.ClosingProgram, 0);
    EXPECT_EQ(GetStateFlag(HoldAndExitRequested), 0);
    EXPECT_EQ(Preference(pref::MainWindowStateMaximized), "N");
    EXPECT_EQ(Preference(pref::MainWindowStateWidth),
              std::to_string(window->frameGeometry().width()));
    EXPECT_EQ(Preference(pref::FullScreen), "N");

    messages.answers = {true};
    EXPECT_TRUE(CloseQuery());
    WritePreference(prefsection::Preference, pref::ConfirmQuit, "N");
    EXPECT_TRUE(CloseQuery());
    EXPECT_EQ(messages.confirms.size(), 2u) << "\"N\" asks nothing";
}

TEST_F(MainWindowCloseTest, TutorHintRefusesTheCloseAndIsRemoved) {
    MainGame.TutorState = 1;
    SetStateFlag(HoldAndExitRequested, 1);
    EXPECT_FALSE(CloseQuery());
    EXPECT_EQ(MainGame.TutorState, 0);
    EXPECT_EQ(GetStateFlag(HoldAndExitRequested), 1) << "the first refusal leaves it";
    EXPECT_EQ(Preference(pref::MainWindowStateMaximized), "(missing)") << "no state saved";
}

TEST_F(MainWindowCloseTest, WinningAnimationDefersTheClose) {
    SetStateFlag(WinAnimationPlaying, 1);
    WritePreference(prefsection::Preference, pref::ConfirmQuit, "Y");
    EXPECT_FALSE(CloseQuery());
    EXPECT_EQ(GetStateFlag(WinAnimationPlaying), 0);
    EXPECT_EQ(MainGame.ClosingProgram, 1);
    EXPECT_TRUE(messages.confirms.empty()) << "the second close query asks";
}

TEST_F(MainWindowCloseTest, HoldAndExitQuestionOnlyWithAGameInProgress) {
    // Cancel in the hold-and-exit question keeps the program open.
    auto answerWith = [](const char* button) {
        QTimer::singleShot(0, [button] {
            auto* dialog = qobject_cast<TfrmHoldAndExit*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (std::string(button) == "cancel") dialog->btnCancel->click();
            if (std::string(button) == "exit") dialog->btnOK->click();
        });
    };
    WritePreference(prefsection::Preference, pref::ConfirmSaveAndExit, "Y");
    EXPECT_TRUE(CloseQuery()) << "no game in progress: no question";

    SetStateFlag(kel::GameInProgress, 1);
    answerWith("cancel");
    EXPECT_FALSE(CloseQuery());
    answerWith("exit");
    EXPECT_TRUE(CloseQuery());

    // The command disabled by the game's rules: no question.
    window->SetCommandEnabled(window->mnuHoldAndExit, false);
    EXPECT_TRUE(CloseQuery());
}

// The calls of the record writers, in order.
class RecordingRecords final : public RecordService {
public:
    void EnsureStatFiles() override { calls.push_back("EnsureStatFiles"); }
    void AppendStatisticsLog(bool, long long, const QDate&, const QTime&) override {
        calls.push_back("AppendStatisticsLog");
    }
    void RecordGameResult(bool) override { calls.push_back("RecordGameResult"); }
    std::vector<std::string> calls;
};

TEST_F(MainWindowCloseTest, HoldingTheGameLeavesAHeldFileAndRecordsNothing) {
    ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
    ASSERT_TRUE(MainGame.LoadGameList());
    FakeWaitService waits(1000, 1);
    SetWaitService(&waits);
    RecordingRecords records;
    SetRecordService(&records);
    ASSERT_TRUE(table::SetUpHeadlessGame(0, "0000000000001"));
    MainGame.PlayerHasMoved = 1;
    GameInProgress();
    WritePreference(prefsection::Preference, pref::ConfirmSaveAndExit, "Y");

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<TfrmHoldAndExit*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->btnSave->click();
    });
    EXPECT_TRUE(CloseQuery());

    const QStringList held =
        QDir(QString::fromStdString(DataFolderPath)).entryList({"Stat_e??.dat"}, QDir::Files);
    EXPECT_EQ(held.size(), 1) << held.join(",").toStdString();
    EXPECT_EQ(std::count(records.calls.begin(), records.calls.end(), "AppendStatisticsLog"), 0);
    EXPECT_EQ(std::count(records.calls.begin(), records.calls.end(), "RecordGameResult"), 0);
    EXPECT_EQ(GetStateFlag(kel::GameInProgress), 0);

    SetRecordService(nullptr);
    SetWaitService(nullptr);
}

TEST(HoldAndExitDialog, TextsAndButtons) {
    testing::TestApplication();
    TfrmHoldAndExit dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Kelvaron 2025");
    EXPECT_EQ(dialog.size(), QSize(393, 166));
    EXPECT_EQ(dialog.btnSave->text(), " &Hold the game and exit");
    EXPECT_TRUE(dialog.btnSave->isDefault());
    EXPECT_EQ(dialog.btnOK->text(), "&Exit and post a loss");
    EXPECT_EQ(dialog.btnCancel->text(), "Cancel");
    EXPECT_TRUE(dialog.btnHelp->isHidden());
    EXPECT_FALSE(dialog.Cancelled);
    dialog.btnCancelClick();
    EXPECT_TRUE(dialog.Cancelled);

    // Closed by its frame it counts as the exit.
    TfrmHoldAndExit framed;
    framed.show();
    framed.close();
    EXPECT_FALSE(framed.Cancelled);
}

} // namespace
} // namespace kel
