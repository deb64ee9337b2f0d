// The one rule for player names. A name becomes a key of the statistics files, a section
// name of the score stores and part of a progression file's name, so every place that
// takes a name from the player, or uses one to build a file name, asks this rule.
#pragma once

#include <string>

namespace kel {

// The longest name the settings record can hold (position 77).
inline constexpr int MaxPlayerNameLength = 30;

// True when the name can serve as a file-name part, an INI key and a section name: 1 to
// 30 characters; no leading or trailing blank; none of \ / : * ? " < > |, "=", "[", "]"
// or a control character; and not "Version", the name of the files' header section
// (letter case ignored).
bool IsValidPlayerName(const std::string& name);

} // namespace kel
