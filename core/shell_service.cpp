#include "core/shell_service.h"

namespace kel {

namespace {
ShellService nullShell;
ShellService* currentShell = &nullShell;
} // namespace

ShellService& Shell() {
    return *currentShell;
}

void SetShellService(ShellService* service) {
    currentShell = service ? service : &nullShell;
}

} // namespace kel
