// The help windows on the build's own help file: a game's rules in the "rules" window from
// F1, the Rules buttons and the chooser; links, back and forward, the "Similar games"
// popup, the contents, F1 in dialogs and menus, missing topics, and the window's place
// kept in the preferences. A picture of the rules window is written to the temporary
// folder (help_rules.png) to be looked at.
#include "shell/help_viewer.h"

#include "core/cfg_record.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/preferences.h"
#include "core/resource_library.h"
#include "core/shell_service.h"
#include "render/globals.h"
#include "shell/card_counter.h"
#include "shell/fast_search.h"
#include "shell/favorite_organizer.h"
#include "shell/help_contexts.h"
#include "shell/main_window.h"
#include "shell/main_window_shell.h"
#include "shell/newsletter.h"
#include "shell/open_game.h"
#include "shell/select_number.h"
#include "shell/sort_grid.h"
#include "startup_support.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

// The window system's delivery of a key to a window, as the test library uses it: the
// shortcuts of the active window first, then the key press to its focus widget.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type t, int k,
                                    Qt::KeyboardModifiers mods, const QString& text = QString(),
                                    bool autorep = false, ushort count = 1);

namespace kel {
namespace {

class CollectedInfos : public MessageService {
public:
    void Info(const std::string& text) override { infos.push_back(text); }
    std::vector<std::string> infos;
};

class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
        ResetRenderGlobals();
        folders_.LinkProgramFile("GAMES.DAT");
        folders_.LinkProgramFile("kelvaron.hlp");
        ProgramFolderPath = folders_.ProgramPath("");
        DataFolderPath = folders_.DataPath("");
        QDir().mkpath(QString::fromStdString(DataFolderPath));
        SetCfg(CfgPreferencesFileName, CfgDefaultFileName);
        SetCfg(CfgPlayerName, "Player 1");
        ASSERT_TRUE(MainGame.LoadGameList());
        SetApplicationHelpFile(std::string());
        SetMessageService(&messages_);
    }
    void TearDown() override {
        CloseHelpWindows();
        SetShellService(nullptr);
        SetMessageService(nullptr);
        ResetCoreGlobals();
    }
    static std::string Page(const std::string& window) {
        THelpWindow* help = HelpWindow(window);
        return help ? help->rchTopic->toPlainText().toStdString() : std::string("<no window>");
    }
    static int Shown(const std::string& window) {
        THelpWindow* help = HelpWindow(window);
        return help && help->isVisible() ? help->CurrentContext() : -1;
    }

    testing::StartupFolders folders_;
    CollectedInfos messages_;
};

TEST_F(HelpViewerTest, ARulesPageShowsTheGameItsRatingsAndSimilarGames) {
    ShowHelpTopic(std::string(), "rules", 3000);
    ASSERT_EQ(Shown("rules"), 3000);
    THelpWindow* rules = HelpWindow("rules");
    const std::string page = Page("rules");
    EXPECT_EQ(page.rfind("Klondike\n", 0), 0u) << page;
    EXPECT_NE(page.find("Build the four foundations up in suit from Ace to King"),
              std::string::npos);
    EXPECT_NE(page.find("Type: Klondike type"), std::string::npos);
    // The word follows the measured figure, which a new measurement may move.
    EXPECT_NE(page.find("Chance of winning: "), std::string::npos);
    EXPECT_NE(page.find("Similar games"), std::string::npos);
    EXPECT_TRUE(rules->windowTitle().startsWith("Klondike"));

    // The popup lists the other games of the family; choosing one shows its rules.
    rules->rchTopicAnchorClicked(QUrl("similar:3000"));
    auto* popup = rules->findChild<QTextBrowser*>("popSimilarGames");
    ASSERT_NE(popup, nullptr);
    const std::string list = popup->toPlainText().toStdString();
    for (const char* game : {"Easthaven", "Klondike by Threes", "Thumb and Pouch", "Whitehead"})
        EXPECT_NE(list.find(game), std::string::npos) << game;
    EXPECT_EQ(list.find("FreeCell"), std::string::npos);
    emit popup->anchorClicked(QUrl("help:3009"));
    EXPECT_EQ(rules->CurrentContext(), 3009);
    EXPECT_EQ(Page("rules").rfind("Easthaven\n", 0), 0u);

    // Back and forward walk the pages seen.
    rules->btnBack->click();
    EXPECT_EQ(rules->CurrentContext(), 3000);
    EXPECT_FALSE(rules->btnBack->isEnabled());
    rules->btnForward->click();
    EXPECT_EQ(rules->CurrentContext(), 3009);
    rules->btnContents->click();
    EXPECT_EQ(rules->CurrentContext(), 1);
    EXPECT_NE(Page("rules").find("Klondike type"), std::string::npos);

    ShowHelpTopic(std::string(), "rules", 3000);
    rules->resize(480, 560);
    const QString path = QDir::tempPath() + "/help_rules.png";
    EXPECT_TRUE(rules->grab().toImage().save(path)) << path.toStdString();
}

TEST_F(HelpViewerTest, MissingTopicsAndFilesAreReported) {
    ShowHelpTopic(std::string(), "proc", 9999);
    ASSERT_EQ(messages_.infos.size(), 1u);
    EXPECT_EQ(messages_.infos[0], "Help topic does not exist.");
    EXPECT_EQ(Shown("proc"), -1);

    ShowHelpTopic("/nowhere/kelvaron.hlp", "proc", 4014);
    ASSERT_EQ(messages_.infos.size(), 2u);
    EXPECT_EQ(messages_.infos[1], "Cannot find file: /nowhere/kelvaron.hlp");
}

TEST_F(HelpViewerTest, TheWindowOfTheCallOrOfTheFileName) {
    // The program's default: the file with ">proc".
    EXPECT_EQ(ApplicationHelpFile(), folders_.ProgramPath("kelvaron.hlp") + ">proc");
    ShowHelpTopic(std::string(), std::string(), 4014);
    EXPECT_EQ(Shown("proc"), 4014);
    ShowHelpTopic(folders_.ProgramPath("kelvaron.hlp") + ">refer", std::string(), 5900);
    EXPECT_EQ(Shown("refer"), 5900);
    EXPECT_NE(Page("refer").find("Closes the dialog box"), std::string::npos);
}

TEST_F(HelpViewerTest, F1AndTheRulesButtonsOpenTheCurrentGamesRules) {
    TfrmMain window;
    MainWindowShell shell(window);
    SetShellService(&shell);
    AssignCommandHelpContexts(window);
    SetCfg(CfgGameNumber, "0011");
    window.EnableGameMenus(true, true);
    EXPECT_EQ(window.mnuRules->shortcut(), QKeySequence(Qt::Key_F1));
    window.mnuRules->trigger();
    EXPECT_EQ(Shown("rules"), 3011);
    EXPECT_EQ(Page("rules").rfind("Canfield\n", 0), 0u);

    SetCfg(CfgGameNumber, "0001");
    ASSERT_TRUE(window.tbRules_Large->isEnabled());
    window.tbRules_Large->click();
    EXPECT_EQ(Shown("rules"), 3001);

    window.mnuContents->trigger();
    EXPECT_EQ(Shown("proc"), 1);

    // Without a game the Rules command is off.
    window.EnableGameMenus(false, false);
    EXPECT_FALSE(window.mnuRules->isEnabled());
    EXPECT_FALSE(window.tbRules_Small->isEnabled());
}

TEST_F(HelpViewerTest, F1OverAMenuItemOpensItsTopic) {
    InstallContextHelp(testing::TestApplication());
    TfrmMain window;
    AssignCommandHelpContexts(window);
    window.show();
    window.mnuHelp->popup(QPoint(10, 10));
    window.mnuHelp->setActiveAction(window.mnuTips);
    ASSERT_EQ(window.mnuHelp->activeAction(), window.mnuTips);
    // Not the Rules command that F1 stands for elsewhere: the highlighted item's topic.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(window.mnuHelp, &f1);
    EXPECT_EQ(Shown("proc"), 4018);
    EXPECT_EQ(Shown("rules"), -1);
    EXPECT_FALSE(window.mnuHelp->isVisible()) << "the menu closes first";
}

TEST_F(HelpViewerTest, F1InADialogOpensTheNearestHelpContext) {
    InstallContextHelp(testing::TestApplication());
    QDialog dialog;
    dialog.setProperty(HelpContextProperty, 1012);
    auto* layout = new QVBoxLayout(&dialog);
    auto* plain = new QLineEdit(&dialog);
    auto* own = new QLineEdit(&dialog);
    own->setProperty(HelpContextProperty, 5905);
    layout->addWidget(plain);
    layout->addWidget(own);
    dialog.show();

    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(own, &f1);
    EXPECT_EQ(Shown("proc"), 5905);
    QApplication::sendEvent(plain, &f1);
    EXPECT_EQ(Shown("proc"), 1012) << "the dialog's own topic";

    // The "?" buttons of the dialogs use the "refer" window.
    ShowDialogHelp(&dialog);
    EXPECT_EQ(Shown("refer"), 1012);
}

TEST_F(HelpViewerTest, F1InThePlayersWindowsOpensTheirTopics) {
    InstallContextHelp(testing::TestApplication());
    // The main window shown with its menus: its F1 (the Rules command) stands ready, and
    // its tool windows share its shortcuts.
    TfrmMain window;
    MainWindowShell shell(window);
    SetShellService(&shell);
    AssignCommandHelpContexts(window);
    SetCfg(CfgGameNumber, "0011");
    window.EnableGameMenus(true, true);
    window.show();
    TfrmOpenGame* chooser = CreateOpenGameForm(nullptr);
    CreateFastSearchWindow(&window);
    TfrmFavorite favorites;
    TfrmCardCounter counter(&window);
    TfrmNews newsletter;
    TfrmSelectGameNumber select;
    struct Case {
        const char* name;
        QWidget* target; // the control (or window) that has the keyboard
        int topic;
    };
    const Case cases[] = {
        {"chooser", chooser, 4015},
        {"chooser's OK", chooser->btnOK, 5930},
        {"fast search", frmFastSearch->trvFastSearch, 4043},
        {"favorites", &favorites, 1011},
        {"card counter", &counter, 1022},
        {"newsletter", &newsletter, 4017},
        {"game number", select.cboNumbers, 5001},
        {"previous games", select.stgPrevious, 5006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* active = c.target->window();
        active->show();
        active->activateWindow();
        for (int round = 0; round < 50 && QApplication::activeWindow() != active; ++round)
            QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), active);
        c.target->setFocus();
        CloseHelpWindows();
        // Pressed on the active window as the window system delivers it.
        qt_handleKeyEvent(active->windowHandle(), QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        qt_handleKeyEvent(active->windowHandle(), QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
        EXPECT_EQ(Shown("proc"), c.topic);
        EXPECT_EQ(Shown("rules"), -1) << "the main window's Rules command took the key";
        EXPECT_NE(Page("proc").find_first_not_of(" \r\n"), std::string::npos);
        active->hide();
    }
    DestroyFastSearchWindow();
    DestroyOpenGameForm();
}

TEST_F(HelpViewerTest, TheChoosersRulesButtonWorksWhileTheChooserIsModal) {
    TfrmMain window;
    MainWindowShell shell(window);
    SetShellService(&shell);
    TfrmOpenGame* chooser = CreateOpenGameForm(nullptr);
    chooser->setAttribute(Qt::WA_DontShowOnScreen);
    bool attached = false;
    QTimer::singleShot(0, chooser, [&] {
        QTreeWidgetItem* canfield = nullptr;
        for (QTreeWidgetItemIterator it(chooser->trvAllGames); *it; ++it)
            if ((*it)->text(0) == "Canfield") canfield = *it;
        ASSERT_NE(canfield, nullptr);
        chooser->trvAllGames->setCurrentItem(canfield);
        chooser->tbRules->click();
        // Opened as a window of the modal chooser, so the chooser does not block it.
        attached = HelpWindow("rules") && HelpWindow("rules")->parentWidget() == chooser;
        chooser->reject();
    });
    chooser->exec();
    EXPECT_TRUE(attached);
    EXPECT_EQ(Shown("rules"), 3011);
    EXPECT_EQ(HelpWindow("rules")->parentWidget(), nullptr) << "free again after the chooser";
    DestroyOpenGameForm();
}

TEST_F(HelpViewerTest, AWindowKeepsItsPlace) {
    ShowHelpTopic(std::string(), "refer", 5902);
    HelpWindow("refer")->setGeometry(40, 50, 420, 380);
    CloseHelpWindows();
    EXPECT_EQ(ReadPreference("Help", "Window_refer", ""), "40,50,420,380");
    ShowHelpTopic(std::string(), "refer", 5902);
    EXPECT_EQ(HelpWindow("refer")->geometry(), QRect(40, 50, 420, 380));

    // A damaged value is ignored.
    CloseHelpWindows();
    WritePreference("Help", "Window_refer", "40,x,420");
    ShowHelpTopic(std::string(), "refer", 5902);
    EXPECT_EQ(HelpWindow("refer")->size(), QSize(400, 400));
}

} // namespace
} // namespace kel
