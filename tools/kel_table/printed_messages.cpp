#include "tools/kel_table/printed_messages.h"

namespace kel::table {

void PrintedMessages::Line(const std::string& kind, const std::string& text,
                           const std::string& tail) {
    std::string flat;
    flat.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // One blank for a line end, CR LF included.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            flat += ' ';
        } else {
            flat += c;
        }
    }
    out_ << kind << ": " << flat << tail << "\n";
}

void PrintedMessages::Info(const std::string& text) {
    Line("message", text);
}

bool PrintedMessages::Advice(const std::string& text, int /*page*/) {
    Line("message", text);
    return false;
}

void PrintedMessages::Error(const std::string& caption, const std::string& text) {
    Line("message", caption.empty() ? text : caption + ": " + text);
}

void PrintedMessages::Plain(const std::string& caption, const std::string& text) {
    Line("message", caption.empty() ? text : caption + ": " + text);
}

bool PrintedMessages::Confirm(const std::string& text) {
    Line("question", text, " (yes)");
    return true;
}

bool PrintedMessages::AskYesNo(const std::string& text, bool /*informationIcon*/) {
    Line("question", text, " (yes)");
    return true;
}

} // namespace kel::table
