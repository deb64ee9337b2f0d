// The three choice trees of the Customize dialog (card sets, card backs, backgrounds):
// what they hold as designed, the id and picture each node carries, the player's own
// items of the "Customized" groups (background pictures named in the preferences,
// deck and card-set pictures in the data folder) and the items of the add-on pack.
#pragma once

#include <QPixmap>

#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace kel {

// ---- node ids ----
inline constexpr int CustomizedGroupId = -100;
inline constexpr int CustomizedPlaceholderId = -101;
inline constexpr int CustomItemId = -102;
inline constexpr int AddOnItemId = -103;
// The group of the classic decks: its picture stays the closed folder when selected.
inline constexpr int ClassicsGroupId = -1;
// Backgrounds: 1 the player's own colour, above 1000 a fixed colour (the id is the colour
// value), 2 to 1000 a picture number.
inline constexpr int CustomColourId = 1;
inline constexpr int LastPictureId = 1000;

// ---- the pictures of the trees (one image list for the three) ----
inline constexpr int NoImage = -1;
inline constexpr int ImageGroup = 0;
inline constexpr int ImageGroupSelected = 1;
inline constexpr int ImageCardItem = 2;       // card sets and decks; included at random
inline constexpr int ImageBackgroundItem = 3; // backgrounds; included at random
inline constexpr int ImageHint = 4;
inline constexpr int ImageCardItemExcluded = 5;
inline constexpr int ImageBackgroundItemExcluded = 6;
// The resource bitmaps of the list, by index.
inline constexpr const char* ChoiceImageNames[] = {
    "TREE1", "TREE2", "N_TREE3", "N_TREE4", "N_TREE5", "N_TREE3_DISABLED", "N_TREE4_DISABLED"};

// The placeholders of the empty "Customized" groups.
inline constexpr const char* CustomizedGroupText = "Customized";
inline constexpr const char* AddBackgroundHintText = "(Double click to add a background)";
inline constexpr const char* AddDeckHintText = "(Double click to add a deck)";
inline constexpr const char* CustomizedBackgroundsKeyPrefix = "Background";

// The library pictures of an image list, each with the colour of its top-left pixel
// see-through (a missing one is a null picture).
std::vector<QPixmap> LoadImageList(const std::vector<std::string>& names);

// ---- nodes ----
// The node's id (its state index); -1 without one.
int ChoiceNodeId(const QTreeWidgetItem* node);
// The node's picture index and the one shown while it is selected (NoImage: none).
int ChoiceNodeImage(const QTreeWidgetItem* node);
int ChoiceNodeSelectedImage(const QTreeWidgetItem* node);
// Sets both pictures from the list; a node whose picture is an excluded item's is drawn
// in the grey text colour.
void SetChoiceNodeImages(QTreeWidgetItem* node, int image, int selectedImage,
                         const std::vector<QPixmap>& images);
// A new node (under parent, or at the top level of tree when parent is null).
QTreeWidgetItem* NewChoiceNode(QTreeWidget* tree, QTreeWidgetItem* parent, const std::string& text,
                               int id, int image, int selectedImage,
                               const std::vector<QPixmap>& images);
// Every node of the tree, a group before its children.
std::vector<QTreeWidgetItem*> ChoiceNodesInOrder(QTreeWidget* tree);
// Whether the node stands for something to choose (a built-in, custom or add-on item).
bool IsChoiceItem(const QTreeWidgetItem* node);
// The first node with that id, or whose text equals text; nullptr when none.
QTreeWidgetItem* FindChoiceNode(QTreeWidget* tree, int id);
QTreeWidgetItem* FindChoiceNodeByText(QTreeWidget* tree, const std::string& text, bool ignoreCase);
// The node's text in Latin-1.
std::string ChoiceNodeText(const QTreeWidgetItem* node);

// ---- the designed trees ----
void BuildCardSetTree(QTreeWidget* tree, const std::vector<QPixmap>& images);
void BuildDeckTree(QTreeWidget* tree, const std::vector<QPixmap>& images);
void BuildBackgroundTree(QTreeWidget* tree, const std::vector<QPixmap>& images);

// The card-set key ("001B") of a built-in card-set id 1 to 7; empty for any other id.
std::string BuiltInCardSetKey(int id);

// ---- the player's own items ----
// file name + " (" + folder with its trailing separator + ")": how a customized
// background picture is listed.
std::string BackgroundDisplayText(const std::string& path);
// The [Customized backgrounds] values from "Background000" on, up to the first empty one.
std::vector<std::string> ReadCustomBackgroundTexts();
// Writes the display text under the first key "Background" + 3 digits whose value is
// empty.
void AddCustomBackgroundKey(const std::string& displayText);
// Removes every entry equal to displayText and numbers the others again from 000.
void DeleteCustomBackgroundKeys(const std::string& displayText);
// The names (file name without the extension, trailing blanks removed) of the files of a
// data-folder subfolder that end in the extension (letter case ignored), alphabetically.
std::vector<std::string> CustomPictureNames(const char* folder, const char* extension);

// Rebuilds a "Customized" group; false, after "Node not found", when the tree has none.
bool FillCustomBackgrounds(QTreeWidget* tree, const std::vector<QPixmap>& images);
bool FillCustomDecks(QTreeWidget* tree, const std::vector<QPixmap>& images);
bool FillCustomCardSets(QTreeWidget* tree, const std::vector<QPixmap>& images);

// Adds the items of an add-on catalogue (plus/ + catalogueFile, INI-style: one section
// per group, one key per item whose value is its text) to the tree: each section joins
// the group of its name or becomes a new group in sorted place; each item goes in sorted
// place among its group's children. A missing catalogue adds nothing.
void AddAddOnItems(QTreeWidget* tree, const char* catalogueFile,
                   const std::vector<QPixmap>& images);

} // namespace kel
