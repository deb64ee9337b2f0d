// The program's own objects started as the program starts them (the real start-up, main
// window, chooser, statistics dialog, favorites, fast search and random game, on the
// build's catalogue, library and previews): every command of the chooser and the menus
// reaches its real dialog or operation, three deals fill the recent lists, and the
// chooser's "Players..." waits for the players dialog to install itself.
#include "app/program_wiring.h"
#include "tests/app/wired_program.h"

#include "core/cfg_record.h"
#include "core/custom_games.h"
#include "core/game_end.h"
#include "core/game_rules.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/preferences.h"
#include "core/private_profile.h"
#include "core/random_service.h"
#include "core/record_service.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "core/wait_service.h"
#include "customize/customize_dialog.h"
#include "customize/opt_advanced.h"
#include "render/globals.h"
#include "render/table_painter.h"
#include "render/table_window.h"
#include "rules/build_rules.h"
#include "rules/game_flow.h"
#include "rules/stock_click.h"
#include "shell/custom_help.h"
#include "shell/family_icons.h"
#include "shell/fast_search.h"
#include "shell/favorite_organizer.h"
#include "shell/game_groups.h"
#include "shell/main_window.h"
#include "shell/main_window_shell.h"
#include "shell/open_game.h"
#include "shell/recent_games.h"
#include "shell/select_number.h"
#include "shell/table_view.h"
#include "shell/up_down_button.h"
#include "shell/wizard_rules.h"
#include "stats/clear_values_dialogs.h"
#include "stats/players.h"
#include "stats/stat_records.h"
#include "stats/statistics_dialog.h"
#include "stats/stats_record_service.h"
#include "tests/shell/startup_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace kel {
namespace {

// The player's answers: OK to every confirmation, No to every Yes/No question.
class WiringMessages : public testing::StartupMessages {
public:
    bool AskYesNo(const std::string& text, bool) override {
        questions.push_back(text);
        return false;
    }
    std::vector<std::string> questions;
};

class ProgramWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.Start(folders, messages, waits, painter, records);
        if (HasFatalFailure()) return;
        CreateLongLivedWindows(*window);
        chooser = frmOpenGame;
        ASSERT_NE(chooser, nullptr);
        chooser->setAttribute(Qt::WA_DontShowOnScreen);
    }
    void TearDown() override { program.Stop(); }

    // Runs step on the modal dialog of type T that action opens, then closes it.
    template <typename T>
    bool OnModal(const std::function<void(T&)>& step, const std::function<void()>& action) {
        bool seen = false;
        // A timer of this call's own: when the action opens no dialog, it dies with the call
        // instead of firing into the next dialog some later step opens.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog) return;
            seen = true;
            step(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        timer.start(0);
        action();
        return seen;
    }

    std::vector<std::string> TreeTexts(QTreeWidget* tree) {
        std::vector<std::string> texts;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts.push_back(tree->topLevelItem(i)->text(0).toStdString());
        return texts;
    }

    testing::StartupFolders folders;
    WiringMessages messages;
    FakeWaitService waits{1000, 1};
    TablePainter painter;
    StatsRecordService records;
    testing::WiredProgram program;
    std::unique_ptr<TfrmMain>& window = program.window;
    TfrmOpenGame* chooser = nullptr;
};

TEST_F(ProgramWiringTest, TheChooserOpensTheRealStatisticsAndFavoritesDialogs) {
    chooser->show();
    chooser->tbAllGamesClick();
    chooser->trvAllGames->setCurrentItem(FindNodeById(chooser->trvAllGames, 2));
    ASSERT_EQ(chooser->GetChooserSelection().Id, 2);
    EXPECT_TRUE(chooser->tbStatistics->isEnabled());
    EXPECT_TRUE(chooser->mnuRightClickStatistics->isEnabled());
    EXPECT_EQ(chooser->mnuRightClickStatistics->shortcut(), QKeySequence(Qt::Key_F4));
    std::string game, player;
    EXPECT_TRUE(OnModal<TfrmStatistics>(
        [&](TfrmStatistics& dialog) {
            game = dialog.cboGames->currentText().toStdString();
            player = dialog.cboPlayers->currentText().toStdString();
        },
        [&] { chooser->tbStatisticsClick(); }));
    EXPECT_EQ(game, chooser->GetChooserSelection().Text);
    EXPECT_EQ(player, chooser->ChosenPlayer());

    // A double click on the empty Favorites tree's hint opens the organiser; a game added
    // there shows in the tree and in the Favorites menu.
    chooser->tbFavoritesClick();
    ASSERT_EQ(NodeId(chooser->trvFavorites->topLevelItem(0)), AddFavoriteHintNodeId);
    chooser->trvFavorites->setCurrentItem(chooser->trvFavorites->topLevelItem(0));
    EXPECT_TRUE(OnModal<TfrmFavorite>(
        [](TfrmFavorite& organizer) {
            organizer.lbAll->findItems("Klondike", Qt::MatchExactly).front()->setSelected(true);
            organizer.btnAddClick();
            organizer.btnOKClick();
        },
        [&] { chooser->trvGamesDblClick(); }));
    EXPECT_EQ(TreeTexts(chooser->trvFavorites), (std::vector<std::string>{"Klondike"}));
    const QList<QAction*> menu = window->mnuFavorites->actions();
    ASSERT_EQ(menu.size(), 4);
    EXPECT_EQ(menu[3]->text().toStdString(), "Klondike");

    // "Players..." opens the real players dialog.
    chooser->PopupMenu1Popup();
    EXPECT_TRUE(chooser->mnuRightClickPlayers->isEnabled());
    EXPECT_TRUE(OnModal<TfrmPlayers>([](TfrmPlayers& players) { players.reject(); },
                                     [&] { chooser->mnuRightClickPlayersClick(); }));
    chooser->hide();
}

TEST_F(ProgramWiringTest, TheMenusRunTheirCommandsAndThreeDealsAreRemembered) {
    for (QAction* command :
         {window->mnuGamesFastSearch, window->mnuRandomFavorites, window->mnuRandomAll,
          window->mnuOrganizeFavorite, window->mnuGameStatistics, window->mnuOpen})
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
    EXPECT_EQ(window->mnuRandomFavorites->shortcut(), QKeySequence("Ctrl+Shift+F"));
    EXPECT_EQ(window->mnuRandomAll->shortcut(), QKeySequence("Ctrl+Shift+A"));
    EXPECT_FALSE(window->mnuAddFavorites->isEnabled()) << "no game yet";

    // Random from all games deals a built-in game, three times. The draws are the test's
    // own; each new deal gives up the game before it, which is recorded, and whose score
    // may make its hi-score list: that congratulation is not what this test is about.
    SeededRandomService randoms(11);
    SetRandomService(&randoms);
    SetCfg(CfgConfirmEnterHiScores, "N");
    std::vector<std::string> deals;
    for (int i = 0; i < 3; ++i) {
        window->mnuRandomAll->trigger();
        ASSERT_EQ(GetStateFlag(GameInProgress), 1);
        const int number = std::stoi(GetCfg(CfgGameNumber));
        EXPECT_GE(MainGame.CatalogueIndexOfGame(number), 0);
        deals.push_back(TrimRightSpaces(GetCfg(CfgDealNumber)));
    }
    SetRandomService(nullptr);
    EXPECT_EQ(MainGame.RandomGameType, 2);
    EXPECT_TRUE(window->mnuAddFavorites->isEnabled());
    const std::vector<std::string> numbers = ReadRecentList(prefsection::GameNumbers);
    EXPECT_EQ(numbers[0], deals[2]);
    EXPECT_EQ(numbers[1], deals[1]);
    EXPECT_EQ(numbers[2], deals[0]);
    EXPECT_FALSE(ReadRecentList(prefsection::LastPlayedGames)[0].empty());
    {
        TfrmSelectGameNumber select(window.get());
        EXPECT_GE(select.cboNumbers->count(), 3);
        EXPECT_GE(select.cboNumbers->findText(QString::fromStdString(deals[0])), 0);
    }
    chooser->show();
    chooser->tbRecentsClick();
    EXPECT_FALSE(TreeTexts(chooser->trvRecents).empty());
    std::string current;
    MainGame.GameNameFromNumber(std::stoi(GetCfg(CfgGameNumber)), current);
    const std::vector<std::string> recents = TreeTexts(chooser->trvRecents);
    EXPECT_NE(std::find(recents.begin(), recents.end(), current), recents.end());
    chooser->hide();

    // Random from the favorites with none asks first and starts nothing.
    const std::string before = GetCfg(CfgDealNumber);
    window->mnuRandomFavoritesClick();
    EXPECT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(GetCfg(CfgDealNumber), before);

    // Games Fast Search shows its window; a press on the table hides it again.
    window->mnuGamesFastSearch->trigger();
    ASSERT_NE(frmFastSearch, nullptr);
    frmFastSearch->setAttribute(Qt::WA_DontShowOnScreen);
    EXPECT_TRUE(frmFastSearch->isVisible());
    EXPECT_GT(frmFastSearch->trvFastSearch->topLevelItemCount(), 5);
    window->imgSfondoMouseDown(Qt::LeftButton, Qt::NoModifier, 2, 300);
    EXPECT_FALSE(frmFastSearch->isVisible());
}

TEST_F(ProgramWiringTest, CustomizeOpensOnItsPagesAndRandomBackgroundsChangeEveryGame) {
    for (QAction* command : {window->mnuCustomize, window->mnuPopChangeCardSet,
                             window->mnuPopChangeDeck, window->mnuPopChangebackground})
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
    struct Case {
        QAction* command;
        int page;
    };
    for (const Case& c :
         {Case{window->mnuCustomize, 0}, Case{window->mnuPopChangeCardSet, 1},
          Case{window->mnuPopChangeDeck, 2}, Case{window->mnuPopChangebackground, 3}}) {
        int page = -1;
        EXPECT_TRUE(OnModal<TfrmCustomize>(
            [&](TfrmCustomize& dialog) { page = dialog.TabbedNotebook1->currentIndex(); },
            [&] { c.command->trigger(); }));
        EXPECT_EQ(page, c.page) << c.command->objectName().toStdString();
    }

    // Random backgrounds switched on in the dialog: every new game draws one.
    EXPECT_TRUE(OnModal<TfrmCustomize>(
        [](TfrmCustomize& dialog) {
            dialog.chkRandomBackground->setChecked(true);
            dialog.btnOKClick();
        },
        [&] { window->mnuCustomize->trigger(); }));
    EXPECT_EQ(GetCfg(CfgRandomBackground), "Y");
    SeededRandomService randoms(7);
    SetRandomService(&randoms);
    std::set<std::string> backgrounds;
    for (int game = 0; game < 4; ++game) {
        window->mnuRandomAll->trigger();
        ASSERT_EQ(GetStateFlag(GameInProgress), 1);
        backgrounds.insert(GetCfg(CfgStandardBackground) + GetCfg(CfgBackgroundPicture) + "/" +
                           GetCfg(CfgPlainBackgroundColor) + GetCfg(CfgAddOnBackground));
    }
    SetRandomService(nullptr);
    EXPECT_GE(backgrounds.size(), 3u);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(folders.DataPath("Rnd_read.dat"))));
}

TEST_F(ProgramWiringTest, TheWinningPreviewPlaysAndTheDialogComesBackAsItWas) {
    int shown = 0;
    std::function<void()> step = [&] {
        auto* dialog = qobject_cast<TfrmCustomize*>(QApplication::activeModalWidget());
        if (!dialog) return;
        ++shown;
        if (shown == 1) {
            dialog->TabbedNotebook1->setCurrentIndex(4);
            dialog->cboWinningAnim->setCurrentText("Lines");
            QTimer::singleShot(0, step);
            dialog->btnWinningPreviewClick();
            return;
        }
        EXPECT_EQ(dialog->TabbedNotebook1->currentIndex(), 4) << "the page the player left";
        EXPECT_EQ(dialog->cboWinningAnim->currentText(), "Lines");
        dialog->btnCancelClick();
    };
    QTimer::singleShot(0, step);
    window->mnuCustomizeClick();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(GetStateFlag(WinAnimationPlaying), 0);
    EXPECT_EQ(window->CurrentMessageFilter(), TfrmMain::MessageFilter::Saved);
}

// The records commands of the Statistics and Series menus open their real dialogs: F9
// the current game's hi-scores, the log viewer, the two publishing dialogs, the series
// tables; all but "Single Game" refuse while statistics are off.
TEST_F(ProgramWiringTest, TheRecordsCommandsOpenTheirRealDialogs) {
    struct Command {
        QAction* action;
        const char* dialog;
    };
    const Command commands[] = {
        {window->mnuHiScores, "kel::TfrmHiScore"},
        {window->mnuLogStatistics, "kel::TfrmStatisLog"},
        {window->mnuOverallScore, "kel::TfrmStatisOverall"},
        {window->mnuSingleGame, "kel::TfrmStatInternetSingleGame"},
        {window->mnuSeriesStatistics, "kel::TfrmSeriesHiScore"},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.dialog);
        EXPECT_TRUE(command.action->isEnabled());
        std::string opened;
        EXPECT_TRUE(OnModal<QDialog>([&](QDialog& d) { opened = d.metaObject()->className(); },
                                     [&] { command.action->trigger(); }));
        EXPECT_EQ(opened, command.dialog);
    }
    EXPECT_EQ(window->mnuHiScores->shortcut(), QKeySequence(Qt::Key_F9));

    MainGame.StatisticsDisabled = 1;
    for (const Command& command : commands) {
        SCOPED_TRACE(command.dialog);
        const bool opens = std::string(command.dialog) == "kel::TfrmStatInternetSingleGame";
        EXPECT_EQ(OnModal<QDialog>([](QDialog&) {}, [&] { command.action->trigger(); }), opens);
    }
    MainGame.StatisticsDisabled = 0;
}

TEST_F(ProgramWiringTest, TheAdvancedOptionsClearValuesOpensTheRecordsDialog) {
    TfrmOptionsAdvanced options(window.get());
    ASSERT_TRUE(options.btnClearValues->isEnabled());
    EXPECT_TRUE(OnModal<TfrmClearValues>([](TfrmClearValues&) {},
                                         [&] { options.btnClearValues->click(); }));
}

TEST_F(ProgramWiringTest, ACustomGameIsMadePlayedRecordedSummarisedAndDeleted) {
    std::string klondike;
    MainGame.GameNameFromNumber(0, klondike);
    ASSERT_TRUE(OpenGameByNumber(0, klondike, "Anna", true, StartWithNewDeal));
    ASSERT_TRUE(window->mnuCustomizeRules->isEnabled());

    // Tools > Rules Wizard: three cards a click, unlimited redeals; Finish starts it.
    const std::string name = "Klondike, draw 3, unlimited redeals";
    EXPECT_TRUE(OnModal<TfrmWizardRules>(
        [&](TfrmWizardRules& wizard) {
            wizard.spnCardsShuffeled->SetPosition(3);
            wizard.rb_Redeal_Unlimited->click();
            while (wizard.ActivePage() != WizardFinishPage)
                wizard.btnNext->click();
            wizard.edtName->setText(QString::fromStdString(name));
            wizard.btnNext->click();
        },
        [&] { window->mnuCustomizeRules->trigger(); }));
    EXPECT_EQ(GetCfg(CfgGameNumber), "8000");
    EXPECT_EQ(GetCfg(CfgGameName), name);
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_EQ(GameRules[RuleCardsPerStockClick], 3);
    EXPECT_EQ(GameRules[RuleDealsAllowed], -1);
    StockClick(MoveMode::Make);
    EXPECT_EQ(PileCellCount(PileLists.StockAreaPiles[1]), 3);
    QTreeWidgetItem* node = FindNodeById(chooser->trvGameGroups, 8000);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0).toStdString(), name);

    // Quitting records it under its own number.
    EndGame();
    EXPECT_EQ(ReadGameStatistics(8000, "Anna").Record.GamesLost, 1);

    // Its rules summary beside Klondike's.
    std::vector<std::string> shown;
    EXPECT_TRUE(OnModal<TfrmCustomHelp>(
        [&](TfrmCustomHelp& help) {
            for (QLabel* label : {help.lblName1, help.pnlCardShuffeled1, help.pnlRedeals1,
                                  help.lblName2, help.pnlCardShuffeled2, help.pnlRedeals2})
                shown.push_back(label->text().toStdString());
        },
        [&] { window->mnuRulesClick(); }));
    EXPECT_EQ(shown,
              (std::vector<std::string>{name, "3", "Unlimited", klondike, "1", "Unlimited"}));

    // The chooser deletes it with its records; the next one takes the number afresh.
    chooser->show();
    chooser->tbGameGroupsClick();
    chooser->trvGameGroups->setCurrentItem(FindNodeById(chooser->trvGameGroups, 8000));
    chooser->PopupMenu1Popup();
    ASSERT_TRUE(chooser->mnuRightClickDeleteCustomGame->isEnabled());
    chooser->mnuRightClickDeleteCustomGame->trigger();
    EXPECT_EQ(FindNodeById(chooser->trvGameGroups, 8000), nullptr);
    EXPECT_EQ(GetCfg(CfgGameNumber), "-1");
    EXPECT_EQ(ReadGameStatistics(8000, "Anna").Record.GamesLost, 0);
    EXPECT_EQ(NextCustomGameNumber(), 8000);
    chooser->hide();
}

} // namespace
} // namespace kel
