#include "core/text_lines.h"

#include "core/wide_text.h"

#include <QFile>
#include <QIODevice>

#include <cstring>

namespace kel {

namespace {

constexpr std::size_t ReadBlockBytes = 64 * 1024;

// A line without the CR of its line end.
std::string_view WithoutCR(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

} // namespace

TextLineReader::TextLineReader(QIODevice& device) : device_(device), block_(ReadBlockBytes) {}

bool TextLineReader::Next(std::string_view& line) {
    if (pendingHandedOut_) {
        pending_.clear();
        pendingHandedOut_ = false;
    }
    for (;;) {
        if (at_ < filled_) {
            const char* const p = block_.data() + at_;
            const std::size_t left = filled_ - at_;
            const auto* lf = static_cast<const char*>(std::memchr(p, '\n', left));
            if (lf) {
                const auto length = static_cast<std::size_t>(lf - p);
                at_ += length + 1;
                if (pending_.empty()) {
                    line = WithoutCR(std::string_view(p, length));
                } else {
                    pending_.append(p, length);
                    pendingHandedOut_ = true;
                    line = WithoutCR(pending_);
                }
                return true;
            }
            pending_.append(p, left);
            at_ = filled_;
        }
        if (ended_) break;
        const qint64 count = device_.read(block_.data(), qint64(block_.size()));
        if (count <= 0) {
            ended_ = true;
            continue;
        }
        at_ = 0;
        filled_ = static_cast<std::size_t>(count);
    }
    // The last line, without its line end; a CR that ends the file is a CR LF cut short.
    if (pending_.empty()) {
        line = std::string_view();
        return false;
    }
    pendingHandedOut_ = true;
    line = WithoutCR(pending_);
    return true;
}

bool TextLineReader::Next(std::string& line) {
    std::string_view view;
    const bool more = Next(view);
    line.assign(view);
    return more;
}

void ForEachTextLine(QIODevice& device, const std::function<void(std::string_view)>& take) {
    TextLineReader reader(device);
    for (std::string_view line; reader.Next(line);)
        take(line);
}

bool ForEachTextFileLine(const std::string& path,
                         const std::function<void(std::string_view)>& take) {
    QFile file(ToQtText(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    ForEachTextLine(file, take);
    return true;
}

bool ReadTextFileLines(const std::string& path, LineList& lines) {
    lines.clear();
    return ForEachTextFileLine(path, [&](std::string_view line) { lines.emplace_back(line); });
}

LineList SplitTextLines(std::string_view text) {
    LineList lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(WithoutCR(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

} // namespace kel
