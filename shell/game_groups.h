// What the game trees hold and how they are filled: the designed tree of groups with its
// fixed node ids, the name-sorted catalogue the fills are made from, the families, the
// groups by rating from the rule matrix of GAMES.DAT, the game lists [SectS], [SectO] and
// [SectK], the "New games" and the custom games. Every group is designed with one
// placeholder child (id -1) and filled the first time it is selected or expanded.
#pragma once

#include "core/util1.h"

#include <functional>
#include <optional>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;

namespace kel {

// ---- node ids ----
inline constexpr int PlaceholderNodeId = -1;
inline constexpr int AddFavoriteHintNodeId = -2;
inline constexpr int CustomizeHintNodeId = -3;
inline constexpr int NewFavoritesFolderNodeId = -10;
inline constexpr int FavoritesFolderNodeId = -11;
inline constexpr int CustomGamesGroupId = -2070;
inline constexpr int GameTypeGroupId = -2020;
inline constexpr int FeaturesGroupId = -1; // a group of groups: never filled
inline constexpr int GameTimeGroupId = -2030;
inline constexpr int DifficultyGroupId = -2040;
inline constexpr int SkillGroupId = -2050;
inline constexpr int ChanceGroupId = -2060;
inline constexpr int OtherGroupsId = -2090;
inline constexpr int OriginalGamesGroupId = -209010;
inline constexpr int ChildrenGamesGroupId = -209020;
inline constexpr int NewGamesGroupId = -2080;
inline constexpr int FreeCellGroupId = -202025;

// The texts of the fills.
inline constexpr const char* AddFavoriteHintText = "(Double click to add a game)";
inline constexpr const char* CustomizeHintText = "(How to customize a game)";
inline constexpr const char* NewGamesGroupText = "New games";
inline constexpr const char* NewGamesVersionSuffix = " (vers.11.0)";
inline constexpr const char* NodeNotFoundText = "Node not found";

// One group by rating: its node id, the rule-matrix line and the value it lists.
struct FeatureGroup {
    int GroupId;
    const char* Text;
    int RuleLine;
    int Value;
};
// The 16 rating groups; nullptr when the id is none of them.
const FeatureGroup* FindFeatureGroup(int groupId);

// Builds the designed groups tree: texts, ids, pictures and placeholders.
void BuildDesignedGroupsTree(QTreeWidget* tree);

// A game's value in a rule-matrix line (the stored [Sect2] lines, line counted from 1);
// empty when the line, the column or a number in it is missing.
std::optional<int> RuleMatrixValue(const LineList& ruleMatrix, int line, int catalogueIndex);
// The game number of a stored line of [SectS], [SectO] or [SectK]; empty when it holds no
// number.
std::optional<int> GameListLineNumber(const std::string& storedLine);

// Case-insensitive order of the Latin-1 texts of the lists.
bool TextLessNoCase(const std::string& a, const std::string& b);
// The Latin-1 text with each character folded as that order folds it: two texts compare
// as their folded forms do (u16string's <), so a sort folds each text once.
std::u16string FoldedNoCase(const std::string& text);

// The chooser's lists and fills.
class ChooserGroups {
public:
    // One line per catalogue game, sorted by name: name (50), family code (3), number (3),
    // new-game flag (1).
    LineList ChooserCatalogue;
    // One line per custom game: number (4), base game (4), passes (3).
    LineList ChooserCustomList;
    // Whether the won and lost marks are shown (the chooser's check box).
    std::function<bool()> MarksShown;

    // Fills ChooserCatalogue from the catalogue lines.
    void BuildChooserCatalogue(const LineList& gameList);

    // Adds a game node under parent (top level when none): the name without trailing
    // blanks, the number as id, the family icon; selected when it is the game to select.
    QTreeWidgetItem* AddGameNode(QTreeWidget* tree, QTreeWidgetItem* parent,
                                 const std::string& name, int number, int familyCode,
                                 int selectGame);

    // The lazy fill: a group whose first child is still the placeholder gets its games.
    void ExpandChooserNode(QTreeWidgetItem* node, int selectGame);

    void FillAllGamesTree(QTreeWidget* tree, QTreeWidgetItem* parent, int selectGame);
    void FillNewGamesGroup(QTreeWidgetItem* node, int selectGame);
    void FillSectionGroup(const std::string& header, QTreeWidget* tree, int selectGame,
                          QTreeWidgetItem* parent);
    void FillFeatureGroup(QTreeWidgetItem* node, int groupId, int selectGame);
    void FillFamilyGroup(QTreeWidgetItem* node, int groupId, int selectGame);
    void FillCustomGamesNode(QTreeWidgetItem* node, int selectGame);
    // Empties and refills "Customized games" of the groups tree ("Node not found" when
    // the tree has no such group).
    void RefreshCustomGamesNode(QTreeWidget* groupsTree);

private:
    bool Marks() const { return MarksShown && MarksShown(); }
};

// The first node of the tree with the id (parents before children); nullptr when none.
QTreeWidgetItem* FindNodeById(QTreeWidget* tree, int id);
// The node's position counting every node of its tree from the top; -1 for none.
int AbsoluteIndexOf(QTreeWidgetItem* node);
// The node at that absolute index; nullptr when the tree has fewer nodes.
QTreeWidgetItem* NodeAtAbsoluteIndex(QTreeWidget* tree, int index);

} // namespace kel
