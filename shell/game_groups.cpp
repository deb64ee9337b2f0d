#include "shell/game_groups.h"

#include "core/catalogue_files.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/scramble.h"
#include "core/util1.h"
#include "shell/family_icons.h"

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <array>

namespace kel {
namespace {

constexpr std::array<FeatureGroup, 16> kFeatureGroups{{
    {-203010, "Quick", gamesdat::kGameTimeLine, 2},
    {-203020, "Medium", gamesdat::kGameTimeLine, 1},
    {-203030, "Long", gamesdat::kGameTimeLine, 0},
    {-204010, "Easy", gamesdat::kDifficultyLine, 0},
    {-204020, "Medium", gamesdat::kDifficultyLine, 1},
    {-204030, "Hard", gamesdat::kDifficultyLine, 2},
    {-205050, "Chance only", gamesdat::kSkillLine, 4},
    {-205040, "Mostly chance", gamesdat::kSkillLine, 3},
    {-205030, "Moderate", gamesdat::kSkillLine, 2},
    {-205020, "Mostly skill", gamesdat::kSkillLine, 1},
    {-205010, "Difficult", gamesdat::kSkillLine, 0},
    {-206010, "Very low", gamesdat::kChanceOfWinningLine, 4},
    {-206020, "Low", gamesdat::kChanceOfWinningLine, 3},
    {-206030, "Medium", gamesdat::kChanceOfWinningLine, 2},
    {-206040, "High", gamesdat::kChanceOfWinningLine, 1},
    {-206050, "Very high", gamesdat::kChanceOfWinningLine, 0},
}};

// The family groups of "Game Type", in the order the tree shows them.
constexpr std::array<std::pair<const char*, int>, 26> kFamilyGroups{{
    {"Adding games type", -202080},
    {"Baker's Dozen type", -202005},
    {"Beleaguered Castle type", -202100},
    {"Canfield type", -202010},
    {"Faerie Queen type", -202180},
    {"Fan games type", -202015},
    {"Flower Garden type", -202190},
    {"Forty Thieves type", -202020},
    {"Four Seasons type", -202170},
    {"FreeCell type", -202025},
    {"Klondike type", -202030},
    {"Mathematical games", -202130},
    {"Memory games type", -202090},
    {"Non-Builders games", -202150},
    {"Pairing games type", -202035},
    {"Puzzle games type", -202070},
    {"Queen of Italy type", -202110},
    {"Row games type", -202040},
    {"Simple games type", -202045},
    {"Sir Tommy type", -202140},
    {"Sly Fox type", -202200},
    {"Spider type", -202050},
    {"Yukon type", -202120},
    {"One-Deck games type", -202055},
    {"Two-Deck games type", -202060},
    {"Stripped Deck games type", -202160},
}};
constexpr int kMemoryGamesGroupId = -202090;

QTreeWidgetItem* NewNode(QTreeWidgetItem* parent, const char* text, int id, int image,
                         int selectedImage) {
    auto* node = new QTreeWidgetItem(parent);
    node->setText(0, QString::fromLatin1(text));
    SetNodeId(node, id);
    SetNodeImages(node, image, selectedImage);
    return node;
}

void AddPlaceholder(QTreeWidgetItem* group, const char* text = "nil") {
    NewNode(group, text, PlaceholderNodeId, ImageGroup, ImageGroup);
}

QTreeWidgetItem* NewGroup(QTreeWidget* tree, QTreeWidgetItem* parent, const char* text, int id,
                          int image, int selectedImage) {
    QTreeWidgetItem* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, QString::fromLatin1(text));
    SetNodeId(node, id);
    SetNodeImages(node, image, selectedImage);
    return node;
}

// Deletes the node's first child when its id is the given one.
void DeleteFirstChildWithId(QTreeWidgetItem* node, int id) {
    if (node && node->childCount() > 0 && NodeId(node->child(0)) == id) delete node->child(0);
}

int FieldInt(const std::string& line, int col, int width) {
    int value = 0;
    return gamesdat::ParseFieldInt(Field(line, col, width), value) ? value : -1;
}

// Columns of a ChooserCatalogue line.
constexpr int kNameCol = 1;
constexpr int kNameWidth = 50;
constexpr int kFamilyCol = 51;
constexpr int kNumberCol = 54;
constexpr int kNewFlagCol = 57;

} // namespace

const FeatureGroup* FindFeatureGroup(int groupId) {
    for (const FeatureGroup& group : kFeatureGroups)
        if (group.GroupId == groupId) return &group;
    return nullptr;
}

std::u16string FoldedNoCase(const std::string& text) {
    static const std::array<char16_t, 256> folds = [] {
        std::array<char16_t, 256> table{};
        for (char32_t c = 0; c < 256; ++c)
            table[c] = static_cast<char16_t>(QChar::toCaseFolded(c));
        return table;
    }();
    std::u16string folded(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        folded[i] = folds[static_cast<unsigned char>(text[i])];
    return folded;
}

bool TextLessNoCase(const std::string& a, const std::string& b) {
    return QString::compare(QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size())),
                            QString::fromLatin1(b.data(), static_cast<qsizetype>(b.size())),
                            Qt::CaseInsensitive) < 0;
}

void BuildDesignedGroupsTree(QTreeWidget* tree) {
    tree->clear();
    QTreeWidgetItem* custom = NewGroup(tree, nullptr, "Customized games", CustomGamesGroupId,
                                       ImageCustomGroup, ImageCustomGroupSelected);
    AddPlaceholder(custom);

    QTreeWidgetItem* types = NewGroup(tree, nullptr, "Game Type", GameTypeGroupId,
                                      ImageGameTypeGroup, ImageGameTypeGroupSelected);
    for (const auto& [text, id] : kFamilyGroups) {
        const int selected = id == kMemoryGamesGroupId ? ImageGroup : ImageGroupSelected;
        AddPlaceholder(NewGroup(tree, types, text, id, ImageGroup, selected));
    }

    QTreeWidgetItem* features = NewGroup(tree, nullptr, "Games by Features", FeaturesGroupId,
                                         ImageFeaturesGroup, ImageFeaturesGroupSelected);
    const std::array<std::pair<const char*, int>, 4> ratings{{
        {"by Game Time", GameTimeGroupId},
        {"by Difficulty Level", DifficultyGroupId},
        {"by Skill or Chance", SkillGroupId},
        {"by Chance of Winning", ChanceGroupId},
    }};
    for (const auto& [text, id] : ratings) {
        QTreeWidgetItem* rating =
            NewGroup(tree, features, text, id, ImageGroup, ImageGroupSelected);
        // A rating's values share the hundreds of its id: -2030 holds -203010 ...
        for (const FeatureGroup& value : kFeatureGroups)
            if (value.GroupId / 100 == id)
                AddPlaceholder(NewGroup(tree, rating, value.Text, value.GroupId, ImageGroup,
                                        ImageGroupSelected));
    }

    QTreeWidgetItem* other = NewGroup(tree, nullptr, "Other Groups", OtherGroupsId,
                                      ImageOtherGroups, ImageOtherGroupsSelected);
    AddPlaceholder(NewGroup(tree, other, "Original games", OriginalGamesGroupId, ImageGroup,
                            ImageGroupSelected));
    AddPlaceholder(NewGroup(tree, other, "Games for Children", ChildrenGamesGroupId, ImageGroup,
                            ImageGroupSelected));

    QTreeWidgetItem* fresh = NewGroup(tree, nullptr, NewGamesGroupText, NewGamesGroupId,
                                      ImageNewGamesGroup, ImageNewGamesGroupSelected);
    AddPlaceholder(fresh, "Nil");
}

std::optional<int> RuleMatrixValue(const LineList& ruleMatrix, int line, int catalogueIndex) {
    if (line < 1 || line > static_cast<int>(ruleMatrix.size()) || catalogueIndex < 0)
        return std::nullopt;
    const std::string& stored = ruleMatrix[static_cast<std::size_t>(line - 1)];
    const std::size_t offset = gamesdat::RuleValueOffset(catalogueIndex);
    if (offset >= stored.size()) return std::nullopt;
    const std::string field =
        TrimRightSpaces(ShiftScramble(stored.substr(offset, gamesdat::kValueWidth)));
    int value = 0;
    if (!gamesdat::ParseFieldInt(field, value)) return std::nullopt;
    return value;
}

std::optional<int> GameListLineNumber(const std::string& storedLine) {
    int value = 0;
    if (!gamesdat::ParseFieldInt(TrimRightSpaces(ShiftScramble(storedLine)), value))
        return std::nullopt;
    return value;
}

void ChooserGroups::BuildChooserCatalogue(const LineList& gameList) {
    // The order is TextLessNoCase's; each line is folded once rather than at each of the
    // sort's many comparisons.
    std::vector<std::pair<std::u16string, std::string>> lines;
    lines.reserve(gameList.size());
    for (const std::string& line : gameList) {
        std::string entry =
            PadRight(Field(line, gamesdat::kGameNameCol, gamesdat::kGameNameWidth), kNameWidth) +
            PadRight(Field(line, gamesdat::kFamilyCodeCol, gamesdat::kFamilyCodeWidth), 3) +
            PadRight(Field(line, gamesdat::kGameNumberCol, gamesdat::kGameNumberWidth), 3) +
            PadRight(Field(line, gamesdat::kNewGameCol, 1), 1);
        lines.emplace_back(FoldedNoCase(entry), std::move(entry));
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ChooserCatalogue.clear();
    ChooserCatalogue.reserve(lines.size());
    for (auto& line : lines)
        ChooserCatalogue.push_back(std::move(line.second));
}

QTreeWidgetItem* ChooserGroups::AddGameNode(QTreeWidget* tree, QTreeWidgetItem* parent,
                                            const std::string& name, int number, int familyCode,
                                            int selectGame) {
    // The node is made whole before it joins the tree: a node in the tree tells the list of
    // every field set, and the list lays itself out again at each.
    auto* node = new QTreeWidgetItem();
    node->setText(0, QString::fromLatin1(TrimRightSpaces(name).c_str()));
    SetNodeId(node, number);
    // The family's picture; a game of a family without one keeps the group's.
    const int slot = FamilySlotOfCode(familyCode);
    if (slot < 0 || slot >= FamilySlotCount)
        SetNodeImages(node, ImageGroup, ImageGroup);
    else
        SetGameNodeIcon(number, slot, node, Marks());
    if (parent)
        parent->addChild(node);
    else if (tree)
        tree->addTopLevelItem(node);
    if (number == selectGame) {
        QTreeWidget* owner = node->treeWidget();
        if (owner) {
            owner->setCurrentItem(node);
            owner->scrollToItem(node);
        }
    }
    return node;
}

void ChooserGroups::ExpandChooserNode(QTreeWidgetItem* node, int selectGame) {
    if (!node) return;
    const int id = NodeId(node);
    if (id >= 0 || node->childCount() == 0 || NodeId(node->child(0)) != PlaceholderNodeId) return;
    if (id == NewFavoritesFolderNodeId || id == FavoritesFolderNodeId) return;
    if (id == CustomGamesGroupId)
        FillCustomGamesNode(node, selectGame);
    else if (id == NewGamesGroupId)
        FillNewGamesGroup(node, selectGame);
    else if (id == OriginalGamesGroupId)
        FillSectionGroup(gamesdat::kOriginalGamesSection, node->treeWidget(), selectGame, node);
    else if (id == ChildrenGamesGroupId)
        FillSectionGroup(gamesdat::kChildrenGamesSection, node->treeWidget(), selectGame, node);
    else if (FindFeatureGroup(id))
        FillFeatureGroup(node, id, selectGame);
    else
        FillFamilyGroup(node, id, selectGame);
}

void ChooserGroups::FillAllGamesTree(QTreeWidget* tree, QTreeWidgetItem* parent, int selectGame) {
    for (const std::string& line : ChooserCatalogue)
        AddGameNode(tree, parent, Field(line, kNameCol, kNameWidth), FieldInt(line, kNumberCol, 3),
                    FieldInt(line, kFamilyCol, 3), selectGame);
}

void ChooserGroups::FillNewGamesGroup(QTreeWidgetItem* node, int selectGame) {
    DeleteFirstChildWithId(node, PlaceholderNodeId);
    for (const std::string& line : ChooserCatalogue)
        if (Field(line, kNewFlagCol, 1) == "1")
            AddGameNode(node->treeWidget(), node, Field(line, kNameCol, kNameWidth),
                        FieldInt(line, kNumberCol, 3), FieldInt(line, kFamilyCol, 3), selectGame);
}

void ChooserGroups::FillSectionGroup(const std::string& header, QTreeWidget* tree, int selectGame,
                                     QTreeWidgetItem* parent) {
    LineList section;
    ReadGamesFileSection(header, section);
    LineList work;
    for (const std::string& stored : section) {
        // A line without a number names no game; it is left out rather than ending the fill.
        const std::optional<int> number = GameListLineNumber(stored);
        if (!number) continue;
        std::string name;
        MainGame.GameNameFromNumber(*number, name);
        work.push_back(PadRight(name, kNameWidth) + std::to_string(*number));
    }
    std::stable_sort(work.begin(), work.end(), TextLessNoCase);
    DeleteFirstChildWithId(parent, PlaceholderNodeId);
    for (const std::string& line : work) {
        int number = 0;
        gamesdat::ParseFieldInt(line.substr(kNameWidth), number);
        AddGameNode(tree, parent, line.substr(0, kNameWidth), number,
                    MainGame.GameTypeFromNumber(number), selectGame);
    }
}

void ChooserGroups::FillFeatureGroup(QTreeWidgetItem* node, int groupId, int selectGame) {
    DeleteFirstChildWithId(node, PlaceholderNodeId);
    const FeatureGroup* group = FindFeatureGroup(groupId);
    if (!group) return;
    LineList ruleMatrix;
    ReadGamesFileSection(gamesdat::kRuleMatrixSection, ruleMatrix);
    for (const std::string& line : ChooserCatalogue) {
        const int number = FieldInt(line, kNumberCol, 3);
        // A damaged rating leaves the game out of this feature's groups; the fill goes on.
        const std::optional<int> value =
            RuleMatrixValue(ruleMatrix, group->RuleLine, MainGame.CatalogueIndexOfGame(number));
        if (value && *value == group->Value)
            AddGameNode(node->treeWidget(), node, Field(line, kNameCol, kNameWidth), number,
                        FieldInt(line, kFamilyCol, 3), selectGame);
    }
}

void ChooserGroups::FillFamilyGroup(QTreeWidgetItem* node, int groupId, int selectGame) {
    DeleteFirstChildWithId(node, PlaceholderNodeId);
    const int slot = FamilySlotOfGroup(groupId);
    const int code = slot >= 0 ? FamilyTable()[static_cast<std::size_t>(slot)].FamilyCode : 0;
    for (const std::string& line : ChooserCatalogue)
        if (FieldInt(line, kFamilyCol, 3) == code)
            AddGameNode(node->treeWidget(), node, Field(line, kNameCol, kNameWidth),
                        FieldInt(line, kNumberCol, 3), code, selectGame);
}

void ChooserGroups::FillCustomGamesNode(QTreeWidgetItem* node, int selectGame) {
    ChooserCustomList.clear();
    LineList names, numbers, baseGames, rules;
    MainGame.LoadCustomGames(names, numbers, baseGames, rules);
    DeleteFirstChildWithId(node, PlaceholderNodeId);
    DeleteFirstChildWithId(node, CustomizeHintNodeId);
    if (names.empty()) {
        NewNode(node, CustomizeHintText, CustomizeHintNodeId, ImageHint, ImageHint);
        return;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        int number = -1;
        gamesdat::ParseFieldInt(numbers[i], number);
        auto* game = new QTreeWidgetItem(node);
        game->setText(0, QString::fromLatin1(TrimRightSpaces(names[i]).c_str()));
        SetNodeId(game, number);
        SetNodeImages(game, ImageCustomGame, ImageCustomGame);
        ChooserCustomList.push_back(numbers[i] + baseGames[i] + Field(rules[i], 4, 3));
        if (number == selectGame && game->treeWidget()) {
            game->treeWidget()->setCurrentItem(game);
            game->treeWidget()->scrollToItem(game);
        }
    }
}

void ChooserGroups::RefreshCustomGamesNode(QTreeWidget* groupsTree) {
    QTreeWidgetItem* node = FindNodeById(groupsTree, CustomGamesGroupId);
    if (!node) {
        ShowInfo(NodeNotFoundText);
        return;
    }
    while (node->childCount() > 0)
        delete node->child(node->childCount() - 1);
    FillCustomGamesNode(node, -1);
}

QTreeWidgetItem* FindNodeById(QTreeWidget* tree, int id) {
    if (!tree) return nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (NodeId(*it) == id) return *it;
    return nullptr;
}

int AbsoluteIndexOf(QTreeWidgetItem* node) {
    if (!node || !node->treeWidget()) return -1;
    int index = 0;
    for (QTreeWidgetItemIterator it(node->treeWidget()); *it; ++it, ++index)
        if (*it == node) return index;
    return -1;
}

QTreeWidgetItem* NodeAtAbsoluteIndex(QTreeWidget* tree, int index) {
    if (!tree || index < 0) return nullptr;
    int at = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it, ++at)
        if (at == index) return *it;
    return nullptr;
}

} // namespace kel
