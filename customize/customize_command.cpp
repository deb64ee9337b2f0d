#include "customize/customize_command.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "customize/customize_dialog.h"
#include "render/winning_animations.h"
#include "shell/main_window.h"
#include "shell/random_appearance.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>

#include <memory>

namespace kel {

namespace {

void PlayPreview(TfrmMain& window, TfrmCustomize& dialog) {
    window.SetMessageFilter(TfrmMain::MessageFilter::BlockInputDuringAnimation);
    SetStateFlag(WinAnimationPlaying, 1);
    window.UpdateAllWindows();
    // The speed chosen in the dialog, for the preview only.
    const std::string delay = GetCfg(CfgCardFlightDelay);
    SetCfg(CfgCardFlightDelay, std::to_string(CardSpeedToDelay(dialog.trbSpeed->value())));
    PlayWinningAnimation(dialog.cboWinningAnim->currentText().toLatin1().toStdString(),
                         dialog.edtWinningTime->text().toInt());
    SetCfg(CfgCardFlightDelay, delay);
    SetStateFlag(WinAnimationPlaying, 0);
    // The strewn cards go: the table as it was under the dialog.
    window.RelayoutAndRedrawTable();
    window.UpdateAllWindows();
    window.SetMessageFilter(TfrmMain::MessageFilter::Saved);
}

} // namespace

void ShowCustomizeDialog(TfrmMain& window, int page) {
    std::unique_ptr<TfrmCustomize> dialog;
    {
        const HourglassGuard hourglass;
        dialog = std::make_unique<TfrmCustomize>(&window);
        dialog->StartPage = page;
    }
    for (;;) {
        dialog->exec();
        if (dialog->ProgramEndRequested) {
            dialog.reset();
            // The usual way out: the running game is held or ended as at any exit.
            QTimer::singleShot(0, &window, [&window] { window.close(); });
            return;
        }
        if (!dialog->WinningPreviewRequested) break;
        PlayPreview(window, *dialog);
        dialog->WinningPreviewRequested = false;
    }
}

void RebuildRandomLists(TfrmMain* owner) {
    // The dialog has read what it could of the old lists (the player's exclusions); the
    // file is then written afresh, so nothing a damaged file held outside its three
    // sections stays behind.
    TfrmCustomize dialog(owner);
    QFile::remove(QString::fromStdString(ResolveDataFile(RandomListsFileName)));
    dialog.SaveRandomLists();
}

void InstallCustomizeOperations(TfrmMain& window) {
    MainWindowOperations operations = window.Operations();
    operations.ShowCustomizeDialog = [&window](int page) { ShowCustomizeDialog(window, page); };
    operations.RebuildRandomLists = [&window] { RebuildRandomLists(&window); };
    window.SetOperations(operations);
}

} // namespace kel
