// The main window's commands: the menus with their shortcuts, the enabling of the
// commands, the handler of every menu item and tool button, and the shortcut keys while
// the menu is detached in full screen.
#include "core/string_table.h"
#include "shell/main_window.h"
#include "shell/web_site.h"

#include "core/bookmarks.h"
#include "core/cfg_record.h"
#include "core/game_end.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/saved_games.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/auto_moves.h"
#include "rules/game_flow.h"
#include "rules/load_game.h"
#include "rules/tableau_fill.h"
#include "rules/tutor.h"
#include "shell/about_box.h"
#include "shell/card_counter.h"
#include "shell/comments.h"
#include "shell/demo_window.h"
#include "shell/fast_search.h"
#include "shell/favorite_add.h"
#include "shell/favorite_organizer.h"
#include "shell/help_viewer.h"
#include "shell/newsletter.h"
#include "shell/random_game.h"
#include "shell/select_number.h"
#include "shell/tips.h"
#include "shell/wizard_rules.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace kel {

namespace {

// The property of a checkable command whose handler sets the check mark itself.
constexpr const char* HandlerTurnsMark = "kelHandlerTurnsMark";

// True (after telling the player) when the statistics are switched off.
bool StatisticsRefused() {
    if (MainGame.StatisticsDisabled != 1) return false;
    ShowInfo(StatisticsDisabledText);
    return true;
}

// The hourglass while a dialog is built or a game is dealt.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace

// ---- the menus ----

void TfrmMain::CreateMenus() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);

    auto menu = [](QWidget* parent, const char* name, const char* caption) {
        auto* m = new QMenu(QString::fromLatin1(caption), parent);
        m->setObjectName(QString::fromLatin1(name));
        if (auto* bar = qobject_cast<QMenuBar*>(parent))
            bar->addMenu(m);
        else if (auto* up = qobject_cast<QMenu*>(parent))
            up->addMenu(m);
        return m;
    };
    auto item = [this](QMenu* m, const char* name, const char* caption, const char* shortcut,
                       void (TfrmMain::*handler)()) {
        QAction* action = m->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        if (shortcut && *shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        if (handler)
            connect(action, &QAction::triggered, this, [this, action, handler] {
                // A handler that turns its own mark over (it also runs from a tool button or
                // a key) gets it as it was before the click turned it.
                if (action->property(HandlerTurnsMark).toBool())
                    action->setChecked(!action->isChecked());
                (this->*handler)();
            });
        return action;
    };

    mnuFile = menu(MainMenu1, "mnuFile", "&File");
    mnuNew = item(mnuFile, "mnuNew", "&New game", "F2", &TfrmMain::mnuNewClick);
    mnuOpen = item(mnuFile, "mnuOpen", "&Open a game...", "Ctrl+F12", &TfrmMain::mnuOpenClick);
    mnuGamesFastSearch = item(mnuFile, "mnuGamesFastSearch", "Games &Fast Search...", nullptr,
                              &TfrmMain::mnuGamesFastSearchClick);
    mnuFile->addSeparator();
    mnuRestartGame =
        item(mnuFile, "mnuRestartGame", "&Restart game", "Ctrl+F2", &TfrmMain::mnuRestartGameClick);
    mnuSelect =
        item(mnuFile, "mnuSelect", "S&elect a game number...", "F3", &TfrmMain::mnuSelectClick);
    mnuRandomGame = menu(mnuFile, "mnuRandomGame", "R&andom game");
    mnuRandomFavorites = item(mnuRandomGame, "mnuRandomFavorites", "From &favorite games",
                              "Ctrl+Shift+F", &TfrmMain::mnuRandomFavoritesClick);
    mnuRandomAll = item(mnuRandomGame, "mnuRandomAll", "From &all games", "Ctrl+Shift+A",
                        &TfrmMain::mnuRandomAllClick);
    mnuFile->addSeparator();
    mnuSave = item(mnuFile, "mnuSave", "&Save...", "Ctrl+Shift+F12", &TfrmMain::mnuSaveClick);
    mnuFile->addSeparator();
    mnuPlayers = item(mnuFile, "mnuPlayers", "&Players...", "Ctrl+L", &TfrmMain::mnuPlayersClick);
    mnuFile->addSeparator();
    mnuHoldAndExit = item(mnuFile, "mnuHoldAndExit", "&Hold and exit...", nullptr,
                          &TfrmMain::mnuHoldAndExitClick);
    mnuEsci = item(mnuFile, "mnuEsci", "E&xit", nullptr, &TfrmMain::mnuEsciClick);

    mnuGame = menu(MainMenu1, "mnuGame", "&Game");
    mnuUndo = item(mnuGame, "mnuUndo", "&Undo", "Ctrl+Z", &TfrmMain::mnuUndoClick);
    mnuRedo = item(mnuGame, "mnuRedo", "&Redo", "Ctrl+Y", &TfrmMain::mnuRedoClick);
    mnuGame->addSeparator();
    mnuSnapshotPosition = item(mnuGame, "mnuSnapshotPosition", "Insert &bookmark", nullptr,
                               &TfrmMain::mnuSnapshotPositionClick);
    mnuUndoToSnapshot = item(mnuGame, "mnuUndoToSnapshot", "Go &to bookmark", nullptr,
                             &TfrmMain::mnuUndoToSnapshotClick);
    mnuGame->addSeparator();
    mnuPause = item(mnuGame, "mnuPause", "P&ause", "Ctrl+P", &TfrmMain::mnuPauseClick);
    mnuPause->setCheckable(true);
    mnuQuitGame = item(mnuGame, "mnuQuitGame", "&Quit game", "Ctrl+Q", &TfrmMain::mnuQuitGameClick);
    mnuGame->addSeparator();
    mnuAutoPlay = item(mnuGame, "mnuAutoPlay", "Auto&play", "F7", &TfrmMain::mnuAutoPlayClick);
    mnuAutoPlay->setCheckable(true);
    mnuAutoPlay->setProperty(HandlerTurnsMark, true);
    mnuTutor = menu(mnuGame, "mnuTutor", "Tut&or");
    mnuTutorSuggestMove = item(mnuTutor, "mnuTutorSuggestMove", "Show a legal &move", "M",
                               &TfrmMain::mnuTutorSuggestMoveClick);
    mnuTutorDemo =
        item(mnuTutor, "mnuTutorDemo", "Game &Demo", nullptr, &TfrmMain::mnuTutorDemoClick);
    mnuGame->addSeparator();
    mnuFullScreen =
        item(mnuGame, "mnuFullScreen", "Full Screen", "F11", &TfrmMain::mnuFullScreenClick);
    mnuFullScreen->setCheckable(true);
    mnuFullScreen->setProperty(HandlerTurnsMark, true);

    mnuSeries = menu(MainMenu1, "mnuSeries", "S&eries");
    mnuSeriesManager = item(mnuSeries, "mnuSeriesManager", "Series &Manager...", nullptr,
                            &TfrmMain::mnuSeriesManagerClick);
    mnuSeries->addSeparator();
    mnuSeriesNextGame = item(mnuSeries, "mnuSeriesNextGame", "&Next game", nullptr,
                             &TfrmMain::mnuSeriesNextGameClick);
    mnuSeriesDisplay = item(mnuSeries, "mnuSeriesDisplay", "Series &Display", nullptr,
                            &TfrmMain::mnuSeriesDisplayClick);
    mnuSeriesDisplay->setCheckable(true);
    mnuSeriesSituation = item(mnuSeries, "mnuSeriesSituation", "S&ituation...", nullptr,
                              &TfrmMain::mnuSeriesSituationClick);
    mnuSeriesStatistics = item(mnuSeries, "mnuSeriesStatistics", "Se&ries Hi-Scores...", nullptr,
                               &TfrmMain::mnuSeriesStatisticsClick);
    mnuSeries->addSeparator();
    mnuSeriesEnd =
        item(mnuSeries, "mnuSeriesEnd", "&Quit Series", nullptr, &TfrmMain::mnuSeriesEndClick);

    mnuStatistics = menu(MainMenu1, "mnuStatistics", "&Statistics");
    mnuGameStatistics = item(mnuStatistics, "mnuGameStatistics", "&Game statistics...", "F4",
                             &TfrmMain::mnuGameStatisticsClick);
    mnuHiScores =
        item(mnuStatistics, "mnuHiScores", "&Hi-Scores...", "F9", &TfrmMain::mnuHiScoresClick);
    mnuLogStatistics = item(mnuStatistics, "mnuLogStatistics", "&Log statistics...", nullptr,
                            &TfrmMain::mnuLogStatisticsClick);
    mnuGameInformation = item(mnuStatistics, "mnuGameInformation", "Game &information...", "F5",
                              &TfrmMain::mnuPopGameInformationClick);
    mnuStatistics->addSeparator();
    mnuPublishWeb = menu(mnuStatistics, "mnuPublishWeb", "Publish statistics on the &Web");
    mnuOverallScore = item(mnuPublishWeb, "mnuOverallScore", "\"&Overall Score\" Champions",
                           nullptr, &TfrmMain::mnuOverallScoreClick);
    mnuSingleGame = item(mnuPublishWeb, "mnuSingleGame", "\"&Single Game\" Champions", nullptr,
                         &TfrmMain::mnuSingleGameClick);

    mnuFavorites = menu(MainMenu1, "mnuFavorites", "F&avorites");
    mnuAddFavorites = item(mnuFavorites, "mnuAddFavorites", "&Add to Favorites...", "Ctrl+A",
                           &TfrmMain::mnuAddFavoritesClick);
    mnuOrganizeFavorite = item(mnuFavorites, "mnuOrganizeFavorite", "&Organize Favorites...",
                               "Ctrl+F", &TfrmMain::mnuOrganizeFavoriteClick);
    mnuFavorites->addSeparator();

    mnuTools = menu(MainMenu1, "mnuTools", "&Tools");
    mnuCustomize =
        item(mnuTools, "mnuCustomize", "C&ustomize...", "Ctrl+U", &TfrmMain::mnuCustomizeClick);
    mnuCustomizeRules = item(mnuTools, "mnuCustomizeRules", "&Rules Wizard...", "Ctrl+R",
                             &TfrmMain::mnuCustomizeRulesClick);
    mnuTools->addSeparator();
    mnuCardCounter =
        item(mnuTools, "mnuCardCounter", "&Card counter...", "F8", &TfrmMain::mnuCardCounterClick);
    mnuCardCounter->setCheckable(true);
    mnuComments =
        item(mnuTools, "mnuComments", "Co&mments...", nullptr, &TfrmMain::mnuCommentsClick);

    mnuHelp = menu(MainMenu1, "mnuHelp", "&Help");
    mnuRules = item(mnuHelp, "mnuRules", "&Rules", "F1", &TfrmMain::mnuRulesClick);
    mnuContents = item(mnuHelp, "mnuContents", "&Contents", nullptr, &TfrmMain::mnuContentsClick);
    mnuHelp->addSeparator();
    mnuTips = item(mnuHelp, "mnuTips", "&Tip of the Day...", nullptr, &TfrmMain::mnuTipsClick);
    mnuNewsletter = item(mnuHelp, "mnuNewsletter", "&Free Newsletter...", nullptr,
                         &TfrmMain::mnuNewsletterClick);
    mnuOnTheWeb = menu(mnuHelp, "mnuOnTheWeb", "[Program] on the &Web...");
    mnuKelvaronHomePage = item(mnuOnTheWeb, "mnuKelvaronHomePage", "[Program] &Home Page", nullptr,
                               &TfrmMain::mnuKelvaronHomePageClick);
    mnuProductNews = item(mnuOnTheWeb, "mnuProductNews", "&Product News", nullptr,
                          &TfrmMain::mnuProductNewsClick);
    mnuUpdate =
        item(mnuOnTheWeb, "mnuUpdate", "[Program] &Update", nullptr, &TfrmMain::mnuUpdateClick);
    mnuHelp->addSeparator();
    mnuAbout = item(mnuHelp, "mnuAbout", "A&bout [Program]...", nullptr, &TfrmMain::mnuAboutClick);

    // The table's popup menu; its shortcuts are shown only, the main menu performs them.
    popMain = new QMenu(this);
    popMain->setObjectName(QStringLiteral("popMain"));
    mnuPopGameInformation = item(popMain, "mnuPopGameInformation", "Game information...", nullptr,
                                 &TfrmMain::mnuPopGameInformationClick);
    mnuPopFavoriteGames = item(popMain, "mnuPopFavoriteGames", "Favorite games...", nullptr,
                               &TfrmMain::mnuOrganizeFavoriteClick);
    popMain->addSeparator();
    mnuPopChangeCardSet = item(popMain, "mnuPopChangeCardSet", "Change card set", nullptr,
                               &TfrmMain::mnuPopChangeCardSetClick);
    mnuPopChangeDeck =
        item(popMain, "mnuPopChangeDeck", "Change deck", nullptr, &TfrmMain::mnuPopChangeDeckClick);
    mnuPopChangebackground = item(popMain, "mnuPopChangebackground", "Change background", nullptr,
                                  &TfrmMain::mnuPopChangebackgroundClick);
    popMain->addSeparator();
    mnuPopPause = item(popMain, "mnuPopPause", "Pause", nullptr, &TfrmMain::mnuPauseClick);
    mnuPopQuitGame =
        item(popMain, "mnuPopQuitGame", "Quit game", nullptr, &TfrmMain::mnuQuitGameClick);
    mnuPopCardCounter =
        item(popMain, "mnuPopCardCounter", "Card counter", nullptr, &TfrmMain::mnuCardCounterClick);
    // Shown beside the items, performed by the main menu's items.
    mnuPopPause->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    mnuPopQuitGame->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    mnuPopCardCounter->setShortcut(QKeySequence(QStringLiteral("F8")));
    for (QAction* shown : {mnuPopPause, mnuPopQuitGame, mnuPopCardCounter})
        shown->setShortcutContext(Qt::WidgetShortcut);

    popTB = new QMenu(this);
    popTB->setObjectName(QStringLiteral("popTB"));
    Largeicons1 = item(popTB, "Largeicons1", "Large icons", nullptr, &TfrmMain::Largeicons1Click);
    Smallicons1 = item(popTB, "Smallicons1", "Small icons", nullptr, &TfrmMain::Smallicons1Click);
    popTB->addSeparator();
    Buttonflat1 = item(popTB, "Buttonflat1", "Flat button", nullptr, &TfrmMain::Buttonflat1Click);
    Buttonnoflat1 =
        item(popTB, "Buttonnoflat1", "No flat button", nullptr, &TfrmMain::Buttonnoflat1Click);
    popTB->addSeparator();
    popXPstyle = item(popTB, "popXPstyle", "XP style", nullptr, &TfrmMain::popXPstyleClick);
    popWin98style =
        item(popTB, "popWin98style", "Win 98 style", nullptr, &TfrmMain::popWin98styleClick);
    popTB->addSeparator();
    mnuShowTime = item(popTB, "mnuShowTime", "Show time", nullptr, &TfrmMain::mnuShowTimeClick);
    mnuShowScore = item(popTB, "mnuShowScore", "Show score", nullptr, &TfrmMain::mnuShowScoreClick);
    for (QAction* checked :
         {Largeicons1, Smallicons1, Buttonflat1, Buttonnoflat1, popXPstyle, popWin98style})
        checked->setCheckable(true);

    popTime = new QMenu(this);
    popTime->setObjectName(QStringLiteral("popTime"));
    mnuHideTime = item(popTime, "mnuHideTime", "&Hide", nullptr, &TfrmMain::mnuHideTimeClick);
    popScore = new QMenu(this);
    popScore->setObjectName(QStringLiteral("popScore"));
    mnuHideScore = item(popScore, "mnuHideScore", "Hide", nullptr, &TfrmMain::mnuHideScoreClick);

    // The Open buttons' drop-down: opening it opens the fast search instead.
    popFastSearch = new QMenu(this);
    popFastSearch->setObjectName(QStringLiteral("popFastSearch"));
    connect(popFastSearch, &QMenu::aboutToShow, this, [this] {
        QMetaObject::invokeMethod(popFastSearch, &QMenu::close, Qt::QueuedConnection);
        popFastSearchPopup();
    });
}

// ---- availability and enabling ----

void TfrmMain::MarkUnavailableCommands() {
    // The commands whose dialogs or operations this program has not been given.
    std::vector<const QAction*> missing;
    if (!operations_.ShowHiScores) missing.push_back(mnuHiScores);
    if (!operations_.ShowLog) missing.push_back(mnuLogStatistics);
    if (!operations_.ShowOverallScore) missing.push_back(mnuOverallScore);
    if (!operations_.ShowSingleGameValues) missing.push_back(mnuSingleGame);
    if (!operations_.ShowStatistics) missing.push_back(mnuGameStatistics);
    if (!operations_.ChooseGame) missing.push_back(mnuOpen);
    if (!operations_.ShowPlayers) missing.push_back(mnuPlayers);
    if (!operations_.RunSeriesCommand)
        missing.insert(missing.end(), {mnuSeriesManager, mnuSeriesNextGame, mnuSeriesDisplay,
                                       mnuSeriesSituation, mnuSeriesEnd});
    if (!operations_.ShowSeriesHiScores) missing.push_back(mnuSeriesStatistics);
    if (!operations_.ShowGameInformation) {
        missing.push_back(mnuGameInformation);
        missing.push_back(mnuPopGameInformation);
    }
    if (!operations_.ShowCustomizeDialog)
        missing.insert(missing.end(), {mnuCustomize, mnuPopChangeCardSet, mnuPopChangeDeck,
                                       mnuPopChangebackground});
    unavailable_ = missing;

    for (const QAction* action : unavailable_)
        const_cast<QAction*>(action)->setEnabled(false);
    // Commands that became available take the state their twins show.
    if (operations_.ShowStatistics) mnuGameStatistics->setEnabled(true);
    if (operations_.ChooseGame) mnuOpen->setEnabled(true);
    if (operations_.ShowPlayers) mnuPlayers->setEnabled(true);
    if (operations_.RunSeriesCommand) mnuSeriesManager->setEnabled(true);
    if (operations_.ShowSeriesHiScores) mnuSeriesStatistics->setEnabled(true);
    if (operations_.ShowCustomizeDialog)
        for (QAction* action :
             {mnuCustomize, mnuPopChangeCardSet, mnuPopChangeDeck, mnuPopChangebackground})
            action->setEnabled(true);
    if (operations_.ShowHiScores) mnuHiScores->setEnabled(true);
    if (operations_.ShowLog) mnuLogStatistics->setEnabled(true);
    if (operations_.ShowOverallScore) mnuOverallScore->setEnabled(true);
    if (operations_.ShowSingleGameValues) mnuSingleGame->setEnabled(true);
    if (operations_.ShowGameInformation) {
        const bool inGame = mnuRules->isEnabled();
        mnuGameInformation->setEnabled(inGame);
        mnuPopGameInformation->setEnabled(inGame);
    }
    for (QToolButton* open : {tbOpen1_Large, tbOpen1_Small})
        if (open) open->setEnabled(CommandAvailable(mnuOpen));
    for (QToolButton* stat : {tbStat_Large, tbStat_Small})
        if (stat) stat->setEnabled(CommandAvailable(mnuGameStatistics));
    for (QToolButton* rules : {tbRules_Large, tbRules_Small})
        if (rules && !CommandAvailable(mnuRules)) rules->setEnabled(false);
    // The drop-down arrow of the Open buttons opens the fast search, when there is one.
    for (QToolButton* open : {tbOpen1_Large, tbOpen1_Small}) {
        if (!open) continue;
        const bool dropDown = CommandAvailable(mnuGamesFastSearch);
        open->setMenu(dropDown ? popFastSearch : nullptr);
        open->setPopupMode(dropDown ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    }
}

bool TfrmMain::CommandAvailable(const QAction* action) const {
    return action &&
           std::find(unavailable_.begin(), unavailable_.end(), action) == unavailable_.end();
}

void TfrmMain::SetCommandEnabled(QAction* action, bool on) {
    if (!action) return;
    action->setEnabled(on && CommandAvailable(action));
}

void TfrmMain::SetCommandEnabled(QToolButton* button, bool on) {
    if (!button) return;
    // A tool button serves the command of its menu twin.
    const QAction* twin = nullptr;
    if (button == tbOpen1_Large || button == tbOpen1_Small) twin = mnuOpen;
    if (button == tbStat_Large || button == tbStat_Small) twin = mnuGameStatistics;
    if (button == tbRules_Large || button == tbRules_Small) twin = mnuRules;
    button->setEnabled(on && (!twin || CommandAvailable(twin)));
}

void TfrmMain::EnableGameMenus(bool enabled, bool tutorEnabled) {
    for (QToolButton* button :
         {tbNew_Large, tbNew_Small, tbRestart_Large, tbRestart_Small, tbSave_Small, tbUndo_Large,
          tbUndo_Small, tbRedo_Large, tbRedo_Small, tbAutoPlay_Large, tbAutoPlay_Small,
          tbRules_Large, tbRules_Small})
        SetCommandEnabled(button, enabled);
    for (QAction* action : {mnuNew, mnuRestartGame, mnuSelect, mnuQuitGame, mnuSave,
                            mnuSnapshotPosition, mnuAddFavorites, mnuUndoToSnapshot, mnuUndo,
                            mnuRedo, mnuPause, mnuAutoPlay, mnuCustomizeRules, mnuRules,
                            mnuGameInformation, mnuPopGameInformation, mnuPopPause, mnuPopQuitGame})
        SetCommandEnabled(action, enabled);
    SetCommandEnabled(mnuTutorSuggestMove, enabled && tutorEnabled);
    SetCommandEnabled(mnuTutorDemo, enabled && tutorEnabled);
}

void TfrmMain::SetRestartEnabled(bool on) {
    SetCommandEnabled(mnuRestartGame, on);
    SetCommandEnabled(tbRestart_Large, on);
    SetCommandEnabled(tbRestart_Small, on);
}

void TfrmMain::SetSaveEnabled(bool on) {
    SetCommandEnabled(mnuSave, on);
    SetCommandEnabled(tbSave_Small, on);
}

void TfrmMain::SetUndoRedoEnabled(bool on) {
    for (QAction* action : {mnuUndo, mnuRedo})
        SetCommandEnabled(action, on);
    for (QToolButton* button : {tbUndo_Large, tbUndo_Small, tbRedo_Large, tbRedo_Small})
        SetCommandEnabled(button, on);
}

void TfrmMain::SetAutoplayEnabled(bool on) {
    SetCommandEnabled(mnuAutoPlay, on);
    SetCommandEnabled(tbAutoPlay_Large, on);
    SetCommandEnabled(tbAutoPlay_Small, on);
}

// ---- File ----

void TfrmMain::mnuNewClick() {
    if (!AskQuitGame()) return;
    // A game that ends won hands over to the game-won road.
    if (EndGame()) return;
    {
        Hourglass hourglass;
        PlaySoundSync("New", GetCfg(CfgSoundNewGame) == "Y");
    }
    StartGame(true, true, StartWithNewDeal, false);
}

void TfrmMain::mnuOpenClick() {
    if (!operations_.ChooseGame) return;
    const std::string keptPlayer = TrimRightSpaces(GetCfg(CfgPlayerName));
    const std::string keptDeal = GetCfg(CfgGameNumber) + GetCfg(CfgDealNumber);
    int number = -1;
    std::string name;
    std::string player;
    const bool chosen = operations_.ChooseGame(number, name, player);
    // A game started from inside the chooser (the Play of a records window it opened) was
    // started for the player chosen there, who stays with it.
    const bool startedInside = !chosen && GetStateFlag(GameInProgress) != 0 &&
                               GetCfg(CfgGameNumber) + GetCfg(CfgDealNumber) != keptDeal;
    if (!startedInside) SetCfg(CfgPlayerName, keptPlayer);
    if (chosen) OpenGameByNumber(number, name, player, false, StartWithNewDeal);
}

void TfrmMain::mnuGamesFastSearchClick() {
    ShowFastSearchWindow();
}

void TfrmMain::mnuRestartGameClick() {
    if (GetStateFlag(GameInProgress) == 0) return;
    LoadGame(RestartGame);
}

void TfrmMain::mnuSelectClick() {
    // Only while a game is current, also when run by its shortcut.
    if (!mnuSelect->isEnabled()) return;
    std::optional<TfrmSelectGameNumber> dialog;
    {
        Hourglass hourglass;
        dialog.emplace(this);
    }
    if (operations_.ShowLog) {
        TfrmSelectGameNumber* owner = &*dialog;
        dialog->SetViewLog(
            [this, owner] { return !StatisticsRefused() && operations_.ShowLog(owner); });
    }
    dialog->exec();
}
void TfrmMain::mnuRandomFavoritesClick() {
    PlayRandomGame(RandomFromFavorites, [this] { mnuOrganizeFavoriteClick(); });
}

void TfrmMain::mnuRandomAllClick() {
    PlayRandomGame(RandomFromAllGames, [this] { mnuOrganizeFavoriteClick(); });
}

void TfrmMain::mnuSaveClick() {
    // An ended game has left an empty table: there is nothing to save.
    if (GetStateFlag(GameInProgress) == 0) return;
    SaveGame(SaveToChosenFile);
}

void TfrmMain::mnuPlayersClick() {
    if (operations_.ShowPlayers) operations_.ShowPlayers();
}

// ---- Game ----

void TfrmMain::mnuUndoClick() {
    UndoRedo(UndoSide);
}

void TfrmMain::mnuRedoClick() {
    UndoRedo(RedoSide);
}

void TfrmMain::mnuSnapshotPositionClick() {
    InsertBookmark();
}

void TfrmMain::mnuUndoToSnapshotClick() {
    GoToBookmark();
}

void TfrmMain::mnuQuitGameClick() {
    if (!AskQuitGame()) return;
    QuitGame();
}

void TfrmMain::mnuAutoPlayClick() {
    if (MainGame.TutorState != 0) StopTutorDemo(true);
    const bool on = !mnuAutoPlay->isChecked();
    mnuAutoPlay->setChecked(on);
    for (QToolButton* button : {tbAutoPlay_Large, tbAutoPlay_Small})
        if (button) button->setChecked(on);
    if (on && GetStateFlag(GameInProgress) != 0) {
        AutoPlayToFoundations(false, MoveMode::Make);
        do {
            AutoFillEmptyTableaus(MoveMode::Make);
        } while (GetStateFlag(GameInProgress) != 0 && AutoPlayToFoundations(false, MoveMode::Make));
    }
    WriteGameAutoplay(CurrentGameNumber()); // no game (-1) writes nothing
}

void TfrmMain::mnuTutorSuggestMoveClick() {
    RunSuggestMoveCommand();
}

void TfrmMain::mnuTutorDemoClick() {
    RunGameDemoCommand();
}

// ---- Series ----

void TfrmMain::RunSeriesCommand(QAction* action, SeriesCommand command) {
    // Also when run by a shortcut or a button of the series window: only while enabled.
    if (operations_.RunSeriesCommand && action->isEnabled()) operations_.RunSeriesCommand(command);
}

void TfrmMain::mnuSeriesManagerClick() {
    RunSeriesCommand(mnuSeriesManager, SeriesCommand::Manager);
}
void TfrmMain::mnuSeriesNextGameClick() {
    RunSeriesCommand(mnuSeriesNextGame, SeriesCommand::NextGame);
}
void TfrmMain::mnuSeriesDisplayClick() {
    RunSeriesCommand(mnuSeriesDisplay, SeriesCommand::Display);
}
void TfrmMain::mnuSeriesSituationClick() {
    RunSeriesCommand(mnuSeriesSituation, SeriesCommand::Situation);
}
void TfrmMain::mnuSeriesStatisticsClick() {
    if (!operations_.ShowSeriesHiScores || StatisticsRefused()) return;
    operations_.ShowSeriesHiScores();
}
void TfrmMain::mnuSeriesEndClick() {
    RunSeriesCommand(mnuSeriesEnd, SeriesCommand::Quit);
}

// ---- Statistics ----

void TfrmMain::mnuGameStatisticsClick() {
    if (!operations_.ShowStatistics) return;
    if (StatisticsRefused()) return;
    operations_.ShowStatistics();
    UpdateAllWindows();
}

void TfrmMain::mnuHiScoresClick() {
    if (!operations_.ShowHiScores || StatisticsRefused()) return;
    operations_.ShowHiScores();
}
void TfrmMain::mnuLogStatisticsClick() {
    if (!operations_.ShowLog || StatisticsRefused()) return;
    operations_.ShowLog(this);
    UpdateAllWindows();
}
void TfrmMain::mnuPopGameInformationClick() {
    if (!operations_.ShowGameInformation || !mnuGameInformation->isEnabled()) return;
    if (StatisticsRefused()) return;
    operations_.ShowGameInformation();
    UpdateAllWindows();
}
void TfrmMain::mnuOverallScoreClick() {
    if (!operations_.ShowOverallScore || StatisticsRefused()) return;
    operations_.ShowOverallScore();
    UpdateAllWindows();
}
// Not refused while statistics are off: the values stay to be published.
void TfrmMain::mnuSingleGameClick() {
    if (!operations_.ShowSingleGameValues) return;
    operations_.ShowSingleGameValues();
    UpdateAllWindows();
}

// ---- Favorites ----

void TfrmMain::mnuAddFavoritesClick() {
    // Only while a game is current, also when run by its shortcut.
    if (!mnuAddFavorites->isEnabled()) return;
    ShowAddFavoriteDialog(this);
    repaint();
}

void TfrmMain::mnuOrganizeFavoriteClick() {
    ShowFavoritesOrganizer(this);
}

void TfrmMain::FavoritesMenuItemClick(const std::string& gameName) {
    const int number = MainGame.GameNumberFromName(gameName);
    if (number < 0 || !MainGame.CheckScreenForGame(number)) return;
    OpenGameByNumber(number, gameName, TrimRightSpaces(GetCfg(CfgPlayerName)), true,
                     StartWithNewDeal);
}

// ---- Tools ----

void TfrmMain::mnuCustomizeClick() {
    // Also run by its shortcut while the game setup holds the command back.
    if (!operations_.ShowCustomizeDialog || !mnuCustomize->isEnabled()) return;
    operations_.ShowCustomizeDialog(0);
}
void TfrmMain::mnuCustomizeRulesClick() {
    // Only while a game is current, also when run by its shortcut.
    if (!mnuCustomizeRules->isEnabled()) return;
    ShowRulesWizard(this);
}
void TfrmMain::mnuCardCounterClick() {
    TfrmCardCounter* counter = CreateCardCounterForm(this);
    const bool wasVisible = counter->isVisible();
    counter->hide();
    repaint();
    counter->LayoutCardCounter();
    counter->RefreshCardCounterIfPlaying();
    counter->setVisible(!wasVisible);
    mnuCardCounter->setChecked(!wasVisible);
}
void TfrmMain::mnuCommentsClick() {
    std::optional<TfrmComments> dialog;
    {
        Hourglass hourglass;
        dialog.emplace(this);
    }
    dialog->exec();
    dialog.reset();
    UpdateAllWindows();
}
void TfrmMain::mnuPopChangeCardSetClick() {
    if (operations_.ShowCustomizeDialog) operations_.ShowCustomizeDialog(1);
}
void TfrmMain::mnuPopChangeDeckClick() {
    if (operations_.ShowCustomizeDialog) operations_.ShowCustomizeDialog(2);
}
void TfrmMain::mnuPopChangebackgroundClick() {
    if (operations_.ShowCustomizeDialog) operations_.ShowCustomizeDialog(3);
}

// ---- Help ----

void TfrmMain::mnuRulesClick() {
    // Only while a game is current, also when run by its shortcut.
    if (!mnuRules->isEnabled()) return;
    ShowGameRules(-1, std::string());
}

void TfrmMain::mnuContentsClick() {
    ShowHelpContents();
}
void TfrmMain::mnuTipsClick() {
    std::optional<TfrmTips> tips;
    {
        Hourglass hourglass;
        tips.emplace(this);
    }
    tips->exec();
    tips.reset();
    repaint();
}
void TfrmMain::mnuNewsletterClick() {
    std::optional<TfrmNews> prompt;
    {
        Hourglass hourglass;
        prompt.emplace(this);
    }
    // Asked for by the player: the prompt offers no "don't show again" here.
    prompt->chkNotDisplay->hide();
    prompt->exec();
}

void TfrmMain::mnuKelvaronHomePageClick() {
    OpenLink("HTTP", MakerWebSite);
}

void TfrmMain::mnuProductNewsClick() {
    OpenLink("HTTP", std::string(MakerWebSite) + "/whatsnew.htm");
}

void TfrmMain::mnuUpdateClick() {
    OpenLink("HTTP", std::string(MakerWebSite) + "/download.htm");
}

void TfrmMain::mnuAboutClick() {
    std::optional<TfrmAbout> about;
    {
        Hourglass hourglass;
        about.emplace(this);
    }
    about->OpenNewsletter = [this] { mnuNewsletterClick(); };
    about->exec();
}

void TfrmMain::popFastSearchPopup() {
    mnuGamesFastSearchClick();
}

// ---- tool buttons: what is pending is painted first ----

void TfrmMain::tbNewClick() {
    repaint();
    mnuNewClick();
}
void TfrmMain::tbOpen1Click() {
    repaint();
    mnuOpenClick();
}
void TfrmMain::tbRestartClick() {
    repaint();
    mnuRestartGameClick();
}
void TfrmMain::tbSaveClick() {
    repaint();
    mnuSaveClick();
}
void TfrmMain::tbUndoClick() {
    repaint();
    mnuUndoClick();
}
void TfrmMain::tbRedoClick() {
    repaint();
    mnuRedoClick();
}
void TfrmMain::tbAutoPlayClick() {
    repaint();
    mnuAutoPlayClick();
}
void TfrmMain::tbStatClick() {
    repaint();
    mnuGameStatisticsClick();
}
void TfrmMain::tbRulesClick() {
    repaint();
    mnuRulesClick();
}
void TfrmMain::tbExitClick() {
    repaint();
    mnuEsciClick();
}

// ---- shortcut keys while the menu is detached ----

void TfrmMain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    HandleShortcutKey(key, modifiers);
}

void TfrmMain::HandleShortcutKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!IsFullScreen()) return;
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    enum class Mod { Held, Free, Any };
    struct Row {
        int Key;
        Mod Ctrl;
        Mod Shift;
        void (TfrmMain::*Command)();
        QToolButton* TfrmMain::*EnabledButton;
    };
    // Looked through in this order; the first row whose key and modifiers match decides.
    static const Row rows[] = {
        {Qt::Key_F2, Mod::Free, Mod::Any, &TfrmMain::mnuNewClick, nullptr},
        {Qt::Key_F12, Mod::Held, Mod::Free, &TfrmMain::mnuOpenClick, nullptr},
        {Qt::Key_F2, Mod::Held, Mod::Any, &TfrmMain::mnuRestartGameClick,
         &TfrmMain::tbRestart_Small},
        {Qt::Key_F3, Mod::Any, Mod::Any, &TfrmMain::mnuSelectClick, nullptr},
        {Qt::Key_F, Mod::Held, Mod::Held, &TfrmMain::mnuRandomFavoritesClick, nullptr},
        {Qt::Key_A, Mod::Held, Mod::Held, &TfrmMain::mnuRandomAllClick, nullptr},
        {Qt::Key_F12, Mod::Held, Mod::Held, &TfrmMain::mnuSaveClick, &TfrmMain::tbSave_Small},
        {Qt::Key_L, Mod::Held, Mod::Any, &TfrmMain::mnuPlayersClick, nullptr},
        {Qt::Key_Z, Mod::Held, Mod::Any, &TfrmMain::mnuUndoClick, &TfrmMain::tbUndo_Small},
        {Qt::Key_Y, Mod::Held, Mod::Any, &TfrmMain::mnuRedoClick, &TfrmMain::tbRedo_Small},
        {Qt::Key_P, Mod::Held, Mod::Any, &TfrmMain::mnuPauseClick, nullptr},
        {Qt::Key_Q, Mod::Held, Mod::Any, &TfrmMain::mnuQuitGameClick, nullptr},
        {Qt::Key_F7, Mod::Any, Mod::Any, &TfrmMain::mnuAutoPlayClick, &TfrmMain::tbAutoPlay_Small},
        {Qt::Key_F11, Mod::Any, Mod::Any, &TfrmMain::mnuFullScreenClick, nullptr},
        {Qt::Key_F4, Mod::Any, Mod::Any, &TfrmMain::mnuGameStatisticsClick, nullptr},
        {Qt::Key_F9, Mod::Any, Mod::Any, &TfrmMain::mnuHiScoresClick, nullptr},
        {Qt::Key_F5, Mod::Any, Mod::Any, &TfrmMain::mnuPopGameInformationClick, nullptr},
        {Qt::Key_M, Mod::Any, Mod::Any, nullptr, nullptr},
        {Qt::Key_A, Mod::Held, Mod::Any, &TfrmMain::mnuAddFavoritesClick, nullptr},
        {Qt::Key_F, Mod::Held, Mod::Any, &TfrmMain::mnuOrganizeFavoriteClick, nullptr},
        {Qt::Key_U, Mod::Held, Mod::Any, &TfrmMain::mnuCustomizeClick, nullptr},
        {Qt::Key_R, Mod::Held, Mod::Any, &TfrmMain::mnuCustomizeRulesClick, nullptr},
        {Qt::Key_F8, Mod::Any, Mod::Any, &TfrmMain::mnuCardCounterClick, nullptr},
        {Qt::Key_F1, Mod::Any, Mod::Any, &TfrmMain::mnuRulesClick, nullptr},
    };
    auto matches = [](Mod want, bool down) {
        return want == Mod::Any || (want == Mod::Held) == down;
    };
    for (const Row& row : rows) {
        if (row.Key != key || !matches(row.Ctrl, ctrl) || !matches(row.Shift, shift)) continue;
        if (row.EnabledButton) {
            QToolButton* button = this->*row.EnabledButton;
            if (!button || !button->isEnabled()) return;
        }
        if (row.Command) (this->*row.Command)();
        return;
    }
}

} // namespace kel
