// The program's own engine for its large INI-like data files (statistics, scores, rule
// texts): finds a section by scanning raw bytes in blocks, reads values without loading
// the file, overwrites fixed-width values in place and rewrites a section through a
// temporary file in the same folder that replaces the original in one rename.
//
// File format: CR LF lines (lines that end in LF alone, as an editor may leave them, are
// read as well and keep their line ends); a section is a line that is exactly "[" + name
// + "]" and its body runs up to the next line that begins with "["; body lines are key +
// "=" + value (or key + " ="). Names, keys and column texts compare exactly
// (case-sensitive, untrimmed). A header line with anything after its "]" is no header
// of that name: its section is never written into, so a damaged header costs no record.
//
// Every write completes whole or leaves the file as it was: an append that fails is cut
// back, a rewrite goes through a temporary file that is flushed to the disk before it
// replaces the original. A file that exists but cannot be opened raises FileOpenError
// (core/util1.h); the other failures are shown with ShowInfo, naming the file, and
// reported by the result.
#pragma once

#include "core/file_writes.h"
#include "core/util1.h"

#include <cstdint>
#include <string>

namespace kel {

// Bytes read per step while searching a file.
inline constexpr int IniBlockSize = 8192;

// The outward side of ReplaceColumnTextInFile: the hourglass pointer and the label that
// counts the lines copied. The default does nothing.
class ColumnReplaceProgress {
public:
    virtual ~ColumnReplaceProgress() = default;
    virtual void BusyBegin() {}
    // One more line copied: the label's counter goes up by one.
    virtual void LineCopied() {}
    // Every 10 lines: repaint the label and let pending messages run.
    virtual void Refresh() {}
    virtual void BusyEnd() {}
};

// Offset (0-based) of the first line that is exactly header (up to its line end); false
// when the file is missing or no line is.
bool FindIniSection(const std::string& fileName, const std::string& header, std::int64_t& offset);
// value := key's value in [section] (trailing blanks removed), or defaultValue; true when
// the key was found.
bool ReadIniValue(const std::string& fileName, const std::string& section,
                  const std::string& defaultValue, const std::string& key, std::string& value);
// values := the keys' values in key order (untrimmed), defaults for the missing ones; true
// only when every key was found.
bool ReadIniSectionValues(const std::string& fileName, const std::string& section,
                          const LineList& keys, LineList& values, const LineList& defaults);
// The names of all sections, in file order.
void ReadIniSectionNames(const std::string& fileName, LineList& names);
// The keys of the section's lines, in order, without trailing blanks.
void ReadIniKeys(const std::string& fileName, const std::string& section, LineList& keys);
// Overwrites an existing value in place, rewrites the section for a new key (or for a
// value whose length differs from the stored one), appends the section when missing.
bool WriteIniValue(const std::string& fileName, const std::string& section, const std::string& key,
                   const std::string& value);
// Replaces the section's body by key=value lines and one empty line.
bool RewriteIniSection(const std::string& fileName, const std::string& section,
                       const LineList& keys, const LineList& values);
// Overwrites the section's first lines in place with key=value lines of the same lengths;
// appends the section when missing.
bool ReplaceIniSection(const std::string& fileName, const std::string& section,
                       const LineList& keys, const LineList& values);
// Appends CR LF, the header and the key=value lines at the end of the file.
bool AppendIniSection(const std::string& fileName, const std::string& section, const LineList& keys,
                      const LineList& values);
// In every line whose text at column (1-based) equals oldText, puts newText in its place.
bool ReplaceColumnTextInFile(const std::string& fileName, int column, const std::string& oldText,
                             ColumnReplaceProgress* progress, const std::string& newText);
// Creates an empty file; true when it was created, false when it was already there.
bool CreateEmptyFile(const std::string& fileName);
// 1-based position of the first line of text (the text's start or the character after a
// line end) that begins with prefix; 0 when none.
int FindLineStart(const std::string& text, const std::string& prefix);
// FindLineStart(body, key + "="), or failing that FindLineStart(body, key + " =").
int FindIniKey(const std::string& body, const std::string& key);

} // namespace kel
