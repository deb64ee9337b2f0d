// The private-profile INI files (the preferences file and the random-appearance lists):
// section and key names match regardless of letter case (Latin-1), values are read
// trimmed and without one pair of enclosing quotes, a missing key yields the caller's
// default. A write changes only its own line, keeps every other byte of the file, and
// replaces the file in one step through the safe writer (file_writes.h), so a failure
// leaves the old file whole; a missing file is created by the first write.
#pragma once

#include "core/util1.h"

#include <string>
#include <utility>
#include <vector>

namespace kel {

std::string ProfileReadString(const std::string& fileName, const std::string& section,
                              const std::string& key, const std::string& defaultValue);
// The value as a decimal integer; the default when it is missing or not a number.
int ProfileReadInt(const std::string& fileName, const std::string& section, const std::string& key,
                   int defaultValue);
// An integer value other than 0 is true.
bool ProfileReadBool(const std::string& fileName, const std::string& section,
                     const std::string& key, bool defaultValue);
// The keys of the section, in file order (comment lines left out).
void ProfileReadSection(const std::string& fileName, const std::string& section, LineList& keys);
// key + "=" + ProfileReadString(key) for every key of the section, in file order.
void ProfileReadSectionValues(const std::string& fileName, const std::string& section,
                              LineList& lines);

// The values of several keys of one section, each as ProfileReadString reads it, from one
// reading of the file (a list of numbered keys read whole).
std::vector<std::string> ProfileReadStrings(const std::string& fileName, const std::string& section,
                                            const std::vector<std::string>& keys,
                                            const std::string& defaultValue);

// The writers return false when the file could not be written (a missing folder, no
// rights, a full disk: the player is told which file) or when a name or value would break
// the file's lines (a line break in any of them, "=" in a key, "]" in a section name, an
// empty key).
bool ProfileWriteString(const std::string& fileName, const std::string& section,
                        const std::string& key, const std::string& value);
// Several keys of one section written in one step: the file ends as ProfileWriteString
// one key after the other would leave it (a key named twice keeps its last value). False,
// writing none, when any name or value could not be written.
bool ProfileWriteStrings(const std::string& fileName, const std::string& section,
                         const std::vector<std::pair<std::string, std::string>>& entries);
bool ProfileWriteInt(const std::string& fileName, const std::string& section,
                     const std::string& key, int value);
// Written as "1" or "0".
bool ProfileWriteBool(const std::string& fileName, const std::string& section,
                      const std::string& key, bool value);
// Removes the key's line from the section; true also when there was nothing to remove.
bool ProfileDeleteKey(const std::string& fileName, const std::string& section,
                      const std::string& key);
// Replaces the section (every section of that name) by one holding the entries in order,
// in one write of the file. A key that comes twice (letter case ignored) keeps its first
// place and its later value; an entry whose key or value would break the file's lines is
// left out. False when the file could not be written.
bool ProfileReplaceSection(const std::string& fileName, const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& entries);
// Removes the section's header and all its lines; true also when there was no section.
bool ProfileEraseSection(const std::string& fileName, const std::string& section);

// While writes are held, a write changes the file's text in memory only (readers see it
// there) and the file is written once, at the next flush: one write for a change of
// state that matters (a game's end, a dialog closed, the program's exit) instead of one
// per key. Releasing the hold flushes.
void HoldProfileWrites(bool hold);
// Writes every held file through the safe writer. A file that cannot be written stays
// held for the next flush, and the player is told which one; false then.
bool FlushProfileWrites();
// Writes the held text of that one file now: code outside these functions (the own INI
// engine) is about to read or write the file on the disk, and must find what the held
// writes made of it, nor have its own writes undone by a later flush.
void WriteHeldProfileFile(const std::string& fileName);
// Forgets the held texts without writing them and ends the hold (a test's reset).
void DiscardHeldProfileWrites();

} // namespace kel
