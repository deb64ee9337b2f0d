// Game > Quit game as the player runs it: the game is ended, the table left empty and the
// chooser opened (its exec(), through the real command). While no game is on the table the
// commands that act on one are off; the next game, whichever it is and however it starts,
// has every one of them back and its moves can be undone.
#include "app/program_wiring.h"
#include "tests/app/wired_program.h"

#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/game_flow.h"
#include "shell/game_groups.h"
#include "shell/open_game.h"
#include "tests/shell/table_repaint_support.h"
#include "tests/stats/modal_script.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kel {
namespace {

// The player's first move of the game.
enum class FirstMove {
    TopCardToAFreeCell, // FreeCell: the top card of the first pile dragged to the first free cell
    CardFromTheStock,   // Klondike: a press on the stock
};

struct QuitCase {
    const char* name;
    const char* chosen; // the game chosen in the chooser; nullptr: the chooser is cancelled
    bool newDeal;       // then a new deal (F2)
    const char* played; // the game on the table at the end
    FirstMove move;
};

void PrintTo(const QuitCase& c, std::ostream* out) {
    *out << c.name;
}

class QuitGameTest : public ::testing::TestWithParam<QuitCase> {
protected:
    void SetUp() override {
        program.Start(folders, messages, waits, painter, records);
        if (HasFatalFailure()) return;
        CreateLongLivedWindows(*window);
        ASSERT_NE(frmOpenGame, nullptr);
        frmOpenGame->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        QApplication::processEvents();
        // Every game given up here is recorded; a place in the hi-scores is not asked for.
        SetCfg(CfgConfirmEnterHiScores, "N");
    }
    void TearDown() override { program.Stop(); }

    // The commands that act on the game on the table, in the menus and on the toolbar.
    std::vector<QAction*> GameActions() const {
        return {window->mnuUndo, window->mnuRedo, window->mnuRestartGame, window->mnuSave};
    }
    std::vector<QToolButton*> GameButtons() const {
        return {window->tbUndo_Large, window->tbUndo_Small,    window->tbRedo_Large,
                window->tbRedo_Small, window->tbRestart_Large, window->tbRestart_Small,
                window->tbSave_Small};
    }
    // Those of them that are off (or on, with want false), by name.
    std::vector<std::string> CommandsNot(bool want) const {
        std::vector<std::string> names;
        for (QAction* action : GameActions())
            if (action->isEnabled() != want) names.push_back(action->objectName().toStdString());
        for (QToolButton* button : GameButtons())
            if (button->isEnabled() != want) names.push_back(button->objectName().toStdString());
        return names;
    }

    static std::string CurrentGame() { return TrimRightSpaces(GetCfg(CfgGameName)); }

    static std::string Table() {
        std::string text;
        for (const LineList* lines : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                      &PileLists.TableauPiles, &PileLists.ReservePiles}) {
            for (const std::string& line : *lines)
                text += line + ',';
            text += '|';
        }
        return text;
    }

    static void Play(FirstMove move) {
        if (move == FirstMove::CardFromTheStock) {
            testing::Click(testing::StockPoint(), Qt::LeftButton);
            return;
        }
        int left = 0, top = 0, right = 0, bottom = 0;
        ASSERT_TRUE(
            FindCardPosition(PileTopCard(PileLists.TableauPiles[0]), left, top, right, bottom));
        const std::string cell = PileName(ReservePrefix, 1);
        const QPoint to(CardLeftInPile(cell, 0, 0, true) + CardWidth / 2,
                        CardTopInPile(cell, 0, 0, true) + CardHeight / 2);
        testing::Drag({(left + right) / 2, (top + bottom) / 2}, to);
    }

    testing::StartupFolders folders;
    testing::StartupMessages messages;
    FakeWaitService waits{1000, 1};
    TablePainter painter;
    StatsRecordService records;
    testing::WiredProgram program;
    std::unique_ptr<TfrmMain>& window = program.window;
};

TEST_P(QuitGameTest, TheNextGameHasItsCommandsBackAndUndoesAMove) {
    const QuitCase& c = GetParam();
    const int freeCell = MainGame.GameNumberFromName("FreeCell");
    ASSERT_TRUE(
        OpenGameByNumber(freeCell, "FreeCell", GetCfg(CfgPlayerName), true, StartWithNewDeal));
    ASSERT_EQ(CommandsNot(true), std::vector<std::string>{}) << "a game in progress";

    std::vector<std::string> onWithNoGame;
    bool chooserShown = false;
    {
        testing::ModalScript script;
        script.Then<TfrmOpenGame>([&](TfrmOpenGame& chooser) {
            chooserShown = true;
            EXPECT_EQ(GetStateFlag(GameInProgress), 0);
            onWithNoGame = CommandsNot(false);
            if (c.chosen) {
                chooser.tbAllGames->click();
                QTreeWidgetItem* node =
                    FindNodeById(chooser.trvAllGames, MainGame.GameNumberFromName(c.chosen));
                EXPECT_NE(node, nullptr) << c.chosen;
                if (node) {
                    chooser.trvAllGames->setCurrentItem(node);
                    chooser.btnOK->click();
                }
            }
            if (chooser.isVisible()) chooser.btnCancel->click();
        });
        ASSERT_TRUE(window->mnuQuitGame->isEnabled());
        window->mnuQuitGame->trigger();
    }
    ASSERT_TRUE(chooserShown);
    EXPECT_EQ(onWithNoGame, std::vector<std::string>{}) << "no game is on the table";

    if (c.newDeal) {
        ASSERT_TRUE(window->mnuNew->isEnabled());
        window->mnuNew->trigger();
    }
    ASSERT_EQ(GetStateFlag(GameInProgress), 1);
    ASSERT_EQ(CurrentGame(), c.played);
    EXPECT_EQ(CommandsNot(true), std::vector<std::string>{});

    // A move, then Undo (Ctrl+Z) puts the dealt table back.
    const std::string dealt = Table();
    Play(c.move);
    ASSERT_NE(Table(), dealt) << "the move was made";
    window->mnuUndo->trigger();
    EXPECT_EQ(Table(), dealt);
}

// With the player's undo switched off, the next game has its other commands back but
// offers no Undo or Redo that would do nothing.
TEST_P(QuitGameTest, WithUndoSwitchedOffTheNextGameOffersNoUndo) {
    const QuitCase& c = GetParam();
    struct UndoSwitchedOff {
        std::string was = GetCfg(CfgUndoPolicy);
        UndoSwitchedOff() { SetCfg(CfgUndoPolicy, UndoPolicyNone); }
        ~UndoSwitchedOff() { SetCfg(CfgUndoPolicy, was); }
    } undoOff;
    const int freeCell = MainGame.GameNumberFromName("FreeCell");
    ASSERT_TRUE(
        OpenGameByNumber(freeCell, "FreeCell", GetCfg(CfgPlayerName), true, StartWithNewDeal));
    {
        testing::ModalScript script;
        script.Then<TfrmOpenGame>([&](TfrmOpenGame& chooser) {
            if (c.chosen) {
                chooser.tbAllGames->click();
                QTreeWidgetItem* node =
                    FindNodeById(chooser.trvAllGames, MainGame.GameNumberFromName(c.chosen));
                if (node) {
                    chooser.trvAllGames->setCurrentItem(node);
                    chooser.btnOK->click();
                }
            }
            if (chooser.isVisible()) chooser.btnCancel->click();
        });
        window->mnuQuitGame->trigger();
    }
    if (c.newDeal) window->mnuNew->trigger();
    EXPECT_EQ(CurrentGame(), c.played);
    std::vector<std::string> off{window->mnuUndo->objectName().toStdString(),
                                 window->mnuRedo->objectName().toStdString()};
    for (QToolButton* button : {window->tbUndo_Large, window->tbUndo_Small, window->tbRedo_Large,
                                window->tbRedo_Small})
        off.push_back(button->objectName().toStdString());
    EXPECT_EQ(CommandsNot(true), off);
}

INSTANTIATE_TEST_SUITE_P(
    AfterQuitGame, QuitGameTest,
    ::testing::Values(
        QuitCase{"SameGameReopened", "FreeCell", false, "FreeCell", FirstMove::TopCardToAFreeCell},
        QuitCase{"OtherGameOpened", "Klondike", false, "Klondike", FirstMove::CardFromTheStock},
        QuitCase{"NewDealAfterTheSameGameReopened", "FreeCell", true, "FreeCell",
                 FirstMove::TopCardToAFreeCell},
        QuitCase{"NewDealWithTheChooserCancelled", nullptr, true, "FreeCell",
                 FirstMove::TopCardToAFreeCell}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kel
