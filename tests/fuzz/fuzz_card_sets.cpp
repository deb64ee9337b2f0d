// The player's card-set and deck files and the add-on card-set catalogue: a damaged
// custom card set (.crs) or deck (.bmp) is used or refused with a message and the
// built-in art, never read out of bounds; the catalogue's lines give names or nothing.
// The first byte chooses the file: 0 the card set, 1 the catalogue c01.dat, 2 the deck.
#include "fuzz_support.h"

#include "core/data_folder.h"
#include "core/preferences.h"
#include "render/card_sets.h"
#include "render/globals.h"

#include <QDir>

using namespace kel;
using namespace kel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    FuzzRun& run = NewInput();
    ResetRenderGlobals();
    const std::string bytes = Bytes(data + 1, size - 1);
    const std::string folder = run.folder.Folder();
    // The pictures live in folders of the data folder; the catalogue in the program's.
    QDir(Latin1(folder)).removeRecursively();
    QDir().mkpath(Latin1(folder + CustomCardSetsFolder));
    QDir().mkpath(Latin1(folder + CustomDecksFolder));
    QDir().mkpath(Latin1(folder + AddOnFolderName));
    DataFolderPath = folder;
    ProgramFolderPath = folder;
    CardWidth = 71;
    CardHeight = 96;
    auto write = [&](const std::string& path) {
        QFile file(Latin1(path));
        if (!file.open(QIODevice::WriteOnly)) std::abort();
        file.write(bytes.data(), qint64(bytes.size()));
    };
    switch (data[0] % 3) {
    case 0: {
        write(CustomCardSetPath("Mine"));
        SetCfg(CfgAddOnCardSet, "N");
        char letter = ' ';
        const bool probed = ProbeCardSetImage(CustomCardSetPath("Mine"), letter);
        Check(!probed || letter != ' ', "card set: a size letter of no card-set size");
        if (LoadCustomCardSet(CustomCardSetPath("Mine"), true))
            for (const QImage& face : CardBitmaps)
                Check(face.isNull() || (face.width() == CardWidth && face.height() == CardHeight),
                      "card set: a face of the wrong size");
        break;
    }
    case 1: {
        write(AddOnFilePath(AddOnCardSetCatalogue));
        const std::string resource = ReadAddOnCatalogue("My own cards", "Cards");
        if (!resource.empty())
            Check(ReadAddOnCatalogueNames(resource, "cards").size() <= bytes.size(),
                  "catalogue: a name longer than the file");
        Check(ReadAddOnCatalogue("My own cards", "Jokers").empty(),
              "catalogue: an unknown kind gave a name");
        break;
    }
    default: {
        write(CustomDeckPath("Mine"));
        WritePreference(prefsection::Preference, pref::CustomizedDeck, "Mine");
        QImage back;
        LoadCustomDeck(back, true);
        break;
    }
    }
    return 0;
}
