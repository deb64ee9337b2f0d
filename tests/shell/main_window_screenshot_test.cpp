// The main window as the player sees it after a real start-up: the menu, the large tool
// bar with its pictures, the time and score panels, the dealt game on the table and the
// status bar. The picture is written to the temporary folder as mainwin.png to be looked
// at; the test checks what can be checked by pixels.
#include "shell/main_window.h"

#include "core/cfg_record.h"
#include "core/main_game.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "render/globals.h"
#include "render/table_painter.h"
#include "render/table_window.h"
#include "rules/game_flow.h"
#include "shell/main_window_shell.h"
#include "shell/startup.h"
#include "shell/status_bar_panels.h"
#include "shell/table_view.h"
#include "startup_support.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QToolButton>

#include <set>

namespace kel {
namespace {

TEST(MainWindowScreenshot, DealtGameWithToolbarPanelsAndStatusBar) {
    testing::TestApplication();
    ResetCoreGlobals();
    ResetRenderGlobals();
    testing::StartupMessages messages;
    SetMessageService(&messages);
    FakeWaitService waits{1000, 1};
    SetWaitService(&waits);
    TablePainter painter;
    SetPainterService(&painter);
    SetFirstActivationHooks({});
    InstallGameFlowHooks();

    testing::StartupFolders folders;
    folders.LinkProgramFile(ResourceLibraryFileName);
    folders.LinkProgramFile(GamesFileName);
    folders.Use();
    CreateGlobalObjects();
    auto window = std::make_unique<TfrmMain>();
    MainWindowShell shell(*window);
    SetShellService(&shell);
    SetMainTableWindow(window->imgSfondo);
    ASSERT_TRUE(InitializeProgram(window.get()));
    window->resize(800, 600);
    window->show();
    QApplication::processEvents();
    window->m_AppActivate();
    window->ResizeTable();
    ASSERT_EQ(GetStateFlag(GameInProgress), 1) << "the first activation opens a game";
    SetCfg(CfgDealNumber, IntToStrZero(12345, 13));
    StartGame(true, false, StartWithStoredDeal, false);
    shell.SetScoreText("0");
    shell.ShowClock("0:00:07");
    window->sbStatusBar->update();
    QApplication::processEvents();

    const QImage shot = window->grab().toImage();
    const QString path = QDir::tempPath() + "/mainwin.png";
    EXPECT_TRUE(shot.save(path)) << path.toStdString();

    // The table below the tool bar shows cards: many colours, not one background.
    const int top = window->imgSfondo->mapTo(window.get(), QPoint(0, window->ToolbarHeight())).y();
    std::set<QRgb> colours;
    for (int y = top + 10; y < top + 300 && y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20u);
    // The tool bar's pictures came from the resource library.
    EXPECT_FALSE(window->tbNew_Large->icon().isNull());
    EXPECT_TRUE(window->tbNew_Large->isEnabled());
    EXPECT_TRUE(window->pnlTempo->isVisible());
    EXPECT_TRUE(window->coolBarStatusBar->isVisible());

    window->hide();
    window.reset();
    SetMainTableWindow(nullptr);
    FreeGlobalObjects();
    SetShellService(nullptr);
    SetPainterService(nullptr);
    SetWaitService(nullptr);
    SetMessageService(nullptr);
    ResetCoreGlobals();
    ResetRenderGlobals();
}

} // namespace
} // namespace kel
