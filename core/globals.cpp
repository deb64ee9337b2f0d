#include "core/globals.h"

namespace kel {

std::string ProgramFolderPath;

void ResetCoreGlobals() {
    ProgramFolderPath.clear();
}

} // namespace kel
