// The player's favorite games: a list of games in at most one level of named folders,
// stored in [Favorite Games] of the preferences file ("Game0000" on, each value a kind
// "01" top level or "02" inside the folder above, a 4-character node id - the game number,
// or a negative id for a folder - and the caption). This module reads and writes the
// store, fills the trees that show it, builds the main window's Favorites menu and moves
// the favorites of the old section name [Favourite Games] over once.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace kel {

inline constexpr int FavoriteTopLevelKind = 1;
inline constexpr int FavoriteInFolderKind = 2;
inline constexpr std::size_t FavoriteCaptionWidth = 50;
inline constexpr int MaxFavoriteEntries = 10000;

// One stored entry.
struct FavoriteEntry {
    int Kind = FavoriteTopLevelKind;
    int Id = -1;
    std::string Caption;
    bool IsFolder() const { return Id < 0; }
};

// The stored entries from Game0000 up to the first empty value. An entry whose kind or
// id is no number is passed over.
std::vector<FavoriteEntry> ReadFavorites();
// The stored value of an entry: kind (2 digits), id (4 characters), caption.
std::string FavoriteValue(int kind, int id, const std::string& caption);

// Adds the stored entries to the tree under parent (top level when none): folders with
// the folder pictures and id -11, games with their family icon; the node at the absolute
// index selectIndex (-1 none) becomes the selected one. Root lines show only when a
// folder is there.
void FillFavoritesTree(QTreeWidget* tree, QTreeWidgetItem* parent, int selectIndex);
// Replaces the stored entries with the tree's nodes in tree order. False when the
// preferences file could not be written.
bool SaveFavorites(QTreeWidget* tree);

// Takes every entry of the game out of the store (those that name it as well as those
// that carry its number; folders stay) and numbers the rest again from Game0000 without
// gaps. True when nothing had to go or the store was rewritten.
bool RemoveGameFromFavorites(int gameNumber, const std::string& name);

// Moves [Favourite Games] (game names, "Game000" on) into [Favorite Games] and erases it.
// A name that is no game's is left out rather than stored as an empty folder.
void MigrateFavoritesSection();
// Whether the old section holds favorites (its key "Game000" is not empty).
bool HasLegacyFavorites();

// The Favorites menu: every action after the first fixedItems (the fixed items and
// their separator) is deleted, then one item per stored entry in key order: a folder as a
// submenu with the folder picture at the top level, a game with its family picture (and,
// while the chooser shows won and lost marks, the current player's mark) at the top level
// when its kind is 1, else in the last folder; choosing it runs openGame with its name.
void BuildFavoritesMenu(QMenu* menu, int fixedItems,
                        const std::function<void(const std::string&)>& openGame);
// The same for the main window's "F&avorites" menu (nothing while there is no window).
void BuildFavoritesMenu();

} // namespace kel
