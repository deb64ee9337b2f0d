#include "core/image_files.h"

#include "core/globals.h"
#include "test_services.h"

#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#endif

#include <gtest/gtest.h>

namespace kel {
namespace {

const std::string kImages = KEL_TEST_SOURCE_DIR "/fixtures/images/";

class ImageFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        ASSERT_TRUE(folder.isValid());
        DataFolderPath = folder.path().toStdString() + "/";
        // The data folder holds a bitmap and a JPEG picture saved under a bitmap's name.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(kImages + "Green.bmp"),
                                folder.path() + "/Green.bmp"));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(kImages + "PHOTO.JPEG"),
                                folder.path() + "/Photo.bmp"));
    }
    void TearDown() override {
        FreeAddOnLibraries();
        ResetCoreGlobals();
    }

    // A picture that is not the one any test loads, to see that failures leave it alone.
    static QImage Untouched() {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(qRgb(1, 2, 3));
        return image;
    }

    QTemporaryDir folder;
    testing::InstalledMessages messages;
};

TEST_F(ImageFilesTest, LoadImageFileTellsWhetherThePictureLoads) {
    struct Case {
        std::string name;
        bool loads;
    };
    const Case cases[] = {
        {"Green", true},                  // data folder + ".bmp"
        {"GREEN", true},                  // found whatever the letter case
        {"Green.bmp", false},             // ".bmp" is always added: "Green.bmp.bmp"
        {"Photo", false},                 // a JPEG picture in a bitmap's name is not read
        {"Nothing", false},               //
        {kImages + "Green.bmp", true},    // a name with a folder is used unchanged
        {kImages + "PHOTO.JPEG", true},   // the extension in capitals is still JPEG
        {kImages + "broken.bmp", false},  //
        {kImages + "broken.jpg", false},  //
        {kImages + "missing.jpg", false}, //
        {DataFolderPath + "Photo.bmp", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadImageFile(c.name), c.loads) << c.name;
    EXPECT_TRUE(messages.service.boxes.empty()); // it only answers
}

TEST_F(ImageFilesTest, JpegIsChosenByTheEndOfTheNameInAnyLetterCase) {
    QTemporaryDir other;
    for (const char* name : {"a.jpg", "b.JPG", "c.Jpe", "d.jpeg", "e.JPEG"}) {
        const QString path = other.path() + "/" + name;
        ASSERT_TRUE(QFile::copy(QString::fromStdString(kImages + "PHOTO.JPEG"), path));
        EXPECT_TRUE(LoadImageFile(path.toStdString())) << name;
    }
    // A bitmap whose name ends like a JPEG is read as JPEG, and fails.
    const QString bitmap = other.path() + "/green.jpg";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kImages + "Green.bmp"), bitmap));
    EXPECT_FALSE(LoadImageFile(bitmap.toStdString()));
}

TEST_F(ImageFilesTest, LoadBitmapCheckedReplacesThePictureOrReports) {
    QImage picture = Untouched();
    EXPECT_TRUE(LoadBitmapChecked(picture, "green"));
    EXPECT_EQ(picture.size(), QSize(4, 3));
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(20, 180, 40));
    EXPECT_TRUE(messages.service.boxes.empty());

    picture = Untouched();
    EXPECT_FALSE(LoadBitmapChecked(picture, "Nothing")); // missing: silent
    EXPECT_TRUE(messages.service.boxes.empty());
    EXPECT_EQ(picture, Untouched());

    EXPECT_FALSE(LoadBitmapChecked(picture, "Photo"));
    EXPECT_EQ(picture, Untouched());
    EXPECT_FALSE(LoadBitmapChecked(picture, kImages + "broken.bmp"));
    EXPECT_EQ(picture, Untouched());
    EXPECT_EQ(messages.service.Texts(),
              (std::vector<std::string>{"Image is not valid: " + DataFolderPath + "Photo.bmp",
                                        "Image is not valid: " + kImages + "broken.bmp"}));
}

TEST_F(ImageFilesTest, LoadJpegCheckedDecodesAtFullSizeOrReports) {
    QImage picture = Untouched();
    EXPECT_TRUE(LoadJpegChecked(picture, kImages + "PHOTO.JPEG"));
    EXPECT_EQ(picture.size(), QSize(16, 12));
    EXPECT_TRUE(messages.service.boxes.empty());

    picture = Untouched();
    EXPECT_FALSE(LoadJpegChecked(picture, kImages + "missing.jpg"));
    EXPECT_TRUE(messages.service.boxes.empty());
    EXPECT_FALSE(LoadJpegChecked(picture, kImages + "broken.jpg"));
    EXPECT_FALSE(LoadJpegChecked(picture, kImages + "Green.bmp"));
    EXPECT_EQ(picture, Untouched());
    EXPECT_EQ(messages.service.Texts(),
              (std::vector<std::string>{"Image is not valid: " + kImages + "broken.jpg",
                                        "Image is not valid: " + kImages + "Green.bmp"}));
}

TEST_F(ImageFilesTest, DecodeJpegGivesThePicturesColours) {
    QFile file(QString::fromStdString(kImages + "PHOTO.JPEG"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QImage picture;
    ASSERT_TRUE(DecodeJpeg(data, picture));
    // A gradient from blue at the top to pale blue at the bottom.
    const QColor top(picture.pixel(8, 0));
    const QColor bottom(picture.pixel(8, 11));
    EXPECT_GT(top.blue(), top.red() + 100);
    EXPECT_GT(bottom.red(), top.red() + 100);
    // Cut short or empty data is refused, not read beyond its end.
    QImage untouched = Untouched();
    EXPECT_FALSE(DecodeJpeg(data.left(20), untouched));
    EXPECT_FALSE(DecodeJpeg(QByteArray(), untouched));
    EXPECT_EQ(untouched, Untouched());
}

TEST_F(ImageFilesTest, PicturesFromAnAddOnLibrary) {
    const std::string library = KEL_TEST_RESOURCE_LIBRARY;
    QImage picture = Untouched();
    EXPECT_TRUE(LoadLibraryBitmap(picture, "RED", library));
    EXPECT_EQ(picture.size(), QSize(8, 6));
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(200, 30, 30));

    picture = Untouched();
    EXPECT_FALSE(LoadLibraryBitmap(picture, "Blue", library));
    EXPECT_FALSE(LoadLibraryBitmap(picture, "Sky", library)); // raw data, not a bitmap
    EXPECT_FALSE(LoadLibraryBitmap(picture, "Red", "/no/such/library.rgf"));
    EXPECT_EQ(picture, Untouched());

    EXPECT_TRUE(LoadJpegResource(picture, "sky", library));
    EXPECT_EQ(picture.size(), QSize(16, 12));
    picture = Untouched();
    EXPECT_FALSE(LoadJpegResource(picture, "Red", library)); // a bitmap, not raw data
    EXPECT_FALSE(LoadJpegResource(picture, "Sky", "/no/such/library.rgf"));
    EXPECT_EQ(picture, Untouched());
    EXPECT_TRUE(messages.service.boxes.empty());
}

QByteArray FixtureBytes(const std::string& name) {
    QFile file(QString::fromStdString(kImages + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture's size written into its frame header (SOF0 to SOF2).
QByteArray WithJpegSize(QByteArray data, int width, int height) {
    for (qsizetype i = 0; i + 8 < data.size(); ++i) {
        const auto marker = static_cast<unsigned char>(data[i + 1]);
        if (static_cast<unsigned char>(data[i]) != 0xFF || marker < 0xC0 || marker > 0xC2) continue;
        data[i + 5] = char(height >> 8);
        data[i + 6] = char(height & 0xFF);
        data[i + 7] = char(width >> 8);
        data[i + 8] = char(width & 0xFF);
        return data;
    }
    return QByteArray();
}

QByteArray WithBitmapSize(QByteArray data, qint32 width, qint32 height) {
    for (int i = 0; i < 4; ++i) {
        data[18 + i] = char((width >> (8 * i)) & 0xFF);
        data[22 + i] = char((height >> (8 * i)) & 0xFF);
    }
    return data;
}

// Damaged pictures and pictures too large to hold are refused from what their headers
// say, before any pixel memory is taken; the picture passed in stays as it was.
TEST_F(ImageFilesTest, DamagedOrHugePicturesAreRefusedBeforeDecoding) {
    const QByteArray jpeg = FixtureBytes("PHOTO.JPEG");
    const QByteArray bitmap = FixtureBytes("Green.bmp");
    ASSERT_FALSE(jpeg.isEmpty());
    ASSERT_FALSE(bitmap.isEmpty());
    struct Case {
        const char* what;
        QByteArray data;
        bool isJpeg;
        PictureFault fault;
    } cases[] = {
        {"whole JPEG", jpeg, true, PictureFault::None},
        {"20000 x 20000 JPEG", WithJpegSize(jpeg, 20000, 20000), true, PictureFault::TooLarge},
        {"JPEG 60000 wide", WithJpegSize(jpeg, 60000, 10), true, PictureFault::TooLarge},
        {"JPEG cut in its scan", jpeg.left(jpeg.size() - 40), true, PictureFault::Invalid},
        {"JPEG without its end marker", jpeg.left(jpeg.size() - 2), true, PictureFault::Invalid},
        {"whole bitmap", bitmap, false, PictureFault::None},
        {"bitmap cut short", bitmap.left(bitmap.size() - 10), false, PictureFault::Invalid},
        {"20000 x 20000 bitmap", WithBitmapSize(bitmap, 20000, 20000), false,
         PictureFault::TooLarge},
        {"bitmap stored top-down, huge", WithBitmapSize(bitmap, 9000, -9000), false,
         PictureFault::TooLarge},
        {"bitmap of no width", WithBitmapSize(bitmap, 0, 5), false, PictureFault::Invalid},
        {"bitmap header only", bitmap.left(20), false, PictureFault::Invalid},
        {"text behind \"BM\"", QByteArray("BM this is not a picture at all, only text"), false,
         PictureFault::Invalid},
    };
    for (const Case& c : cases) {
        QImage picture = Untouched();
        const PictureFault fault =
            c.isJpeg ? DecodeJpegChecked(c.data, picture) : DecodeBitmapChecked(c.data, picture);
        EXPECT_EQ(fault, c.fault) << c.what;
        if (fault != PictureFault::None) {
            EXPECT_EQ(picture, Untouched()) << c.what;
        }
    }
}

TEST_F(ImageFilesTest, AHugePictureFileIsToldAsTooLarge) {
    const std::string path = folder.path().toStdString() + "/huge.jpg";
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WithJpegSize(FixtureBytes("PHOTO.JPEG"), 20000, 20000));
    file.close();
    QImage picture = Untouched();
    EXPECT_FALSE(LoadJpegChecked(picture, path));
    EXPECT_FALSE(LoadImageFile(path));
    EXPECT_EQ(picture, Untouched());
    EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{PictureTooLargeText + path});
}

#ifdef Q_OS_LINUX
// The address space the process holds now, in bytes (0 when /proc cannot tell).
long long AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    statm >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

TEST_F(ImageFilesTest, PicturesLoadOnAMachineWithLittleMemoryLeft) {
    // A child process gets 64 MB of address space beyond what it holds: every reader
    // must make do with what the picture needs, not with room for the largest one.
    const std::string bitmap = kImages + "Green.bmp";
    const std::string jpeg = kImages + "PHOTO.JPEG";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const long long inUse = AddressSpaceInUse();
        const rlimit limit{rlim_t(inUse + 64LL * 1024 * 1024), rlim_t(inUse + 64LL * 1024 * 1024)};
        int code = inUse > 0 && setrlimit(RLIMIT_AS, &limit) == 0 ? 0 : 10;
        try {
            QImage picture;
            if (code == 0 && !LoadImageFile(bitmap)) code = 1;
            if (code == 0 && !LoadImageFile(jpeg)) code = 2;
            if (code == 0 && !LoadBitmapChecked(picture, bitmap)) code = 3;
            if (code == 0 && !LoadJpegChecked(picture, jpeg)) code = 4;
        } catch (const std::bad_alloc&) {
            code = 5;
        }
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

} // namespace
} // namespace kel
