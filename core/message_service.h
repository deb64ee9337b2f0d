// The outward interface of the message boxes. The shell installs a Qt implementation;
// tests install a recording one that scripts the answers. Until one is installed,
// a silent one answers every box with its default.
#pragma once

#include <string>

namespace kel {

class MessageService {
public:
    virtual ~MessageService() = default;
    // A modal information box with the one button OK.
    virtual void Info(const std::string& text) = 0;
};

MessageService& Messages();
// Installs the service (not owned); nullptr puts the silent one back.
void SetMessageService(MessageService* service);

} // namespace kel
