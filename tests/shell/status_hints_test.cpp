// The status bar's description of the pile under the pointer: the rule sentences composed
// from the rule parameters (against sentences written out by hand), the stock's click
// hints and redeal counts, the rule file's texts and display overrides, and the
// pile-size hint beside the pointer in the real main window.
#include "shell/status_hints.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_texts_file.h"
#include "core/scramble.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "render/globals.h"
#include "shell/main_window.h"
#include "shell/main_window_shell.h"
#include "shell/status_bar_panels.h"
#include "shell/table_view.h"
#include "tools/kel_table/headless_table.h"

#include "test_application.h"

#include <QCursor>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace kel {
namespace {

TEST(BuildRuleSentence, ComposesTheSuitPhraseDirectionAndExample) {
    struct Case {
        int suit, direction, override_;
        const char* sentence;
    } cases[] = {
        {0, 1, -1, "Build up in suit (ex. 2 [h] on Ace [h])"},
        {0, 0, -1, "Build down in suit (ex. 10 [s] on Jack [s])"},
        {0, 2, -1, "Build up or down in suit (ex. 10 [d] on 9 [d] or on Jack [d])"},
        {1, 1, -1, "Build up by the same color (ex. 2 [h] on Ace [h][d])"},
        {1, 0, -1, "Build down by the same color (ex. 10 [h] on Jack [h][d])"},
        {2, 1, -1, "Build up regardless of suit (ex. 2 [h] on Ace [h][c][d][s])"},
        {2, 2, -1, "Build up or down regardless of suit (ex. 10 [c] on any 9 or on any Jack)"},
        {3, 0, -1, "Build down in alternating colors (ex. 10 [d] on Jack [c][s])"},
        {3, 2, -1,
         "Build up or down in alternating colors (ex. 10 [h] on 9 [c][s] or on Jack [c][s])"},
        // The override replaces the pile's own suit rule.
        {0, 0, 3, "Build down in alternating colors (ex. 10 [d] on Jack [c][s])"},
        {3, 1, 4, "The top card is available for play to the foundations "},
        // A direction the table does not know: no word (two blanks) and no example.
        {0, 7, -1, "Build  in suit "},
        // A suit rule without a phrase says nothing.
        {21, 0, -1, " "},
        {-1, 0, -1, " "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildRuleSentence(c.suit, c.direction, c.override_), c.sentence)
            << c.suit << " " << c.direction << " " << c.override_;
}

TEST(SplitStatusText, SuitTokensBecomePicturesAndOtherBracketsGo) {
    const std::vector<StatusTextPiece> pieces = SplitStatusText("10 [d] on Jack [c][s]; [x]y [");
    ASSERT_EQ(pieces.size(), 7u);
    EXPECT_EQ(pieces[0].Text, "10 ");
    EXPECT_EQ(pieces[1].Picture, "SUIT_DIAMONDS");
    EXPECT_EQ(pieces[2].Text, " on Jack ");
    EXPECT_EQ(pieces[3].Picture, "SUIT_CLUBS");
    EXPECT_EQ(pieces[4].Picture, "SUIT_SPADES");
    EXPECT_EQ(pieces[5].Text, "; ");
    EXPECT_EQ(pieces[6].Text, "y ") << "an unknown token is dropped, a last '[' too";
}

class StatusHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList());
    }
    void TearDown() override { ResetCoreGlobals(); }
    void Deal(int game) { ASSERT_TRUE(table::SetUpHeadlessGame(game, "0000000000001")); }
};

TEST_F(StatusHintTest, KlondikePiles) {
    Deal(0);
    StatusHint stock = ComposeStatusHint("Mazzo");
    EXPECT_EQ(stock.Kind, "Stock");
    EXPECT_EQ(stock.PileCount, "1");
    EXPECT_EQ(stock.Cards, "24 cards");
    EXPECT_EQ(stock.Rule, "Click to turn up one card at a time to the waste");
    EXPECT_EQ(stock.RedealShort, "Unlimited");
    EXPECT_EQ(stock.RedealLong, "Unlimited redeals");

    const StatusHint waste = ComposeStatusHint("Mazzo_Vis");
    EXPECT_EQ(waste.Kind, "Waste");
    EXPECT_EQ(waste.Cards, "0 cards");
    EXPECT_EQ(waste.Rule,
              "The top card is available for play to the foundations or to the tableau");

    const StatusHint tableau = ComposeStatusHint("Fila03");
    EXPECT_EQ(tableau.Kind, "Tableau");
    EXPECT_EQ(tableau.PileCount, "7");
    EXPECT_EQ(tableau.Cards, "3 cards");
    EXPECT_EQ(tableau.Rule, "Build down in alternating colors (ex. 10 [d] on Jack [c][s])");

    const StatusHint foundation = ComposeStatusHint("Dest01");
    EXPECT_EQ(foundation.Kind, "Foundation");
    EXPECT_EQ(foundation.PileCount, "4");
    EXPECT_EQ(foundation.Rule, "Build up in suit (ex. 2 [h] on Ace [h])");

    EXPECT_EQ(ComposeStatusHint("Fila01").Cards, "1 card");

    // Off the piles: everything empty but the redeals of the game in progress.
    const StatusHint none = ComposeStatusHint("");
    EXPECT_FALSE(none.OnPile);
    EXPECT_EQ(none.Kind + none.PileCount + none.Cards + none.Rule, "");
    EXPECT_EQ(none.RedealLong, "Unlimited redeals");

    // Without a game in progress the redeals go too.
    SetStateFlag(GameInProgress, 0);
    const StatusHint idle = ComposeStatusHint("Fila03");
    EXPECT_EQ(idle.Kind + idle.Cards + idle.Rule + idle.RedealLong, "");
}

TEST_F(StatusHintTest, FreeCellTakesItsCellTextFromTheRuleFile) {
    Deal(1);
    const StatusHint tableau = ComposeStatusHint("Fila08");
    EXPECT_EQ(tableau.PileCount, "8");
    EXPECT_EQ(tableau.Cards, "6 cards");
    EXPECT_EQ(tableau.Rule, "Build down in alternating colors (ex. 10 [d] on Jack [c][s])");
    const StatusHint cell = ComposeStatusHint("Appogg02");
    EXPECT_EQ(cell.Kind, "Reserve");
    EXPECT_EQ(cell.PileCount, "4");
    EXPECT_EQ(cell.Cards, "0 cards");
    EXPECT_EQ(cell.Rule,
              "A free cell: one card of any kind, to play to the foundations or to the tableau");
    EXPECT_EQ(cell.RedealLong, "No redeal");

    // Without the rule file the composed text stays.
    QTemporaryDir empty;
    ProgramFolderPath = empty.path().toStdString() + "/";
    EXPECT_EQ(ComposeStatusHint("Appogg02").Rule,
              "The top card is available for play to the foundations or to the tableau");
}

TEST_F(StatusHintTest, CanfieldStockReserveAndTableau) {
    Deal(11);
    const StatusHint stock = ComposeStatusHint("Mazzo");
    EXPECT_EQ(stock.Cards, "34 cards");
    EXPECT_EQ(stock.Rule, "Click to turn up 3 cards at a time to the waste");
    EXPECT_EQ(ComposeStatusHint("Fila02").Rule,
              "Build down in alternating colors (ex. 10 [d] on Jack [c][s])");
    EXPECT_EQ(ComposeStatusHint("Dest02").Rule, "Build up in suit (ex. 2 [h] on Ace [h])");
    const StatusHint reserve = ComposeStatusHint("Appogg01");
    EXPECT_EQ(reserve.Cards, "13 cards");
    EXPECT_EQ(reserve.Rule, "Its top card plays to the foundations or the tableau and fills a "
                            "tableau space at once");
}

TEST_F(StatusHintTest, TheStockCountsItsRedeals) {
    Deal(32); // Storehouse: three passes through the stock
    EXPECT_EQ(ComposeStatusHint("Mazzo").RedealShort, "0/2");
    EXPECT_EQ(ComposeStatusHint("Mazzo").RedealLong, "0/2 redeals");
    PileLists.StockAreaPiles[0].clear();
    MainGame.DealPass = 2;
    StatusHint stock = ComposeStatusHint("Mazzo");
    EXPECT_EQ(stock.Cards, "0 cards");
    EXPECT_EQ(stock.Rule, "Click to redeal");
    EXPECT_EQ(stock.RedealLong, "1/2 redeals");
    MainGame.DealPass = 3;
    EXPECT_EQ(ComposeStatusHint("Mazzo").Rule, "");
}

TEST_F(StatusHintTest, ARuleFileOverridesTextsAndTheKindPanel) {
    Deal(0);
    QTemporaryDir program;
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(KEL_PROGRAM_DIR "/GAMES.DAT"), program.path() + "/GAMES.DAT"));
    ProgramFolderPath = program.path().toStdString() + "/";
    const std::string key = RuleTextsKey();
    std::string file = "[Main]\r\n";
    for (const auto& [plain, value] :
         {std::pair{"0000T000", "Any tableau [s] pile"}, std::pair{"0000T003", "Pile three"},
          std::pair{"0000TD02", "Column, 9"}, std::pair{"0000FD01", "Q7z"}})
        file += AddKeyEncode(plain, key) + "=" + AddKeyEncode(value, key) + "\r\n";
    QFile out(program.path() + "/KELR.DAT"); // found whatever the letter case
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file.data(), static_cast<qint64>(file.size()));
    out.close();

    EXPECT_EQ(ComposeStatusHint("Fila03").Rule, "Pile three") << "the pile's own text first";
    EXPECT_EQ(ComposeStatusHint("Fila05").Rule, "Any tableau [s] pile");
    const StatusHint column = ComposeStatusHint("Fila02");
    EXPECT_EQ(column.Kind, "Column");
    EXPECT_EQ(column.PileCount, " 9");
    // A display value without a comma: no kind, its first two characters as the count.
    const StatusHint foundation = ComposeStatusHint("Dest01");
    EXPECT_EQ(foundation.Kind, "");
    EXPECT_EQ(foundation.PileCount, "Q7");
    EXPECT_EQ(foundation.Rule, "Build up in suit (ex. 2 [h] on Ace [h])");
}

// The main window's status bar and pile-size hint.
class StatusBarWindowTest : public StatusHintTest {
protected:
    void SetUp() override {
        StatusHintTest::SetUp();
        testing::TestApplication();
        ResetRenderGlobals();
        ASSERT_TRUE(folder_.isValid());
        DataFolderPath = folder_.path().toStdString() + "/";
        window_ = std::make_unique<TfrmMain>();
        window_->resize(1024, 768);
        window_->show();
        shell_ = std::make_unique<MainWindowShell>(*window_);
        SetShellService(shell_.get());
        Deal(0);
        QCursor::setPos(window_->imgSfondo->mapToGlobal(QPoint(500, 400)));
    }
    void TearDown() override {
        SetShellService(nullptr);
        shell_.reset();
        window_.reset();
        StatusHintTest::TearDown();
    }
    QString Panel(int i) const { return window_->sbStatusBar->PanelText(i); }

    QTemporaryDir folder_;
    std::unique_ptr<TfrmMain> window_;
    std::unique_ptr<MainWindowShell> shell_;
};

TEST_F(StatusBarWindowTest, ThePointerOverAPileFillsThePanels) {
    int x = 0, y = 0;
    table::PointOnCard("Fila04", -1, x, y);
    Shell().UpdateStatusHint(0, x, y);
    EXPECT_EQ(Panel(0), "Tableau");
    EXPECT_EQ(Panel(1), "7");
    EXPECT_EQ(Panel(2), "4 cards");
    EXPECT_EQ(Panel(3), "Build down in alternating colors (ex. 10 [d] on Jack [c][s])");
    EXPECT_EQ(Panel(4), "Unlimited redeals");

    // Off the piles the panels empty, the redeals stay.
    Shell().UpdateStatusHint(0, 2, 760);
    EXPECT_EQ(Panel(0) + Panel(1) + Panel(2) + Panel(3), "");
    EXPECT_EQ(Panel(4), "Unlimited redeals");
    EXPECT_FALSE(window_->pnlPilesSize->isVisible());
}

TEST_F(StatusBarWindowTest, ThePileSizeHintOpensBesideThePointerAndAwayFromTheEdges) {
    // The stock: the size hint with the redeal panel under it.
    int stockX = 0, stockY = 0;
    table::PointOnCard("Mazzo", -1, stockX, stockY);
    MainGame.HoverX = static_cast<std::int16_t>(stockX);
    MainGame.HoverY = static_cast<std::int16_t>(stockY);
    Shell().UpdateStatusHint(1, 0, 0);
    ASSERT_TRUE(window_->pnlPilesSize->isVisible());
    EXPECT_EQ(window_->lblPilesSize->text(), "24 cards");
    ASSERT_TRUE(window_->pnlShowRedeals->isVisible());
    EXPECT_EQ(window_->lblShowRedeals->text(), "Unlimited");
    EXPECT_EQ(window_->pnlPilesSize->x(), MainGame.HoverX);
    EXPECT_EQ(window_->pnlShowRedeals->x(), MainGame.HoverX);
    EXPECT_EQ(window_->pnlShowRedeals->y(),
              window_->pnlPilesSize->y() + window_->pnlPilesSize->height() + 5);

    // A point on no pile opens nothing.
    window_->pnlPilesSize->hide();
    window_->pnlShowRedeals->hide();
    MainGame.HoverX = 2;
    MainGame.HoverY = 740;
    Shell().UpdateStatusHint(1, 0, 0);
    EXPECT_FALSE(window_->pnlPilesSize->isVisible());

    // A pile that is not the stock: the size hint alone.
    int x = 0, y = 0;
    table::PointOnCard("Fila07", -1, x, y);
    MainGame.HoverX = static_cast<std::int16_t>(x);
    MainGame.HoverY = static_cast<std::int16_t>(y);
    Shell().UpdateStatusHint(1, 0, 0);
    ASSERT_TRUE(window_->pnlPilesSize->isVisible());
    EXPECT_FALSE(window_->pnlShowRedeals->isVisible()) << "only the stock shows its redeals";
    EXPECT_EQ(window_->lblPilesSize->text(), "7 cards");
}

TEST(PileSizeHintPlace, OpensAwayFromTheRightAndBottomEdges) {
    const QSize size(80, 36);
    const QSize table(1000, 700);
    struct Case {
        int x, y;
        bool stock;
        QPoint place;
    } cases[] = {
        {100, 100, false, {100, 100 - 36 + 57}},
        {900, 100, false, {900 - 80 - 2, 121}},     // right edge: to the left
        {100, 640, false, {100, 640 - 36 - 2}},     // bottom edge: above
        {100, 560, false, {100, 581}},              // 581 + 36 = 617 < 643: stays
        {100, 560, true, {100, 560 - 36 - 41 - 2}}, // the redeal panel below tips it
        {900, 640, true, {818, 640 - 36 - 41 - 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PileSizeHintPlace(c.x, c.y, size, 36, table, c.stock), c.place)
            << c.x << "," << c.y << (c.stock ? " stock" : "");
}

} // namespace
} // namespace kel
