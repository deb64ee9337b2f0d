#include "core/wide_text.h"

namespace kel {

namespace {

constexpr std::size_t EscapeLength = 5; // the escape byte and four hex digits

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The UTF-16 unit of an escape at text[at]; -1 when none stands there.
int EscapedUnit(const std::string& text, std::size_t at) {
    if (text[at] != WideCharEscape || text.size() - at < EscapeLength) return -1;
    int unit = 0;
    for (std::size_t i = 1; i < EscapeLength; ++i) {
        const int digit = HexValue(text[at + i]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

} // namespace

QString ToQtText(const std::string& text) {
    if (text.find(WideCharEscape) == std::string::npos)
        return QString::fromLatin1(text.data(), qsizetype(text.size()));
    QString result;
    result.reserve(qsizetype(text.size()));
    for (std::size_t at = 0; at < text.size(); ++at) {
        const int unit = EscapedUnit(text, at);
        if (unit >= 0) {
            result += QChar(char16_t(unit));
            at += EscapeLength - 1;
        } else {
            result += QChar(char16_t(static_cast<unsigned char>(text[at])));
        }
    }
    return result;
}

std::string FromQtText(const QString& text) {
    static const char* const Digits = "0123456789ABCDEF";
    std::string result;
    result.reserve(std::size_t(text.size()));
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit > 0xFF || unit == char16_t(static_cast<unsigned char>(WideCharEscape))) {
            result += WideCharEscape;
            for (int shift = 12; shift >= 0; shift -= 4)
                result += Digits[(unit >> shift) & 0xF];
        } else {
            result += char(unit);
        }
    }
    return result;
}

bool HoldsWideCharacters(const std::string& text) {
    for (std::size_t at = 0; at < text.size(); ++at)
        if (EscapedUnit(text, at) >= 0) return true;
    return false;
}

std::string FirstWideCharacter(const std::string& text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const int unit = EscapedUnit(text, at);
        if (unit < 0) continue;
        std::size_t length = EscapeLength;
        // A high surrogate goes with the low one after it.
        if (unit >= 0xD800 && unit < 0xDC00 && at + EscapeLength < text.size()) {
            const int low = EscapedUnit(text, at + EscapeLength);
            if (low >= 0xDC00 && low < 0xE000) length += EscapeLength;
        }
        return text.substr(at, length);
    }
    return std::string();
}

} // namespace kel
