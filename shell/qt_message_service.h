// The message boxes on Qt: QMessageBox for the information and error boxes, the
// advice dialog TfrmMsgAdvice for the advice box.
#pragma once

#include "core/message_service.h"

namespace kel {

class QtMessageService : public MessageService {
public:
    void Info(const std::string& text) override;
    bool Advice(const std::string& text, int page) override;
    void Error(const std::string& caption, const std::string& text) override;
    void Plain(const std::string& caption, const std::string& text) override;
    bool Confirm(const std::string& text) override;
    bool ConfirmYesNo(const std::string& text) override;
    bool WarnYesNo(const std::string& text) override;
    bool AskYesNo(const std::string& text, bool informationIcon) override;
};

} // namespace kel
