// Text as the program holds it in std::string: Latin-1, one byte a character, as the
// record files are. A character beyond Latin-1 that the system gives (in a folder or
// file name, or typed into a dialog on its way to a message) is held as the byte 0x01
// and the four hex digits of its UTF-16 unit, so that a path survives its trip through
// the program whole and a message can still show the character. The escape byte never
// stands in a record or a message of ours, so Latin-1 text converts as it always did.
#pragma once

#include <QString>

#include <string>

namespace kel {

inline constexpr char WideCharEscape = '\x01';

// The text for Qt: Latin-1, escapes turned back into their characters.
QString ToQtText(const std::string& text);
// The text of Qt's string: Latin-1 characters as they are, every other one escaped.
std::string FromQtText(const QString& text);
// Whether the text holds a character beyond Latin-1, which no record file can store.
bool HoldsWideCharacters(const std::string& text);
// The first character of the text beyond Latin-1, as it is held (escaped); empty when
// there is none. A character beyond the 16-bit range takes two escapes.
std::string FirstWideCharacter(const std::string& text);

} // namespace kel
