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
    // The advice box with its "don't show this message box again" switch and the
    // picture of the given page. Returns whether the switch was ticked when it closed.
    virtual bool Advice(const std::string& /*text*/, int /*page*/) { return false; }
    // A modal box with the error icon, the caption and the text, OK only.
    virtual void Error(const std::string& /*caption*/, const std::string& /*text*/) {}
    // A modal box without an icon, with the caption and the text, OK only.
    virtual void Plain(const std::string& /*caption*/, const std::string& /*text*/) {}
    // The standard confirmation box: question icon, buttons OK and Cancel. True for OK;
    // the silent default answers as its default button, OK.
    virtual bool Confirm(const std::string& /*text*/) { return true; }
    // The confirmation box with the buttons Yes and No. True for Yes; unless a service
    // shows its own, it answers as Confirm does.
    virtual bool ConfirmYesNo(const std::string& text) { return Confirm(text); }
    // The warning box with the buttons Yes and No (questions whose Yes deletes or moves
    // something). True for Yes; unless a service shows its own, it answers as ConfirmYesNo.
    virtual bool WarnYesNo(const std::string& text) { return ConfirmYesNo(text); }
    // A question with the buttons Yes and No (the information icon when asked, else the
    // question icon). True for Yes; the silent default answers Yes.
    virtual bool AskYesNo(const std::string& /*text*/, bool /*informationIcon*/) { return true; }
    // Ends the program at once with the exit code, closing no window first. The
    // default really exits; tests install a service that records the request instead.
    virtual void ExitProgram(int code);
};

MessageService& Messages();
// Installs the service (not owned); nullptr puts the silent one back.
void SetMessageService(MessageService* service);

} // namespace kel
