#include "stats/game_won_dialog.h"

#include "stat_test_folder.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/resource_library.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "shell/pie_chart.h"
#include "stats/stat_records.h"
#include "stats/stats_record_service.h"
#include "stats/won_lost_summary.h"
#include "tests/shell/test_application.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

// The main window's side as the dialog calls it: every call kept in order; the chooser
// commands start a game (set GameInProgress) when told to.
class RecordingShell : public ShellService {
public:
    std::vector<std::string> calls;
    bool chooserStartsGame = false;
    std::string clearedStatFile; // deleted by the statistics command

    void UpdateAllWindows() override { calls.push_back("UpdateAllWindows"); }
    void RunOpenGameCommand() override { Chooser("Open"); }
    void RunSelectGameCommand() override { Chooser("Select"); }
    void RunGameStatisticsCommand() override {
        calls.push_back("Statistics");
        if (!clearedStatFile.empty()) QFile::remove(QString::fromLatin1(clearedStatFile.c_str()));
    }
    void PlayRandomGame(int kind) override { calls.push_back("Random " + std::to_string(kind)); }

private:
    void Chooser(const std::string& what) {
        calls.push_back(what);
        if (chooserStartsGame) SetStateFlag(GameInProgress, 1);
    }
};

class RecordingPainter : public PainterService {
public:
    std::vector<std::string> calls;
    void DrawCardBack(int, int, int, int, PaintCanvas) override {}
    int FannedCardX(int, int) override { return 0; }
    void PrepareTableBackground(PaintCanvas canvas) override {
        calls.push_back(canvas == PaintCanvas::BackBuffer ? "Prepare BackBuffer"
                                                          : "Prepare Window");
    }
    void FlipTableToScreen() override { calls.push_back("Flip"); }
};

class GameWonDialogTest : public testing::StatFolderTest {
protected:
    void SetUp() override {
        testing::TestApplication();
        StatFolderTest::SetUp();
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList()) << "GAMES.DAT missing in " << KEL_PROGRAM_DIR;
        SetCfg(CfgGameNumber, "0000");
        SetCfg(CfgGameName, "Klondike");
        SetShellService(&shell);
        SetPainterService(&painter);
    }
    void TearDown() override {
        FreeGameWonForm();
        SetPainterService(nullptr);
        SetShellService(nullptr);
        StatFolderTest::TearDown();
    }

    // The dialog as the game end shows it, without waiting in its modal loop.
    TfrmGameWon& Shown() {
        TfrmGameWon& form = EnsureGameWonForm();
        form.show();
        return form;
    }
    void Play(int won, int lost) {
        for (int i = 0; i < won; ++i)
            RecordGameResult(true);
        for (int i = 0; i < lost; ++i)
            RecordGameResult(false);
    }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }

    RecordingShell shell;
    RecordingPainter painter;
};

TEST_F(GameWonDialogTest, ShowsTheCountsSharesAndPieOfThePlayersGame) {
    struct Case {
        const char* what;
        int won, lost;
        const char* percentWon;
        const char* percentLost;
        int pieValue;
    };
    const Case cases[] = {
        {"two won, one lost", 2, 1, "(66.7%)", "(33.3%)", 66},
        {"the first won game", 1, 0, "(100%)", "(0%)", 100},
        {"one won, six lost", 1, 6, "(14.3%)", "(85.7%)", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(QString::fromLatin1(Path(StatFileName).c_str()));
        Play(c.won, c.lost);
        TfrmGameWon& form = Shown();
        EXPECT_EQ(form.Notebook1->currentIndex(), GameWonDefaultPage);
        EXPECT_EQ(Text(form.lblGraphTotWon), std::to_string(c.won));
        EXPECT_EQ(Text(form.lblGraphTotLost), std::to_string(c.lost));
        EXPECT_EQ(Text(form.lblGraphTotTotal), std::to_string(c.won + c.lost));
        EXPECT_EQ(Text(form.lblGraphTotPercWon), c.percentWon);
        EXPECT_EQ(Text(form.lblGraphTotPercLost), c.percentLost);
        EXPECT_EQ(Text(form.lblGraphTotPercTotal), "(100%)");
        EXPECT_EQ(form.pieGameWonLost->Value(), c.pieValue);
        EXPECT_TRUE(form.pieGameWonLost->isVisibleTo(&form));
        EXPECT_FALSE(form.imgGraphTot->isVisibleTo(&form));
        form.hide();
    }
}

TEST_F(GameWonDialogTest, ThePieOfTwoWonAndOneLostIsTwoThirdsWon) {
    Play(2, 1);
    TfrmGameWon& form = Shown();
    C_TPieChart* pie = form.pieGameWonLost;
    EXPECT_EQ(pie->Maximum(), 100);
    EXPECT_EQ(pie->Depth(), 12);
    EXPECT_EQ(pie->UsedColor(), WonColor);
    EXPECT_EQ(pie->UsedShadowColor(), WonSideColor);
    EXPECT_EQ(pie->FreeColor(), LostColor);
    EXPECT_EQ(pie->FreeShadowColor(), LostSideColor);
    EXPECT_EQ(pie->LineColor(), QColor(Qt::gray));

    // The top reads clockwise from the left: won through the top and the right, lost at the
    // lower left; the side shows won on the right of the edge point, lost on the left.
    const QImage image = pie->grab().toImage();
    EXPECT_EQ(image.pixelColor(40, 18), WonColor);
    EXPECT_EQ(image.pixelColor(95, 18), WonColor);
    EXPECT_EQ(image.pixelColor(40, 42), LostColor);
    EXPECT_EQ(image.pixelColor(20, 58), LostSideColor);
    EXPECT_EQ(image.pixelColor(118, 58), WonSideColor);
}

TEST_F(GameWonDialogTest, CaptionsNameTheGameAndTheFigures) {
    SetCfg(CfgGameName, "Klondike");
    TfrmGameWon& form = Shown();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Game won"));
    EXPECT_EQ(form.grbGame->title(), QStringLiteral("Total [Klondike]"));
    EXPECT_EQ(form.grbGame2->title(), QStringLiteral("Total [Klondike]"));
    EXPECT_EQ(Text(form.lblTotVin), "Won:");
    EXPECT_EQ(Text(form.lblTotPer), "Lost:");
    EXPECT_EQ(Text(form.lblTotNumPar), "Total: ");
    const std::vector<std::pair<QToolButton*, const char*>> buttons = {
        {form.tbNew_Large, "New"},
        {form.tbOpen_Large, "Open"},
        {form.tbRestart_Large, "Restart"},
        {form.tbRandom_Large, "Random game"},
        {form.tbSelect_Large, "Select a game number"},
        {form.tbStats_Large, "Statistics"}};
    for (const auto& [button, hint] : buttons) {
        EXPECT_EQ(button->size(), QSize(46, 37));
        EXPECT_EQ(button->toolTip().toStdString(), hint);
    }
}

TEST_F(GameWonDialogTest, NoGamesShowTheNoValuesPictureInPlaceOfThePie) {
    TfrmGameWon& form = Shown();
    EXPECT_EQ(Text(form.lblGraphTotWon), "0");
    EXPECT_EQ(Text(form.lblGraphTotLost), "0");
    EXPECT_EQ(Text(form.lblGraphTotTotal), "0");
    EXPECT_EQ(Text(form.lblGraphTotPercWon), "");
    EXPECT_EQ(Text(form.lblGraphTotPercLost), "");
    EXPECT_FALSE(form.pieGameWonLost->isVisibleTo(&form));
    EXPECT_TRUE(form.imgGraphTot->isVisibleTo(&form));
    EXPECT_FALSE(form.imgGraphTot->pixmap().isNull());
    EXPECT_FALSE(form.imgGraphNoValues->isVisibleTo(&form));

    // A game the catalogue does not know has no record to read.
    Play(2, 1);
    form.hide();
    SetCfg(CfgGameName, "No Such Game");
    form.show();
    EXPECT_EQ(Text(form.lblGraphTotWon), "0");
    EXPECT_TRUE(form.imgGraphTot->isVisibleTo(&form));
}

TEST_F(GameWonDialogTest, WithStatisticsOffOnlyTheGameIsNamed) {
    MainGame.StatisticsDisabled = 1;
    TfrmGameWon& form = Shown();
    EXPECT_EQ(form.Notebook1->currentIndex(), GameWonDisableStatPage);
    EXPECT_EQ(form.grbGame2->title(), QStringLiteral("Total [Klondike]"));
    EXPECT_FALSE(form.imgGraphTot2->pixmap().isNull());
}

TEST_F(GameWonDialogTest, StatsRefreshesTheTotalsTheStatisticsDialogCleared) {
    Play(2, 1);
    TfrmGameWon& form = Shown();
    EXPECT_EQ(Text(form.lblGraphTotWon), "2");
    shell.clearedStatFile = Path(StatFileName);
    form.tbStats_Large->click();
    EXPECT_EQ(shell.calls, std::vector<std::string>{"Statistics"});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Text(form.lblGraphTotWon), "0");
    EXPECT_TRUE(form.imgGraphTot->isVisibleTo(&form));
}

TEST_F(GameWonDialogTest, ButtonsThatStartAGameCloseTheDialog) {
    struct Case {
        const char* what;
        QToolButton* TfrmGameWon::*button;
        std::vector<std::string> shellCalls;
    };
    MainGame.RandomGameType = 2;
    const Case cases[] = {
        {"Random", &TfrmGameWon::tbRandom_Large, {"UpdateAllWindows", "Random 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shell.calls.clear();
        TfrmGameWon& form = Shown();
        bool finished = false;
        const auto ended = QObject::connect(&form, &QDialog::finished, [&] { finished = true; });
        SetStateFlag(GameInProgress, 1); // the command starts a game
        (form.*c.button)->click();
        QObject::disconnect(ended);
        EXPECT_TRUE(finished);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(shell.calls, c.shellCalls);
        SetStateFlag(GameInProgress, 0);
    }
}

TEST_F(GameWonDialogTest, NewDeclinedLeavesTheRunningGameAndClosesTheDialog) {
    struct Declining : MessageService {
        void Info(const std::string&) override {}
        bool Confirm(const std::string& text) override {
            asked.push_back(text);
            return false;
        }
        std::vector<std::string> asked;
    } declining;
    SetMessageService(&declining);
    SetStateFlag(GameInProgress, 1);
    TfrmGameWon& form = Shown();
    bool finished = false;
    QObject::connect(&form, &QDialog::finished, [&] { finished = true; });
    form.tbNew_Large->click();
    EXPECT_EQ(declining.asked, std::vector<std::string>{"Quit this game?"});
    EXPECT_TRUE(finished);
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_TRUE(painter.calls.empty()) << "a game runs: the table is not redrawn";
}

TEST_F(GameWonDialogTest, AChooserThatStartsNoGameBringsTheDialogBack) {
    struct Case {
        const char* what;
        QToolButton* TfrmGameWon::*button;
        bool startsGame;
    };
    const Case cases[] = {{"Open, cancelled", &TfrmGameWon::tbOpen_Large, false},
                          {"Open, game chosen", &TfrmGameWon::tbOpen_Large, true},
                          {"Select, cancelled", &TfrmGameWon::tbSelect_Large, false},
                          {"Select, game chosen", &TfrmGameWon::tbSelect_Large, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetStateFlag(GameInProgress, 0);
        shell.chooserStartsGame = c.startsGame;
        shell.calls.clear();
        TfrmGameWon& form = Shown();
        bool finished = false;
        const auto ended = QObject::connect(&form, &QDialog::finished, [&] { finished = true; });
        (form.*c.button)->click();
        QObject::disconnect(ended);
        EXPECT_EQ(finished, c.startsGame);
        EXPECT_EQ(form.isVisible(), !c.startsGame);
        ASSERT_GE(shell.calls.size(), 2u);
        EXPECT_EQ(shell.calls[0], "UpdateAllWindows") << "hidden and painted before the chooser";
        form.hide();
    }
}

TEST_F(GameWonDialogTest, ClosingWithNoGameRunningShowsTheEmptyTable) {
    TfrmGameWon& form = Shown();
    form.tbCancel->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"Prepare BackBuffer", "Flip"}));
    EXPECT_EQ(GameWonForm(), &form) << "kept for the next won game";
}

TEST_F(GameWonDialogTest, TheRecordServiceShowsTheOneDialogModally) {
    Play(2, 1);
    StatsRecordService records;
    std::vector<std::string> seen;
    for (int showing = 0; showing < 2; ++showing) {
        // Read and close the dialog from inside its modal loop.
        QTimer::singleShot(0, [&] {
            TfrmGameWon* form = GameWonForm();
            ASSERT_NE(form, nullptr);
            EXPECT_TRUE(form->isVisible());
            EXPECT_TRUE(form->isModal());
            seen.push_back(Text(form->lblGraphTotPercWon));
            // A window that hid the dialog to start a game closes it while hidden.
            form->hide();
            SetStateFlag(GameInProgress, showing);
            form->close();
        });
        records.ShowGameWonDialog();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"(66.7%)", "(66.7%)"}));
}

TEST_F(GameWonDialogTest, Screenshot) {
    ResourceHandle library = LoadResourceLibrary(std::string(KEL_PROGRAM_DIR) + "/KEL.RGF");
    SetResourceLibrary(library);
    Play(2, 1);
    TfrmGameWon& form = Shown();
    const QString path = QDir::tempPath() + QStringLiteral("/kel_game_won_dialog.png");
    const QPixmap picture = form.grab();
    EXPECT_TRUE(picture.save(path));
    EXPECT_EQ(picture.size(), form.size());
    form.hide();
    MainGame.StatisticsDisabled = 1;
    form.show();
    EXPECT_TRUE(form.grab().save(QDir::tempPath() + QStringLiteral("/kel_game_won_nostats.png")));
    form.hide();
    MainGame.StatisticsDisabled = 0;
    QFile::remove(QString::fromLatin1(Path(StatFileName).c_str()));
    form.show();
    EXPECT_TRUE(form.grab().save(QDir::tempPath() + QStringLiteral("/kel_game_won_novalues.png")));
    SetResourceLibrary(ResourceHandle());
}

} // namespace
} // namespace kel
