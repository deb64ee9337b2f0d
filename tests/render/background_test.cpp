// The table background: plain colours and their fade, the player's own pictures (bitmap
// and JPEG) tiled over the table, add-on and built-in pictures, and the fall-back to the
// default background when a picture cannot be used.
#include "render/table_background.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/image_files.h"
#include "core/preferences.h"
#include "core/resource_library.h"
#include "paint_test_support.h"
#include "render/card_images.h"
#include "render/globals.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace kel::testing {
namespace {

// A JPEG file's bytes, encoded with libjpeg at full quality.
QByteArray EncodeJpeg(const QImage& image) {
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(image.width()) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            row[3 * x] = static_cast<unsigned char>(qRed(p));
            row[3 * x + 1] = static_cast<unsigned char>(qGreen(p));
            row[3 * x + 2] = static_cast<unsigned char>(qBlue(p));
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    jpeg_destroy_compress(&info);
    return bytes;
}

// A picture whose every pixel differs from its neighbours, to see where a tile landed.
QImage PatternPicture(int w, int h) {
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, qRgb(20 + 30 * x, 40 + 35 * y, 200));
    return picture;
}

bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

class BackgroundTest : public PaintTest {
protected:
    void WriteFile(const std::string& path, const QByteArray& bytes) {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Every pixel of the surface is the tile's pixel at (x mod w, y mod h).
    static void ExpectTiled(const QImage& surface, const QImage& tile, const char* what) {
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                ASSERT_EQ(Px(surface, x, y), Px(tile, x % tile.width(), y % tile.height()))
                    << what << " at " << x << "," << y;
    }

    static void ExpectUniform(const QImage& surface, QRgb colour, const char* what) {
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                ASSERT_EQ(Px(surface, x, y), colour) << what << " at " << x << "," << y;
    }

    // The default green fading to black: the top row green, darker row by row.
    static void ExpectGreenFade(const QImage& surface) {
        EXPECT_TRUE(Near(Px(surface, 5, 0), Rgb(0, 128, 0), 1)) << std::hex << Px(surface, 5, 0);
        int previous = 255;
        for (int y = 0; y < surface.height(); ++y) {
            const QRgb p = Px(surface, 7, y);
            ASSERT_EQ(qRed(p), 0);
            ASSERT_EQ(qBlue(p), 0);
            ASSERT_LE(qGreen(p), previous) << "row " << y;
            previous = qGreen(p);
        }
        EXPECT_LE(previous, 3);
    }

    void UseCustomPicture(const std::string& key) {
        SetCfg(CfgCustomBackground, "Y");
        WritePreference(prefsection::Preference, pref::CustomizedBackground, key);
    }

    void ExpectFellBackToDefault() {
        ExpectGreenFade(TableBackBuffer);
        ExpectGreenFade(TableBackground);
        EXPECT_EQ(GetCfg(CfgCustomBackground), "N");
        EXPECT_EQ(GetCfg(CfgAddOnBackground), "N");
        EXPECT_EQ(GetCfg(CfgStandardBackground), "Y");
        EXPECT_EQ(GetCfg(CfgFadeBackground), "Y");
        EXPECT_EQ(Preference(pref::CustomizedBackground), "");
        EXPECT_EQ(Preference(pref::AdditionalBackground), "");
        EXPECT_EQ(Preference(pref::BackgroundDef), "Y");
        EXPECT_EQ(Preference(pref::FadeBackground), "Y");
    }
};

TEST_F(BackgroundTest, FreshPreferencesGiveTheDefaultGreenFadingToBlack) {
    SetCfg(CfgFadeBackground, "Y");
    PrepareTableBackground(TableBackBuffer);
    EXPECT_EQ(GetCfg(CfgBackgroundPicture), "0");
    EXPECT_EQ(GetCfg(CfgBackgroundColor), "-2147483633");
    EXPECT_EQ(GetCfg(CfgPlainBackgroundColor), "32768");
    ExpectGreenFade(TableBackBuffer);
    EXPECT_EQ(TableBackground, TableBackBuffer);
    EXPECT_TRUE(messages.service.boxes.empty());
}

TEST_F(BackgroundTest, FewColoursShowThePlainColourWithoutFade) {
    SetCfg(CfgFadeBackground, "Y");
    shell.colours = 256;
    PrepareTableBackground(TableBackBuffer);
    ExpectUniform(TableBackBuffer, Rgb(0, 128, 0), "buffer");
    ExpectUniform(TableBackground, Rgb(0, 128, 0), "background");
}

TEST_F(BackgroundTest, PlainColourChoice) {
    struct Case {
        const char* standard;
        const char* colour;
        const char* fixed;
        QRgb expected;
    };
    const Case cases[] = {
        {"N", "255", "0", Rgb(255, 0, 0)},             // no fixed colour: the player's colour
        {"N", "255", "-7", Rgb(255, 0, 0)},            // a negative fixed colour counts as none
        {"N", "255", "16711680", Rgb(0, 0, 255)},      // a fixed colour wins
        {"N", "-2147483633", "0", Rgb(240, 240, 240)}, // the system's button face
        {"Y", "255", "0", Rgb(0, 128, 0)},             // the default background
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.colour) + " / " + c.fixed + " / " + c.standard);
        SetCfg(CfgFadeBackground, "N");
        SetCfg(CfgStandardBackground, c.standard);
        SetCfg(CfgBackgroundColor, c.colour);
        SetCfg(CfgPlainBackgroundColor, c.fixed);
        PrepareTableBackground(TableBackBuffer);
        ExpectUniform(TableBackBuffer, c.expected, "buffer");
        ExpectUniform(TableBackground, c.expected, "background");
    }
}

TEST_F(BackgroundTest, TheFadeRunsBelowTheTableWhileTheScrollBarShows) {
    SetCfg(CfgFadeBackground, "Y");
    PrepareTableBackground(TableBackBuffer);
    const int lastRow = TableBackBuffer.height() - 1;
    const int darkest = qGreen(Px(TableBackBuffer, 0, lastRow));
    shell.scrollBarVisible = true;
    PrepareTableBackground(TableBackBuffer);
    // 80 more rows share the 256 bands, so the visible bottom stays lighter.
    EXPECT_GT(qGreen(Px(TableBackBuffer, 0, lastRow)), darkest + 20);
}

// The bare table is painted once and copied for every later repaint; whatever was painted
// on it since, or a new colour, has it painted again.
TEST_F(BackgroundTest, TheBareTableIsPaintedAgainOnlyWhenItChanged) {
    SetCfg(CfgFadeBackground, "Y");
    PrepareTableBackground(TableBackBuffer);
    const QImage fade = TableBackground.copy();
    TableBackBuffer.fill(Qt::white); // cards and all
    PrepareTableBackground(TableBackBuffer);
    EXPECT_EQ(TableBackBuffer, fade);
    EXPECT_EQ(TableBackground, fade);

    TableBackground.setPixel(3, 4, qRgb(255, 0, 255));
    PrepareTableBackground(TableBackBuffer);
    EXPECT_EQ(TableBackground, fade) << "a bare table painted on is painted anew";
    EXPECT_EQ(TableBackBuffer, fade);

    SetCfg(CfgFadeBackground, "N");
    PrepareTableBackground(TableBackBuffer);
    ExpectUniform(TableBackBuffer, Rgb(0, 128, 0), "buffer without fade");
    ExpectUniform(TableBackground, Rgb(0, 128, 0), "background without fade");
}

TEST_F(BackgroundTest, CanvasOnlyLeavesTheBareTableAlone) {
    SetCfg(CfgFadeBackground, "N");
    QImage sample(40, 30, QImage::Format_RGB32);
    sample.fill(Qt::white);
    const QImage before = TableBackground;
    LoadTableBackground(sample, BackgroundPlainColour, 255, 0, true, "");
    ExpectUniform(sample, Rgb(255, 0, 0), "sample");
    EXPECT_EQ(TableBackground, before);
}

TEST_F(BackgroundTest, ThePlayersBitmapIsTiledOverBothSurfaces) {
    const QImage tile = PatternPicture(7, 5);
    ASSERT_TRUE(tile.save(QString::fromStdString(DataPath("tile.bmp")), "BMP"));
    // A bare name means a bitmap of the data folder.
    UseCustomPicture("tile");
    PrepareTableBackground(TableBackBuffer);
    EXPECT_TRUE(messages.service.boxes.empty());
    ExpectTiled(TableBackBuffer, tile, "buffer");
    ExpectTiled(TableBackground, tile, "background");
}

TEST_F(BackgroundTest, AJpegPictureIsDecodedAndTiled) {
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 30));
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            picture.setPixel(x, y, qRgb(30, 30, 200));
    const std::string path = DataPath("photo.jpg");
    WriteFile(path, EncodeJpeg(picture));
    UseCustomPicture(path);
    PrepareTableBackground(TableBackBuffer);
    EXPECT_TRUE(messages.service.boxes.empty());
    for (const QImage* surface : {&TableBackBuffer, &TableBackground}) {
        for (int tileX : {0, 16, 112}) {
            EXPECT_TRUE(Near(Px(*surface, tileX + 3, 20), Rgb(200, 30, 30), 6)) << tileX;
            EXPECT_TRUE(Near(Px(*surface, tileX + 12, 36), Rgb(30, 30, 200), 6)) << tileX;
        }
    }
}

TEST_F(BackgroundTest, APictureThatCannotBeUsedFallsBackToTheDefault) {
    struct Case {
        const char* file;
        const char* contents; // nullptr: the file is not there
        const char* message;
    };
    const Case cases[] = {
        {"broken.jpg", "not a picture", "Image is not valid: "},
        {"broken.bmp", "BM not a bitmap", "Image is not valid: "},
        {"gone.bmp", nullptr, "Customized background image not found: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        messages.service.boxes.clear();
        SetCfg(CfgStandardBackground, "N");
        SetCfg(CfgFadeBackground, "N");
        const std::string path = DataPath(c.file);
        if (c.contents) WriteFile(path, c.contents);
        UseCustomPicture(path);
        WritePreference(prefsection::Preference, pref::BackgroundDefAsWritten, "N");
        PrepareTableBackground(TableBackBuffer);
        EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{c.message + path});
        ExpectFellBackToDefault();
    }
}

TEST_F(BackgroundTest, AMissingAddOnPictureIsReportedAndSwitchedOff) {
    WriteFile(DataPath("Rnd_read.dat"), "");
    SetCfg(CfgAddOnBackground, "Y");
    WritePreference(prefsection::Preference, pref::AdditionalBackground, "Marble");
    PrepareTableBackground(TableBackBuffer);
    EXPECT_EQ(messages.service.Texts(),
              std::vector<std::string>{
                  "Error loading the Background: Marble\rPlease install again Kelvaron Plus!"});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(DataPath("Rnd_read.dat"))));
    ExpectFellBackToDefault();
}

TEST_F(BackgroundTest, AnAddOnJpegPictureIsTiled) {
    ASSERT_TRUE(QDir(root.path()).mkpath("plus"));
    ASSERT_TRUE(
        QFile::copy(QString(KEL_PROGRAM_DIR) + "/plus/b01.rgf", root.path() + "/plus/b01.rgf"));
    QImage dunes;
    ASSERT_TRUE(LoadJpegResource(dunes, "BG_DUNES", ProgramFolderPath + "plus/b01.rgf"));
    SetCfg(CfgAddOnBackground, "Y");
    WritePreference(prefsection::Preference, pref::AdditionalBackground, "BG_DUNES");
    PrepareTableBackground(TableBackBuffer);
    EXPECT_TRUE(messages.service.boxes.empty());
    ExpectTiled(TableBackBuffer, dunes, "buffer");
    ExpectTiled(TableBackground, dunes, "background");
}

TEST_F(BackgroundTest, BuiltInPicturesAreTiledOrDrawnOnceWhenFullSize) {
    SetResourceLibrary(LoadResourceLibrary(std::string(KEL_PROGRAM_DIR) + "/KEL.RGF"));
    CreateTableSurfaces(1200, 800);
    QImage tile;
    ASSERT_TRUE(LoadResBitmap(tile, "B101"));
    SetCfg(CfgBackgroundPicture, "101");
    PrepareTableBackground(TableBackBuffer);
    ExpectTiled(TableBackBuffer, tile, "buffer");
    ExpectTiled(TableBackground, tile, "background");

    QImage full;
    ASSERT_TRUE(LoadResBitmap(full, "B512"));
    TableBackBuffer.fill(qRgb(1, 2, 3));
    SetCfg(CfgBackgroundPicture, "512");
    PrepareTableBackground(TableBackBuffer);
    for (const QPoint p :
         {QPoint(0, 0), QPoint(full.width() - 1, full.height() - 1), QPoint(300, 200)}) {
        EXPECT_EQ(Px(TableBackBuffer, p.x(), p.y()), Px(full, p.x(), p.y()));
        EXPECT_EQ(Px(TableBackground, p.x(), p.y()), Px(full, p.x(), p.y()));
    }
    // Beyond the picture the surface keeps what it had.
    EXPECT_EQ(Px(TableBackBuffer, full.width() + 5, 10), Rgb(1, 2, 3));
    EXPECT_EQ(Px(TableBackground, 10, full.height() + 5),
              Px(tile, 10 % tile.width(), (full.height() + 5) % tile.height()));
    EXPECT_TRUE(messages.service.boxes.empty());
    SetResourceLibrary(ResourceHandle());
}

TEST_F(BackgroundTest, AMissingBuiltInPictureLeavesTheSurfaces) {
    SetCfg(CfgBackgroundPicture, "27");
    TableBackBuffer.fill(qRgb(1, 2, 3));
    TableBackground.fill(qRgb(4, 5, 6));
    PrepareTableBackground(TableBackBuffer);
    EXPECT_TRUE(messages.service.boxes.empty());
    ExpectUniform(TableBackBuffer, Rgb(1, 2, 3), "buffer");
    ExpectUniform(TableBackground, Rgb(4, 5, 6), "background");
}

TEST_F(BackgroundTest, ResourcePicturesAreTiledOrDrawnOnce) {
    SetResourceLibrary(
        LoadResourceLibrary(std::string(KEL_CARD_FIXTURE_LIBRARIES) + "/cardart.rgf"));
    ASSERT_FALSE(GetResourceLibrary().IsNull());
    QImage back;
    ASSERT_TRUE(LoadResBitmap(back, "DB011"));
    QImage canvas(200, 230, QImage::Format_RGB32);
    ASSERT_TRUE(LoadBackgroundPicture(canvas, 200, 230, "DB011", true, nullptr));
    ExpectTiled(canvas, back, "tiled");

    canvas.fill(qRgb(9, 9, 9));
    DrawPictureResource(canvas, "DB011");
    EXPECT_EQ(Px(canvas, 3, 4), Px(back, 3, 4));
    EXPECT_EQ(Px(canvas, back.width() + 1, 4), Rgb(9, 9, 9));
    EXPECT_EQ(Px(canvas, 3, back.height() + 1), Rgb(9, 9, 9));
    SetResourceLibrary(ResourceHandle());
}

TEST(TableColourTest, StoredValues) {
    struct Case {
        long long value;
        QRgb expected;
    };
    const Case cases[] = {
        {32768, Rgb(0, 128, 0)},           {255, Rgb(255, 0, 0)},
        {16711680, Rgb(0, 0, 255)},        {0x00336699, Rgb(0x99, 0x66, 0x33)},
        {-2147483633, Rgb(240, 240, 240)}, // $8000000F: button face
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableColour(c.value).rgb() & RGB_MASK, c.expected) << c.value;
}

} // namespace
} // namespace kel::testing
