// The pictures of the game trees (the chooser's, the fast search's and the favorites'):
// the 126-picture image list in its fixed order, the table of the 27 game families with
// their group node and four icons (plain, won, played never won, never played), the
// per-node id and picture of a tree node, and the rule that marks a game node with its
// family icon and, when asked, the current player's won or lost state.
#pragma once

#include <QIcon>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace kel {

// ---- the image list ----
inline constexpr int ChooserImageCount = 126;
// Indexes the designed trees and the fills refer to.
inline constexpr int ImageGroup = 0;
inline constexpr int ImageGroupSelected = 1;
inline constexpr int ImageHint = 4;
inline constexpr int ImageCustomGroup = 5;
inline constexpr int ImageCustomGroupSelected = 6;
inline constexpr int ImageFavoritesFolder = 7;
inline constexpr int ImageFavoritesFolderSelected = 8;
inline constexpr int ImageGameTypeGroup = 9;
inline constexpr int ImageGameTypeGroupSelected = 10;
inline constexpr int ImageNewGamesGroup = 21;
inline constexpr int ImageNewGamesGroupSelected = 22;
inline constexpr int ImageCustomGame = 23;
inline constexpr int ImageOtherGroups = 26;
inline constexpr int ImageOtherGroupsSelected = 27;
inline constexpr int ImageFeaturesGroup = 28;
inline constexpr int ImageFeaturesGroupSelected = 29;

// The resource name of every picture of the list, by index.
const std::array<std::string, ChooserImageCount>& ChooserImageNames();

// The list itself, loaded from the resource library on first use, each picture with the
// colour of its top-left pixel see-through; a picture the library lacks stays empty.
const std::vector<QIcon>& ChooserImages();
// One picture of the list by index, loaded alone when first asked for (a list shows a few
// families at a time); an empty icon for an index outside the list.
QIcon ChooserImage(int index);
// Forgets the loaded list (another library, or a test).
void ResetChooserImages();
// How many distinct node pictures were made so far (for the tests).
int NodeIconsMade();

// ---- the family table ----
struct FamilySlot {
    int FamilyCode = 0;
    int GroupNodeId = 0; // 0: no group of the "Game Type" tree (the custom games)
    int PlainImage = 0;
    int WonImage = 0;
    int NoWinImage = 0;     // played, never won
    int NotPlayedImage = 0; // never played
};
inline constexpr int FamilySlotCount = 27;
const std::array<FamilySlot, FamilySlotCount>& FamilyTable();
// The first slot of the code, or -1 when no slot has it.
int FamilySlotOfCode(int familyCode);
// The slot whose group node has the id, or -1.
int FamilySlotOfGroup(int groupNodeId);

// ---- the play state behind the marks ----
// 0 never played, 1 won at least once, 2 played but never won, for the current player.
// The statistics subsystem installs its reader; until then every game reads "never
// played".
using GamePlayStateReader = std::function<int(int gameNumber)>;
void SetGamePlayStateReader(GamePlayStateReader reader);
int ReadGamePlayState(int gameNumber);

// The picture of a game node of the slot: the plain icon, or with the marks on the icon
// of the state (1 won, 2 played never won, anything else never played).
int GameNodeImage(int slot, bool showWonLost, int playState);

// ---- tree nodes ----
// A node's id (game number, or a negative id for a group, hint or folder) and picture
// index; a node without an id reads -1, one without a picture 0.
int NodeId(const QTreeWidgetItem* node);
void SetNodeId(QTreeWidgetItem* node, int id);
int NodeImage(const QTreeWidgetItem* node);
int NodeSelectedImage(const QTreeWidgetItem* node);
// Sets both indexes and the icon the tree draws (the selected picture while selected).
void SetNodeImages(QTreeWidgetItem* node, int image, int selectedImage);

// Marks one game node: image and selected image both become the slot's picture for the
// game; a slot of -1 leaves the node as it is. The play state is asked only when the
// marks are shown.
void SetGameNodeIcon(int gameNumber, int slot, QTreeWidgetItem* node, bool showWonLost);
// SetGameNodeIcon on every node of the tree whose id is the number.
void SetGameIconInTree(QTreeWidget* tree, int gameNumber, int slot, bool showWonLost);
// SetGameNodeIcon on every game node (id 0 or more), each with the slot of its family.
void RefreshTreeIcons(QTreeWidget* tree, bool showWonLost);

} // namespace kel
