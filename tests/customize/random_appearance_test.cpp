// The random-appearance lists: written from the Customize dialog's trees and read back
// into them; the random draw of a background, a deck and a card set from them at a new
// game; and their rebuild when the marker is missing, the lists are damaged or a newer
// add-on library has been installed.
#include "core/random_service.h"
#include "customize/choice_trees.h"
#include "customize/customize_command.h"
#include "customize/customize_dialog.h"
#include "customize/random_lists.h"
#include "customize_support.h"
#include "render/card_sets.h"
#include "shell/random_appearance.h"

#include <QDateTime>
#include <QFile>
#include <QTreeWidget>

namespace kel {
namespace {

class RandomListsTest : public testing::CustomizeTest {
protected:
    std::string Lists() const { return DataPath(RandomListsFileName); }
    std::string Stored(const char* section, const std::string& key) {
        return ProfileReadString(Lists(), section, key, "(missing)");
    }
    void WriteLists(const std::string& text) {
        WriteFile(Lists(), QByteArray::fromStdString(text));
    }
    void WriteMarker() { WriteFile(DataPath(RandomListsMarkerName), QByteArray()); }
    bool MarkerExists() const {
        return QFile::exists(QString::fromStdString(DataPath(RandomListsMarkerName)));
    }
};

TEST_F(RandomListsTest, TheDialogWritesEveryItemWithItsFlagSizeAndNumber) {
    WritePicture(DataPath("custom card sets/Big mine.crs"), {425, 1380});
    WritePicture(DataPath("custom card sets/Odd.crs"), {100, 100});
    {
        TfrmCustomize dialog;
        // A deck and a background left out of the random choice.
        for (auto [tree, id, image] :
             {std::tuple{dialog.trvDecks, 7, ImageCardItemExcluded},
              std::tuple{dialog.trvBackGrounds, 262, ImageBackgroundItemExcluded}})
            SetChoiceNodeImages(FindChoiceNode(tree, id), image, image, dialog.TreeImages);
        dialog.SaveRandomLists();
    }
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Cards", "Classic large 1", "yS001"}, // the large size takes part only in size S
        {"Cards", "Classic small 1", "yM003"},
        {"Cards", "Classic 1", "yB002"},
        {"Cards", "Big mine", "yS-102"}, // a custom set: its picture's size
        {"Cards", "Odd", "y -102"},      // a picture of no card-set size
        {"Decks", "Classic blue", "n 7"},
        {"Decks", "Eagle", "y 18"},
        {"Backgrounds", "Granite", "n 262"},
        {"Backgrounds", "Blue", "y 16711680"},
        {"Backgrounds", "(Custom color)", "y 1"},
        {"Backgrounds", "Cloth", "y 317"},          // the same text twice: the later item wins
        {"Backgrounds", "Customized", "(missing)"}, // groups and placeholders are no items
        {"Backgrounds", "(Double click to add a background)", "(missing)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stored(c.section, c.key), c.value) << c.section << " " << c.key;
    EXPECT_TRUE(MarkerExists());
}

TEST_F(RandomListsTest, TheDialogReadsTheFlagsBackAndIncludesWhatTheFileLacks) {
    WriteLists("[Decks]\r\nclassic BLUE=n 7\r\nEagle=y 18\r\n[Backgrounds]\r\nGranite= 262\r\n");
    TfrmCustomize dialog;
    EXPECT_EQ(ChoiceNodeImage(FindChoiceNode(dialog.trvDecks, 7)), ImageCardItemExcluded)
        << "keys match regardless of letter case";
    EXPECT_EQ(ChoiceNodeImage(FindChoiceNode(dialog.trvDecks, 18)), ImageCardItem);
    EXPECT_EQ(ChoiceNodeImage(FindChoiceNode(dialog.trvDecks, 24)), ImageCardItem)
        << "an item missing from the file is included";
    EXPECT_EQ(ChoiceNodeImage(FindChoiceNode(dialog.trvBackGrounds, 262)),
              ImageBackgroundItemExcluded)
        << "a blank flag excludes";
    EXPECT_EQ(ChoiceNodeImage(FindChoiceNode(dialog.trvCards, 1)), ImageCardItem);
}

TEST_F(RandomListsTest, ClearAllAnsweredNoChangesNothingAndYesExcludesEveryItem) {
    TfrmCustomize dialog;
    messages.answers = {false};
    dialog.SetAllRandom(dialog.trvDecks, "Decks", false);
    EXPECT_EQ(messages.questions.back(), "ask: Clear all?");
    EXPECT_EQ(ChoiceNodeImage(FindChoiceNode(dialog.trvDecks, 7)), ImageCardItem);
    dialog.SetAllRandom(dialog.trvDecks, "Decks", false);
    for (QTreeWidgetItem* node : ChoiceNodesInOrder(dialog.trvDecks)) {
        if (IsChoiceItem(node)) EXPECT_EQ(ChoiceNodeImage(node), ImageCardItemExcluded);
    }
    EXPECT_EQ(ChoiceNodeImage(FindChoiceNode(dialog.trvDecks, CustomizedGroupId)), ImageGroup);
}

// ---- the draw ----

TEST_F(RandomListsTest, TheDrawSkipsExcludedItemsAndOtherCardSizes) {
    WriteLists("[Decks]\r\nA=n 7\r\nB=y 18\r\n[Cards]\r\nC=yS001\r\nD=yB002\r\nE=nB003\r\n"
               "[Backgrounds]\r\nF=n 262\r\n");
    ScriptedRandomService randoms{0, 0, 0};
    SetRandomService(&randoms);
    EXPECT_EQ(DrawRandomListEntry("Decks", ' ').Number, 18);
    EXPECT_EQ(DrawRandomListEntry("Cards", 'B').Key, "D");
    EXPECT_EQ(randoms.RangesAsked, (std::deque<int>{1, 1}));
    // Nothing left: the section's default.
    const RandomListDraw none = DrawRandomListEntry("Backgrounds", ' ');
    EXPECT_EQ(none.Key, "");
    EXPECT_EQ(none.Value, "y 0");
    EXPECT_EQ(DrawRandomListEntry("Cards", 'X').Number, 1);
    SetRandomService(nullptr);
}

TEST_F(RandomListsTest, ADrawnNumberThatNamesNoDeckOrCardSetTakesTheDefault) {
    struct Case {
        const char* lists;
        const char* section;
        int number;
    };
    const Case cases[] = {
        {"[Decks]\r\nA=y abc\r\n", "Decks", 11}, // not a number: never a blank back
        {"[Decks]\r\nA=y 0\r\n", "Decks", 11},
        {"[Decks]\r\nA=y 24\r\n", "Decks", 24},
        {"[Decks]\r\nA=y -102\r\n", "Decks", -102},
        {"[Cards]\r\nA=yBx1\r\n", "Cards", 1},
        {"[Cards]\r\nA=yB-103\r\n", "Cards", -103},
        {"[Backgrounds]\r\nA=y zz\r\n", "Backgrounds", 0},
        {"[Backgrounds]\r\nA=y 32768\r\n", "Backgrounds", 32768},
    };
    for (const Case& c : cases) {
        WriteLists(c.lists);
        EXPECT_EQ(DrawRandomListEntry(c.section, 'B').Number, c.number) << c.lists;
    }
}

TEST_F(RandomListsTest, ADrawnBackgroundSetsItsFieldsAndNames) {
    WriteMarker();
    WritePicture(DataPath("pictures/Sky.bmp"), {40, 30});
    const std::string sky = "Sky.bmp (" + DataPath("pictures/") + ")=y -102";
    const std::string skyPath = DataPath("pictures/Sky.bmp");
    struct Case {
        const char* entry;
        const char* standard;
        const char* picture;
        const char* fixed;
        const char* custom;
        const char* customName;
    };
    const Case cases[] = {
        {sky.c_str(), "N", "0", "0", "Y", skyPath.c_str()},
        {"Granite=y 262", "N", "262", "0", "N", ""},
        {"Blue=y 16711680", "N", "0", "16711680", "N", ""},
        {"(Custom color)=y 1", "Y", "0", "0", "N", ""}, // no colour of the player's yet
        {"Odd=y 0", "Y", "0", "0", "N", ""},
    };
    SetCfg(CfgRandomBackground, "Y");
    SetCfg(CfgRandomDeck, "N");
    SetCfg(CfgRandomCardSet, "N");
    for (const Case& c : cases) {
        WriteLists(std::string("[Backgrounds]\r\n") + c.entry +
                   "\r\n[Decks]\r\nA=y 7\r\n[Cards]\r\nB=yB001\r\n");
        ApplyRandomAppearance({});
        EXPECT_EQ(GetCfg(CfgStandardBackground), c.standard) << c.entry;
        EXPECT_EQ(GetCfg(CfgBackgroundPicture), c.picture) << c.entry;
        EXPECT_EQ(GetCfg(CfgPlainBackgroundColor), c.fixed) << c.entry;
        EXPECT_EQ(GetCfg(CfgCustomBackground), c.custom) << c.entry;
        EXPECT_EQ(Preference(pref::CustomizedBackground), c.customName) << c.entry;
    }
    // The player's colour once there is one.
    SetPreference(pref::BackgroundCol, "255");
    WriteLists("[Backgrounds]\r\n(Custom color)=y 1\r\n[Decks]\r\nA=y 7\r\n[Cards]\r\nB=yB001\r\n");
    ApplyRandomAppearance({});
    EXPECT_EQ(GetCfg(CfgStandardBackground), "N");
    EXPECT_EQ(GetCfg(CfgBackgroundColor), "255");
}

TEST_F(RandomListsTest, OnlyTheSwitchedOnChoicesAreDrawn) {
    WriteMarker();
    WriteLists("[Backgrounds]\r\nGranite=y 262\r\n[Decks]\r\nEagle=y 18\r\n"
               "[Cards]\r\nClassic 1=yB002\r\n");
    SetCfg(CfgRandomBackground, "N");
    SetCfg(CfgRandomDeck, "Y");
    SetCfg(CfgRandomCardSet, "N");
    SetCfg(CfgBackgroundPicture, "0");
    SetCfg(CfgCardSet, "001");
    ApplyRandomAppearance({});
    EXPECT_EQ(GetCfg(CfgDeck), "018");
    EXPECT_EQ(GetCfg(CfgBackgroundPicture), "0");
    EXPECT_EQ(GetCfg(CfgCardSet), "001");
    SetCfg(CfgRandomCardSet, "Y");
    ApplyRandomAppearance({});
    EXPECT_EQ(GetCfg(CfgCardSet), "002");
    EXPECT_EQ(CardBitmaps[0].size(), QSize(71, 96)) << "the drawn set's pictures are loaded";
}

// ---- the rebuild ----

TEST_F(RandomListsTest, MissingOrDamagedListsAreWrittenAnewBeforeTheDraw) {
    const auto rebuild = [] { RebuildRandomLists(nullptr); };
    SetCfg(CfgRandomBackground, "Y");
    // A first start: no lists, no marker.
    ApplyRandomAppearance(rebuild);
    EXPECT_TRUE(MarkerExists());
    EXPECT_EQ(Stored("Decks", "Eagle"), "y 18");
    EXPECT_TRUE(RandomListsReadable());
    EXPECT_FALSE(RandomListsNeedRebuild());

    // Damaged lists behind a marker: garbage, a lost section, a value that is no number.
    // The rebuilt file holds the three sections only, with the exclusions still readable.
    for (const char* damage :
         {"\x01\x02garbage\xff\r\n[Cards\r\n=", "[Cards]\r\nA=yB001\r\n[Decks]\r\nEagle=n 18\r\n",
          "[Cards]\r\nA=yB001\r\n[Decks]\r\nEagle=n 18\r\n[Backgrounds]\r\nC=y twelve\r\n"}) {
        WriteLists(damage);
        EXPECT_FALSE(RandomListsReadable()) << damage;
        ApplyRandomAppearance(rebuild);
        EXPECT_TRUE(RandomListsReadable()) << damage;
        EXPECT_EQ(Stored("Backgrounds", "Granite"), "y 262") << damage;
        EXPECT_EQ(Stored("Cards", "Default"), "yB001") << damage;
        EXPECT_EQ(Stored("Decks", "Eagle"),
                  std::string(damage).find("Eagle") != std::string::npos ? "n 18" : "y 18")
            << damage;
        QFile file(QString::fromStdString(Lists()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        for (const char* gone : {"garbage", "twelve", "A=", "C="})
            EXPECT_FALSE(written.contains(gone)) << gone;
    }
}

TEST_F(RandomListsTest, ANewerAddOnLibraryRebuildsTheListsAndIsRemembered) {
    WriteMarker();
    WriteLists("[Cards]\r\nA=yB001\r\n[Decks]\r\nB=y 7\r\n[Backgrounds]\r\nC=y 262\r\n");
    const std::string library = ProgramPath("plus/keladd.rgf");
    WriteFile(library, "library");
    QFile file(QString::fromStdString(library));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 5, 3), QTime(10, 0)),
                                 QFileDevice::FileModificationTime));
    file.close();

    struct Case {
        const char* stored;
        bool rebuild;
    };
    const Case cases[] = {
        {"20240503", false}, // the same day
        {"20240502", true},  // a day later
        {"", true},          // never stored: 1 January 2000
        {"2024x503", true},  // no date
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WritePreference(prefsection::Parameters, pref::PlusDate, c.stored));
        EXPECT_EQ(RandomListsNeedRebuild(), c.rebuild) << c.stored;
        EXPECT_EQ(ReadPreference(prefsection::Parameters, pref::PlusDate, ""),
                  c.rebuild ? "20240503" : c.stored);
    }
    // Through the draw: the lists are rebuilt from the trees.
    ASSERT_TRUE(WritePreference(prefsection::Parameters, pref::PlusDate, "20240101"));
    SetCfg(CfgRandomDeck, "Y");
    ApplyRandomAppearance([] { RebuildRandomLists(nullptr); });
    EXPECT_EQ(Stored("Decks", "Eagle"), "y 18");
    EXPECT_EQ(ReadPreference(prefsection::Parameters, pref::PlusDate, ""), "20240503");
}

TEST_F(RandomListsTest, AddOnBackgroundsJoinTheirGroupsAndTheLists) {
    WriteFile(ProgramPath("plus/b01.dat"),
              "[Nature]\r\nBG_DUNES=Dunes\r\nBG_AAA=Aardvark\r\n[Kelvaron Plus]\r\nBG_X=Xylo\r\n"
              "[Zoo]\r\nBG_Z=Zebra\r\n");
    TfrmCustomize dialog;
    QTreeWidgetItem* dunes = FindChoiceNodeByText(dialog.trvBackGrounds, "Dunes", false);
    ASSERT_NE(dunes, nullptr);
    EXPECT_EQ(ChoiceNodeId(dunes), AddOnItemId);
    QTreeWidgetItem* nature = dunes->parent();
    ASSERT_NE(nature, nullptr);
    EXPECT_EQ(ChoiceNodeText(nature), "Nature");
    // Sorted among the designed items of the group.
    EXPECT_EQ(ChoiceNodeText(nature->child(0)), "Aardvark");
    EXPECT_EQ(nature->indexOfChild(dunes), 2); // after "Clouds"
    // A new group in its sorted place; one after every group at the end.
    QTreeWidgetItem* plus = FindChoiceNodeByText(dialog.trvBackGrounds, "Kelvaron Plus", false);
    ASSERT_NE(plus, nullptr);
    EXPECT_EQ(ChoiceNodeText(dialog.trvBackGrounds->topLevelItem(
                  dialog.trvBackGrounds->indexOfTopLevelItem(plus) + 1)),
              "Marbles");
    EXPECT_EQ(ChoiceNodeText(dialog.trvBackGrounds->topLevelItem(
                  dialog.trvBackGrounds->topLevelItemCount() - 1)),
              "Zoo");
    dialog.SaveRandomLists();
    EXPECT_EQ(Stored("Backgrounds", "Dunes"), "y -103");
}

} // namespace
} // namespace kel
