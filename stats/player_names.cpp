#include "stats/player_names.h"

#include "core/util1.h"

#include <algorithm>
#include <cctype>

namespace kel {

namespace {

bool IsControlChar(unsigned char c) {
    // C0 controls, DEL and the Latin-1 C1 range: none of them prints, and CR or LF
    // would split a line of the files.
    return c < 32 || (c >= 127 && c < 160);
}

bool IsReservedName(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower == "version";
}

} // namespace

bool IsValidPlayerName(const std::string& name) {
    if (name.empty() || int(name.size()) > MaxPlayerNameLength) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    if (!IsValidFileName(name)) return false;
    for (unsigned char c : name) {
        if (IsControlChar(c) || c == '=' || c == '[' || c == ']') return false;
    }
    return !IsReservedName(name);
}

} // namespace kel
