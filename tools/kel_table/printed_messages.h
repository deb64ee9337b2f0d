// The message boxes of the table driver: what the program would show a player in a box
// (a refusal, a lost game, a question) is printed as one line, so that a script tells a
// move refused with a word from one refused silently. Questions take the answer of the
// box's default button, as the silent service gives it.
#pragma once

#include <ostream>
#include <string>

#include "core/message_service.h"

namespace kel::table {

// Each box becomes one line on out: "message: TEXT" (an error box "message: CAPTION: TEXT"),
// "question: TEXT" followed by " (yes)"; the line ends of a text become blanks.
class PrintedMessages final : public MessageService {
public:
    explicit PrintedMessages(std::ostream& out) : out_(out) {}
    void Info(const std::string& text) override;
    bool Advice(const std::string& text, int page) override;
    void Error(const std::string& caption, const std::string& text) override;
    void Plain(const std::string& caption, const std::string& text) override;
    bool Confirm(const std::string& text) override;
    bool AskYesNo(const std::string& text, bool informationIcon) override;

private:
    void Line(const std::string& kind, const std::string& text, const std::string& tail = "");
    std::ostream& out_;
};

// Installs a PrintedMessages on out for as long as it lives, then puts the silent service back.
class PrintedMessagesScope {
public:
    explicit PrintedMessagesScope(std::ostream& out) : messages_(out) {
        SetMessageService(&messages_);
    }
    ~PrintedMessagesScope() { SetMessageService(nullptr); }
    PrintedMessagesScope(const PrintedMessagesScope&) = delete;
    PrintedMessagesScope& operator=(const PrintedMessagesScope&) = delete;

private:
    PrintedMessages messages_;
};

} // namespace kel::table
