#include "shell/qt_link_service.h"

#include "core/util1.h"

namespace kel {

namespace {
// Shows the handler's window without taking the focus from ours.
constexpr int ShowWithoutActivating = 4;
// ShellOpen answers above this when the request was accepted.
constexpr int ShellOpenFailureLimit = 32;
} // namespace

bool QtLinkService::Open(const std::string& address) {
    return ShellOpen(address, std::string(), std::string(), ShowWithoutActivating) >
           ShellOpenFailureLimit;
}

} // namespace kel
