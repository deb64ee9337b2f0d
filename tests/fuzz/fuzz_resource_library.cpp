// The resource library KEL.RGF (a Qt binary resource file): damaged, cut short or lying
// about its offsets and sizes, it is refused by the check before Qt's resource system sees
// it, or it loads and every resource of it is found and read without reading outside the
// file. A library that loads passed the check.
#include "fuzz_support.h"

#include "core/resource_file_check.h"
#include "core/resource_library.h"

using namespace kel;
using namespace kel::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzFolder& folder = NewInput().folder;
    const std::string bytes = Bytes(data, size);
    folder.Write("KEL.RGF", bytes);
    const bool whole = IsWholeResourceFile(QByteArray(bytes.data(), qsizetype(bytes.size())));
    const ResourceHandle library = LoadResourceLibrary(folder.Path("KEL.RGF"));
    Check(library.IsNull() || whole, "KEL.RGF: a library that failed the check was loaded");
    if (library.IsNull()) return 0;
    for (const char* type :
         {ResourceTypeWave, ResourceTypeBitmap, ResourceTypeCursor, ResourceTypeRawData, "OTHER"})
        for (const auto& [upper, name] : library.Module()->NamesOfType(type)) {
            Check(library.Module()->Contains(name, type), "KEL.RGF: a listed name is not found");
            FindResourceData(library, name, type);
        }
    FindResourceData(library, "Won", ResourceTypeWave);
    return 0;
}
