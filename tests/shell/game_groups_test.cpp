// The trees of the game chooser as the fills make them: the designed groups with their
// ids and placeholders, the lazy fill of a group on its first expansion, the groups by
// rating, the game lists and the new and custom games.
#include "shell/game_groups.h"

#include "chooser_support.h"
#include "shell/family_icons.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <map>

namespace kel {
namespace {

std::vector<std::string> ChildTexts(QTreeWidgetItem* node) {
    std::vector<std::string> texts;
    for (int i = 0; i < node->childCount(); ++i)
        texts.push_back(node->child(i)->text(0).toStdString());
    return texts;
}

std::vector<int> ChildIds(QTreeWidgetItem* node) {
    std::vector<int> ids;
    for (int i = 0; i < node->childCount(); ++i)
        ids.push_back(NodeId(node->child(i)));
    return ids;
}

class GameGroupsTest : public ::testing::Test {
protected:
    GameGroupsTest() {
        BuildDesignedGroupsTree(&tree);
        groups.BuildChooserCatalogue(MainGame.GameList);
    }
    QTreeWidgetItem* Node(int id) { return FindNodeById(&tree, id); }

    testing::ChooserFolders folders;
    testing::InstalledMessages messages;
    QTreeWidget tree;
    ChooserGroups groups;
};

TEST_F(GameGroupsTest, DesignedTreeCarriesItsFixedIdsTextsAndPictures) {
    struct Row {
        const char* text;
        int id;
        int parent; // 0: top level
        int image;
        int selectedImage;
    };
    const Row rows[] = {
        {"Customized games", -2070, 0, 5, 6},
        {"Game Type", -2020, 0, 9, 10},
        {"Adding games type", -202080, -2020, 0, 1},
        {"Baker's Dozen type", -202005, -2020, 0, 1},
        {"FreeCell type", -202025, -2020, 0, 1},
        {"Memory games type", -202090, -2020, 0, 0},
        {"Stripped Deck games type", -202160, -2020, 0, 1},
        {"Games by Features", -1, 0, 28, 29},
        {"by Game Time", -2030, -1, 0, 1},
        {"Quick", -203010, -2030, 0, 1},
        {"Long", -203030, -2030, 0, 1},
        {"by Skill or Chance", -2050, -1, 0, 1},
        {"Chance only", -205050, -2050, 0, 1},
        {"by Chance of Winning", -2060, -1, 0, 1},
        {"Very high", -206050, -2060, 0, 1},
        {"Other Groups", -2090, 0, 26, 27},
        {"Original games", -209010, -2090, 0, 1},
        {"Games for Children", -209020, -2090, 0, 1},
        {"New games", -2080, 0, 21, 22},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // "Games by Features" shares -1 with the placeholders: found by its place.
        QTreeWidgetItem* node = row.id == FeaturesGroupId ? tree.topLevelItem(2) : Node(row.id);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(0).toStdString(), row.text);
        EXPECT_EQ(node->parent() ? NodeId(node->parent()) : 0, row.parent);
        EXPECT_EQ(NodeImage(node), row.image);
        EXPECT_EQ(NodeSelectedImage(node), row.selectedImage);
    }
    EXPECT_EQ(tree.topLevelItemCount(), 5);
    EXPECT_EQ(Node(GameTypeGroupId)->childCount(), 26);
    // Every family slot with a group has its node under "Game Type".
    for (const FamilySlot& slot : FamilyTable())
        if (slot.GroupNodeId != 0) {
            ASSERT_NE(Node(slot.GroupNodeId), nullptr) << slot.FamilyCode;
            EXPECT_EQ(NodeId(Node(slot.GroupNodeId)->parent()), GameTypeGroupId);
        }
    // Every group that holds games waits with one placeholder; groups of groups have none.
    int placeholders = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        if (NodeId(*it) != PlaceholderNodeId || (*it)->parent() == nullptr) continue;
        ++placeholders;
        EXPECT_EQ((*it)->parent()->childCount(), 1);
        EXPECT_EQ((*it)->childCount(), 0);
        EXPECT_EQ((*it)->text(0).toStdString(),
                  NodeId((*it)->parent()) == NewGamesGroupId ? "Nil" : "nil");
    }
    EXPECT_EQ(placeholders, 1 + 26 + 16 + 2 + 1);
}

TEST_F(GameGroupsTest, FamilyGroupFillsOnFirstExpansionOnlyInNameOrder) {
    QTreeWidgetItem* freeCell = Node(FreeCellGroupId);
    groups.ExpandChooserNode(freeCell, 1);
    EXPECT_EQ(ChildTexts(freeCell), (std::vector<std::string>{"Baker's Game", "FreeCell"}));
    EXPECT_EQ(ChildIds(freeCell), (std::vector<int>{1, 0}));
    EXPECT_EQ(tree.currentItem(), freeCell->child(0)) << "the game to select is selected";
    groups.ExpandChooserNode(freeCell, -1);
    EXPECT_EQ(freeCell->childCount(), 2) << "a second expansion adds nothing";

    // The catalogue's order ignores letter case.
    QTreeWidgetItem* klondike = Node(-202030);
    groups.ExpandChooserNode(klondike, -1);
    EXPECT_EQ(ChildTexts(klondike), (std::vector<std::string>{"alpha Klondike", "Klondike"}));
    // A game node shows its family's plain picture.
    EXPECT_EQ(NodeImage(klondike->child(0)), 15);
}

TEST_F(GameGroupsTest, GroupsOfGroupsAndGamesAreNeverFilled) {
    for (int id : {FeaturesGroupId, GameTimeGroupId, OtherGroupsId, GameTypeGroupId}) {
        QTreeWidgetItem* node = id == FeaturesGroupId ? tree.topLevelItem(2) : Node(id);
        const int before = node->childCount();
        groups.ExpandChooserNode(node, -1);
        EXPECT_EQ(node->childCount(), before) << id;
    }
}

TEST_F(GameGroupsTest, RatingGroupsLeaveOutAGameWithADamagedFieldAndGoOn) {
    struct Case {
        int group;
        std::vector<std::string> games;
    };
    const Case cases[] = {
        {-203010, {"FreeCell", "Klondike", "Odd One"}}, // Quick: after the damaged one too
        {-203020, {"Baker's Game"}},                    // Medium
        {-203030, {"alpha Klondike"}},                  // Long
        {-204030, {}},                                  // Hard: nobody
    };
    for (const Case& c : cases) {
        QTreeWidgetItem* node = Node(c.group);
        groups.ExpandChooserNode(node, -1);
        EXPECT_EQ(ChildTexts(node), c.games) << c.group;
    }
    EXPECT_TRUE(messages.service.boxes.empty());
}

TEST_F(GameGroupsTest, GameListsSortByNameSkipLinesWithoutANumberAndKeepUnknownNumbers) {
    QTreeWidget selected;
    groups.FillSectionGroup(gamesdat::kSelectedGamesSection, &selected, 2, nullptr);
    std::vector<std::string> texts;
    std::vector<int> ids;
    for (int i = 0; i < selected.topLevelItemCount(); ++i) {
        texts.push_back(selected.topLevelItem(i)->text(0).toStdString());
        ids.push_back(NodeId(selected.topLevelItem(i)));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"", "Baker's Dozen", "FreeCell", "Klondike"}));
    EXPECT_EQ(ids, (std::vector<int>{77, 3, 0, 2}));
    EXPECT_EQ(NodeId(selected.currentItem()), 2);

    QTreeWidgetItem* original = Node(OriginalGamesGroupId);
    groups.ExpandChooserNode(original, -1);
    EXPECT_EQ(ChildIds(original), (std::vector<int>{1}));
    QTreeWidgetItem* children = Node(ChildrenGamesGroupId);
    groups.ExpandChooserNode(children, -1);
    EXPECT_EQ(ChildIds(children), (std::vector<int>{5}));
}

TEST_F(GameGroupsTest, NewGamesAndAFamilyWithoutSlot) {
    QTreeWidgetItem* fresh = Node(NewGamesGroupId);
    groups.ExpandChooserNode(fresh, -1);
    EXPECT_EQ(ChildTexts(fresh), (std::vector<std::string>{"alpha Klondike", "Baker's Game"}));

    QTreeWidget all;
    groups.FillAllGamesTree(&all, nullptr, -1);
    ASSERT_EQ(all.topLevelItemCount(), 6);
    QTreeWidgetItem* odd = FindNodeById(&all, 4);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(NodeImage(odd), 0) << "a family without a slot keeps the default picture";
}

TEST_F(GameGroupsTest, GameNodesJoinTheTreeWholeWithTheirPicturesAndTheChosenGameCurrent) {
    // Each node joins its list made whole: the list is told of the rows once, never of
    // each field of every row (a list of hundreds of games lays itself out at each).
    QTreeWidget all;
    int changes = 0;
    int insertions = 0;
    QObject::connect(all.model(), &QAbstractItemModel::dataChanged, [&] { ++changes; });
    QObject::connect(all.model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    groups.FillAllGamesTree(&all, nullptr, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(insertions, all.topLevelItemCount());
    ASSERT_NE(all.currentItem(), nullptr);
    EXPECT_EQ(NodeId(all.currentItem()), 0);
    EXPECT_EQ(all.currentItem()->text(0).toStdString(), "FreeCell");
    for (int i = 0; i < all.topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = all.topLevelItem(i);
        const int slot = FamilySlotOfCode(MainGame.GameTypeFromNumber(NodeId(node)));
        SCOPED_TRACE(node->text(0).toStdString());
        EXPECT_EQ(NodeImage(node), slot < 0 ? ImageGroup : GameNodeImage(slot, false, 0));
        EXPECT_EQ(NodeSelectedImage(node), NodeImage(node));
    }

    // Under a group the same: the group's games are its children, in name order.
    QTreeWidgetItem* fresh = Node(NewGamesGroupId);
    groups.ExpandChooserNode(fresh, 3);
    EXPECT_EQ(ChildTexts(fresh), (std::vector<std::string>{"alpha Klondike", "Baker's Game"}));
}

TEST_F(GameGroupsTest, CustomGamesGroupShowsTheHintWithoutCustomGames) {
    QTreeWidgetItem* custom = Node(CustomGamesGroupId);
    groups.ExpandChooserNode(custom, -1);
    EXPECT_EQ(ChildIds(custom), (std::vector<int>{CustomizeHintNodeId}));
    EXPECT_EQ(ChildTexts(custom), (std::vector<std::string>{"(How to customize a game)"}));
    EXPECT_EQ(NodeImage(custom->child(0)), ImageHint);
    groups.RefreshCustomGamesNode(&tree);
    EXPECT_EQ(ChildIds(custom), (std::vector<int>{CustomizeHintNodeId}));

    QTreeWidget empty;
    groups.RefreshCustomGamesNode(&empty);
    EXPECT_EQ(messages.service.Texts(), (std::vector<std::string>{"Node not found"}));
}

TEST_F(GameGroupsTest, CustomGamesGroupListsTheCustomGames) {
    // Two custom games: 8001 "Zed" on Klondike and 8000 "Able" on FreeCell, 2 passes.
    auto record = [](const std::string& number, const std::string& name, const std::string& base,
                     const std::string& rules) {
        std::string first = number + name;
        first.resize(54, ' ');
        std::string text = first + base + "\r\n" + rules + "\r\n";
        for (int i = 2; i < gamesdat::kCustomRecordLines; ++i)
            text += "\r\n";
        return text;
    };
    const std::string text = std::string(gamesdat::kCustomGamesVersionTag) + "\r\n" +
                             record("8001", "Zed", "0002", "001-0110000000000") +
                             record("8000", "Able", "0000", "00100210000000000");
    QFile file(QString::fromStdString(DataFolderPath + gamesdat::kCustomGamesFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();

    QTreeWidgetItem* custom = Node(CustomGamesGroupId);
    groups.ExpandChooserNode(custom, 8001);
    EXPECT_EQ(ChildTexts(custom), (std::vector<std::string>{"Able", "Zed"}));
    EXPECT_EQ(ChildIds(custom), (std::vector<int>{8000, 8001}));
    EXPECT_EQ(NodeImage(custom->child(0)), ImageCustomGame);
    EXPECT_EQ(tree.currentItem(), custom->child(1));
    EXPECT_EQ(groups.ChooserCustomList, (LineList{"80000000002", "80010002-01"}));
}

// The catalogue is sorted as TextLessNoCase orders its lines, letter case and accented
// capitals folded, lines the same but for case kept in their order.
TEST(GameGroupsValues, CatalogueSortsAsTheCaseInsensitiveOrder) {
    const char* const names[] = {"zebra",
                                 "Zebra",
                                 "_under",
                                 "\xC9"
                                 "clair",
                                 "eclair",
                                 "\xE9"
                                 "clair",
                                 "\xB5",
                                 "\xDC",
                                 "\xFC",
                                 "ss",
                                 "\xDF",
                                 "Ab",
                                 "a",
                                 "A",
                                 "ab",
                                 "\xFF",
                                 "\xDEorn",
                                 "\xFEorn",
                                 "~tilde",
                                 "[bracket",
                                 "Zebra"};
    LineList gameList;
    int number = 0;
    for (const char* name : names) {
        // The last "Zebra" takes the number of "zebra": the two lines differ in case only.
        const int shown = std::string(name) == "Zebra" && number > 1 ? 0 : number;
        gameList.push_back("  4 " + IntToStrZero(shown, 3) + "  " + (number % 2 ? "1" : " ") +
                           name);
        ++number;
    }
    ChooserGroups groups;
    groups.BuildChooserCatalogue(gameList);

    LineList expected;
    for (const std::string& line : gameList)
        expected.push_back(PadRight(line.substr(10), 50) + line.substr(0, 3) + line.substr(4, 3) +
                           line.substr(9, 1));
    std::stable_sort(expected.begin(), expected.end(), TextLessNoCase);
    EXPECT_EQ(groups.ChooserCatalogue, expected);
}

TEST(GameGroupsValues, RuleMatrixAndListLinesReadNumbersOrNothing) {
    const std::string good = ShiftScramble("3         ");
    const std::string bad = ShiftScramble("3a        ");
    const LineList matrix = {"0001" + std::string(11, ' ') + " " + good + " " + bad};
    EXPECT_EQ(RuleMatrixValue(matrix, 1, 0), 3);
    EXPECT_EQ(RuleMatrixValue(matrix, 1, 1), std::nullopt);
    EXPECT_EQ(RuleMatrixValue(matrix, 1, 2), std::nullopt) << "no such column";
    EXPECT_EQ(RuleMatrixValue(matrix, 2, 0), std::nullopt) << "no such line";
    EXPECT_EQ(RuleMatrixValue(matrix, 0, 0), std::nullopt);
    EXPECT_EQ(GameListLineNumber(ShiftScramble("12  ")), 12);
    EXPECT_EQ(GameListLineNumber(ShiftScramble("")), std::nullopt);
    EXPECT_EQ(GameListLineNumber(ShiftScramble("1x")), std::nullopt);
}

} // namespace
} // namespace kel

namespace kel {
namespace {

// The shipped catalogue: every game lands in the "Game Type" group of its family, and in
// no other, without any list kept for the groups.
TEST(GameGroupsOfTheCatalogue, EveryGameSitsInTheGroupOfItsFamily) {
    testing::ChooserFolders folders; // a data folder for the chooser's files
    ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
    ASSERT_TRUE(MainGame.LoadGameList());
    QTreeWidget tree;
    BuildDesignedGroupsTree(&tree);
    ChooserGroups groups;
    groups.BuildChooserCatalogue(MainGame.GameList);

    std::map<int, int> familyOf; // game number -> family code
    for (const std::string& line : MainGame.GameList)
        familyOf[std::stoi(line.substr(4, 3))] = std::stoi(line.substr(0, 3));
    std::map<int, int> seen; // game number -> times listed
    for (const FamilySlot& slot : FamilyTable()) {
        if (slot.GroupNodeId == 0) continue; // the custom games have their own group
        QTreeWidgetItem* group = FindNodeById(&tree, slot.GroupNodeId);
        ASSERT_NE(group, nullptr) << slot.FamilyCode;
        groups.ExpandChooserNode(group, -1);
        for (int i = 0; i < group->childCount(); ++i) {
            const int number = NodeId(group->child(i));
            if (number < 0) continue; // an empty group's placeholder
            ++seen[number];
            EXPECT_EQ(familyOf[number], slot.FamilyCode) << "game " << number;
        }
    }
    EXPECT_EQ(seen.size(), familyOf.size());
    for (const auto& [number, times] : seen)
        EXPECT_EQ(times, 1) << "game " << number;
}

} // namespace
} // namespace kel
