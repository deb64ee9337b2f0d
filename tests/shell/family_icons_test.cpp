// The pictures of the game trees: the fixed order of the image list, the four pictures
// of every family, and the rule that picks a game node's picture.
#include "shell/family_icons.h"

#include "core/resource_library.h"
#include "test_application.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>

namespace kel {
namespace {

TEST(FamilyIcons, ImageListOrderIsTheOneTheTreesReferTo) {
    const auto& names = ChooserImageNames();
    const std::pair<int, const char*> fixed[] = {
        {0, "TREE1"},
        {4, "N_TREE5"},
        {5, "F_TREE1"},
        {10, "D_TREE2"},
        {11, "TREE5_CANFIELD_TYPE"},
        {12, "TREE5_FAN_TYPE"},
        {20, "TREE5_2DECK_TYPE"},
        {21, "C_TREE1"},
        {23, "TREE5_CUSTOMIZED_GAMES"},
        {24, "TREE5_YUKON_TYPE"},
        {25, "TREE5_BAKERSDOZEN_TYPE"},
        {29, "I_TREE2"},
        {34, "TREE5_ROW_TYPE"},
        {35, "TREE5_ORIGINAL_TYPE"},
        {39, "TREE5_NONBUILDERS_TYPE"},
        {40, "TREE5_CUSTOMIZED_GAMES_WIN"},
        {41, "TREE5_CUSTOMIZED_GAMES_NOWIN"},
        {42, "TREE5_CANFIELD_TYPE_WIN"},
        {62, "TREE5_NONBUILDERS_TYPE_WIN"},
        {63, "TREE5_CANFIELD_TYPE_NOWIN"},
        {84, "TREE5_STRIPPEDDECK_TYPE"},
        {87, "TREE5_STRIPPEDDECK_TYPE_NOPLAYED"},
        {88, "TREE5_CANFIELD_TYPE_NOPLAYED"},
        {108, "TREE5_NONBUILDERS_TYPE_NOPLAYED"},
        {109, "TREE5_CUSTOMIZED_GAMES_NOPLAYED"},
        {110, "TREE5_FOURSEASONS_TYPE"},
        {125, "TREE5_SLYFOX_TYPE_NOPLAYED"},
    };
    for (const auto& [index, name] : fixed)
        EXPECT_EQ(names[static_cast<std::size_t>(index)], name) << index;
    // Every index is named once: no two pictures share a place, none is left empty.
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
    EXPECT_EQ(distinct.count(""), 0u);
}

TEST(FamilyIcons, EveryFamilyHasItsFourPicturesAndOneSlot) {
    std::set<int> codes;
    for (const FamilySlot& slot : FamilyTable()) {
        const std::string plain = CategoryResourceName(slot.FamilyCode);
        ASSERT_FALSE(plain.empty()) << slot.FamilyCode;
        const auto& names = ChooserImageNames();
        EXPECT_EQ(names[static_cast<std::size_t>(slot.PlainImage)], plain);
        EXPECT_EQ(names[static_cast<std::size_t>(slot.WonImage)], plain + "_WIN");
        EXPECT_EQ(names[static_cast<std::size_t>(slot.NoWinImage)], plain + "_NOWIN");
        EXPECT_EQ(names[static_cast<std::size_t>(slot.NotPlayedImage)], plain + "_NOPLAYED");
        EXPECT_TRUE(codes.insert(slot.FamilyCode).second) << slot.FamilyCode;
    }
    EXPECT_EQ(FamilySlotOfCode(12), 0);
    EXPECT_EQ(FamilySlotOfCode(800), 21);
    EXPECT_EQ(FamilySlotOfCode(99), -1);
    EXPECT_EQ(FamilySlotOfGroup(-202025), 4);
    EXPECT_EQ(FamilySlotOfGroup(-2070), -1) << "the custom games have no family group";
    EXPECT_EQ(FamilySlotOfGroup(0), -1);
}

TEST(FamilyIcons, NodePictureFollowsTheSwitchAndThePlayState) {
    struct Case {
        int code;
        bool marks;
        int state;
        int image;
    };
    const Case cases[] = {
        {4, false, 1, 14},  {4, true, 1, 44},    {4, true, 2, 65},    {4, true, 0, 90},
        {19, true, 2, 80},  {23, true, 1, 85},   {800, false, 2, 23}, {800, true, 1, 40},
        {800, true, 2, 41}, {800, true, 0, 109}, {27, true, 0, 125},  {12, false, 0, 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameNodeImage(FamilySlotOfCode(c.code), c.marks, c.state), c.image)
            << c.code << " " << c.marks << " " << c.state;
    EXPECT_EQ(GameNodeImage(-1, true, 1), -1);
}

TEST(FamilyIcons, SetGameNodeIconAsksThePlayStateOnlyWithTheMarksOn) {
    testing::TestApplication();
    int asked = 0;
    SetGamePlayStateReader([&](int number) {
        ++asked;
        return number == 7 ? 1 : 2;
    });
    QTreeWidget tree;
    auto* node = new QTreeWidgetItem(&tree);
    SetNodeImages(node, 3, 3);
    SetGameNodeIcon(7, FamilySlotOfCode(5), node, false);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(NodeImage(node), 15);
    SetGameNodeIcon(7, FamilySlotOfCode(5), node, true);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(NodeImage(node), 45);
    EXPECT_EQ(NodeSelectedImage(node), 45);
    SetGameNodeIcon(7, -1, node, true);
    EXPECT_EQ(NodeImage(node), 45) << "no slot: the node keeps its picture";
    SetGamePlayStateReader({});
    EXPECT_EQ(ReadGamePlayState(7), 0);
}

TEST(FamilyIcons, NodesWithTheSamePicturesShareOnePictureMadeOnce) {
    testing::TestApplication();
    const ResourceHandle library = LoadResourceLibrary(KEL_PROGRAM_DIR "/KEL.RGF");
    ASSERT_FALSE(library.IsNull());
    SetResourceLibrary(library);
    struct Restore {
        ~Restore() {
            ResetChooserImages();
            SetResourceLibrary(ResourceHandle());
        }
    } restore;
    ResetChooserImages();
    QTreeWidget tree;
    // Hundreds of games in a list show a few dozen distinct pictures.
    for (int i = 0; i < 60; ++i)
        SetNodeImages(new QTreeWidgetItem(&tree), i % 3 == 0 ? 14 : 44, i % 3 == 0 ? 14 : 45);
    const int before = NodeIconsMade();
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        tree.topLevelItem(i)->icon(0).actualSize(QSize(16, 16));
    EXPECT_EQ(NodeIconsMade() - before, 2);
    // Each node still draws its own pictures, normal and selected.
    const auto image = [](const QIcon& icon, QIcon::Mode mode) {
        return icon.pixmap(QSize(16, 16), mode).toImage();
    };
    for (const int row : {0, 1, 57, 59}) {
        SCOPED_TRACE(row);
        QTreeWidgetItem* node = tree.topLevelItem(row);
        const QIcon made = [&] {
            QIcon icon;
            icon.addPixmap(ChooserImage(NodeImage(node)).pixmap(16, 16), QIcon::Normal);
            icon.addPixmap(ChooserImage(NodeSelectedImage(node)).pixmap(16, 16), QIcon::Selected);
            return icon;
        }();
        ASSERT_FALSE(image(made, QIcon::Normal).isNull());
        EXPECT_EQ(image(node->icon(0), QIcon::Normal), image(made, QIcon::Normal));
        EXPECT_EQ(image(node->icon(0), QIcon::Selected), image(made, QIcon::Selected));
    }
    // Another library's pictures are made anew.
    ResetChooserImages();
    SetNodeImages(tree.topLevelItem(0), 14, 14);
    tree.topLevelItem(0)->icon(0).actualSize(QSize(16, 16));
    EXPECT_EQ(NodeIconsMade() - before, 3);
}

} // namespace
} // namespace kel
