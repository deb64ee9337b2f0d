// The table of the card-art tests: a program folder whose "plus" folder holds the
// fixture add-on libraries, an empty data folder, the fixture stand-in for KEL.RGF as
// the resource library, a recording message box and a shell with a chosen screen.
// The fixture pictures are coded by colour (fixtures/make_card_fixtures.py).
#pragma once

#include "../core/test_services.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/image_files.h"
#include "core/preferences.h"
#include "core/resource_library.h"
#include "core/shell_service.h"
#include "render/card_images.h"
#include "render/globals.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace kel::testing {

inline const std::string CardFixtureLibraries = KEL_CARD_FIXTURE_LIBRARIES;

// The screen the card-set choice looks at.
class ScreenShell : public ShellService {
public:
    int ScreenWidth() override { return width; }
    long long DisplayColorCount() override { return colours; }
    int width = 1024;
    long long colours = 999999999;
};

inline int SuitCode(char suit) {
    return suit == 'H' ? 40 : suit == 'D' ? 80 : suit == 'C' ? 120 : 160;
}

// The colour of cell `cell` (0 = ace ... 12 = king) of a built-in strip, alpha dropped.
inline QRgb StripColour(char suit, int cell, char size, int set) {
    const int sizeCode = size == 'B' ? 1 : size == 'M' ? 2 : size == 'S' ? 3 : size == 'X' ? 4 : 5;
    return qRgb(SuitCode(suit), 10 + 10 * cell, 10 * sizeCode + set % 10) & RGB_MASK;
}

// The colour of a card cell of a 5 x 12 card-set picture; blue tells the picture.
inline QRgb CardSetColour(char suit, int cell, int blue) {
    return qRgb(SuitCode(suit), 10 + 10 * cell, blue) & RGB_MASK;
}

// A 5 x 12 card-set picture of cards w x h, each card cell filled with CardSetColour.
inline QImage MakeCardSetPicture(int w, int h, int blue) {
    QImage picture(5 * w, 12 * h, QImage::Format_RGB32);
    picture.fill(qRgb(192, 192, 192));
    for (int s = 0; s < 4; ++s)
        for (int cell = 0; cell < 13; ++cell)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    picture.setPixel((cell % 5) * w + x, (3 * s + cell / 5) * h + y,
                                     CardSetColour("HDCS"[s], cell, blue) | 0xff000000u);
    return picture;
}

// The colour in the middle of a picture, alpha dropped.
inline QRgb MiddleColour(const QImage& picture) {
    return picture.pixel(picture.width() / 2, picture.height() / 2) & RGB_MASK;
}

inline QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b) & RGB_MASK;
}

// A picture no loader makes, to see what a call leaves alone.
inline QImage Sentinel() {
    QImage picture(3, 3, QImage::Format_RGB32);
    picture.fill(qRgb(7, 7, 7));
    return picture;
}

class CardArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        ResetRenderGlobals();
        ReleaseExtraLargeLibrary();
        FreeAddOnLibraries();
        ASSERT_TRUE(root.isValid());
        const QString base = root.path();
        // A test may start over on the same folder.
        QDir(base + "/program").removeRecursively();
        QDir(base + "/data").removeRecursively();
        ASSERT_TRUE(QDir(base).mkpath("program/plus"));
        ASSERT_TRUE(QDir(base).mkpath("data"));
        ProgramFolderPath = base.toStdString() + "/program/";
        DataFolderPath = base.toStdString() + "/data/";
        for (const char* library : {"keladd.rgf", "c01.rgf", "d01.rgf"})
            ASSERT_TRUE(QFile::copy(QString::fromStdString(CardFixtureLibraries + "/") + library,
                                    QString::fromStdString(ProgramFolderPath + "plus/") + library));
        SetResourceLibrary(LoadResourceLibrary(CardFixtureLibraries + "/cardart.rgf"));
        ASSERT_FALSE(GetResourceLibrary().IsNull());
        SetCfg(CfgCardSize, "B");
        SetCfg(CfgCardSet, "001");
        SetCfg(CfgDeck, "011");
        for (const CfgField field :
             {CfgCustomDeck, CfgCustomCardSet, CfgAddOnCardSet, CfgAddOnDeck})
            SetCfg(field, "N");
        CardWidth = 71;
        CardHeight = 96;
        SetShellService(&shell);
    }

    void TearDown() override {
        SetShellService(nullptr);
        ReleaseExtraLargeLibrary();
        FreeAddOnLibraries();
        ResetRenderGlobals();
        ResetCoreGlobals();
    }

    // A fresh table in the middle of a test: empty folders, no messages.
    void StartOver() {
        TearDown();
        SetUp();
        messages.service.boxes.clear();
    }

    // Writes a file of the data folder (folders made as needed).
    void WriteDataFile(const std::string& name, const QByteArray& bytes) {
        const QString path = QString::fromStdString(DataFolderPath + name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Saves a picture as a Windows bitmap in the data folder.
    void WriteDataPicture(const std::string& name, const QImage& picture) {
        const QString path = QString::fromStdString(DataFolderPath + name);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(picture.save(path, "BMP"));
    }

    // Writes an add-on catalogue (lines joined with CR LF).
    void WriteCatalogue(const std::string& fileName, const std::vector<std::string>& lines) {
        QFile file(QString::fromStdString(ProgramFolderPath + "plus/" + fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const std::string& line : lines)
            file.write(QByteArray::fromStdString(line + "\r\n"));
    }

    std::string Preference(const char* key) {
        return ReadPreference(prefsection::Preference, key, "<missing>");
    }

    QTemporaryDir root;
    ScreenShell shell;
    InstalledMessages messages;
};

} // namespace kel::testing
