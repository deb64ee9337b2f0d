#include "render/card_images.h"

#include "card_art_test_support.h"
#include "core/globals.h"
#include "core/resource_library.h"
#include "core/rule_params.h"
#include "render/globals.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using testing::CardArtTest;
using testing::MiddleColour;
using testing::Rgb;
using testing::Sentinel;
using testing::StripColour;

TEST(CardSizes, EveryLetterHasItsOwnSize) {
    struct Case {
        char letter;
        bool known;
        CardPixelSize size;     // KnownCardSize
        CardPixelSize cellSize; // CardSizeForLetter
    };
    const Case cases[] = {
        {'B', true, {71, 96}, {71, 96}},   {'M', true, {59, 80}, {59, 80}},
        {'S', true, {85, 115}, {85, 115}}, {'X', true, {102, 138}, {102, 138}},
        {'L', true, {25, 32}, {25, 32}}, // the miniature cards are cut at their own size
        {'Q', false, {}, {71, 96}},        {' ', false, {}, {71, 96}},
    };
    for (const Case& c : cases) {
        CardPixelSize size;
        EXPECT_EQ(KnownCardSize(c.letter, size), c.known) << c.letter;
        if (c.known) {
            EXPECT_EQ(size, c.size) << c.letter;
        }
        EXPECT_EQ(CardSizeForLetter(c.letter), c.cellSize) << c.letter;
    }
}

TEST(CardSizes, OnlyTheExactExtraLargePrefixesComeFromTheAddOnLibrary) {
    struct Case {
        const char* name;
        bool extraLarge;
    };
    const Case cases[] = {
        {"WX009", true},         {"DX011", true},    {"SHADOW_X1", true}, {"3D_BORDER_X2", true},
        {"JOKER_X", true},       {"CX001H", false},  {"wx009", false},    {"SHADOW_B1", false},
        {"3D_BORDER_B1", false}, {"JOKER_B", false}, {"DB011", false},    {"Joker_X", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsExtraLargeResourceName(c.name), c.extraLarge) << c.name;
}

using CardImagesTest = CardArtTest;

TEST_F(CardImagesTest, LoadResBitmapReplacesThePictureOrEmptiesIt) {
    QImage picture = Sentinel();
    EXPECT_TRUE(LoadResBitmap(picture, "CB001H"));
    EXPECT_EQ(picture.size(), QSize(355, 288));

    picture = Sentinel();
    EXPECT_FALSE(LoadResBitmap(picture, "CB999H"));
    EXPECT_TRUE(picture.isNull());

    EXPECT_TRUE(LoadResBitmap(picture, "JOKER_X")); // from keladd.rgf
    EXPECT_EQ(MiddleColour(picture), Rgb(52, 52, 54));
    EXPECT_FALSE(LoadResBitmap(picture, "WX999"));
    EXPECT_TRUE(picture.isNull());
    EXPECT_TRUE(messages.service.boxes.empty()); // a missing resource is silent
}

TEST_F(CardImagesTest, FacesFollowTheSuitImageVariant) {
    struct Case {
        int variant;
        const char* pictureSuits; // the strip shown for hearts, diamonds, clubs, spades
    };
    const Case cases[] = {{0, "HDCS"}, {1, "SSSS"}, {2, "HHSS"}, {7, "HDCS"}};
    for (const Case& c : cases) {
        GameRules[RuleSuitImageVariant] = static_cast<std::int16_t>(c.variant);
        LoadCardImages(true);
        for (int suit = 0; suit < 4; ++suit)
            for (int cell = 0; cell < 13; ++cell) {
                const QImage& face = CardBitmaps[13 * suit + cell];
                ASSERT_EQ(face.size(), QSize(71, 96)) << c.variant;
                EXPECT_EQ(MiddleColour(face), StripColour(c.pictureSuits[suit], cell, 'B', 1))
                    << "variant " << c.variant << " suit " << suit << " cell " << cell;
                // The cell is cut exactly: its corners are the cell's colour too.
                EXPECT_EQ(face.pixel(0, 0) & RGB_MASK, MiddleColour(face));
                EXPECT_EQ(face.pixel(70, 95) & RGB_MASK, MiddleColour(face));
            }
    }
}

TEST_F(CardImagesTest, MiniatureFacesAreCutAtTheirOwnSize) {
    SetCfg(CfgCardSize, "L");
    LoadCardImages(true);
    for (int cell : {0, 4, 5, 12}) {
        EXPECT_EQ(CardBitmaps[26 + cell].size(), QSize(25, 32));
        EXPECT_EQ(MiddleColour(CardBitmaps[26 + cell]), StripColour('C', cell, 'L', 1));
    }
}

TEST_F(CardImagesTest, AMissingStripGivesBlankCardSizedFaces) {
    SetCfg(CfgCardSet, "002");
    LoadCardImages(true);
    for (int k : {0, 25, 51}) {
        EXPECT_EQ(CardBitmaps[k].size(), QSize(71, 96));
        EXPECT_EQ(MiddleColour(CardBitmaps[k]), Rgb(255, 255, 255));
    }
}

TEST_F(CardImagesTest, LoadCardImagesLoadsTheExtrasUnlessSkipped) {
    LoadCardImages(false);
    EXPECT_EQ(MiddleColour(JQKPositionMarker), Rgb(9, 9, 9));
    EXPECT_EQ(MiddleColour(CardBackBitmap), Rgb(0, 110, 0));
    EXPECT_EQ(MiddleColour(CardBitmaps[52]), Rgb(52, 52, 52));
    // White is the shadows' transparent colour, pure blue the depth borders'.
    EXPECT_EQ(qAlpha(ShadowBitmap1.pixel(0, 10)), 0);
    EXPECT_EQ(ShadowBitmap1.pixel(6, 10), qRgb(100, 100, 100));
    EXPECT_EQ(qAlpha(ShadowBitmap2.pixel(10, 0)), 0);
    EXPECT_EQ(ShadowBitmap2.pixel(10, 6), qRgb(100, 100, 100));
    EXPECT_EQ(qAlpha(DepthBorder1.pixel(0, 10)), 0);
    EXPECT_EQ(DepthBorder1.pixel(1, 10), qRgb(50, 50, 50));
    EXPECT_EQ(qAlpha(DepthBorder2.pixel(10, 0)), 0);
    EXPECT_EQ(DepthBorder2.pixel(10, 1), qRgb(50, 50, 50));

    // Skipping the extras reloads the faces and the joker only.
    for (QImage* extra : {&JQKPositionMarker, &CardBackBitmap, &ShadowBitmap1, &ShadowBitmap2,
                          &DepthBorder1, &DepthBorder2})
        *extra = Sentinel();
    CardBitmaps[0] = CardBitmaps[52] = Sentinel();
    LoadCardImages(true);
    for (QImage* extra : {&JQKPositionMarker, &CardBackBitmap, &ShadowBitmap1, &ShadowBitmap2,
                          &DepthBorder1, &DepthBorder2})
        EXPECT_EQ(*extra, Sentinel());
    EXPECT_EQ(MiddleColour(CardBitmaps[0]), StripColour('H', 0, 'B', 1));
    EXPECT_EQ(MiddleColour(CardBitmaps[52]), Rgb(52, 52, 52));
}

TEST_F(CardImagesTest, NothingIsLoadedBeforeTheCardListExists) {
    MasterCardList.clear();
    LoadCardImages(false);
    EXPECT_TRUE(CardBitmaps[0].isNull());
    EXPECT_TRUE(CardBackBitmap.isNull());
}

TEST_F(CardImagesTest, TheBackComesInTheSizeOfTheCards) {
    struct Case {
        const char* size;
        const char* deck;
        QSize expectedSize;
        QRgb colour;
    };
    const QRgb green = Rgb(0, 110, 0); // DB011
    const Case cases[] = {
        {"B", "011", {71, 96}, green},  // unchanged
        {"M", "011", {59, 80}, green},  // the normal-size back stretched
        {"S", "011", {85, 115}, green}, //
        {"X", "011", {102, 138}, green},
        {"L", "011", {25, 32}, green}, // the miniature cards get a back too
        {"B", "007", {71, 96}, Rgb(0, 0, 71)},
        {"M", "007", {59, 80}, Rgb(0, 0, 59)},
        {"X", "007", {102, 138}, Rgb(0, 0, 72)}, // from keladd.rgf
    };
    for (const Case& c : cases) {
        SetCfg(CfgCardSize, c.size);
        SetCfg(CfgDeck, c.deck);
        CardBackBitmap = Sentinel();
        LoadDeckImage();
        EXPECT_EQ(CardBackBitmap.size(), c.expectedSize) << c.size << c.deck;
        EXPECT_EQ(MiddleColour(CardBackBitmap), c.colour) << c.size << c.deck;
    }
}

TEST_F(CardImagesTest, ExtraLargeBacksWithAWhiteEdgeGetWhiteCorners) {
    SetCfg(CfgCardSize, "X");
    SetCfg(CfgDeck, "007");
    LoadDeckImage();
    const int w = CardBackBitmap.width();
    const int h = CardBackBitmap.height();
    const int corners[12][2] = {{2, 1},     {2, 2},         {1, 2},         {w - 3, 1},
                                {w - 3, 2}, {w - 2, 2},     {2, h - 2},     {2, h - 3},
                                {1, h - 3}, {w - 3, h - 2}, {w - 3, h - 3}, {w - 2, h - 3}};
    for (const auto& p : corners)
        EXPECT_EQ(CardBackBitmap.pixel(p[0], p[1]) & RGB_MASK, Rgb(255, 255, 255))
            << p[0] << "," << p[1];
    EXPECT_EQ(CardBackBitmap.pixel(1, 1) & RGB_MASK, Rgb(0, 0, 72)); // the rest is untouched

    // Other sizes are left alone, and so is a back without the white edge.
    QImage back(20, 20, QImage::Format_RGB32);
    back.fill(qRgb(1, 1, 1));
    back.setPixel(3, 1, qRgb(255, 255, 255));
    SetCfg(CfgCardSize, "B");
    QImage copy = back;
    FixExtraLargeBackCorners(copy);
    EXPECT_EQ(copy, back);
    SetCfg(CfgCardSize, "X");
    back.setPixel(3, 1, qRgb(254, 255, 255));
    copy = back;
    FixExtraLargeBackCorners(copy);
    EXPECT_EQ(copy, back);
}

TEST_F(CardImagesTest, MarkerNamesMapToTheirPictures) {
    struct Case {
        const char* marker;
        const char* resource;
    };
    const Case cases[] = {
        {"Deck", "DB011"},          {"StockVisible", "WB_WASTE"},  {"firsttableauall", "WB004"},
        {"StockUp", "WB022"},       {"StockDown", "WB005"},        {"StockStop", "WB008"},
        {"Foundation", "WB004"},    {"FoundationA", "WB010"},      {"Foundation2", "WB012"},
        {"Foundation7", "WB017"},   {"Foundation10", "WB020"},     {"Foundation11", "WB006"},
        {"Foundation12", "WB003"},  {"Foundation13", "WB011"},     {"Position", "WB_TABLEAU"},
        {"EmptyPosition", "WB001"}, {"EmptyPositionJQK", "WB009"}, {"Foundation1", ""},
        {"Foundation14", ""},       {"Foundation07", ""},          {"Stock", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PileMarkerResourceName(c.marker), c.resource) << c.marker;
}

TEST_F(CardImagesTest, LoadPileMarkerBitmapLoadsOrReportsTheName) {
    QImage marker;
    LoadPileMarkerBitmap(marker, "Foundation7");
    EXPECT_EQ(MiddleColour(marker), Rgb(17, 17, 17));
    LoadPileMarkerBitmap(marker, "FoundationA");
    EXPECT_EQ(MiddleColour(marker), Rgb(10, 10, 10));
    EXPECT_TRUE(messages.service.boxes.empty());

    marker = Sentinel();
    LoadPileMarkerBitmap(marker, "Foundation1");
    EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{"Error: Foundation1"});
    EXPECT_EQ(marker, Sentinel());
}

TEST_F(CardImagesTest, ExtraLargeMarkersAreStretchedToTheCard) {
    SetCfg(CfgCardSize, "X");
    CardWidth = 102;
    CardHeight = 138;
    QImage marker;
    LoadPileMarkerBitmap(marker, "Foundation"); // WX004 is 12 x 16
    EXPECT_EQ(marker.size(), QSize(102, 138));
    EXPECT_EQ(MiddleColour(marker), Rgb(4, 4, 40));
}

// A marker is decoded once and kept; a new card size or a new library gives it anew.
TEST_F(CardImagesTest, MarkersAreKeptPerLibraryAndCardSize) {
    QImage marker;
    LoadPileMarkerBitmap(marker, "Foundation");
    const QImage normal = marker;
    ASSERT_FALSE(normal.isNull());
    LoadPileMarkerBitmap(marker, "Foundation");
    EXPECT_EQ(marker, normal);

    SetCfg(CfgCardSize, "X");
    CardWidth = 102;
    CardHeight = 138;
    LoadPileMarkerBitmap(marker, "Foundation");
    EXPECT_EQ(marker.size(), QSize(102, 138));
    CardWidth = 90; // a card size of the extra-large letter that the picture has not had yet
    CardHeight = 120;
    LoadPileMarkerBitmap(marker, "Foundation");
    EXPECT_EQ(marker.size(), QSize(90, 120));

    SetCfg(CfgCardSize, "B");
    CardWidth = 71;
    CardHeight = 96;
    const ResourceHandle library = GetResourceLibrary();
    SetResourceLibrary(ResourceHandle());
    LoadPileMarkerBitmap(marker, "Foundation");
    EXPECT_TRUE(marker.isNull()) << "no library, no marker: nothing kept from the old one";
    SetResourceLibrary(library);
    LoadPileMarkerBitmap(marker, "Foundation");
    EXPECT_EQ(marker, normal);
}

TEST_F(CardImagesTest, ExtraLargeArtComesFromBothLibraries) {
    SetCfg(CfgCardSize, "X");
    CardWidth = 102;
    CardHeight = 138;
    LoadCardImages(false);
    EXPECT_EQ(CardBitmaps[39].size(), QSize(102, 138));
    EXPECT_EQ(MiddleColour(CardBitmaps[39]), StripColour('S', 0, 'X', 1)); // KEL.RGF
    EXPECT_EQ(ShadowBitmap1.pixel(6, 10), qRgb(101, 101, 101));            // keladd.rgf
    EXPECT_EQ(MiddleColour(CardBitmaps[52]), Rgb(52, 52, 54));
    EXPECT_EQ(MiddleColour(JQKPositionMarker), Rgb(9, 9, 90));
    EXPECT_TRUE(messages.service.boxes.empty());
}

TEST_F(CardImagesTest, AMissingExtraLargeLibraryFallsBackToTheNormalSizeOnce) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(ProgramFolderPath + "plus/keladd.rgf")));
    SetCfg(CfgCardSize, "X");
    CardWidth = 102;
    CardHeight = 138;
    LoadCardImages(false);

    EXPECT_EQ(messages.service.Texts(),
              std::vector<std::string>{"Can't find/load " + ExtraLargeLibraryPath()});
    EXPECT_EQ(GetCfg(CfgCardSize), "B");
    EXPECT_EQ(CardWidth, 71);
    EXPECT_EQ(CardHeight, 96);
    // Every picture is the normal-size one: nothing of the interrupted load is mixed in.
    EXPECT_EQ(MiddleColour(CardBitmaps[0]), StripColour('H', 0, 'B', 1));
    EXPECT_EQ(CardBitmaps[0].size(), QSize(71, 96));
    EXPECT_EQ(MiddleColour(JQKPositionMarker), Rgb(9, 9, 9));
    EXPECT_EQ(ShadowBitmap1.pixel(6, 10), qRgb(100, 100, 100));
    EXPECT_EQ(MiddleColour(CardBitmaps[52]), Rgb(52, 52, 52));
    EXPECT_EQ(CardBackBitmap.size(), QSize(71, 96));
}

} // namespace
} // namespace kel
