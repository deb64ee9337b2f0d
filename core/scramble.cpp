#include "core/scramble.h"

#include <initializer_list>

namespace kel {

namespace {

unsigned Code(char c) {
    return static_cast<unsigned char>(c);
}

// Adds (sign +1) or subtracts (sign -1) the cycling key, modulo 256.
std::string ApplyKey(const std::string& text, const std::string& key, int sign) {
    // Without a key there is nothing to cycle through; the text stays as it is.
    if (key.empty()) return text;
    std::string result = text;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned k = Code(key[i % key.size()]);
        const unsigned c = sign > 0 ? Code(text[i]) + k : Code(text[i]) + 256u - k;
        result[i] = static_cast<char>(c & 0xFFu);
    }
    return result;
}

} // namespace

std::string ShiftScramble(const std::string& text) {
    std::string result = text;
    for (char& ch : result) {
        const unsigned c = Code(ch);
        ch = static_cast<char>(c < 80 ? c + 48 : c - 48);
    }
    return result;
}

std::string AddKeyEncode(const std::string& text, const std::string& key) {
    return ApplyKey(text, key, +1);
}

std::string SubKeyDecode(const std::string& text, const std::string& key) {
    return ApplyKey(text, key, -1);
}

std::int32_t StringChecksum(const std::string& text) {
    // Sums wrap around at 32 bits; the products are taken as signed 32-bit values, so
    // the halving truncates toward zero as the stored check values expect.
    std::uint32_t total = 0;
    for (size_t n = 0; n < text.size(); ++n) {
        const std::uint32_t c = Code(text[n]);
        const std::uint32_t i = static_cast<std::uint32_t>(n + 1);
        const std::int32_t product = static_cast<std::int32_t>(c * i);
        total += static_cast<std::uint32_t>(product / 2) + c + (i + c) % 3 + i;
    }
    return static_cast<std::int32_t>(total);
}

std::string PickChars(const std::string& text, int mode) {
    std::string result;
    auto take = [&](size_t position) {
        if (position >= 1 && position <= text.size()) result += text[position - 1];
    };
    switch (mode) {
    case 1:
        for (size_t p : {2, 3, 5, 6, 8, 9})
            take(p);
        break;
    case 2:
        for (size_t p : {3, 4, 6, 7, 9, 10})
            take(p);
        break;
    case 3:
        for (size_t p = 3; p <= 25; p += 2)
            take(p);
        break;
    case 4:
        for (size_t p = 2; p <= 24; p += 2)
            take(p);
        break;
    default:
        break;
    }
    return result;
}

} // namespace kel
