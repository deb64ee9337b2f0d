#include "render/card_sets.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/globals.h"
#include "core/image_files.h"
#include "core/message_boxes.h"
#include "core/preferences.h"
#include "core/rule_params.h"
#include "core/text_lines.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "render/card_images.h"
#include "render/card_set_choice.h"
#include "render/globals.h"

#include <QFile>
#include <QFileInfo>

namespace kel {

namespace {

constexpr const char* CardSetNotFoundText = "Customized cards set image not found: ";
constexpr const char* CardSetFormatText =
    "The format of the Customized card set image is not valid.";
constexpr const char* CardSetAddOnErrorText = "Error loading the Card Set: ";
constexpr const char* DeckNotFoundText = "Customized deck image not found: ";
constexpr const char* DeckAddOnErrorText = "Error loading the Deck: ";
constexpr const char* UnknownCatalogueText = "File not found:";

std::string PreferenceText(const char* key) {
    return ReadPreference(prefsection::Preference, key, std::string());
}

std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// An add-on item that cannot be loaded: the player is told to reinstall the pack, and
// the random-appearance lists are built anew next time, without the lost item.
void ReportAddOnFailure(const std::string& text) {
    ShowInfo(text + "\r" + ReinstallAddOnText);
    DeleteFileQuiet(ResolveDataFile(RandomListsMarkerName));
}

bool IsMigratedCardSetName(const std::string& name) {
    for (const char* old : MigratedCardSetNames)
        if (name == old) return true;
    return false;
}

// Cuts the 52 faces from a picture of 5 x 12 card cells. Every suit has three rows: the
// suit image variant 1 takes the spade rows for all suits, variant 2 the heart rows for
// diamonds and the spade rows for clubs.
void CutCardSet(const QImage& source) {
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const int w = CardWidth;
    const int h = CardHeight;
    const int variant = Rule(RuleSuitImageVariant);
    int y = variant == 1 ? 9 * h : 0;
    int k = 0;
    for (int suit = 0; suit < 4; ++suit) {
        for (int row = 0; row < 3; ++row) {
            const int columns = row == 2 ? 3 : 5;
            for (int column = 0; column < columns; ++column)
                CardBitmaps[k++] = picture.copy(column * w, y, w, h);
            y += h;
        }
        if (variant == 1) y = 9 * h;
        if (variant == 2) y = suit == 0 ? 0 : 9 * h;
    }
}

// A deck that cannot be used is switched off for good; the built-in deck "011" in the
// current size takes its place.
void DeckFallBack(QImage& bitmap) {
    WriteMirroredPreference(pref::CustomizedDeck, std::string());
    WriteMirroredPreference(pref::AdditionalDeck, std::string());
    SetCfg(CfgCustomDeck, "N");
    SetCfg(CfgAddOnDeck, "N");
    SetCfg(CfgDeck, NormalOnlyDeck);
    LoadBuiltInDeckBack(bitmap);
}

// The catalogue file of a kind; empty for an unknown kind.
std::string CatalogueFileOfKind(const std::string& kind) {
    const std::string lower = LowerAscii(kind);
    if (lower == "backgrounds") return AddOnBackgroundCatalogue;
    if (lower == "decks") return AddOnDeckCatalogue;
    if (lower == "cards") return AddOnCardSetCatalogue;
    return std::string();
}

// One catalogue entry: the resource name before the line's first "=", the display name
// after it.
struct CatalogueEntry {
    std::string resourceName;
    std::string displayName;
};

// The entries of the kind's catalogue in file order; none for a missing file. An unknown
// kind is reported.
std::vector<CatalogueEntry> ReadCatalogue(const std::string& kind) {
    std::vector<CatalogueEntry> entries;
    const std::string fileName = CatalogueFileOfKind(kind);
    if (fileName.empty()) {
        ShowInfo(UnknownCatalogueText);
        return entries;
    }
    ForEachTextFileLine(AddOnFilePath(fileName), [&](std::string_view line) {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return;
        entries.push_back(
            {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))});
    });
    return entries;
}

} // namespace

std::string AddOnFilePath(const std::string& fileName) {
    return ResolveFileInFolder(ProgramFolderPath, std::string(AddOnFolderName) + "\\" + fileName);
}

std::string CustomCardSetPath(const std::string& name) {
    return ResolveDataFile(std::string(CustomCardSetsFolder) + "\\" + name +
                           CustomCardSetExtension);
}

std::string CustomDeckPath(const std::string& name) {
    return ResolveDataFile(std::string(CustomDecksFolder) + "\\" + name + CustomDeckExtension);
}

char CardSetImageSizeLetter(int width, int height) {
    struct Size {
        int width;
        int height;
        char letter;
    };
    static constexpr Size sizes[] = {
        {510, 1656, 'X'}, {425, 1380, 'S'}, {355, 1152, 'B'}, {295, 960, 'M'}};
    for (const Size& s : sizes)
        if (s.width == width && s.height == height) return s.letter;
    return ' ';
}

bool LoadCustomCardSet(const std::string& requestedName, bool resetOnError) {
    std::string name = requestedName;
    if (name.empty()) {
        if (GetCfg(CfgCustomCardSet) == "Y") {
            const std::string stored = PreferenceText(pref::CustomizedCardsSet);
            if (!stored.empty()) name = CustomCardSetPath(stored);
        } else {
            name = PreferenceText(pref::AdditionalCardsSet);
        }
    }
    if (name.empty()) return false;
    const bool customised = GetCfg(CfgAddOnCardSet) != "Y";

    const auto fail = [&](const std::string& message) {
        if (!message.empty()) ShowInfo(message);
        if (resetOnError) ResetCardSetPreferences();
        return false;
    };

    QImage picture;
    if (customised) {
        if (!LoadImageFile(name))
            return fail(
                (FileExists(ImageFilePath(name)) ? ImageNotValidText : CardSetNotFoundText) +
                ImageFilePath(name));
        char letter = ' ';
        if (!ProbeCardSetImage(name, letter))
            return fail(std::string(CardSetFormatText) + "\r" + ImageFilePath(name));
        // The loader reports a picture it cannot decode itself.
        if (!LoadBitmapChecked(picture, name)) return fail(std::string());
    } else if (!LoadLibraryBitmap(picture, name, AddOnFilePath(AddOnCardSetLibrary))) {
        // Faces cut from a picture that is not there would be blank: the set is given up.
        ReportAddOnFailure(CardSetAddOnErrorText + name);
        return fail(std::string());
    }
    CutCardSet(picture);
    return true;
}

bool ProbeCardSetImage(const std::string& requestedName, char& sizeLetter) {
    sizeLetter = ' ';
    bool customised = GetCfg(CfgAddOnCardSet) != "Y";
    std::string name = requestedName;
    if (name.empty()) {
        const bool customSwitch = GetCfg(CfgCustomCardSet) == "Y";
        name = PreferenceText(customSwitch ? pref::CustomizedCardsSet : pref::AdditionalCardsSet);
        // Three sets of an older version moved into the add-on pack: a preference naming
        // one whose file is gone now names the add-on set of that display name.
        if (customised && IsMigratedCardSetName(name) && !FileExists(CustomCardSetPath(name))) {
            name = ReadAddOnCatalogue(name, "Cards");
            WriteMirroredPreference(pref::CustomizedCardsSet, std::string());
            WriteMirroredPreference(pref::AdditionalCardsSet, name);
            SetCfg(CfgCustomCardSet, "N");
            SetCfg(CfgAddOnCardSet, "Y");
            customised = false;
        }
        if (customised && !name.empty() && customSwitch) name = CustomCardSetPath(name);
    }
    if (name.empty()) return false;

    QImage picture;
    if (customised) {
        if (!LoadImageFile(name) || !LoadBitmapChecked(picture, name)) return false;
    } else if (!LoadLibraryBitmap(picture, name, AddOnFilePath(AddOnCardSetLibrary))) {
        ReportAddOnFailure(CardSetAddOnErrorText + name);
        return false;
    }
    sizeLetter = CardSetImageSizeLetter(picture.width(), picture.height());
    return sizeLetter != ' ';
}

void LoadCustomDeck(QImage& bitmap, bool customised) {
    const std::string name =
        PreferenceText(customised ? pref::CustomizedDeck : pref::AdditionalDeck);
    if (!name.empty()) {
        QImage picture;
        bool loaded = false;
        if (customised) {
            const std::string path = CustomDeckPath(name);
            if (!LoadImageFile(path))
                ShowInfo((FileExists(path) ? ImageNotValidText : DeckNotFoundText) + path);
            else
                loaded = LoadBitmapChecked(picture, path); // reports a picture it cannot read
        } else {
            loaded = LoadLibraryBitmap(picture, name, AddOnFilePath(AddOnDeckLibrary));
            if (!loaded) ReportAddOnFailure(DeckAddOnErrorText + name);
        }
        if (loaded)
            bitmap = StretchPicture(picture, CardWidth, CardHeight);
        else
            DeckFallBack(bitmap);
    }
    FixExtraLargeBackCorners(bitmap);
}

std::string ReadAddOnCatalogue(const std::string& displayName, const std::string& kind) {
    for (const CatalogueEntry& entry : ReadCatalogue(kind))
        if (entry.displayName == displayName) return entry.resourceName;
    return std::string();
}

std::string ReadAddOnCatalogueNames(const std::string& resourceName, const std::string& kind) {
    for (const CatalogueEntry& entry : ReadCatalogue(kind))
        if (entry.resourceName == resourceName) return entry.displayName;
    return std::string();
}

std::string DisplayTextToKey(const std::string& text) {
    std::string trimmed = TrimRightSpaces(text);
    if (!trimmed.empty() && trimmed.back() == ')') trimmed.pop_back();
    const std::size_t open = trimmed.find(" (");
    if (open == std::string::npos) return text;
    return trimmed.substr(open + 2) + trimmed.substr(0, open);
}

QDateTime AddOnFileDate(const std::string& path) {
    const QDateTime missing(QDate(2000, 1, 1), QTime(0, 0));
    QFile file(ToQtText(path));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return missing;
    return QFileInfo(file).lastModified();
}

} // namespace kel
