#include "shell/favorite_add.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "render/card_images.h"
#include "shell/family_icons.h"
#include "shell/fast_search.h"
#include "shell/favorite_add_folder.h"
#include "shell/favorites.h"
#include "shell/game_groups.h"
#include "shell/open_game.h"
#include "shell/res_image.h"
#include "shell/text_macros.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <optional>

namespace kel {

namespace {

std::string CurrentGameName() {
    return TrimRightSpaces(GetCfg(CfgGameName));
}

bool IsFolder(const QTreeWidgetItem* node) {
    return node && NodeId(node) < 0;
}

} // namespace

TfrmFavoriteAdd::TfrmFavoriteAdd(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QString::fromLatin1(AddFavoriteCaption));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(330, 322);

    imgFavorites = new QLabel(this);
    imgFavorites->setGeometry(10, 10, 34, 34);
    QImage picture;
    // The picture's corner colour is see-through.
    if (LoadResBitmap(picture, "MN_FAVORITES") && !picture.isNull())
        imgFavorites->setPixmap(
            SeeThroughPicture(picture.scaled(34, 34), picture.pixelColor(0, 0)));
    lblName = new QLabel(this);
    lblName->setGeometry(52, 10, 270, 16);
    lblList = new QLabel(QStringLiteral("to your Favorites list."), this);
    lblList->setGeometry(52, 28, 270, 16);
    lblCreateIn = new QLabel(QStringLiteral("Create in:"), this);
    lblCreateIn->setGeometry(10, 56, 200, 16);
    trvGames = new QTreeWidget(this);
    trvGames->setGeometry(10, 74, 220, 238);
    trvGames->setHeaderHidden(true);
    trvGames->setIndentation(19);
    trvGames->setIconSize(QSize(16, 16));
    trvGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trvGames->setSelectionMode(QAbstractItemView::SingleSelection);
    lblCreateIn->setBuddy(trvGames);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setGeometry(242, 74, 78, 25);
    btnOK->setDefault(true);
    btnAnnulla = new QPushButton(QStringLiteral("Cancel"), this);
    btnAnnulla->setGeometry(242, 105, 78, 25);
    btnNewFolder = new QPushButton(QStringLiteral("Ne&w Folder..."), this);
    btnNewFolder->setGeometry(242, 146, 78, 25);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnNewFolder, &QPushButton::clicked, this, [this] { btnNewFolderClick(); });

    // FormCreate.
    lblName->setText(QString::fromLatin1(
        (ExpandProgramMacros("[Program_sw] will add") + " \"" + CurrentGameName() + "\"").c_str()));
    FillFavoritesTree(trvGames, nullptr, -1);
    trvGames->setCurrentItem(nullptr);
    trvGames->clearSelection();
    if (trvGames->topLevelItemCount() == 0) {
        auto* placeholder = new QTreeWidgetItem(trvGames);
        placeholder->setText(0, QString::fromLatin1(FavoriteGamesPlaceholderText));
        SetNodeId(placeholder, FavoriteGamesPlaceholderId);
        SetNodeImages(placeholder, ImageFavoritesFolder, ImageFavoritesFolderSelected);
    }
    AskedAgain = false;
}

void TfrmFavoriteAdd::AddGameToFavorites(QTreeWidgetItem* selected) {
    const std::string name = CurrentGameName();
    const QString text = QString::fromLatin1(name.c_str());
    QTreeWidgetItem* folder = nullptr;
    if (selected && selected->parent())
        folder = selected->parent();
    else if (IsFolder(selected))
        folder = selected;
    const int count = folder ? folder->childCount() : trvGames->topLevelItemCount();
    int place = count;
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* node = folder ? folder->child(i) : trvGames->topLevelItem(i);
        if (!folder && IsFolder(node)) continue;
        if (node->text(0) == text && !AskedAgain) {
            AskedAgain = true;
            if (!Messages().AskYesNo(name + " " + AlreadyFavoriteText, true)) return;
        }
        if (node->text(0) > text) {
            place = i;
            break;
        }
    }
    const int number = CurrentGameNumber();
    auto* node = new QTreeWidgetItem();
    node->setText(0, text);
    SetNodeId(node, number);
    SetNodeImages(node, ImageGroup, ImageGroup);
    SetGameNodeIcon(number, FamilySlotOfCode(MainGame.GameTypeFromNumber(number)), node, false);
    if (folder)
        folder->insertChild(place, node);
    else
        trvGames->insertTopLevelItem(place, node);
}

void TfrmFavoriteAdd::btnNewFolderClick() {
    std::string name;
    if (!AskFolderName(this, CreateFolderCaption, NewFolderName, name)) return;
    QTreeWidgetItem* folder = InsertNewFolder(trvGames, name);
    folder->setExpanded(true);
}

void TfrmFavoriteAdd::btnOKClick() {
    HourglassGuard hourglass;
    QTreeWidgetItem* selected = trvGames->currentItem();
    if (QTreeWidgetItem* placeholder = FindNodeById(trvGames, FavoriteGamesPlaceholderId)) {
        if (selected == placeholder) selected = nullptr;
        delete placeholder;
    }
    AddGameToFavorites(selected);
    SaveFavorites(trvGames);
    if (frmOpenGame) frmOpenGame->RefreshFavoritesTree();
    BuildFavoritesMenu();
    if (frmFastSearch && frmFastSearch->isVisible() &&
        MainGame.FastSearchType == FastSearchFavorites)
        RefreshFastSearchList();
    accept();
}

void ShowAddFavoriteDialog(QWidget* owner) {
    // Without a current game there is nothing to add.
    if (CurrentGameNumber() < 0 || CurrentGameName().empty()) return;
    std::optional<TfrmFavoriteAdd> dialog;
    {
        HourglassGuard hourglass;
        dialog.emplace(owner);
    }
    dialog->exec();
    Shell().UpdateAllWindows();
}

} // namespace kel
