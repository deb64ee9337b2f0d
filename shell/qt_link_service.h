// Opening web pages and mail messages with the desktop's handler.
#pragma once

#include "core/link_service.h"

namespace kel {

class QtLinkService : public LinkService {
public:
    bool Open(const std::string& address) override;
};

} // namespace kel
