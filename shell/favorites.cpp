#include "shell/favorites.h"

#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "core/preferences.h"
#include "core/private_profile.h"
#include "core/resource_library.h"
#include "core/util1.h"
#include "shell/family_icons.h"
#include "shell/main_window.h"
#include "shell/open_game.h"
#include "shell/res_image.h"

#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

namespace kel {

namespace {

constexpr const char* kFolderPicture = "S_TREE1";

std::string LegacyKey(int index) {
    return "Game" + IntToStrZero(index, 3);
}

bool ParseNumber(const std::string& text, int& value) {
    const std::string trimmed = TrimLeftSpaces(TrimRightSpaces(text));
    const std::string digits = !trimmed.empty() && trimmed[0] == '-' ? trimmed.substr(1) : trimmed;
    if (digits.empty() || !IsDigitsOnly(digits)) return false;
    value = std::stoi(trimmed);
    return true;
}

QIcon MenuPicture(const std::string& name) {
    const QPixmap picture = LoadResSeeThrough(name);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

std::string GamePictureName(int gameNumber) {
    std::string name = CategoryResourceName(MainGame.GameTypeFromNumber(gameNumber));
    if (name.empty() || !ChooserWonLostMarksShown()) return name;
    switch (ReadGamePlayState(gameNumber)) {
    case 1:
        return name + "_WIN";
    case 2:
        return name + "_NOWIN";
    default:
        return name + "_NOPLAYED";
    }
}

} // namespace

std::vector<FavoriteEntry> ReadFavorites() {
    std::vector<FavoriteEntry> entries;
    for (int i = 0; i < MaxFavoriteEntries; ++i) {
        const std::string value =
            ReadPreference(prefsection::FavoriteGames, FavoriteGameKey(i), "");
        if (value.empty()) break;
        FavoriteEntry entry;
        if (!ParseNumber(value.substr(0, 2), entry.Kind) ||
            !ParseNumber(value.size() > 2 ? value.substr(2, 4) : std::string(), entry.Id))
            continue;
        entry.Caption = TrimRightSpaces(value.size() > 6 ? value.substr(6, FavoriteCaptionWidth)
                                                         : std::string());
        entries.push_back(entry);
    }
    return entries;
}

std::string FavoriteValue(int kind, int id, const std::string& caption) {
    return IntToStrZero(kind, 2) + IntToStrZero(id, 4) + caption;
}

void FillFavoritesTree(QTreeWidget* tree, QTreeWidgetItem* parent, int selectIndex) {
    if (!tree) return;
    tree->setRootIsDecorated(false);
    const bool marks = ChooserWonLostMarksShown();
    QTreeWidgetItem* topLevel = nullptr;
    for (const FavoriteEntry& entry : ReadFavorites()) {
        QTreeWidgetItem* under = entry.Kind == FavoriteTopLevelKind ? parent : topLevel;
        auto* node = under ? new QTreeWidgetItem(under) : new QTreeWidgetItem(tree);
        if (entry.Kind == FavoriteTopLevelKind) topLevel = node;
        node->setText(0, QString::fromLatin1(entry.Caption.c_str()));
        if (entry.IsFolder()) {
            tree->setRootIsDecorated(true);
            SetNodeImages(node, ImageFavoritesFolder, ImageFavoritesFolderSelected);
            SetNodeId(node, FavoritesFolderNodeId);
        } else {
            SetNodeId(node, entry.Id);
            SetGameNodeIcon(entry.Id, FamilySlotOfCode(MainGame.GameTypeFromNumber(entry.Id)), node,
                            marks);
        }
        if (selectIndex >= 0 && AbsoluteIndexOf(node) == selectIndex) {
            tree->setCurrentItem(node);
            if (node->parent()) node->parent()->setExpanded(true);
        }
    }
}

bool SaveFavorites(QTreeWidget* tree) {
    LineList keys;
    LineList values;
    int index = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++index) {
        keys.push_back(FavoriteGameKey(index));
        values.push_back(
            FavoriteValue((*it)->parent() ? FavoriteInFolderKind : FavoriteTopLevelKind,
                          NodeId(*it), (*it)->text(0).toLatin1().toStdString()));
    }
    const std::string path = PreferencesFilePath();
    std::int64_t offset = 0;
    // One rewrite of the section when it is there, so that a failed write leaves the old
    // list whole.
    if (FindIniSection(path, std::string("[") + prefsection::FavoriteGames + "]", offset)) {
        if (keys.empty()) return ProfileEraseSection(path, prefsection::FavoriteGames);
        return RewriteIniSection(path, prefsection::FavoriteGames, keys, values);
    }
    bool written = true;
    for (std::size_t i = 0; i < keys.size(); ++i)
        written =
            ProfileWriteString(path, prefsection::FavoriteGames, keys[i], values[i]) && written;
    return written;
}

bool RemoveGameFromFavorites(int gameNumber, const std::string& name) {
    const std::string wanted = TrimRightSpaces(name);
    LineList keys;
    LineList values;
    bool removed = false;
    for (int i = 0; i < MaxFavoriteEntries; ++i) {
        const std::string value =
            ReadPreference(prefsection::FavoriteGames, FavoriteGameKey(i), "");
        if (value.empty()) break;
        int id = -1;
        const bool game =
            ParseNumber(value.size() > 2 ? value.substr(2, 4) : std::string(), id) && id >= 0;
        const std::string caption =
            TrimRightSpaces(value.size() > 6 ? value.substr(6, FavoriteCaptionWidth) : "");
        if (game && (id == gameNumber || (!wanted.empty() && caption == wanted))) {
            removed = true;
            continue;
        }
        keys.push_back(FavoriteGameKey(static_cast<int>(keys.size())));
        values.push_back(value);
    }
    if (!removed) return true;
    const std::string path = PreferencesFilePath();
    if (keys.empty()) return ProfileEraseSection(path, prefsection::FavoriteGames);
    return RewriteIniSection(path, prefsection::FavoriteGames, keys, values);
}

bool HasLegacyFavorites() {
    return !ReadPreference(prefsection::FavouriteGamesOld, LegacyKey(0), "").empty();
}

void MigrateFavoritesSection() {
    const std::string path = PreferencesFilePath();
    int stored = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string name = ReadPreference(prefsection::FavouriteGamesOld, LegacyKey(i), "");
        if (name.empty()) break;
        const int number = MainGame.GameNumberFromName(name);
        // A favorite no game is called by any more would read back as an empty folder.
        if (number < 0) continue;
        ProfileWriteString(path, prefsection::FavoriteGames, FavoriteGameKey(stored++),
                           FavoriteValue(FavoriteTopLevelKind, number,
                                         PadRight(TrimRightSpaces(name), FavoriteCaptionWidth)));
    }
    ProfileEraseSection(path, prefsection::FavouriteGamesOld);
}

void BuildFavoritesMenu(QMenu* menu, int fixedItems,
                        const std::function<void(const std::string&)>& openGame) {
    if (!menu) return;
    const QList<QAction*> actions = menu->actions();
    for (int i = fixedItems; i < actions.size(); ++i) {
        QAction* action = actions[i];
        menu->removeAction(action);
        if (QMenu* folder = action->menu()) folder->deleteLater();
        action->deleteLater();
    }
    QMenu* folder = nullptr;
    for (const FavoriteEntry& entry : ReadFavorites()) {
        const QString caption = QString::fromLatin1(entry.Caption.c_str());
        if (entry.IsFolder()) {
            folder = menu->addMenu(MenuPicture(kFolderPicture), caption);
            continue;
        }
        QMenu* under = entry.Kind == FavoriteTopLevelKind || !folder ? menu : folder;
        QAction* item = under->addAction(MenuPicture(GamePictureName(entry.Id)), caption);
        const std::string name = entry.Caption;
        QObject::connect(item, &QAction::triggered, menu, [openGame, name] {
            if (openGame) openGame(name);
        });
    }
}

void BuildFavoritesMenu() {
    TfrmMain* window = frmMain;
    if (!window || !window->mnuFavorites) return;
    // "&Add to Favorites...", "&Organize Favorites..." and their separator stay.
    BuildFavoritesMenu(window->mnuFavorites, 3,
                       [window](const std::string& name) { window->FavoritesMenuItemClick(name); });
}

} // namespace kel
