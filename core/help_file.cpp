#include "core/help_file.h"

#include "core/text_lines.h"
#include "core/util1.h"

#include <charconv>

namespace kel {

namespace {

constexpr char kTopicTag[] = "@topic ";
constexpr char kContentsTag[] = "@contents ";
constexpr char kSimilarTag[] = "@similar ";
constexpr char kCrLf[] = "\r\n";

// A whole non-negative number, nothing else.
bool ParseNumber(const std::string& text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && value >= 0;
}

// "3000,4012": every part a number, at least one.
bool ParseNumberList(const std::string& text, std::vector<int>& values) {
    values.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string part =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int value = 0;
        if (!ParseNumber(part, value)) return false;
        values.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return !values.empty();
}

std::string NumberList(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

// "@topic 3000,3001 rules Klondike" into the topic's head; false when malformed.
bool ParseTopicLine(const std::string& line, HelpTopic& topic) {
    const std::string rest = line.substr(sizeof(kTopicTag) - 1);
    const std::size_t space1 = rest.find(' ');
    if (space1 == std::string::npos) return false;
    const std::size_t space2 = rest.find(' ', space1 + 1);
    const std::string window = rest.substr(
        space1 + 1, space2 == std::string::npos ? std::string::npos : space2 - space1 - 1);
    if (!ParseNumberList(rest.substr(0, space1), topic.Contexts)) return false;
    if (!IsHelpWindowName(window)) return false;
    topic.Window = window;
    topic.Title = space2 == std::string::npos ? std::string() : rest.substr(space2 + 1);
    return true;
}

} // namespace

const HelpTopic* HelpFile::Find(int context) const {
    for (const HelpTopic& topic : Topics)
        for (int c : topic.Contexts)
            if (c == context) return &topic;
    return nullptr;
}

bool IsHelpWindowName(const std::string& name) {
    return name == HelpWindowRules || name == HelpWindowProc || name == HelpWindowRefer;
}

namespace {

bool ParseHelpLines(const LineList& lines, HelpFile& file) {
    file = HelpFile{};
    if (lines.empty() || lines.front() != HelpFileMagic) return false;

    HelpTopic* current = nullptr;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (StartsWith(line, kTopicTag)) {
            HelpTopic topic;
            if (ParseTopicLine(line, topic)) {
                file.Topics.push_back(std::move(topic));
                current = &file.Topics.back();
            } else {
                current = nullptr; // its body has no topic to go to
            }
            continue;
        }
        if (StartsWith(line, kContentsTag)) {
            int value = 0;
            if (ParseNumber(line.substr(sizeof(kContentsTag) - 1), value))
                file.ContentsContext = value;
            continue;
        }
        if (!current) continue;
        if (StartsWith(line, kSimilarTag)) {
            std::vector<int> similar;
            if (ParseNumberList(line.substr(sizeof(kSimilarTag) - 1), similar))
                current->Similar = similar;
            continue;
        }
        if (StartsWith(line, "@")) continue; // a directive of a later format
        current->Body.push_back(line);
    }
    // Blank lines at a body's end (the separation before the next topic) carry nothing.
    for (HelpTopic& topic : file.Topics)
        while (!topic.Body.empty() && topic.Body.back().empty())
            topic.Body.pop_back();
    return true;
}

} // namespace

bool ParseHelpFile(const std::string& text, HelpFile& file) {
    return ParseHelpLines(SplitTextLines(text), file);
}

std::string FormatHelpFile(const HelpFile& file) {
    std::string text = std::string(HelpFileMagic) + kCrLf;
    if (file.ContentsContext >= 0)
        text += kContentsTag + std::to_string(file.ContentsContext) + kCrLf;
    for (const HelpTopic& topic : file.Topics) {
        text += kCrLf;
        text +=
            kTopicTag + NumberList(topic.Contexts) + " " + topic.Window + " " + topic.Title + kCrLf;
        for (const std::string& line : topic.Body)
            text += line + kCrLf;
        if (!topic.Similar.empty()) text += kSimilarTag + NumberList(topic.Similar) + kCrLf;
    }
    return text;
}

bool LoadHelpFile(const std::string& path, HelpFile& file) {
    LineList lines;
    file = HelpFile{};
    if (!ReadTextFileLines(path, lines)) return false;
    return ParseHelpLines(lines, file);
}

std::vector<HelpSpan> SplitHelpLine(const std::string& line) {
    std::vector<HelpSpan> spans;
    auto addText = [&spans](const std::string& text) {
        if (text.empty()) return;
        if (!spans.empty() && spans.back().Context < 0)
            spans.back().Text += text;
        else
            spans.push_back(HelpSpan{text, -1});
    };
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t open = line.find("[[", at);
        if (open == std::string::npos) {
            addText(line.substr(at));
            break;
        }
        const std::size_t close = line.find("]]", open + 2);
        if (close == std::string::npos) {
            addText(line.substr(at));
            break;
        }
        addText(line.substr(at, open - at));
        const std::string inner = line.substr(open + 2, close - open - 2);
        const std::size_t bar = inner.find('|');
        int context = 0;
        if (ParseNumber(inner.substr(0, bar), context))
            spans.push_back(HelpSpan{
                bar == std::string::npos ? std::string() : inner.substr(bar + 1), context});
        else
            addText(line.substr(open, close + 2 - open));
        at = close + 2;
    }
    return spans;
}

} // namespace kel
