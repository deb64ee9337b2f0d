#include "customize/customize_hooks.h"

namespace kel {

namespace {

CustomizeHooks& Hooks() {
    static CustomizeHooks hooks;
    return hooks;
}

} // namespace

void SetCustomizeHooks(const CustomizeHooks& hooks) {
    Hooks() = hooks;
}

const CustomizeHooks& InstalledCustomizeHooks() {
    return Hooks();
}

} // namespace kel
