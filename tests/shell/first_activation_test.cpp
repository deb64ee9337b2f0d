// The first activation of the main window after a real start-up: its one-time work in its
// order (hi-score upgrade, newsletter prompt, tip of the day, player names, held game or
// game chooser, card counter), each part only when its preference asks for it, and none of
// it again at a later activation.
#include "shell/main_window.h"

#include "core/clock_service.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "core/private_profile.h"
#include "core/state_banks.h"
#include "core/wait_service.h"
#include "render/table_painter.h"
#include "render/table_window.h"
#include "rules/game_flow.h"
#include "shell/card_counter.h"
#include "shell/main_window_shell.h"
#include "shell/newsletter.h"
#include "shell/splash.h"
#include "shell/table_view.h"
#include "shell/tips.h"
#include "startup_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace kel {
namespace {

using testing::StartupFolders;
using testing::StartupMessages;

class FirstActivationTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
        ResetRenderGlobals();
        SetMessageService(&messages);
        SetWaitService(&waits);
        SetPainterService(&painter);
        InstallGameFlowHooks();
        folders.LinkProgramFile(ResourceLibraryFileName);
        folders.LinkProgramFile(GamesFileName);
        folders.Use();
    }

    void TearDown() override {
        answerer_.reset();
        if (window) window->hide();
        window.reset();
        SetMainTableWindow(nullptr);
        SetShellService(nullptr);
        shell.reset();
        FreeGlobalObjects();
        SetFirstActivationHooks({});
        SetPainterService(nullptr);
        SetWaitService(nullptr);
        SetMessageService(nullptr);
        ResetCoreGlobals();
        ResetRenderGlobals();
        SetProgramIconDue(false);
        QApplication::setWindowIcon(QIcon());
    }

    // Preferences as the player left them at the last run.
    void Prefer(const char* section, const char* key, const std::string& value) {
        QDir().mkpath(QString::fromStdString(folders.DataPath("")));
        ProfileWriteString(folders.DataPath("Cfg.dat"), section, key, value);
    }

    // Starts the program (the window made, the program initialised, the window shown).
    void Start() {
        CreateGlobalObjects();
        SetFirstActivationHooks(FirstActivationHooks{
            [this] { steps.push_back("upgrade"); },
            [this] {
                steps.push_back(QApplication::windowIcon().isNull() ? "held game"
                                                                    : "held game, icon up");
                return resumeHeld;
            },
            [this] { steps.push_back("player names"); },
        });
        window = std::make_unique<TfrmMain>();
        shell = std::make_unique<MainWindowShell>(*window);
        SetShellService(shell.get());
        SetMainTableWindow(window->imgSfondo);
        ASSERT_TRUE(InitializeProgram(window.get()));
        MainWindowOperations operations;
        operations.ChooseGame = [this](int&, std::string&, std::string&) {
            steps.push_back(frmCardCounter && frmCardCounter->isVisible() ? "chooser, counter up"
                                                                          : "chooser");
            if (!QApplication::windowIcon().isNull()) steps.back() += ", icon up";
            return false;
        };
        window->SetOperations(operations);
        window->resize(800, 560);
        window->show();
        // Every modal dialog of the activation is noted and closed.
        answerer_ = std::make_unique<QTimer>();
        answerer_->setInterval(0);
        QObject::connect(answerer_.get(), &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (auto* news = qobject_cast<TfrmNews*>(modal)) {
                steps.push_back(news->chkNotDisplay->isHidden() ? "newsletter"
                                                                : "newsletter with its box");
                news->btnCancel->click();
            } else if (auto* tips = qobject_cast<TfrmTips*>(modal)) {
                steps.push_back("tip of the day");
                tips->btnClose->click();
            }
        });
        answerer_->start();
    }

    StartupFolders folders;
    StartupMessages messages;
    FakeWaitService waits{1000, 1};
    TablePainter painter;
    std::unique_ptr<TfrmMain> window;
    std::unique_ptr<MainWindowShell> shell;
    std::vector<std::string> steps;
    bool resumeHeld = false;

private:
    std::unique_ptr<QTimer> answerer_;
};

TEST_F(FirstActivationTest, EverythingAskedForRunsOnceInItsOrder) {
    Prefer(prefsection::Parameters, pref::RunExe, "4"); // this start is the fifth
    Prefer(prefsection::Preference, pref::TipsStartUp, "Y");
    Prefer(prefsection::Preference, pref::CardCounterVisible, "Y");
    Start();
    window->m_AppActivate();
    EXPECT_EQ(steps, (std::vector<std::string>{"upgrade", "newsletter", "tip of the day",
                                               "player names", "held game", "chooser"}));
    ASSERT_NE(frmCardCounter, nullptr);
    EXPECT_TRUE(frmCardCounter->isVisible()) << "the counter comes back last";
    EXPECT_TRUE(window->mnuCardCounter->isChecked());
    EXPECT_EQ(ReadPreference(prefsection::Preference, pref::NewsFirstDisplay, ""), "N");

    steps.clear();
    window->m_AppActivate();
    EXPECT_TRUE(steps.empty()) << "a later activation does none of it";
}

TEST_F(FirstActivationTest, AFreshInstallationOnlyOpensTheChooser) {
    Start();
    EXPECT_TRUE(CardBitmaps[0].isNull()) << "the start leaves the pictures to the first game";
    window->m_AppActivate();
    EXPECT_EQ(steps, (std::vector<std::string>{"upgrade", "player names", "held game", "chooser"}));
    ASSERT_NE(frmCardCounter, nullptr);
    EXPECT_FALSE(frmCardCounter->isVisible());
    // The chooser was closed without a game: the card pictures are loaded all the same.
    for (int face : {0, 12, 51})
        EXPECT_EQ(CardBitmaps[std::size_t(face)].size(), QSize(CardWidth, CardHeight)) << face;
    EXPECT_EQ(DragImage.size(), QSize(CardWidth, CardHeight));
}

// The program's icon is drawn after a held game's first cards, once.
TEST_F(FirstActivationTest, TheProgramIconComesAfterTheHeldGamesCards) {
    SetProgramIconDue(true);
    resumeHeld = true;
    Start();
    window->m_AppActivate();
    EXPECT_EQ(steps, (std::vector<std::string>{"upgrade", "player names", "held game"}));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    const qint64 drawn = QApplication::windowIcon().cacheKey();
    ApplyProgramIconIfDue();
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), drawn) << "drawn once";
}

// Without a held game the icon comes before the chooser; a dialog shown before (the tip
// of the day) takes it as it shows.
TEST_F(FirstActivationTest, TheProgramIconComesWithTheFirstDialog) {
    SetProgramIconDue(true);
    Prefer(prefsection::Preference, pref::TipsStartUp, "Y");
    Start();
    window->m_AppActivate();
    EXPECT_EQ(steps, (std::vector<std::string>{"upgrade", "tip of the day", "player names",
                                               "held game, icon up", "chooser, icon up"}));
}

TEST_F(FirstActivationTest, TheSecondPromptHasItsCheckBox) {
    Prefer(prefsection::Parameters, pref::RunExe, "9");
    Prefer(prefsection::Preference, pref::NewsFirstDisplay, "N");
    Start();
    window->m_AppActivate();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[1], "newsletter with its box");
}

} // namespace
} // namespace kel
