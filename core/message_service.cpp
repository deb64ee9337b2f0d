#include "core/message_service.h"

#include <cstdlib>

namespace kel {

void MessageService::ExitProgram(int code) {
    std::exit(code);
}

namespace {
class SilentMessageService final : public MessageService {
public:
    void Info(const std::string&) override {}
};
SilentMessageService silentMessages;
MessageService* currentMessages = &silentMessages;
} // namespace

MessageService& Messages() {
    return *currentMessages;
}

void SetMessageService(MessageService* service) {
    currentMessages = service ? service : &silentMessages;
}

} // namespace kel
