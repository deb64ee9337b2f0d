#include "render/card_set_choice.h"

#include "card_art_test_support.h"
#include "render/card_sets.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using testing::CardArtTest;
using testing::CardSetColour;
using testing::MakeCardSetPicture;
using testing::MiddleColour;
using testing::StripColour;

using CardSetChoiceTest = CardArtTest;

TEST_F(CardSetChoiceTest, EachSizeLetterSetsItsCardSize) {
    struct Case {
        char letter;
        bool known;
        int width;
        int height;
    };
    const Case cases[] = {
        {'X', true, 102, 138}, {'S', true, 85, 115}, {'B', true, 71, 96}, {'M', true, 59, 80},
        {'L', true, 25, 32},   {'Z', false, 25, 32}, // keeps the size before it
        {'b', false, 25, 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetCardSizeFromLetter(c.letter), c.known) << c.letter;
        EXPECT_EQ(CardWidth, c.width) << c.letter;
        EXPECT_EQ(CardHeight, c.height) << c.letter;
    }
}

TEST_F(CardSetChoiceTest, TheDefaultSetDependsOnTheColours) {
    struct Case {
        long long colours;
        const char* set;
    };
    const Case cases[] = {
        {16, "003"}, {256, "003"}, {257, "001"}, {65536, "001"}, {999999999, "001"}};
    for (const Case& c : cases) {
        shell.colours = c.colours;
        EXPECT_EQ(DefaultBuiltInCardSet(), c.set) << c.colours;
    }
}

TEST_F(CardSetChoiceTest, ABuiltInSetIsLoadedInItsSize) {
    SetCfg(CfgCardSize, "M");
    SelectCardSet();
    EXPECT_EQ(CardWidth, 59);
    EXPECT_EQ(CardHeight, 80);
    EXPECT_EQ(CardRectangle, QRect(0, 0, 59, 80));
    EXPECT_EQ(DragRect.left, 0);
    EXPECT_EQ(DragRect.top, 0);
    EXPECT_EQ(DragRect.right, 59);
    EXPECT_EQ(DragRect.bottom, 80);
    EXPECT_EQ(MiddleColour(CardBitmaps[13]), StripColour('D', 0, 'M', 1));
    EXPECT_EQ(CardBackBitmap.size(), QSize(59, 80));
    EXPECT_EQ(DragImage, CardBitmaps[0]);
    EXPECT_TRUE(messages.service.boxes.empty());
}

TEST_F(CardSetChoiceTest, ACustomisedSetBringsItsOwnSize) {
    WriteDataPicture("custom card sets/Large.crs", MakeCardSetPicture(85, 115, 250));
    ASSERT_TRUE(WriteMirroredPreference(pref::CustomizedCardsSet, "Large"));
    SelectCardSet();
    EXPECT_EQ(GetCfg(CfgCardSize), "S");
    EXPECT_EQ(CardWidth, 85);
    EXPECT_EQ(CardHeight, 115);
    EXPECT_EQ(CardBitmaps[0].size(), QSize(85, 115));
    EXPECT_EQ(MiddleColour(CardBitmaps[0]), CardSetColour('H', 0, 250));
    EXPECT_EQ(MiddleColour(CardBitmaps[51]), CardSetColour('S', 12, 250));
    EXPECT_EQ(DragImage, CardBitmaps[0]);
    EXPECT_TRUE(messages.service.boxes.empty());
}

TEST_F(CardSetChoiceTest, AnAddOnSetBringsItsOwnSize) {
    SetCfg(CfgCardSize, "M");
    ASSERT_TRUE(WriteMirroredPreference(pref::AdditionalCardsSet, "PLUSB"));
    SelectCardSet();
    EXPECT_EQ(GetCfg(CfgCardSize), "B");
    EXPECT_EQ(MiddleColour(CardBitmaps[26]), CardSetColour('C', 0, 200));
}

TEST_F(CardSetChoiceTest, AMissingCustomisedSetIsSwitchedOffQuietly) {
    struct Case {
        int screenWidth;
        long long colours;
        const char* set;
        const char* size;
        int width;
    };
    const Case cases[] = {
        {1024, 999999999, "001", "B", 71},
        {1024, 256, "003", "B", 71},
        {640, 999999999, "003", "M", 59}, // a narrow screen gets the small cards
    };
    for (const Case& c : cases) {
        StartOver();
        shell.width = c.screenWidth;
        shell.colours = c.colours;
        SetCfg(CfgCardSize, "S");
        ASSERT_TRUE(WriteMirroredPreference(pref::CustomizedCardsSet, "Deleted"));
        SelectCardSet();
        EXPECT_TRUE(messages.service.boxes.empty()) << c.screenWidth;
        EXPECT_EQ(GetCfg(CfgCustomCardSet), "N");
        EXPECT_EQ(GetCfg(CfgAddOnCardSet), "N");
        EXPECT_EQ(GetCfg(CfgCardSet), c.set);
        EXPECT_EQ(GetCfg(CfgCardSize), c.size);
        EXPECT_EQ(ReadPreferenceInt(prefsection::Preference, pref::Card, -1), std::stoi(c.set));
        EXPECT_EQ(Preference(pref::CardSize), c.size);
        EXPECT_EQ(Preference(pref::CustomizedCardsSet), "");
        EXPECT_EQ(Preference(pref::AdditionalCardsSet), "");
        EXPECT_EQ(CardWidth, c.width);
        EXPECT_EQ(CardBitmaps[0].width(), c.width);
    }
}

TEST_F(CardSetChoiceTest, AnUnusableAddOnSetIsReportedAndSwitchedOff) {
    ASSERT_TRUE(WriteMirroredPreference(pref::AdditionalCardsSet, "NOPE"));
    SelectCardSet();
    EXPECT_EQ(messages.service.Texts(),
              std::vector<std::string>{std::string("Error loading the Card Set: NOPE\r") +
                                       ReinstallAddOnText});
    EXPECT_EQ(GetCfg(CfgAddOnCardSet), "N");
    EXPECT_EQ(MiddleColour(CardBitmaps[0]), StripColour('H', 0, 'B', 1));
}

TEST_F(CardSetChoiceTest, ResetChoosesTheDefaultSetInTheNormalSize) {
    shell.colours = 256;
    shell.width = 640; // the reset takes the normal size whatever the screen
    SetCfg(CfgCardSize, "M");
    ASSERT_TRUE(WriteMirroredPreference(pref::CardSize, "M"));
    for (const char* key : {pref::CustomizedCardsSet, pref::AdditionalCardsSet,
                            pref::CustomizedDeck, pref::AdditionalDeck})
        ASSERT_TRUE(WriteMirroredPreference(key, "Something"));
    ResetCardSetPreferences();
    EXPECT_EQ(GetCfg(CfgCardSize), "B");
    EXPECT_EQ(Preference(pref::CardSize), "M"); // the stored size is not touched
    EXPECT_EQ(GetCfg(CfgCardSet), "003");
    EXPECT_EQ(ReadPreferenceInt(prefsection::Preference, pref::Card, -1), 3);
    for (const CfgField field : {CfgCustomCardSet, CfgAddOnCardSet, CfgCustomDeck, CfgAddOnDeck})
        EXPECT_EQ(GetCfg(field), "N") << field.Pos;
    for (const char* key : {pref::CustomizedCardsSet, pref::AdditionalCardsSet,
                            pref::CustomizedDeck, pref::AdditionalDeck})
        EXPECT_EQ(Preference(key), "") << key;
    EXPECT_EQ(CardWidth, 71);
    EXPECT_EQ(MiddleColour(CardBitmaps[0]), StripColour('H', 0, 'B', 3));
    EXPECT_EQ(MiddleColour(CardBackBitmap), testing::Rgb(0, 110, 0));
}

TEST_F(CardSetChoiceTest, SetFourFallsBackWhenTheLibraryLacksIt) {
    struct Case {
        const char* set;
        long long colours;
        const char* result;
    };
    const Case cases[] = {{"004", 999999999, "001"}, {"004", 256, "003"}, {"001", 256, "001"}};
    for (const Case& c : cases) {
        StartOver();
        shell.colours = c.colours;
        SetCfg(CfgCardSet, c.set);
        ASSERT_TRUE(WriteMirroredPreference(pref::Card, std::stoi(c.set)));
        CheckCardSetResource();
        EXPECT_EQ(GetCfg(CfgCardSet), c.result) << c.set << " " << c.colours;
        EXPECT_EQ(ReadPreferenceInt(prefsection::Preference, pref::Card, -1), std::stoi(c.set));
    }
    EXPECT_TRUE(CardSetResourceExists(1));
    EXPECT_TRUE(CardSetResourceExists(3));
    EXPECT_FALSE(CardSetResourceExists(4));
}

} // namespace
} // namespace kel
