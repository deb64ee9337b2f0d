// The outward interface that opens web pages and mail messages with the desktop's
// handler. The shell installs the real one; tests record the addresses. Until one is
// installed, nothing opens and every request answers false.
#pragma once

#include <string>

namespace kel {

class LinkService {
public:
    virtual ~LinkService() = default;
    // Opens the address ("http://...", "mailto:..."); true when the desktop accepted it.
    virtual bool Open(const std::string& address) = 0;
};

LinkService& Links();
// Installs the service (not owned); nullptr puts the silent one back.
void SetLinkService(LinkService* service);

} // namespace kel
