#include "core/resource_library.h"

#include "core/globals.h"
#include "core/resource_file_check.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QSet>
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

TEST_F(ResourceLibraryTest, ADamagedLibraryGivesANullHandleOrReadsWithoutACrash) {
    QFile original(KEL_TEST_RESOURCE_LIBRARY);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    ASSERT_TRUE(IsWholeResourceFile(bytes));
    QTemporaryDir folder;
    const QString path = folder.path() + "/KEL.RGF";
    int loaded = 0;
    auto tryCopy = [&](const QByteArray& copy) {
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(copy);
        }
        const ResourceHandle library = LoadResourceLibrary(path.toStdString());
        if (library.IsNull()) return;
        ++loaded;
        // What the check let through is read to its last byte by Qt without a fault.
        for (const char* type : {ResourceTypeWave, ResourceTypeBitmap, ResourceTypeRawData})
            for (const auto& [upper, name] : library.Module()->NamesOfType(type))
                FindResourceData(library, name, type);
    };
    // Cut at every length: only the whole file passes the check (read from files for a
    // few lengths, the check alone for the others).
    for (qsizetype length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(IsWholeResourceFile(bytes.left(length))) << length;
    for (qsizetype length : {qsizetype(0), qsizetype(4), qsizetype(23), bytes.size() - 1})
        tryCopy(bytes.left(length));
    EXPECT_EQ(loaded, 0);
    // Bytes set to values that turn offsets and counts far off, one at a time: every byte
    // of the header, the names and the tree, and a sample of the payloads between.
    const qsizetype payloadsEnd = qFromBigEndian<quint32>(bytes.constData() + 16);
    for (qsizetype at = 0; at < bytes.size(); at += at >= 24 && at < payloadsEnd ? 17 : 1)
        for (const char value : {'\x00', '\x7f', '\xff'}) {
            QByteArray copy = bytes;
            copy[at] = value;
            tryCopy(copy);
        }
    EXPECT_GT(loaded, 0); // payload bytes and name letters are not the check's business
    // Offsets and counts of the header and of the root pointing past the file.
    for (int at : {8, 12, 16, 20}) {
        QByteArray copy = bytes;
        qToBigEndian<quint32>(0x7fffffffu, copy.data() + at);
        tryCopy(copy);
    }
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

TEST_F(ResourceLibraryTest, EveryResourceOfTheProgramLibraryReadsAsQtUnpacksIt) {
    // The library is read one resource at a time, unpacked by the program itself: stored,
    // zlib and zstd resources must come out as Qt's own resource system gives them.
    const std::string path = KEL_PROGRAM_DIR "/KEL.RGF";
    const ResourceHandle library = LoadResourceLibrary(path);
    ASSERT_FALSE(library.IsNull());
    const QString root = QStringLiteral("/kel_test_qt_view");
    ASSERT_TRUE(QResource::registerResource(QString::fromStdString(path), root));
    int compared = 0;
    QSet<int> compressions;
    for (const char* type :
         {ResourceTypeWave, ResourceTypeBitmap, ResourceTypeCursor, ResourceTypeRawData})
        for (const auto& [upper, name] : library.Module()->NamesOfType(type)) {
            SCOPED_TRACE(std::string(type) + "/" + name);
            const QResource resource(":" + root + "/" + type + "/" + QString::fromStdString(name));
            ASSERT_TRUE(resource.isValid());
            compressions.insert(int(resource.compressionAlgorithm()));
            EXPECT_EQ(FindResourceData(library, name, type), resource.uncompressedData());
            ++compared;
        }
    // The library lists exactly the resources Qt lists at "TYPE/Name", none left out.
    int listedByQt = 0;
    QDirIterator it(":" + root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QStringList parts = it.next().mid(root.size() + 2).split('/');
        if (parts.size() != 2) continue;
        ++listedByQt;
        EXPECT_TRUE(library.Module()->Contains(parts[1].toStdString(), parts[0].toStdString()))
            << parts.join('/').toStdString();
    }
    EXPECT_EQ(listedByQt, compared);
    QResource::unregisterResource(QString::fromStdString(path), root);
    EXPECT_GT(compared, 100);
    EXPECT_TRUE(compressions.contains(int(QResource::ZstdCompression)));
}

TEST_F(ResourceLibraryTest, ALibraryChangedAfterItsCheckReadsTheChangedResourcesAsMissing) {
    // Only checked bytes reach a decoder: a resource whose bytes changed in the file since
    // it was loaded is not found; the others still read as they were.
    QTemporaryDir folder;
    const QString path = folder.path() + "/KEL.RGF";
    ASSERT_TRUE(QFile::copy(KEL_TEST_RESOURCE_LIBRARY, path));
    const ResourceHandle library = LoadResourceLibrary(path.toStdString());
    ASSERT_FALSE(library.IsNull());
    const QByteArray red = FindResourceData(library, "Red", "BITMAP");
    ASSERT_FALSE(red.isEmpty());
    // The sound's stored bytes are found by its contents and overwritten in place.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray ding = FixtureBytes("ding.wav");
    const qsizetype at = bytes.indexOf(ding.mid(44, 64));
    ASSERT_GE(at, 0) << "the fixture's sound is stored unpacked";
    ASSERT_TRUE(file.seek(at));
    file.write(QByteArray(64, '\x7f'));
    file.flush();
    EXPECT_TRUE(FindResourceData(library, "ding", "WAVE").isNull());
    EXPECT_EQ(FindResourceData(library, "Red", "BITMAP"), red);
    // Cut short, the file holds no whole resource any more; nothing is read past its end.
    ASSERT_TRUE(file.resize(24));
    file.close();
    EXPECT_TRUE(FindResourceData(library, "Red", "BITMAP").isNull());
    EXPECT_TRUE(FindResourceData(library, "sky", "RCDATA").isNull());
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
