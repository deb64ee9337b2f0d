#include "customize/browse_folders.h"

#include "core/wide_text.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kel {

TfrmBrowseFolders::TfrmBrowseFolders(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmBrowseFolders"));
    setWindowTitle(QStringLiteral("Browse"));
    resize(420, 380);
    auto* layout = new QVBoxLayout(this);
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    lstFolders = new QTreeView(this);
    lstFolders->setObjectName(QStringLiteral("lstFolders"));
    lstFolders->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column)
        lstFolders->hideColumn(column);
    lstFolders->header()->hide();
    layout->addWidget(lstFolders);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TfrmBrowseFolders::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Confirmed = false;
}

void TfrmBrowseFolders::SetFolder(const std::string& folder) {
    const QModelIndex index = model_->index(ToQtText(folder));
    if (!index.isValid()) return;
    lstFolders->setCurrentIndex(index);
    lstFolders->scrollTo(index);
}

std::string TfrmBrowseFolders::Folder() const {
    const QModelIndex index = lstFolders->currentIndex();
    return index.isValid() ? FromQtText(model_->filePath(index)) : std::string();
}

void TfrmBrowseFolders::btnOKClick() {
    Confirmed = true;
    accept();
}

} // namespace kel
