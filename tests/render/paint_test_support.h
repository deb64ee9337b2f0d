// The table of the painting tests: an empty data folder with its preferences file, the
// surfaces made for a small screen, a recording message box, and a shell that tells the
// screen, the display's colours and the scroll bar.
#pragma once

#include "../core/test_services.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/preferences.h"
#include "core/shell_service.h"
#include "render/globals.h"
#include "render/table_surfaces.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace kel::testing {

class PaintShell : public ShellService {
public:
    int ScreenWidth() override { return screenWidth; }
    int ScreenHeight() override { return screenHeight; }
    long long DisplayColorCount() override { return colours; }
    int TableScrollPosition() override { return scroll; }
    bool TableScrollBarVisible() override { return scrollBarVisible; }

    int screenWidth = 1024;
    int screenHeight = 768;
    long long colours = 999999999;
    int scroll = 0;
    bool scrollBarVisible = false;
};

// Text is drawn only once a GUI application exists (its fonts): the captions' tests make
// one the first time they need it.
inline void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "kel_render_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
}

// A pixel without its alpha byte.
inline QRgb Px(const QImage& image, int x, int y) {
    return image.pixel(x, y) & RGB_MASK;
}

inline QRgb Rgb(int r, int g, int b) {
    return qRgb(r, g, b) & RGB_MASK;
}

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        ResetRenderGlobals();
        ASSERT_TRUE(root.isValid());
        DataFolderPath = root.path().toStdString() + "/";
        ProgramFolderPath = root.path().toStdString() + "/";
        SetCfg(CfgPreferencesFileName, CfgDefaultFileName);
        SetShellService(&shell);
        CreateTableSurfaces(120, 70);
    }
    void TearDown() override {
        SetShellService(nullptr);
        ResetRenderGlobals();
        ResetCoreGlobals();
    }

    std::string DataPath(const std::string& name) const { return DataFolderPath + name; }
    std::string Preference(const char* key) const {
        return ReadPreference(prefsection::Preference, key, "<missing>");
    }

    QTemporaryDir root;
    PaintShell shell;
    InstalledMessages messages;
};

} // namespace kel::testing
