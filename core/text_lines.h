// The one way the program reads its text files as lines. Every data file is single-byte
// text (Latin-1) with CR LF line ends; files edited by hand may have bare LF ends.
//
// - A line ends at an LF. A CR just before that LF is part of the line end and is
//   dropped; so is a CR that is the very last byte of the file (a CR LF cut short).
//   A CR anywhere else stays in the line as an ordinary byte.
// - A last line without its line end is a line too; a final line end adds no empty line,
//   so an empty file has no lines and "\r\n" alone is one empty line.
// - The bytes are handed on as they are: nothing is decoded, trimmed or dropped, so a
//   byte above 0x7F is the Latin-1 character the file holds.
// - A file that cannot be opened (missing, a folder, no permission) is reported by a
//   false result and no line at all; what that means to the player is the caller's to
//   say, since some files are optional and others must be there.
#pragma once

#include "core/util1.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QIODevice;

namespace kel {

// Reads the lines of an open device from where it stands, a block at a time, so that a
// large file never lies in memory whole. The device is read ahead of the lines handed
// out: a caller that seeks on it afterwards starts a new reader.
class TextLineReader {
public:
    explicit TextLineReader(QIODevice& device);
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // The next line, valid up to the next call; false once every line was handed out.
    bool Next(std::string_view& line);
    // The same, copied into line (emptied at the end).
    bool Next(std::string& line);

private:
    QIODevice& device_;
    std::vector<char> block_;
    std::size_t at_ = 0;     // the first byte of block_ not yet handed out
    std::size_t filled_ = 0; // the bytes of block_ read from the device
    std::string pending_;    // the start of a line whose end lies in a later block
    bool pendingHandedOut_ = false;
    bool ended_ = false;
};

// Hands every line of the open device, from where it stands, to take.
void ForEachTextLine(QIODevice& device, const std::function<void(std::string_view)>& take);

// Hands every line of the file to take; false, with nothing handed on, when the file
// cannot be opened.
bool ForEachTextFileLine(const std::string& path,
                         const std::function<void(std::string_view)>& take);

// The lines of the file; false, with the list empty, when the file cannot be opened.
bool ReadTextFileLines(const std::string& path, LineList& lines);

// The lines of text already in memory (a whole file's bytes), by the same rule.
LineList SplitTextLines(std::string_view text);

} // namespace kel
