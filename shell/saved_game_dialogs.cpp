// The saved games' file dialogs.

#include "shell/saved_game_dialogs.h"
#include "core/wide_text.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace kel {

namespace {

std::string& KeptFileName() {
    static std::string name;
    return name;
}

// The folders and files of saved games are the system's: any character (wide_text.h).
QString FromLatin1(const std::string& text) {
    return ToQtText(text);
}

std::string ToLatin1(const QString& text) {
    return FromQtText(text);
}

// The dialog, in either direction; the first chosen file or nothing.
std::string RunDialog(QWidget* owner, QFileDialog::AcceptMode mode, const std::string& title,
                      const std::string& fileName, const std::string& folder) {
    QFileDialog dialog(owner, FromLatin1(title));
    dialog.setNameFilter(QString::fromLatin1(SavedGameFilter));
    // The folder is only where the dialog starts: given to the constructor, a folder that
    // does not exist yet ("Documents") would stand in the file name box. Such a folder
    // starts the dialog in the nearest folder above it that exists.
    QString start = FromLatin1(folder);
    while (!start.isEmpty() && !QFileInfo(start).isDir()) {
        const QString up = QFileInfo(start).absolutePath();
        if (up == start) break;
        start = up;
    }
    dialog.setDirectory(start);
    dialog.setObjectName(mode == QFileDialog::AcceptSave ? QStringLiteral("dlgSaveGame")
                                                         : QStringLiteral("dlgOpenGame"));
    // Qt's own dialog: the same on every desktop, and one a test can answer.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setDefaultSuffix(QStringLiteral("gam"));
        // The caller asks its own question before a file is replaced.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    }
    if (!fileName.empty()) dialog.selectFile(FromLatin1(fileName));
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return {};
    return ToLatin1(QDir::toNativeSeparators(chosen.front()));
}

} // namespace

std::string AskSaveGameFileName(QWidget* owner, const std::string& title,
                                const std::string& fileName, const std::string& folder) {
    return RunDialog(owner, QFileDialog::AcceptSave, title, fileName, folder);
}

std::string AskOpenGameFileName(QWidget* owner, const std::string& title,
                                const std::string& folder) {
    return RunDialog(owner, QFileDialog::AcceptOpen, title, std::string(), folder);
}

const std::string& SaveDialogFileName() {
    return KeptFileName();
}

void SetSaveDialogFileName(const std::string& name) {
    KeptFileName() = name;
}

YesNoCancelAnswer AskWarningYesNoCancel(QWidget* owner, const std::string& text) {
    QString shown = FromLatin1(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), shown,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
    box.setDefaultButton(QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return YesNoCancelAnswer::Yes;
    case QMessageBox::No:
        return YesNoCancelAnswer::No;
    default:
        return YesNoCancelAnswer::Cancel;
    }
}

} // namespace kel
