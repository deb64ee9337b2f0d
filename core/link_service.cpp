#include "core/link_service.h"

namespace kel {

namespace {
class SilentLinkService final : public LinkService {
public:
    bool Open(const std::string&) override { return false; }
};
SilentLinkService silentLinks;
LinkService* currentLinks = &silentLinks;
} // namespace

LinkService& Links() {
    return *currentLinks;
}

void SetLinkService(LinkService* service) {
    currentLinks = service ? service : &silentLinks;
}

} // namespace kel
