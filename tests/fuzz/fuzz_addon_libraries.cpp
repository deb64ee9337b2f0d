// The add-on libraries of the "plus" folder (card sets, decks and the JPEG backgrounds):
// a damaged library is refused or read, and a bitmap or JPEG picture taken from it is
// decoded within the size limits or refused, never read out of bounds. The first byte
// chooses the reader (even: a bitmap, odd: a JPEG background) and which name of the
// library is asked for.
#include "fuzz_support.h"

#include "core/image_files.h"
#include "core/resource_library.h"

#include <QImage>

using namespace kel;
using namespace kel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const FuzzFolder& folder = NewInput().folder;
    const unsigned choice = data[0];
    folder.Write("c01.rgf", Bytes(data + 1, size - 1));
    const std::string path = folder.Path("c01.rgf");
    const bool jpeg = (choice & 1) != 0;

    // A name the library holds, when it loads, so that the picture readers get its data.
    LineList names;
    {
        const ResourceHandle library = LoadResourceLibrary(path);
        if (!library.IsNull())
            for (const auto& [upper, name] :
                 library.Module()->NamesOfType(jpeg ? ResourceTypeRawData : ResourceTypeBitmap))
                names.push_back(name);
    }
    const std::string name = Pick(names, choice >> 1, "S001");
    QImage picture;
    const bool loaded =
        jpeg ? LoadJpegResource(picture, name, path) : LoadLibraryBitmap(picture, name, path);
    Check(!loaded || !picture.isNull(), "add-on library: a picture loaded empty");
    if (jpeg && loaded)
        Check(PictureSizeAllowed(picture.width(), picture.height()),
              "add-on library: a background beyond the size limits");
    FreeAddOnLibraries();
    return 0;
}
