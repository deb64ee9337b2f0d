// Every picture that data/art/manifest.txt lists is in the library it names, at the size
// it gives; the extra-large art is where the loader looks for it; the add-on catalogues
// match the add-on libraries.
#include "core/globals.h"
#include "core/resource_library.h"
#include "render/card_sets.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kel {
namespace {

struct ArtEntry {
    std::string library; // KEL, KELADD, B01
    std::string type;
    std::string name;
    int width = 0, height = 0;
};

std::vector<ArtEntry> ReadManifest() {
    std::vector<ArtEntry> entries;
    QFile file(KEL_TEST_SOURCE_DIR "/../../data/art/manifest.txt");
    if (!file.open(QIODevice::ReadOnly)) return entries;
    for (const QString& raw : QString::fromLatin1(file.readAll()).split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList w = line.split(QRegularExpression("[ \t]+"), Qt::SkipEmptyParts);
        const QStringList dims = w.value(3).split('x');
        entries.push_back({w.value(0).toStdString(), w.value(1).toStdString(),
                           w.value(2).toStdString(), dims.value(0).toInt(), dims.value(1).toInt()});
    }
    return entries;
}

std::string ProgramFile(const char* relative) {
    return std::string(KEL_PROGRAM_DIR "/") + relative;
}

class ArtManifestTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        entries_ = new std::vector<ArtEntry>(ReadManifest());
        libraries_ = new std::map<std::string, ResourceHandle>{
            {"KEL", LoadResourceLibrary(ProgramFile("KEL.RGF"))},
            {"KELADD", LoadResourceLibrary(ProgramFile("plus/keladd.rgf"))},
            {"B01", LoadResourceLibrary(ProgramFile("plus/b01.rgf"))},
            {"C01", LoadResourceLibrary(ProgramFile("plus/c01.rgf"))},
            {"D01", LoadResourceLibrary(ProgramFile("plus/d01.rgf"))}};
    }
    static void TearDownTestSuite() {
        delete entries_;
        delete libraries_;
    }
    static const std::vector<ArtEntry>& Entries() { return *entries_; }
    static const ResourceHandle& Library(const std::string& name) { return libraries_->at(name); }

private:
    static std::vector<ArtEntry>* entries_;
    static std::map<std::string, ResourceHandle>* libraries_;
};

std::vector<ArtEntry>* ArtManifestTest::entries_ = nullptr;
std::map<std::string, ResourceHandle>* ArtManifestTest::libraries_ = nullptr;

TEST_F(ArtManifestTest, LibrariesAndManifestArePresent) {
    ASSERT_GT(Entries().size(), 600u);
    for (const char* lib : {"KEL", "KELADD", "B01", "C01", "D01"})
        EXPECT_FALSE(Library(lib).IsNull()) << lib;
}

TEST_F(ArtManifestTest, EveryPictureIsInItsLibraryAtItsSize) {
    for (const ArtEntry& e : Entries()) {
        SCOPED_TRACE(e.library + " " + e.type + "/" + e.name);
        ASSERT_EQ(Library(e.library).IsNull(), false);
        const QByteArray data = FindResourceData(Library(e.library), e.name, e.type);
        ASSERT_FALSE(data.isEmpty());
        const QImage image = QImage::fromData(data);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), e.width);
        EXPECT_EQ(image.height(), e.height);
        // Looked up ignoring letter case, as the program asks ("Joker_L", "JOKER_L").
        QString lower = QString::fromStdString(e.name).toLower();
        EXPECT_FALSE(FindResourceData(Library(e.library), lower.toStdString(), e.type).isEmpty());
        if (e.type == ResourceTypeCursor) {
            const QStringList hot = image.text("HotSpot").split(',');
            ASSERT_EQ(hot.size(), 2);
            EXPECT_GE(hot[0].toInt(), 0);
            EXPECT_LT(hot[0].toInt(), e.width);
            EXPECT_GE(hot[1].toInt(), 0);
            EXPECT_LT(hot[1].toInt(), e.height);
        }
    }
}

// Names with these prefixes are loaded from plus/keladd.rgf, every other from KEL.RGF
// (the extra-large strips "CX..." included).
TEST_F(ArtManifestTest, ExtraLargeExtrasLiveInTheAddOnLibraryOnly) {
    const char* prefixes[] = {"WX", "DX", "SHADOW_X", "3D_BORDER_X", "JOKER_X"};
    int extras = 0;
    for (const ArtEntry& e : Entries()) {
        if (e.library == "B01" || e.library == "C01" || e.library == "D01") continue;
        bool extra = false;
        for (const char* p : prefixes)
            extra = extra || e.name.rfind(p, 0) == 0;
        extras += extra;
        EXPECT_EQ(e.library, extra ? "KELADD" : "KEL") << e.name;
        if (extra) {
            EXPECT_FALSE(Library("KEL").Module()->Contains(e.name, e.type)) << e.name;
        }
    }
    EXPECT_GT(extras, 40);
    for (const char* suit : {"H", "D", "C", "S"})
        EXPECT_TRUE(Library("KEL").Module()->Contains(std::string("CX001") + suit, "BITMAP"));
}

// The names the program builds from its own tables are all there.
TEST_F(ArtManifestTest, NamesThePartsBuildExist) {
    const ResourceModule* kel = Library("KEL").Module();
    ASSERT_NE(kel, nullptr);
    std::vector<std::string> names;
    for (int code = 2; code <= 27; ++code)
        names.push_back(CategoryResourceName(code));
    names.push_back(CategoryResourceName(800));
    for (const std::string& family : std::vector<std::string>(names)) {
        ASSERT_FALSE(family.empty());
        for (const char* state : {"_WIN", "_NOWIN", "_NOPLAYED"})
            names.push_back(family + state);
    }
    for (const char* size : {"B", "M", "S"}) {
        for (const char* set : {"001", "003"})
            for (const char* suit : {"H", "D", "C", "S"})
                names.push_back(std::string("C") + size + set + suit);
        for (const char* code : {"001", "003", "004", "005", "006", "008", "009", "010", "011",
                                 "012", "020", "021", "022", "_WASTE", "_TABLEAU"})
            names.push_back(std::string("W") + size + code);
        names.push_back(std::string("SHADOW_") + size + "1");
        names.push_back(std::string("3D_BORDER_") + size + "2");
        names.push_back(std::string("JOKER_") + size);
        names.push_back(std::string("D") + size + "001");
    }
    for (const char* name : {"DB011", "CL003H", "Joker_L", "DL001", "Tab_v_10", "Tab_d_02", "SL003",
                             "B512", "B101", "B324", "Card_13_Up", "Card_None"})
        names.push_back(name);
    for (const std::string& n : names)
        EXPECT_TRUE(kel->Contains(n, "BITMAP")) << n;
    for (const char* n : {"CUR_ARROW1A", "CUR_LEFT_HAND2B"})
        EXPECT_TRUE(kel->Contains(n, "CURSOR")) << n;
    const ResourceModule* extra = Library("KELADD").Module();
    for (const char* n : {"WX004", "DX001", "SHADOW_X1", "3D_BORDER_X2", "JOKER_X"})
        EXPECT_TRUE(extra->Contains(n, "BITMAP")) << n;
}

// The catalogues of the add-on libraries: INI-style, a "[group]" line before each group's
// Latin-1 lines "resource=title", every line ended by CR LF, one line for each picture of
// the library and no other.
TEST_F(ArtManifestTest, EachAddOnCatalogueListsEveryPictureOfItsLibrary) {
    struct Case {
        const char* catalogue;
        const char* library;
        const char* type;
    };
    const Case cases[] = {{"plus/b01.dat", "B01", ResourceTypeRawData},
                          {"plus/c01.dat", "C01", ResourceTypeBitmap},
                          {"plus/d01.dat", "D01", ResourceTypeBitmap}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catalogue);
        QFile file(QString::fromStdString(ProgramFile(c.catalogue)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        ASSERT_TRUE(text.endsWith("\r\n"));
        QList<QByteArray> lines = text.split('\n');
        lines.removeLast(); // after the last line end
        std::map<std::string, std::string> catalogue;
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.front().startsWith('[')) << "the first entry has a group";
        for (const QByteArray& line : lines) {
            ASSERT_TRUE(line.endsWith('\r')) << line.toStdString();
            if (line.startsWith('[')) {
                EXPECT_TRUE(line.endsWith("]\r")) << line.toStdString();
                continue;
            }
            const int eq = line.indexOf('=');
            ASSERT_GT(eq, 0);
            catalogue[line.left(eq).toStdString()] = line.mid(eq + 1).chopped(1).toStdString();
        }
        size_t addOns = 0;
        for (const ArtEntry& e : Entries()) {
            if (e.library != c.library) continue;
            ++addOns;
            EXPECT_EQ(e.type, c.type);
            ASSERT_TRUE(catalogue.count(e.name)) << e.name;
            EXPECT_FALSE(catalogue[e.name].empty());
        }
        EXPECT_EQ(catalogue.size(), addOns);
        EXPECT_GE(addOns, 4u);
    }
}

// An add-on card set is one picture in the layout of a player's own card-set file, in one
// of the four sizes a card set can have; the old names of the three sets that moved into
// the add-on pack find them there.
TEST_F(ArtManifestTest, AddOnCardSetsHaveACardSetSizeAndTheMovedNames) {
    std::set<char> sizes;
    for (const ArtEntry& e : Entries()) {
        if (e.library != "C01") continue;
        const char letter = CardSetImageSizeLetter(e.width, e.height);
        EXPECT_NE(letter, ' ') << e.name << " " << e.width << "x" << e.height;
        sizes.insert(letter);
    }
    EXPECT_EQ(sizes, (std::set<char>{'B', 'M', 'S', 'X'}));
    const std::string savedFolder = ProgramFolderPath;
    ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
    for (const char* moved :
         {"Children's Card Set", "Small (16 colors)", "Traditional English Playing Cards"}) {
        const std::string resource = ReadAddOnCatalogue(moved, "Cards");
        EXPECT_FALSE(resource.empty()) << moved;
        EXPECT_FALSE(FindResourceData(Library("C01"), resource, ResourceTypeBitmap).isEmpty())
            << moved;
    }
    ProgramFolderPath = savedFolder;
}

} // namespace
} // namespace kel
