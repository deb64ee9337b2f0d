// The game chooser as the player opens it (the Open command's exec()), after the ways a
// game starts outside it: whatever list was stored, the chooser opens on a list with the
// current game chosen and OK offered, and its won and lost marks are those of the player
// it names.
#include "app/program_wiring.h"
#include "tests/app/wired_program.h"

#include "core/cfg_record.h"
#include "core/custom_games.h"
#include "core/main_game.h"
#include "core/preferences.h"
#include "rules/game_flow.h"
#include "shell/family_icons.h"
#include "shell/game_groups.h"
#include "shell/open_game.h"
#include "stats/players.h"
#include "stats/stat_records.h"
#include "tests/stats/modal_script.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kel {
namespace {

class ChooserOpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.Start(folders, messages, waits, painter, records);
        if (HasFatalFailure()) return;
        CreateLongLivedWindows(*window);
        chooser = frmOpenGame;
        ASSERT_NE(chooser, nullptr);
    }
    void TearDown() override { program.Stop(); }

    bool Open(const std::string& name) {
        const int number = MainGame.GameNumberFromName(name);
        return number >= 0 &&
               OpenGameByNumber(number, name, GetCfg(CfgPlayerName), true, StartWithNewDeal);
    }

    // What the chooser shows when it opens: the visible list, its chosen node's id and
    // whether OK is offered; then act runs on it (Cancel when it does not close it).
    struct Opening {
        QTreeWidget* tree = nullptr;
        int chosen = -1;
        bool okOffered = false;
        std::string player;
        std::string described; // the game named by the description
    };
    Opening OpenChooser(const std::function<void(TfrmOpenGame&)>& act = {}) {
        Opening seen;
        testing::ModalScript script;
        script.Then<TfrmOpenGame>([&](TfrmOpenGame& dialog) {
            for (int kind = AllGamesTree; kind <= RecentsTree; ++kind)
                if (QTreeWidget* tree = dialog.MadeTree(kind); tree && tree->isVisible()) {
                    seen.tree = tree;
                    break;
                }
            seen.chosen = dialog.GetChooserSelection().Id;
            seen.okOffered = dialog.btnOK->isEnabled();
            seen.player = dialog.cboPlayers->currentText().toStdString();
            seen.described = dialog.lblGameName->text().toStdString();
            if (act) act(dialog);
            if (dialog.isVisible()) dialog.btnCancel->click();
        });
        window->mnuOpen->trigger();
        return seen;
    }

    int Number(const std::string& name) const { return MainGame.GameNumberFromName(name); }

    testing::StartupFolders folders;
    testing::StartupMessages messages;
    FakeWaitService waits{1000, 1};
    TablePainter painter;
    StatsRecordService records;
    testing::WiredProgram program;
    std::unique_ptr<TfrmMain>& window = program.window;
    TfrmOpenGame* chooser = nullptr;
};

TEST_F(ChooserOpeningTest, AGameStartedOutsideTheChooserOpensItOnAllGamesWithThatGame) {
    // A game started from a records window, "Select a game number", a favorite or a
    // random game stores no list of the chooser.
    ASSERT_TRUE(Open("Yukon"));
    ASSERT_EQ(ReadPreferenceInt(prefsection::Preference, pref::GameTreeType, 0), LastGameTreeType);
    const Opening first = OpenChooser();
    EXPECT_EQ(first.tree, chooser->trvAllGames);
    EXPECT_EQ(first.chosen, Number("Yukon"));
    EXPECT_TRUE(first.okOffered);
    EXPECT_EQ(first.described, "Yukon");

    // The list is kept between openings; the game chosen in it follows the current game.
    ASSERT_TRUE(Open("Spider"));
    const Opening second = OpenChooser();
    EXPECT_EQ(second.tree, chooser->trvAllGames);
    EXPECT_EQ(second.chosen, Number("Spider"));
    EXPECT_TRUE(second.okOffered);
    EXPECT_EQ(second.described, "Spider");
}

TEST_F(ChooserOpeningTest, EachListFillsWhenItsButtonIsFirstPressed) {
    ASSERT_TRUE(Open("Klondike"));
    const int klondike = Number("Klondike");
    struct Shown {
        bool visible = false;
        int rows = 0, chosen = -1;
    };
    std::vector<Shown> shown;
    std::vector<bool> madeAtOpening;
    OpenChooser([&](TfrmOpenGame& dialog) {
        for (int kind = AllGamesTree; kind <= RecentsTree; ++kind)
            madeAtOpening.push_back(dialog.MadeTree(kind) != nullptr);
        const std::pair<QToolButton*, int> buttons[] = {{dialog.tbGameGroups, GameGroupsTree},
                                                        {dialog.tbSelected, SelectedTree},
                                                        {dialog.tbFavorites, FavoritesTree},
                                                        {dialog.tbRecents, RecentsTree},
                                                        {dialog.tbAllGames, AllGamesTree}};
        for (const auto& [button, kind] : buttons) {
            button->click();
            Shown seen;
            if (QTreeWidget* tree = dialog.MadeTree(kind)) {
                seen.visible = tree->isVisible();
                seen.rows = tree->topLevelItemCount();
            }
            seen.chosen = dialog.GetChooserSelection().Id;
            shown.push_back(seen);
        }
    });
    EXPECT_EQ(madeAtOpening, (std::vector<bool>{true, false, false, false, false}));
    ASSERT_EQ(shown.size(), 5u);
    for (const Shown& seen : shown) {
        EXPECT_TRUE(seen.visible);
        EXPECT_GT(seen.rows, 0);
    }
    EXPECT_GE(shown[0].chosen, 0) << "the groups open on a game of the FreeCell group";
    EXPECT_EQ(shown[1].chosen, klondike) << "Klondike is among the popular games";
    EXPECT_EQ(shown[3].chosen, klondike) << "the game just played is the recent one chosen";
    EXPECT_EQ(shown[4].chosen, klondike);
    EXPECT_GT(shown[4].rows, 400) << "every game of the catalogue";
}

TEST_F(ChooserOpeningTest, ACustomGameOpensTheChooserOnItsGroup) {
    // Custom games are listed only in their group, not among all the games.
    ASSERT_TRUE(AppendCustomGameRecord(8000, "Yukon of my own", Number("Yukon"), "001"));
    chooser->RefreshCustomGamesNode();
    ASSERT_TRUE(
        OpenGameByNumber(8000, "Yukon of my own", GetCfg(CfgPlayerName), true, StartWithNewDeal));
    const Opening seen = OpenChooser();
    EXPECT_EQ(seen.tree, chooser->trvGameGroups);
    EXPECT_EQ(seen.chosen, 8000);
    EXPECT_TRUE(seen.okOffered);
    EXPECT_EQ(seen.described, "Yukon of my own");
}

TEST_F(ChooserOpeningTest, AListThePlayerChoseStaysWhenItHoldsTheCurrentGame) {
    ASSERT_TRUE(Open("Klondike"));
    // The popular games, chosen with OK: stored as the list to open on.
    const Opening chosen = OpenChooser([&](TfrmOpenGame& dialog) {
        dialog.tbSelectedClick();
        QTreeWidgetItem* node = FindNodeById(dialog.trvSelected, Number("FreeCell"));
        ASSERT_NE(node, nullptr);
        dialog.trvSelected->setCurrentItem(node);
        dialog.btnOK->click();
    });
    ASSERT_EQ(TrimRightSpaces(GetCfg(CfgGameName)), "FreeCell");
    const Opening again = OpenChooser();
    EXPECT_EQ(again.tree, chooser->trvSelected);
    EXPECT_EQ(again.chosen, Number("FreeCell"));
    EXPECT_TRUE(again.okOffered);
}

TEST_F(ChooserOpeningTest, AChangeOfPlayerByItsCommandOpensTheChooserOnTheList) {
    ASSERT_TRUE(Open("Klondike"));
    chooser->chkWonLost->setChecked(true);
    chooser->chkWonLostClick();
    Opening seen;
    {
        testing::ModalScript script;
        script.Then<TfrmPlayers>([](TfrmPlayers& players) {
            const QList<QListWidgetItem*> found =
                players.lboOperatori->findItems(QStringLiteral("Player 2"), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            players.lboOperatori->setCurrentItem(found.front());
            players.btnOK->click();
        });
        script.Then<TfrmOpenGame>([&](TfrmOpenGame& dialog) {
            QTreeWidget* all = dialog.MadeTree(AllGamesTree);
            seen.tree = all && all->isVisible() ? all : nullptr;
            seen.chosen = dialog.GetChooserSelection().Id;
            seen.okOffered = dialog.btnOK->isEnabled();
            dialog.btnCancel->click();
        });
        window->mnuPlayers->trigger();
    }
    EXPECT_EQ(seen.tree, chooser->trvAllGames);
    EXPECT_GE(seen.chosen, 0);
    EXPECT_TRUE(seen.okOffered);
}

TEST_F(ChooserOpeningTest, TheMarksAreThoseOfThePlayerTheChooserNames) {
    // Player 1 won Spider; Player 2 never played it.
    ASSERT_TRUE(Open("Spider"));
    RecordGameResult(true);
    ASSERT_TRUE(Open("Klondike"));
    chooser->chkWonLost->setChecked(true);
    chooser->chkWonLostClick();
    const int spider = Number("Spider");
    const int slot = FamilySlotOfCode(MainGame.GameTypeFromNumber(spider));
    const auto mark = [&] {
        chooser->tbAllGamesClick();
        return NodeImage(FindNodeById(chooser->trvAllGames, spider));
    };
    const int won = GameNodeImage(slot, true, 1);
    const int notPlayed = GameNodeImage(slot, true, 0);
    ASSERT_NE(won, notPlayed);

    // Player 2 chosen in the chooser, then Cancel: Player 1 is current again.
    int markOfPlayer2 = -1;
    const Opening first = OpenChooser([&](TfrmOpenGame& dialog) {
        const int index = dialog.cboPlayers->findText(QStringLiteral("Player 2"));
        ASSERT_GE(index, 0);
        dialog.cboPlayers->setCurrentIndex(index);
        emit dialog.cboPlayers->activated(index);
        markOfPlayer2 = mark();
    });
    EXPECT_EQ(first.player, "Player 1");
    EXPECT_EQ(markOfPlayer2, notPlayed);
    EXPECT_EQ(TrimRightSpaces(GetCfg(CfgPlayerName)), "Player 1");

    int markShown = -1;
    const Opening second = OpenChooser([&](TfrmOpenGame&) { markShown = mark(); });
    EXPECT_EQ(second.player, "Player 1");
    EXPECT_EQ(markShown, won) << "the list names Player 1 and shows Player 1's marks";
}

} // namespace
} // namespace kel
