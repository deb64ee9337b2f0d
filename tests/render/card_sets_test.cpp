#include "render/card_sets.h"

#include "card_art_test_support.h"
#include "core/rule_params.h"
#include "core/util1.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace kel {
namespace {

using testing::CardArtTest;
using testing::CardSetColour;
using testing::MakeCardSetPicture;
using testing::MiddleColour;
using testing::Rgb;
using testing::Sentinel;
using testing::StripColour;

const std::string Reinstall = std::string("\r") + ReinstallAddOnText;

TEST(CardSetFormats, TheImageSizeTellsTheCardSize) {
    struct Case {
        int width;
        int height;
        char letter;
    };
    const Case cases[] = {{510, 1656, 'X'}, {425, 1380, 'S'}, {355, 1152, 'B'}, {295, 960, 'M'},
                          {125, 384, ' '},  {356, 1152, ' '}, {355, 1151, ' '}, {0, 0, ' '}};
    for (const Case& c : cases)
        EXPECT_EQ(CardSetImageSizeLetter(c.width, c.height), c.letter)
            << c.width << "x" << c.height;
}

TEST(CardSetFormats, DisplayTextToKeyPutsTheCodeFirst) {
    struct Case {
        const char* text;
        const char* key;
    };
    const Case cases[] = {
        {"Beach.jpg (C:\\Pictures\\)", "C:\\Pictures\\Beach.jpg"},
        {"Beach.jpg (C:\\Pictures\\)   ", "C:\\Pictures\\Beach.jpg"}, // trailing blanks go
        {"a (b) (c)", "b) (ca"},                                      // the first " (" splits
        {"Plain name", "Plain name"}, // no code: the text is the key as it stands
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayTextToKey(c.text), c.key) << c.text;
}

TEST(CardSetFormats, AddOnFileDateOfAMissingFileIsTheYear2000) {
    EXPECT_EQ(AddOnFileDate("/no/such/folder/keladd.rgf"),
              QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    QTemporaryDir folder;
    const QString path = folder.path() + "/keladd.rgf";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(AddOnFileDate(path.toStdString()), QFileInfo(path).lastModified());
}

class CardSetsTest : public CardArtTest {
protected:
    // A customised set of the data folder, chosen in the preferences.
    void ChooseCustomisedSet(const std::string& name) {
        ASSERT_TRUE(WriteMirroredPreference(pref::CustomizedCardsSet, name));
        ASSERT_EQ(GetCfg(CfgCustomCardSet), "Y");
    }
    void ChooseAddOnSet(const std::string& name) {
        ASSERT_TRUE(WriteMirroredPreference(pref::AdditionalCardsSet, name));
        ASSERT_EQ(GetCfg(CfgAddOnCardSet), "Y");
    }
    std::string CrsPath(const std::string& name) {
        return DataFolderPath + "custom card sets/" + name + ".crs";
    }
    void WriteMarker() { WriteDataFile(RandomListsMarkerName, QByteArray()); }
    bool MarkerExists() { return FileExists(DataFolderPath + RandomListsMarkerName); }

    // Whether the faces are the built-in set 001 in the normal size.
    void ExpectBuiltInFaces() {
        EXPECT_EQ(CardBitmaps[0].size(), QSize(71, 96));
        EXPECT_EQ(MiddleColour(CardBitmaps[0]), StripColour('H', 0, 'B', 1));
        EXPECT_EQ(MiddleColour(CardBitmaps[51]), StripColour('S', 12, 'B', 1));
    }
};

TEST_F(CardSetsTest, ProbeTellsTheSizeOfACustomisedSet) {
    struct Case {
        QSize size;
        bool valid;
        char letter;
    };
    const Case cases[] = {{{355, 1152}, true, 'B'},
                          {{425, 1380}, true, 'S'},
                          {{295, 960}, true, 'M'},
                          {{356, 1152}, false, ' '}};
    for (const Case& c : cases) {
        QImage picture(c.size, QImage::Format_RGB32);
        picture.fill(qRgb(192, 192, 192));
        WriteDataPicture("custom card sets/Mine.crs", picture);
        ChooseCustomisedSet("Mine");
        char letter = '?';
        EXPECT_EQ(ProbeCardSetImage("", letter), c.valid) << c.size.width();
        EXPECT_EQ(letter, c.letter);
        // An explicit path is probed as it stands.
        letter = '?';
        EXPECT_EQ(ProbeCardSetImage(CrsPath("Mine"), letter), c.valid);
    }
    EXPECT_TRUE(messages.service.boxes.empty()); // the probe of a customised set is silent
}

TEST_F(CardSetsTest, ProbeFailsSilentlyForAMissingOrBrokenFile) {
    ChooseCustomisedSet("Gone");
    char letter = '?';
    EXPECT_FALSE(ProbeCardSetImage("", letter));
    EXPECT_EQ(letter, ' ');
    WriteDataFile("custom card sets/Broken.crs", "not a picture");
    ChooseCustomisedSet("Broken");
    EXPECT_FALSE(ProbeCardSetImage("", letter));
    ASSERT_TRUE(WriteMirroredPreference(pref::CustomizedCardsSet, ""));
    SetCfg(CfgCustomCardSet, "Y"); // switched on without a name
    EXPECT_FALSE(ProbeCardSetImage("", letter));
    EXPECT_TRUE(messages.service.boxes.empty());
}

TEST_F(CardSetsTest, OldCardSetNamesMoveToTheAddOnPack) {
    WriteCatalogue("c01.dat", {"OTHER=Large (16 colors)", "PLUSB=Small (16 colors)"});
    ChooseCustomisedSet("Small (16 colors)");
    char letter = ' ';
    EXPECT_TRUE(ProbeCardSetImage("", letter));
    EXPECT_EQ(letter, 'B');
    EXPECT_EQ(Preference(pref::CustomizedCardsSet), "");
    EXPECT_EQ(Preference(pref::AdditionalCardsSet), "PLUSB");
    EXPECT_EQ(GetCfg(CfgCustomCardSet), "N");
    EXPECT_EQ(GetCfg(CfgAddOnCardSet), "Y");

    // A customised file of an old name is still the player's own set.
    StartOver();
    WriteCatalogue("c01.dat", {"PLUSB=Small (16 colors)"});
    WriteDataPicture("custom card sets/Small (16 colors).crs", MakeCardSetPicture(59, 80, 250));
    ChooseCustomisedSet("Small (16 colors)");
    EXPECT_TRUE(ProbeCardSetImage("", letter));
    EXPECT_EQ(letter, 'M');
    EXPECT_EQ(GetCfg(CfgCustomCardSet), "Y");
}

TEST_F(CardSetsTest, ACustomisedSetFollowsTheSuitImageVariant) {
    WriteDataPicture("custom card sets/Mine.crs", MakeCardSetPicture(71, 96, 250));
    ChooseCustomisedSet("Mine");
    struct Case {
        int variant;
        const char* rows; // whose rows hearts, diamonds, clubs and spades show
    };
    const Case cases[] = {{0, "HDCS"}, {1, "SSSS"}, {2, "HHSS"}};
    for (const Case& c : cases) {
        GameRules[RuleSuitImageVariant] = static_cast<std::int16_t>(c.variant);
        EXPECT_TRUE(LoadCustomCardSet("", true));
        for (int suit = 0; suit < 4; ++suit)
            for (int cell = 0; cell < 13; ++cell) {
                const QImage& face = CardBitmaps[13 * suit + cell];
                ASSERT_EQ(face.size(), QSize(71, 96));
                EXPECT_EQ(MiddleColour(face), CardSetColour(c.rows[suit], cell, 250))
                    << "variant " << c.variant << " suit " << suit << " cell " << cell;
                EXPECT_EQ(face.pixel(0, 0) & RGB_MASK, MiddleColour(face));
                EXPECT_EQ(face.pixel(70, 95) & RGB_MASK, MiddleColour(face));
            }
    }
    EXPECT_TRUE(messages.service.boxes.empty());
}

TEST_F(CardSetsTest, AnUnusableCustomisedSetIsReportedAndReset) {
    QImage wrongSize(356, 1152, QImage::Format_RGB32);
    wrongSize.fill(qRgb(192, 192, 192));
    struct Case {
        const char* name;
        std::string message;
    };
    const Case cases[] = {
        {"Gone", "Customized cards set image not found: " + CrsPath("Gone")},
        {"Broken", "Image is not valid: " + CrsPath("Broken")},
        {"Wide", "The format of the Customized card set image is not valid.\r" + CrsPath("Wide")},
    };
    for (const Case& c : cases) {
        StartOver();
        WriteDataFile("custom card sets/Broken.crs", "not a picture");
        WriteDataPicture("custom card sets/Wide.crs", wrongSize);
        ChooseCustomisedSet(c.name);

        // Without the reset only the message comes.
        CardBitmaps[0] = Sentinel();
        EXPECT_FALSE(LoadCustomCardSet("", false));
        EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(CardBitmaps[0], Sentinel());
        EXPECT_EQ(GetCfg(CfgCustomCardSet), "Y");

        // With it the built-in default takes the set's place, for good.
        messages.service.boxes.clear();
        EXPECT_FALSE(LoadCustomCardSet("", true));
        EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(GetCfg(CfgCustomCardSet), "N");
        EXPECT_EQ(Preference(pref::CustomizedCardsSet), "");
        EXPECT_EQ(GetCfg(CfgCardSet), "001");
        ExpectBuiltInFaces();
    }
}

TEST_F(CardSetsTest, AnAddOnSetIsCutFromTheAddOnLibrary) {
    ChooseAddOnSet("PLUSB");
    EXPECT_TRUE(LoadCustomCardSet("", true));
    EXPECT_EQ(MiddleColour(CardBitmaps[0]), CardSetColour('H', 0, 200));
    EXPECT_EQ(MiddleColour(CardBitmaps[38]), CardSetColour('C', 12, 200));
    EXPECT_EQ(MiddleColour(CardBitmaps[51]), CardSetColour('S', 12, 200));
    char letter = ' ';
    EXPECT_TRUE(ProbeCardSetImage("", letter));
    EXPECT_EQ(letter, 'B');
    ChooseAddOnSet("PLUSODD");
    EXPECT_FALSE(ProbeCardSetImage("", letter));
    EXPECT_EQ(letter, ' ');
    EXPECT_TRUE(messages.service.boxes.empty());
}

TEST_F(CardSetsTest, AMissingAddOnSetIsGivenUpNotCutFromNothing) {
    const std::string message = "Error loading the Card Set: NOPE" + Reinstall;
    ChooseAddOnSet("NOPE");
    WriteMarker();
    CardBitmaps[0] = Sentinel();
    EXPECT_FALSE(LoadCustomCardSet("", false));
    EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{message});
    EXPECT_FALSE(MarkerExists());
    EXPECT_EQ(CardBitmaps[0], Sentinel()); // the previews keep what they show

    messages.service.boxes.clear();
    WriteMarker();
    EXPECT_FALSE(LoadCustomCardSet("", true));
    EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{message});
    EXPECT_FALSE(MarkerExists());
    EXPECT_EQ(GetCfg(CfgAddOnCardSet), "N");
    EXPECT_EQ(Preference(pref::AdditionalCardsSet), "");
    ExpectBuiltInFaces();

    // The probe reports the same failure.
    messages.service.boxes.clear();
    ChooseAddOnSet("NOPE");
    WriteMarker();
    char letter = '?';
    EXPECT_FALSE(ProbeCardSetImage("", letter));
    EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{message});
    EXPECT_FALSE(MarkerExists());

    // So does a missing library.
    messages.service.boxes.clear();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(ProgramFolderPath + "plus/c01.rgf")));
    FreeAddOnLibraries();
    ChooseAddOnSet("PLUSB");
    EXPECT_FALSE(ProbeCardSetImage("", letter));
    EXPECT_EQ(messages.service.Texts(),
              std::vector<std::string>{"Error loading the Card Set: PLUSB" + Reinstall});
}

TEST_F(CardSetsTest, ACustomisedDeckIsStretchedToTheCardAtAnySize) {
    QImage deck(30, 20, QImage::Format_RGB32);
    deck.fill(qRgb(90, 10, 10));
    WriteDataPicture("custom decks/Mine.bmp", deck);
    ASSERT_TRUE(WriteMirroredPreference(pref::CustomizedDeck, "Mine"));
    for (const QSize card : {QSize(71, 96), QSize(59, 80), QSize(25, 32), QSize(40, 50)}) {
        CardWidth = static_cast<std::int16_t>(card.width());
        CardHeight = static_cast<std::int16_t>(card.height());
        QImage back;
        LoadCustomDeck(back, true);
        EXPECT_EQ(back.size(), card);
        EXPECT_EQ(MiddleColour(back), Rgb(90, 10, 10));
    }
    ASSERT_TRUE(WriteMirroredPreference(pref::AdditionalDeck, "ROSES"));
    QImage back;
    LoadCustomDeck(back, false);
    EXPECT_EQ(back.size(), QSize(40, 50));
    EXPECT_EQ(MiddleColour(back), Rgb(200, 0, 100));
    EXPECT_TRUE(messages.service.boxes.empty());

    // The deck of the preferences is the one LoadDeckImage shows.
    SetCfg(CfgAddOnDeck, "N");
    LoadDeckImage();
    EXPECT_EQ(MiddleColour(CardBackBitmap), Rgb(90, 10, 10));
}

TEST_F(CardSetsTest, AnUnusableDeckFallsBackToTheBuiltInBackInTheCardSize) {
    WriteDataFile("custom decks/Broken.bmp", "not a picture");
    struct Case {
        bool customised;
        const char* name;
        std::string message;
        bool deletesMarker;
    };
    const Case cases[] = {
        {true, "Gone",
         "Customized deck image not found: " + DataFolderPath + "custom decks/Gone.bmp", false},
        {true, "Broken", "Image is not valid: " + DataFolderPath + "custom decks/Broken.bmp",
         false},
        {false, "NOPE", "Error loading the Deck: NOPE" + Reinstall, true},
    };
    for (const Case& c : cases) {
        messages.service.boxes.clear();
        SetCfg(CfgCardSize, "M");
        CardWidth = 59;
        CardHeight = 80;
        SetCfg(CfgDeck, "007");
        ASSERT_TRUE(WriteMirroredPreference(
            c.customised ? pref::CustomizedDeck : pref::AdditionalDeck, c.name));
        WriteMarker();
        LoadDeckImage();
        EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(MarkerExists(), !c.deletesMarker) << c.name;
        EXPECT_EQ(GetCfg(CfgCustomDeck), "N");
        EXPECT_EQ(GetCfg(CfgAddOnDeck), "N");
        EXPECT_EQ(GetCfg(CfgDeck), "011");
        EXPECT_EQ(Preference(pref::CustomizedDeck), "");
        EXPECT_EQ(Preference(pref::AdditionalDeck), "");
        // Deck "011" of the normal size, stretched: never a blank back.
        EXPECT_EQ(CardBackBitmap.size(), QSize(59, 80)) << c.name;
        EXPECT_EQ(MiddleColour(CardBackBitmap), Rgb(0, 110, 0)) << c.name;
    }
}

TEST_F(CardSetsTest, CataloguesMatchWholeNames) {
    WriteCatalogue("d01.dat",
                   {"REDR=Red Roses", "XYZ=Roses", "XY=Tulips", "BROKEN LINE", "EQ=A=B"});
    struct Case {
        const char* display;
        const char* kind;
        const char* resource;
    };
    const Case cases[] = {
        {"Roses", "decks", "XYZ"}, // not the Red Roses of the line before
        {"Red Roses", "Decks", "REDR"},
        {"Tulips", "DECKS", "XY"},
        {"A=B", "decks", "EQ"}, // the first "=" separates
        {"Rose", "decks", ""},
        {"Roses", "cards", ""}, // no c01.dat: nothing, without a message
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAddOnCatalogue(c.display, c.kind), c.resource) << c.display << c.kind;
    EXPECT_EQ(ReadAddOnCatalogueNames("XYZ", "decks"), "Roses");
    EXPECT_EQ(ReadAddOnCatalogueNames("XY", "Decks"), "Tulips"); // not XYZ's name
    EXPECT_EQ(ReadAddOnCatalogueNames("X", "decks"), "");
    EXPECT_TRUE(messages.service.boxes.empty());

    EXPECT_EQ(ReadAddOnCatalogue("Roses", "pictures"), "");
    EXPECT_EQ(ReadAddOnCatalogueNames("XYZ", "pictures"), "");
    EXPECT_EQ(messages.service.Texts(),
              (std::vector<std::string>{"File not found:", "File not found:"}));
}

TEST_F(CardSetsTest, CataloguesKeepLatin1Names) {
    WriteCatalogue("b01.dat", {"BG7=Caf\xe9 cr\xe8me"});
    EXPECT_EQ(ReadAddOnCatalogue("Caf\xe9 cr\xe8me", "Backgrounds"), "BG7");
    EXPECT_EQ(ReadAddOnCatalogueNames("BG7", "backgrounds"), "Caf\xe9 cr\xe8me");
}

} // namespace
} // namespace kel
