#include "render/table_background.h"

#include <QPainter>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/globals.h"
#include "core/image_files.h"
#include "core/message_boxes.h"
#include "core/preferences.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "render/card_images.h"
#include "render/card_sets.h"
#include "render/globals.h"
#include "render/table_surfaces.h"

namespace kel {

namespace {

// The system's standard colours by index, for colour values that name one.
constexpr std::array<QRgb, 31> SystemColours = {
    0xffc8c8c8, 0xff000000, 0xff99b4d1, 0xffbfcddb, 0xfff0f0f0, 0xffffffff, 0xff646464, 0xff000000,
    0xff000000, 0xff000000, 0xffb4b4b4, 0xfff4f7fc, 0xffababab, 0xff0078d7, 0xffffffff, 0xfff0f0f0,
    0xffa0a0a0, 0xff6d6d6d, 0xff000000, 0xff000000, 0xffffffff, 0xff696969, 0xffe3e3e3, 0xff000000,
    0xffffffe1, 0xff000000, 0xff0066cc, 0xffb9d1ea, 0xffd7e4f2, 0xff0078d7, 0xfff0f0f0};
constexpr int ButtonFaceIndex = 15;
// The add-on pictures' library in the folder "plus".
constexpr const char* AddOnBackgroundLibrary = "b01.rgf";
// Beyond the buffer's height the fade runs this far while the scroll bar shows, so that
// its darkest bands lie below the visible table.
constexpr int FadeOverrunWithScrollBar = 80;

long long NumberOf(const std::string& text) {
    const std::string trimmed = TrimLeftSpaces(TrimRightSpaces(text));
    if (trimmed.empty()) return 0;
    char* end = nullptr;
    const long long value = std::strtoll(trimmed.c_str(), &end, 10);
    return end != nullptr && *end == '\0' ? value : 0;
}

// The size every background is painted at: the back buffer's, whatever the surface.
int SurfaceWidth() {
    return TableBackBuffer.width();
}
int SurfaceHeight() {
    return TableBackBuffer.height();
}

bool IsJpegPictureName(const std::string& name) {
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower.find(".jpg") != std::string::npos || lower.find(".jpe") != std::string::npos;
}

// What a plain fill paints: its colour, and how far its fade runs (0: no fade).
struct PlainFill {
    QRgb colour = 0;
    int fadeOverrun = 0;
    bool operator==(const PlainFill&) const = default;
};

PlainFill PlainFillOf(const QColor& colour) {
    PlainFill fill{colour.rgb(), 0};
    if (GetCfg(CfgFadeBackground) == "Y" && Shell().DisplayColorCount() > 256)
        fill.fadeOverrun = Shell().TableScrollBarVisible() ? FadeOverrunWithScrollBar : 1;
    return fill;
}

void PaintPlain(QImage& surface, const PlainFill& fill) {
    const int w = SurfaceWidth();
    const int h = SurfaceHeight();
    const QColor colour = QColor::fromRgb(fill.colour);
    {
        QPainter painter(&surface);
        painter.fillRect(QRect(0, 0, w + 1, h + 1), colour);
    }
    if (fill.fadeOverrun > 0)
        GradientFillVertical(surface, QRect(0, 0, w + 1, h + fill.fadeOverrun), colour,
                             QColor(0, 0, 0));
}

void FillPlain(QImage& surface, const PlainFill& fill) {
    if (surface.isNull()) return;
    PaintPlain(surface, fill);
    ShowWindowRect(surface, surface.rect());
}

// The bare table keeps the last plain fill painted on it; the picture's key tells whether
// anything was painted on it since.
struct KeptPlainFill {
    PlainFill fill;
    qint64 pictureKey = 0;
};
KeptPlainFill keptFill;

// A plain table on the canvas and, unless canvasOnly, on the bare table. The bare table
// is painted only when it does not hold that table already; the canvas then takes a copy
// of it, which is what painting it would give, for it covers the same surface size.
void FillPlainTable(QImage& canvas, const QColor& colour, bool canvasOnly) {
    const PlainFill fill = PlainFillOf(colour);
    const bool sameSize = TableBackground.size() == TableBackBuffer.size();
    const bool copyable = !canvasOnly && sameSize && !TableBackground.isNull() &&
                          &canvas != &TableBackground && !canvas.isNull() &&
                          canvas.width() <= TableBackground.width() &&
                          canvas.height() <= TableBackground.height();
    if (!copyable) {
        FillPlain(canvas, fill);
        if (!canvasOnly) FillPlain(TableBackground, fill);
        if (!canvasOnly && !TableBackground.isNull())
            keptFill = KeptPlainFill{fill, TableBackground.cacheKey()};
        return;
    }
    if (!(keptFill.fill == fill && keptFill.pictureKey == TableBackground.cacheKey())) {
        PaintPlain(TableBackground, fill);
        keptFill = KeptPlainFill{fill, TableBackground.cacheKey()};
    }
    CopyImageRect(canvas, 0, 0, TableBackground, canvas.rect());
    ShowWindowRect(canvas, canvas.rect());
}

void TilePicture(QImage& canvas, int width, int height, const QImage& picture) {
    const int pw = picture.width();
    const int ph = picture.height();
    if (canvas.isNull() || pw < 1 || ph < 1) return;
    // One row of tiles from the picture, then that strip of the canvas copied downwards.
    for (int x = 0; x <= width; x += pw)
        CopyImageRect(canvas, x, 0, picture, QRect(0, 0, pw, ph));
    for (int y = ph; y <= height; y += ph)
        CopyImageRect(canvas, 0, y, canvas, QRect(0, 0, width, ph));
    ShowWindowRect(canvas, QRect(0, 0, width, height));
}

void DrawOnce(QImage& canvas, const QImage& picture) {
    CopyImageRect(canvas, 0, 0, picture, picture.rect());
    ShowWindowRect(canvas, picture.rect());
}

// The picture of LoadBackgroundPicture's arguments; a null picture when there is none.
QImage PictureFor(const std::string& name, bool fromResource, const QImage* bitmap) {
    QImage picture;
    if (name.empty()) {
        if (bitmap) picture = *bitmap;
    } else if (fromResource) {
        LoadResBitmap(picture, name);
    } else if (IsJpegPictureName(name)) {
        LoadJpegChecked(picture, ImageFilePath(name));
    } else {
        LoadBitmapChecked(picture, name);
    }
    return picture;
}

// A customised or add-on picture could not be used: the default background from now on.
void FallBackToDefaultBackground(QImage& canvas) {
    SetCfg(CfgCustomBackground, "N");
    SetCfg(CfgAddOnBackground, "N");
    SetCfg(CfgStandardBackground, "Y");
    SetCfg(CfgFadeBackground, "Y");
    WritePreference(prefsection::Preference, pref::CustomizedBackground, "");
    WritePreference(prefsection::Preference, pref::AdditionalBackground, "");
    WritePreference(prefsection::Preference, pref::BackgroundDefAsWritten, "Y");
    WritePreference(prefsection::Preference, pref::FadeBackground, "Y");
    PrepareTableBackground(canvas);
}

void PaintPicture(QImage& canvas, bool canvasOnly, const QImage& picture, bool tiled) {
    const int w = SurfaceWidth();
    const int h = SurfaceHeight();
    for (QImage* surface : {&canvas, &TableBackground}) {
        if (surface == &TableBackground && canvasOnly) break;
        if (tiled)
            TilePicture(*surface, w, h, picture);
        else
            DrawOnce(*surface, picture);
    }
}

} // namespace

QColor TableColour(long long value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if ((bits & 0xff000000u) == 0x80000000u) {
        const std::uint32_t index = bits & 0xffu;
        return QColor(index < SystemColours.size() ? SystemColours[index]
                                                   : SystemColours[ButtonFaceIndex]);
    }
    return QColor(static_cast<int>(bits & 0xffu), static_cast<int>((bits >> 8) & 0xffu),
                  static_cast<int>((bits >> 16) & 0xffu));
}

void PrepareTableBackground(QImage& canvas) {
    if (GetCfg(CfgBackgroundPicture).empty()) SetCfg(CfgBackgroundPicture, "0");
    if (GetCfg(CfgBackgroundColor).empty())
        SetCfg(CfgBackgroundColor, std::to_string(prefdefault::ButtonFaceColor));
    if (GetCfg(CfgPlainBackgroundColor).empty())
        SetCfg(CfgPlainBackgroundColor, std::to_string(DefaultTableColourValue));

    int kind = BackgroundPlainColour;
    long long colour = 0;
    long long fixed = 0;
    const long long picture = NumberOf(GetCfg(CfgBackgroundPicture));
    if (GetCfg(CfgStandardBackground) == "Y") {
        kind = BackgroundDefault;
    } else if (GetCfg(CfgCustomBackground) == "Y") {
        kind = BackgroundCustomPicture;
    } else if (GetCfg(CfgAddOnBackground) == "Y") {
        kind = BackgroundAddOnPicture;
    } else if (picture != 0) {
        kind = static_cast<int>(picture);
    } else {
        colour = NumberOf(GetCfg(CfgBackgroundColor));
        fixed = NumberOf(GetCfg(CfgPlainBackgroundColor));
    }
    LoadTableBackground(canvas, kind, colour, fixed, false, std::string());
}

void LoadTableBackground(QImage& canvas, int kind, long long colour, long long fixedColour,
                         bool canvasOnly, const std::string& name) {
    if (kind == BackgroundDefault || kind == BackgroundPlainColour || fixedColour != 0) {
        const QColor c = kind == BackgroundDefault
                             ? TableColour(DefaultTableColourValue)
                             : TableColour(fixedColour > 0 ? fixedColour : colour);
        FillPlainTable(canvas, c, canvasOnly);
        return;
    }
    if (kind == BackgroundCustomPicture) {
        const std::string given =
            name.empty() ? ReadPreference(prefsection::Preference, pref::CustomizedBackground, "")
                         : name;
        const std::string path = ImageFilePath(given);
        if (!LoadImageFile(path)) {
            ShowInfo((FileExists(path) ? std::string(ImageNotValidText) : BackgroundNotFoundText) +
                     path);
            FallBackToDefaultBackground(canvas);
            return;
        }
        const QImage picture = PictureFor(path, false, nullptr);
        PaintPicture(canvas, canvasOnly, picture, true);
        return;
    }
    if (kind == BackgroundAddOnPicture) {
        const std::string resource =
            name.empty() ? ReadPreference(prefsection::Preference, pref::AdditionalBackground, "")
                         : name;
        QImage picture;
        if (!LoadJpegResource(picture, resource, AddOnFilePath(AddOnBackgroundLibrary))) {
            ShowInfo(BackgroundLoadErrorText + resource + "\r" + ReinstallAddOnText);
            DeleteFileQuiet(ResolveDataFile(RandomListsMarkerName));
            FallBackToDefaultBackground(canvas);
            return;
        }
        PaintPicture(canvas, canvasOnly, picture, true);
        return;
    }
    // A built-in picture; one that the library lacks leaves the surfaces as they were.
    QImage picture;
    if (!LoadResBitmap(picture, "B" + IntToStrZero(kind, 3))) return;
    PaintPicture(canvas, canvasOnly, picture, kind < FirstFullSizeBackground);
}

bool LoadBackgroundPicture(QImage& canvas, int width, int height, const std::string& name,
                           bool fromResource, const QImage* bitmap) {
    const QImage picture = PictureFor(name, fromResource, bitmap);
    if (picture.isNull()) return false;
    TilePicture(canvas, width, height, picture);
    return true;
}

void DrawPictureResource(QImage& canvas, const std::string& name) {
    QImage picture;
    if (LoadResBitmap(picture, name)) DrawOnce(canvas, picture);
}

} // namespace kel
