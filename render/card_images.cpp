#include "render/card_images.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/globals.h"
#include "core/image_files.h"
#include "core/message_boxes.h"
#include "core/resource_library.h"
#include "core/rule_params.h"
#include "core/util1.h"
#include "render/card_set_choice.h"
#include "render/card_sets.h"
#include "render/globals.h"

#include <map>

namespace kel {

namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb PureBlue = qRgb(0, 0, 255);

// The extra-large library, opened when first needed and kept; a change of the program
// folder (tests) opens the library of the new folder.
struct ExtraLargeLibrary {
    std::string path;
    ResourceHandle handle;
};

ExtraLargeLibrary& TheExtraLargeLibrary() {
    static ExtraLargeLibrary library;
    return library;
}

// Set while the fall-back of a missing extra-large library runs, so that the reload it
// makes cannot start it again.
bool fallingBack = false;
int fallBackCount = 0;

std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

QImage DecodeBitmapResource(const QByteArray& data) {
    QImage picture;
    if (!data.isEmpty()) picture.loadFromData(data);
    return picture;
}

int SuitBase(char suit) {
    switch (suit) {
    case 'H':
        return 0;
    case 'D':
        return 13;
    case 'C':
        return 26;
    case 'S':
        return 39;
    default:
        return -1;
    }
}

// The strip a suit's faces are cut from under the suit image variant.
char PictureSuit(char suit) {
    switch (Rule(RuleSuitImageVariant)) {
    case 1:
        return 'S';
    case 2:
        return (suit == 'H' || suit == 'D') ? 'H' : 'S';
    default:
        return suit;
    }
}

// A face cut from a strip; a strip that could not be loaded gives blank faces of the
// right size, so that every painter can rely on the card size.
QImage CutCell(const QImage& strip, int x, int y, int width, int height) {
    if (strip.isNull()) {
        QImage blank(width, height, QImage::Format_RGB32);
        blank.fill(White);
        return blank;
    }
    return strip.copy(x, y, width, height);
}

std::string SizeText() {
    return std::string(1, CurrentCardSizeLetter());
}

// The empty-pile markers are painted again and again with every repaint: each is decoded
// (and stretched to the card size where it must be) once, and kept with the library it
// came from, so that a new library or card size decodes it anew.
struct CachedPicture {
    ResourceHandle library;
    int width = 0;
    int height = 0;
    QImage picture;
};

std::map<std::string, CachedPicture>& PictureCache() {
    static std::map<std::string, CachedPicture> cache;
    return cache;
}

ResourceHandle LibraryOf(const std::string& name) {
    return IsExtraLargeResourceName(name) ? TheExtraLargeLibrary().handle : GetResourceLibrary();
}

// The picture of the resource, stretched to width x height unless width is 0.
bool LoadCachedResBitmap(QImage& bitmap, const std::string& name, int width, int height) {
    auto& cache = PictureCache();
    if (const auto it = cache.find(name); it != cache.end()) {
        const CachedPicture& cached = it->second;
        if (!cached.library.IsNull() && cached.library == LibraryOf(name) &&
            cached.width == width && cached.height == height) {
            bitmap = cached.picture;
            return true;
        }
    }
    if (!LoadResBitmap(bitmap, name)) return false;
    if (width > 0) bitmap = StretchPicture(bitmap, width, height);
    if (!bitmap.isNull()) cache[name] = CachedPicture{LibraryOf(name), width, height, bitmap};
    return !bitmap.isNull();
}

} // namespace

void ForgetDecodedPictures() {
    PictureCache().clear();
}

bool LoadMarkerPicture(QImage& bitmap, const std::string& name) {
    return LoadCachedResBitmap(bitmap, name, 0, 0);
}

bool KnownCardSize(char letter, CardPixelSize& size) {
    switch (letter) {
    case CardSizeNormal:
        size = {71, 96};
        return true;
    case CardSizeSmall:
        size = {59, 80};
        return true;
    case CardSizeLarge:
        size = {85, 115};
        return true;
    case CardSizeExtraLarge:
        size = {102, 138};
        return true;
    case CardSizeMiniature:
        size = {25, 32};
        return true;
    default:
        return false;
    }
}

CardPixelSize CardSizeForLetter(char letter) {
    CardPixelSize size;
    if (!KnownCardSize(letter, size)) KnownCardSize(CardSizeNormal, size);
    return size;
}

char CurrentCardSizeLetter() {
    const std::string letter = GetCfg(CfgCardSize);
    return letter.empty() ? ' ' : letter[0];
}

bool IsExtraLargeResourceName(const std::string& name) {
    for (const char* prefix : {"WX", "DX", "SHADOW_X", "3D_BORDER_X", "JOKER_X"})
        if (StartsWith(name, prefix)) return true;
    return false;
}

std::string ExtraLargeLibraryPath() {
    return AddOnFilePath(ExtraLargeLibraryName);
}

bool LoadResBitmap(QImage& bitmap, const std::string& name) {
    if (!IsExtraLargeResourceName(name)) {
        bitmap = LoadResourceBitmap(name);
        return !bitmap.isNull();
    }
    ExtraLargeLibrary& library = TheExtraLargeLibrary();
    const std::string path = ExtraLargeLibraryPath();
    if (library.handle.IsNull() || library.path != path) {
        library.handle = LoadResourceLibrary(path);
        library.path = path;
    }
    if (library.handle.IsNull()) {
        // The path as it is on the disk (a lower-case copy would name no file there).
        ShowInfo("Can't find/load " + path);
        if (!fallingBack) {
            fallingBack = true;
            ResetCardSetPreferences();
            fallingBack = false;
        }
        return false;
    }
    bitmap = DecodeBitmapResource(FindResourceData(library.handle, name, ResourceTypeBitmap));
    return !bitmap.isNull();
}

void ReleaseExtraLargeLibrary() {
    TheExtraLargeLibrary() = ExtraLargeLibrary{};
}

int CardSetFallBackCount() {
    return fallBackCount;
}

void NoteCardSetFallBack() {
    ++fallBackCount;
}

QImage StretchPicture(const QImage& picture, int width, int height) {
    if (picture.isNull() || width <= 0 || height <= 0) return QImage();
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

void MakeColourTransparent(QImage& picture, QRgb colour) {
    if (picture.isNull()) return;
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = colour & RGB_MASK;
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((line[x] & RGB_MASK) == key) line[x] = 0;
    }
}

void LoadSuitStrip(char suit) {
    const int base = SuitBase(suit);
    if (base < 0) return;
    const CardPixelSize cell = CardSizeForLetter(CurrentCardSizeLetter());
    QImage strip;
    LoadResBitmap(strip, "C" + SizeText() + GetCfg(CfgCardSet) + PictureSuit(suit));
    if (!strip.isNull()) strip = strip.convertToFormat(QImage::Format_RGB32);
    // Ace to 5 in row 0, 6 to 10 in row 1, jack, queen and king in row 2.
    for (int k = 0; k < 13; ++k)
        CardBitmaps[base + k] =
            CutCell(strip, (k % 5) * cell.width, (k / 5) * cell.height, cell.width, cell.height);
}

void LoadCardImages(bool skipExtras) {
    if (MasterCardList.empty()) return;
    // A missing extra-large library resets the card set and reloads every picture in the
    // normal size; what this call would load after that would mix the two sizes.
    const int fallBacksBefore = CardSetFallBackCount();
    const auto interrupted = [&] { return CardSetFallBackCount() != fallBacksBefore; };

    if (GetCfg(CfgCustomCardSet) != "Y" && GetCfg(CfgAddOnCardSet) != "Y") {
        for (char suit : {'H', 'D', 'C', 'S'})
            LoadSuitStrip(suit);
    } else {
        LoadCustomCardSet(std::string(), true);
    }
    if (interrupted()) return;

    const std::string size = SizeText();
    if (!skipExtras) {
        LoadResBitmap(JQKPositionMarker, "W" + size + "009");
        if (interrupted()) return;
        LoadDeckImage();
        if (interrupted()) return;
        LoadResBitmap(ShadowBitmap1, "SHADOW_" + size + "1");
        if (interrupted()) return;
        LoadResBitmap(ShadowBitmap2, "SHADOW_" + size + "2");
        if (interrupted()) return;
        MakeColourTransparent(ShadowBitmap1, White);
        MakeColourTransparent(ShadowBitmap2, White);
        LoadResBitmap(DepthBorder1, "3D_BORDER_" + size + "1");
        if (interrupted()) return;
        LoadResBitmap(DepthBorder2, "3D_BORDER_" + size + "2");
        if (interrupted()) return;
        MakeColourTransparent(DepthBorder1, PureBlue);
        MakeColourTransparent(DepthBorder2, PureBlue);
    }
    QImage joker;
    LoadResBitmap(joker, "JOKER_" + size);
    if (interrupted()) return;
    CardBitmaps[52] = joker.isNull() ? joker : joker.convertToFormat(QImage::Format_RGB32);
}

void LoadBuiltInDeckBack(QImage& bitmap) {
    const char letter = CurrentCardSizeLetter();
    const std::string deck = GetCfg(CfgDeck);
    if (letter != CardSizeNormal && deck == NormalOnlyDeck) {
        QImage normal;
        LoadResBitmap(normal, std::string("D") + CardSizeNormal + NormalOnlyDeck);
        const CardPixelSize size = CardSizeForLetter(letter);
        bitmap = StretchPicture(normal, size.width, size.height);
        return;
    }
    LoadResBitmap(bitmap, "D" + SizeText() + deck);
}

void LoadDeckImage() {
    if (GetCfg(CfgCustomDeck) == "Y")
        LoadCustomDeck(CardBackBitmap, true);
    else if (GetCfg(CfgAddOnDeck) == "Y")
        LoadCustomDeck(CardBackBitmap, false);
    else
        LoadBuiltInDeckBack(CardBackBitmap);
    FixExtraLargeBackCorners();
}

void FixExtraLargeBackCorners(QImage& back) {
    if (CurrentCardSizeLetter() != CardSizeExtraLarge) return;
    if (back.width() < 4 || back.height() < 4) return;
    if ((back.pixel(3, 1) & RGB_MASK) != (White & RGB_MASK)) return;
    if (back.format() != QImage::Format_RGB32 && back.format() != QImage::Format_ARGB32)
        back = back.convertToFormat(QImage::Format_RGB32);
    const int w = back.width();
    const int h = back.height();
    const int points[12][2] = {{2, 1},     {2, 2},         {1, 2},         {w - 3, 1},
                               {w - 3, 2}, {w - 2, 2},     {2, h - 2},     {2, h - 3},
                               {1, h - 3}, {w - 3, h - 2}, {w - 3, h - 3}, {w - 2, h - 3}};
    for (const auto& p : points)
        back.setPixel(p[0], p[1], White);
}

void FixExtraLargeBackCorners() {
    FixExtraLargeBackCorners(CardBackBitmap);
}

std::string PileMarkerResourceName(const std::string& markerName) {
    static const std::map<std::string, std::string> suffixes = {
        {"stockvisible", "_WASTE"},  {"firsttableauall", "004"}, {"stockup", "022"},
        {"stockdown", "005"},        {"stockstop", "008"},       {"foundation", "004"},
        {"foundationa", "010"},      {"foundation11", "006"},    {"foundation12", "003"},
        {"foundation13", "011"},     {"position", "_TABLEAU"},   {"emptyposition", "001"},
        {"emptypositionjqk", "009"},
    };
    const std::string name = LowerAscii(markerName);
    const std::string size = SizeText();
    if (name == "deck") return "D" + size + GetCfg(CfgDeck);
    if (const auto it = suffixes.find(name); it != suffixes.end()) return "W" + size + it->second;
    // "foundation2" to "foundation10": the marker of the rank + 10.
    static const std::string foundation = "foundation";
    if (StartsWith(name, foundation.c_str())) {
        const std::string rank = name.substr(foundation.size());
        for (int r = 2; r <= 10; ++r)
            if (rank == std::to_string(r)) return "W" + size + "0" + std::to_string(r + 10);
    }
    return std::string();
}

void LoadPileMarkerBitmap(QImage& bitmap, const std::string& markerName) {
    const std::string resource = PileMarkerResourceName(markerName);
    if (resource.empty()) {
        ShowInfo("Error: " + markerName);
        // The bitmap keeps what it held, as a failed load leaves it.
        if (CurrentCardSizeLetter() == CardSizeExtraLarge && !bitmap.isNull())
            bitmap = StretchPicture(bitmap, CardWidth, CardHeight);
        return;
    }
    // The extra-large markers are drawn in the size of the card in use.
    if (CurrentCardSizeLetter() == CardSizeExtraLarge)
        LoadCachedResBitmap(bitmap, resource, CardWidth, CardHeight);
    else
        LoadCachedResBitmap(bitmap, resource, 0, 0);
}

} // namespace kel
