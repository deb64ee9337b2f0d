// The folder picker of the store-folder page: a folder tree of the file system; OK takes
// the selected folder.
#pragma once

#include "shell/advanced_form.h"

#include <string>

class QFileSystemModel;
class QTreeView;

namespace kel {

class TfrmBrowseFolders : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmBrowseFolders(QWidget* owner = nullptr);

    // Selects and shows a folder (a path that does not exist selects nothing).
    void SetFolder(const std::string& folder);
    // The selected folder; empty when none is selected.
    std::string Folder() const;

    QTreeView* lstFolders = nullptr;
    bool Confirmed = false;

    void btnOKClick();

private:
    QFileSystemModel* model_ = nullptr;
};

} // namespace kel
