#include "core/resource_library.h"

#include "core/globals.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kel {
namespace {

QByteArray FixtureBytes(const char* name) {
    QFile file(QString(KEL_TEST_SOURCE_DIR "/fixtures/resources/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ResourceLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreGlobals(); }
    void TearDown() override { ResetCoreGlobals(); }
};

TEST_F(ResourceLibraryTest, FindsResourcesByNameAndTypeInAnyLetterCase) {
    const ResourceHandle library = LoadResourceLibrary(KEL_TEST_RESOURCE_LIBRARY);
    ASSERT_FALSE(library.IsNull());
    struct Case {
        const char* name;
        const char* type;
        const char* file; // nullptr: not found
    };
    const Case cases[] = {
        {"ding", "WAVE", "ding.wav"},    // stored as "wave/ding"
        {"DING", "wave", "ding.wav"},    //
        {"Red", "BITMAP", "Red.bmp"},    //
        {"rED", "bitmap", "Red.bmp"},    //
        {"sky", "RCDATA", "Sky.jpg"},    //
        {"Red", "WAVE", nullptr},        // the right name of another type
        {"ding", "BITMAP", nullptr},     //
        {"_tmp_stop_", "WAVE", nullptr}, //
        {"", "WAVE", nullptr},           //
        {"WAVE/ding", "WAVE", nullptr},  // a path is not a name
        {"ding.wav", "WAVE", nullptr},   //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.name);
        const QByteArray data = FindResourceData(library, c.name, c.type);
        if (c.file) {
            EXPECT_EQ(data, FixtureBytes(c.file));
            EXPECT_FALSE(data.isEmpty());
        } else {
            EXPECT_TRUE(data.isNull());
        }
    }
}

TEST_F(ResourceLibraryTest, AMissingOrBrokenFileGivesANullHandle) {
    EXPECT_TRUE(LoadResourceLibrary("/no/such/folder/KEL.RGF").IsNull());
    EXPECT_TRUE(LoadResourceLibrary(KEL_TEST_SOURCE_DIR "/fixtures/resources").IsNull());
    EXPECT_TRUE(LoadResourceLibrary(KEL_TEST_SOURCE_DIR "/fixtures/resources/ding.wav").IsNull());
    // A null handle holds nothing and does not crash the lookup.
    EXPECT_TRUE(FindResourceData(ResourceHandle(), "ding", "WAVE").isNull());
}

TEST_F(ResourceLibraryTest, TheModuleHandleIsKeptUntilReleased) {
    EXPECT_TRUE(GetResourceLibrary().IsNull()); // nothing before start-up loads it
    ResourceHandle library = LoadResourceLibrary(KEL_TEST_RESOURCE_LIBRARY);
    SetResourceLibrary(library);
    EXPECT_TRUE(GetResourceLibrary() == library);
    FreeResourceLibrary(library);
    EXPECT_TRUE(library.IsNull());
    // The module-wide handle still holds the file until it is set back.
    EXPECT_FALSE(FindResourceData(GetResourceLibrary(), "ding", "WAVE").isNull());
    ResetCoreGlobals();
    EXPECT_TRUE(GetResourceLibrary().IsNull());
}

TEST_F(ResourceLibraryTest, TwoLibrariesWithTheSameNamesStayApart) {
    // An add-on library may hold the same names as another: each keeps its own.
    QTemporaryDir folder;
    const QString copy = folder.path() + "/copy.rgf";
    ASSERT_TRUE(QFile::copy(KEL_TEST_RESOURCE_LIBRARY, copy));
    ResourceHandle first = LoadResourceLibrary(KEL_TEST_RESOURCE_LIBRARY);
    ResourceHandle second = LoadResourceLibrary(copy.toStdString());
    ASSERT_FALSE(first.IsNull());
    ASSERT_FALSE(second.IsNull());
    FreeResourceLibrary(second);
    EXPECT_EQ(FindResourceData(first, "Red", "BITMAP"), FixtureBytes("Red.bmp"));
}

TEST_F(ResourceLibraryTest, TheProgramLibraryHoldsEverySoundTheProgramAsksFor) {
    const ResourceHandle library = LoadResourceLibrary(KEL_PROGRAM_DIR "/KEL.RGF");
    ASSERT_FALSE(library.IsNull());
    // The engine's names, and the spellings of the Customize dialog's sound page.
    const char* names[] = {"About",   "Autoplay",  "Foundation", "Eddy",     "Stock",
                           "Tableau", "Shuffle",   "Redeal",     "Red_no_a", "Pairing",
                           "card_up", "card_down", "Face_up",    "Won",      "New",
                           "Undo",    "Redo",      "Restart",    "Hi-Scor",  "Scores",
                           "Reorder", "Splash",    "Card_down",  "Card_up",  "red_no_a"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QByteArray wave = FindResourceData(library, name, ResourceTypeWave);
        ASSERT_GT(wave.size(), 44);
        EXPECT_TRUE(wave.startsWith("RIFF"));
        EXPECT_EQ(wave.mid(8, 8), QByteArray("WAVEfmt "));
        // 16-bit PCM, mono, 22050 Hz
        EXPECT_EQ(qFromLittleEndian<quint16>(wave.constData() + 20), 1);
        EXPECT_EQ(qFromLittleEndian<quint16>(wave.constData() + 22), 1);
        EXPECT_EQ(qFromLittleEndian<quint32>(wave.constData() + 24), 22050u);
        EXPECT_EQ(qFromLittleEndian<quint16>(wave.constData() + 34), 16);
    }
    EXPECT_TRUE(FindResourceData(library, "_tmp_stop_", ResourceTypeWave).isNull());
    EXPECT_TRUE(FindResourceData(library, "_t1dz", ResourceTypeWave).isNull());
}

TEST_F(ResourceLibraryTest, CategoryImageNames) {
    const std::pair<int, const char*> cases[] = {
        {2, "TREE5_CANFIELD_TYPE"},
        {9, "TREE5_1DECK_TYPE"},
        {10, "TREE5_2DECK_TYPE"},
        {17, "TREE5_BELEAGUEREDCASTLE_TYPE"},
        {27, "TREE5_SLYFOX_TYPE"},
        {800, "TREE5_CUSTOMIZED_GAMES"},
        {1, ""},
        {28, ""},
        {0, ""},
        {-1, ""},
        {799, ""},
    };
    for (const auto& [number, name] : cases)
        EXPECT_EQ(CategoryResourceName(number), name) << number;
}

} // namespace
} // namespace kel
