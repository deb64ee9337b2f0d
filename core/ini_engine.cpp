#include "core/ini_engine.h"

#include "core/file_writes.h"
#include "core/message_boxes.h"
#include "core/private_profile.h"
#include "core/qt_text.h"
#include "core/text_lines.h"
#include "core/util1.h"
#include "core/wide_text.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace kel {

namespace {

const std::string CrLf = "\r\n";
constexpr qint64 BodyWritePiece = 200;

void OpenOrThrow(QFile& file, QIODevice::OpenMode mode, const std::string& fileName) {
    if (!file.open(mode)) throw FileOpenError(fileName);
}

// A file the engine writes into in place is opened unbuffered: a write that fails
// leaves nothing in a buffer that a later flush or close could still put in the file.
constexpr QIODevice::OpenMode InPlaceMode = QIODevice::ReadWrite | QIODevice::Unbuffered;

// Where a section lies: its header line and the byte after that line's end.
struct SectionSpot {
    std::int64_t Header = 0;
    std::int64_t BodyStart = 0;
    // The line end a header on the file's last line still lacks; empty when it has one.
    std::string MissingLineEnd;
};

// Whether the header text that ends at end is followed by a line end (LF, CR LF, or the
// end of the file), which makes it the whole line; sets where the body starts.
bool HeaderLineEndsAt(QFile& file, std::int64_t end, SectionSpot& spot) {
    const std::int64_t size = file.size();
    spot.MissingLineEnd.clear();
    if (end >= size) {
        spot.BodyStart = size;
        spot.MissingLineEnd = CrLf;
        return true;
    }
    if (!file.seek(end)) return false;
    const QByteArray next = file.read(2);
    if (next.startsWith('\n')) {
        spot.BodyStart = end + 1;
        return true;
    }
    if (next == "\r\n") {
        spot.BodyStart = end + 2;
        return true;
    }
    if (next == "\r" && end + 1 >= size) {
        spot.BodyStart = size;
        spot.MissingLineEnd = "\n";
        return true;
    }
    return false;
}

// The first line that is exactly header, searched in blocks; a header is never taken
// from inside a value, nor from a damaged header line that goes on after its "]".
bool LocateSection(QFile& file, const std::string& header, SectionSpot& spot) {
    // One byte before each block is kept as well, so that a match can be checked for
    // standing at a line start.
    const std::int64_t overlap = std::int64_t(header.size()) + 1;
    if (header.empty() || overlap >= IniBlockSize) return false;
    std::int64_t blockStart = 0;
    while (true) {
        if (!file.seek(blockStart)) return false;
        const QByteArray block = file.read(IniBlockSize);
        const std::string text(block.constData(), size_t(block.size()));
        // At index 0 of a later block the match lay whole in the previous block.
        size_t at = blockStart == 0 ? text.find(header) : text.find(header, 1);
        while (at != std::string::npos) {
            if ((at == 0 || text[at - 1] == '\n') &&
                HeaderLineEndsAt(file, blockStart + std::int64_t(at + header.size()), spot)) {
                spot.Header = blockStart + std::int64_t(at);
                return true;
            }
            at = text.find(header, at + 1);
        }
        if (block.size() < IniBlockSize) return false;
        blockStart += block.size() - overlap;
    }
}

bool FindSection(const std::string& fileName, const std::string& section, SectionSpot& spot) {
    if (!FileExists(fileName)) return false;
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadOnly, fileName);
    return LocateSection(file, "[" + section + "]", spot);
}

// A section's body: from bodyStart up to the line end that precedes the next line
// beginning with "[" (that line end, LF or CR LF, excluded), or to the end of the file.
// nextSection is the offset of that "[" (the file's size when there is none). A body
// that itself begins with "[" is empty: the header's own line end is followed by the
// next header.
std::string ReadSectionBody(QFile& file, std::int64_t bodyStart, std::int64_t& nextSection) {
    const std::int64_t size = file.size();
    if (bodyStart >= size || !file.seek(bodyStart)) {
        nextSection = size;
        return std::string();
    }
    // The leading LF stands for the header's line end, so that a body beginning with
    // "[" ends at once; text index i is file offset bodyStart - 1 + i.
    std::string text = "\n";
    size_t searchFrom = 0;
    while (true) {
        const QByteArray block = file.read(IniBlockSize);
        text.append(block.constData(), size_t(block.size()));
        const size_t cut = text.find("\n[", searchFrom);
        if (cut != std::string::npos) {
            nextSection = bodyStart + std::int64_t(cut);
            size_t end = cut;
            if (end >= 2 && text[end - 1] == '\r') --end;
            return end > 1 ? text.substr(1, end - 1) : std::string();
        }
        if (block.size() < IniBlockSize) break;
        searchFrom = text.size() - 1;
    }
    nextSection = size;
    return text.substr(1);
}

// One line of a body without its line end, and where it begins within the body.
struct BodyLine {
    std::string Text;
    std::int64_t Offset = 0;
};

std::vector<BodyLine> SplitBodyLines(const std::string& body) {
    std::vector<BodyLine> lines;
    size_t start = 0;
    while (true) {
        const size_t end = body.find('\n', start);
        BodyLine line;
        line.Offset = std::int64_t(start);
        line.Text = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.Text.empty() && line.Text.back() == '\r') line.Text.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Length of the key part of a line that begins with key + "=" or key + " =" (the index
// of the byte after the equals sign); 0 when the line begins with neither.
size_t KeyPrefixLength(const std::string& line, const std::string& key) {
    if (StartsWith(line, key + "=")) return key.size() + 1;
    if (StartsWith(line, key + " =")) return key.size() + 2;
    return 0;
}

// The line of key as the lookups take it: the first line with key + "=", or failing
// that the first with key + " ="; -1 when none.
int FindKeyLine(const std::vector<BodyLine>& lines, const std::string& key) {
    for (const std::string& prefix : {key + "=", key + " ="})
        for (size_t i = 0; i < lines.size(); ++i)
            if (StartsWith(lines[i].Text, prefix)) return int(i);
    return -1;
}

// The key and value lists of a body's lines, as the rewrite of a section takes them:
// the key is the text before the first equals sign, the value the text after it without
// leading blanks. listIndex[i] is line i's place in the lists, -1 for a line left out.
void BodyToLists(const std::vector<BodyLine>& lines, LineList& keys, LineList& values,
                 std::vector<int>& listIndex) {
    listIndex.assign(lines.size(), -1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i].Text;
        // A line without "=" holds no value: it can only be the remains of a damaged
        // write. Keeping it as "line=" would let an empty value shadow the real key.
        const size_t eq = line.find('=');
        if (line.empty() || eq == std::string::npos) continue;
        listIndex[i] = int(keys.size());
        keys.push_back(line.substr(0, eq));
        values.push_back(TrimLeftSpaces(line.substr(eq + 1)));
    }
}

std::string LinesText(const LineList& keys, const LineList& values) {
    std::string text;
    for (size_t i = 0; i < keys.size(); ++i)
        text += keys[i] + "=" + (i < values.size() ? values[i] : std::string()) + CrLf;
    return text;
}

// Overwrites bytes of the same length in place. A write that fails puts the old bytes
// back, so that no value is left half old and half new; overwriting takes no new room
// on the disk, so this works where the failed write ran out of it.
bool OverwriteInPlace(QFile& file, std::int64_t at, const std::string& text, const std::string& old,
                      const std::string& fileName) {
    if (file.seek(at) && WriteFileBytes(file, text)) return true;
    if (file.seek(at)) WriteFileBytes(file, old);
    ShowInfo(WriteErrorMessage(fileName));
    return false;
}

// Copies the bytes [from, to) of source to target in blocks.
bool CopyRange(QFile& source, SafeFileWriter& target, std::int64_t from, std::int64_t to) {
    if (!source.seek(from)) return false;
    std::int64_t left = to - from;
    while (left > 0) {
        const QByteArray block = source.read(std::min<std::int64_t>(left, IniBlockSize));
        if (block.isEmpty()) return false;
        if (!target.Write(block.constData(), block.size())) return false;
        left -= block.size();
    }
    return true;
}

// Writes a new copy of fileName through the safe writer (copy reads the original and
// writes the copy, and says whether every write went through). Any failure leaves the
// original as it was, the temporary file removed, and the player told.
template <class Copy> bool RewriteThroughTemp(const std::string& fileName, Copy copy) {
    SafeFileWriter temp(fileName);
    if (!temp.Open()) {
        ShowInfo(temp.FaultText());
        return false;
    }
    bool written = false;
    {
        QFile source(ToQ(fileName));
        OpenOrThrow(source, QIODevice::ReadOnly, fileName);
        written = copy(source, temp);
    }
    if (written && temp.Commit()) return true;
    ShowInfo(temp.Fault() == FileWriteFault::None ? WriteErrorMessage(fileName) : temp.FaultText());
    return false;
}

class BusyScope {
public:
    explicit BusyScope(ColumnReplaceProgress* progress) : progress_(progress) {
        if (progress_) progress_->BusyBegin();
    }
    ~BusyScope() {
        if (progress_) progress_->BusyEnd();
    }

private:
    ColumnReplaceProgress* progress_;
};

} // namespace

int FindLineStart(const std::string& text, const std::string& prefix) {
    if (StartsWith(text, prefix)) return 1;
    const size_t at = text.find("\n" + prefix);
    return at == std::string::npos ? 0 : int(at) + 2;
}

int FindIniKey(const std::string& body, const std::string& key) {
    const int p = FindLineStart(body, key + "=");
    return p > 0 ? p : FindLineStart(body, key + " =");
}

bool FindIniSection(const std::string& fileName, const std::string& header, std::int64_t& offset) {
    WriteHeldProfileFile(fileName);
    if (!FileExists(fileName)) return false;
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadOnly, fileName);
    SectionSpot spot;
    if (!LocateSection(file, header, spot)) return false;
    offset = spot.Header;
    return true;
}

bool ReadIniValue(const std::string& fileName, const std::string& section,
                  const std::string& defaultValue, const std::string& key, std::string& value) {
    WriteHeldProfileFile(fileName);
    value = defaultValue;
    if (!FileExists(fileName)) return false;
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadOnly, fileName);
    SectionSpot spot;
    if (!LocateSection(file, "[" + section + "]", spot)) return false;
    std::int64_t nextSection = 0;
    const std::vector<BodyLine> lines =
        SplitBodyLines(ReadSectionBody(file, spot.BodyStart, nextSection));
    const int i = FindKeyLine(lines, key);
    if (i < 0) return false;
    const std::string& line = lines[size_t(i)].Text;
    value = TrimRightSpaces(line.substr(KeyPrefixLength(line, key)));
    return true;
}

bool ReadIniSectionValues(const std::string& fileName, const std::string& section,
                          const LineList& keys, LineList& values, const LineList& defaults) {
    WriteHeldProfileFile(fileName);
    values = defaults;
    values.resize(keys.size());
    if (!FileExists(fileName)) return false;
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadOnly, fileName);
    const std::string header = "[" + section + "]";
    std::vector<bool> found(keys.size(), false);
    size_t missing = keys.size();
    bool inside = false;
    TextLineReader lines(file);
    for (std::string line; lines.Next(line);) {
        if (!inside) {
            inside = line == header;
            if (inside && missing == 0) return true;
            continue;
        }
        if (StartsWith(line, "[")) break;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (KeyPrefixLength(line, keys[i]) == 0) continue;
            values[i] = line.substr(line.find('=') + 1);
            if (!found[i]) {
                found[i] = true;
                --missing;
            }
            break;
        }
        if (missing == 0) return true;
    }
    return false;
}

void ReadIniSectionNames(const std::string& fileName, LineList& names) {
    WriteHeldProfileFile(fileName);
    names.clear();
    if (!FileExists(fileName)) return;
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadOnly, fileName);
    TextLineReader lines(file);
    for (std::string line; lines.Next(line);) {
        // Only whole header lines: a damaged one names no section a writer could find.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
            names.push_back(line.substr(1, line.size() - 2));
    }
}

void ReadIniKeys(const std::string& fileName, const std::string& section, LineList& keys) {
    WriteHeldProfileFile(fileName);
    keys.clear();
    if (!FileExists(fileName)) return;
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadOnly, fileName);
    const std::string header = "[" + section + "]";
    bool inside = false;
    TextLineReader lines(file);
    for (std::string line; lines.Next(line);) {
        if (!inside) {
            inside = line == header;
            continue;
        }
        if (StartsWith(line, "[")) break;
        if (line.empty()) continue;
        keys.push_back(TrimRightSpaces(line.substr(0, line.find('='))));
    }
}

bool WriteIniValue(const std::string& fileName, const std::string& section, const std::string& key,
                   const std::string& value) {
    WriteHeldProfileFile(fileName);
    SectionSpot spot;
    if (!FindSection(fileName, section, spot))
        return AppendIniSection(fileName, section, {key}, {value});

    LineList keys;
    LineList values;
    int keyLine = -1;
    std::vector<int> listIndex;
    {
        QFile file(ToQ(fileName));
        OpenOrThrow(file, InPlaceMode, fileName);
        std::int64_t nextSection = 0;
        const std::vector<BodyLine> lines =
            SplitBodyLines(ReadSectionBody(file, spot.BodyStart, nextSection));
        BodyToLists(lines, keys, values, listIndex);
        keyLine = FindKeyLine(lines, key);
        if (keyLine >= 0) {
            const BodyLine& line = lines[size_t(keyLine)];
            const size_t valueAt = KeyPrefixLength(line.Text, key);
            // Values of these files are fixed-width; one of another length would run
            // over the line end, so it takes the section rewrite instead.
            if (line.Text.size() - valueAt == value.size())
                return OverwriteInPlace(file, spot.BodyStart + line.Offset + std::int64_t(valueAt),
                                        value, line.Text.substr(valueAt), fileName);
        }
    }
    if (keyLine >= 0) {
        values[size_t(listIndex[size_t(keyLine)])] = value;
    } else {
        keys.push_back(key);
        values.push_back(value);
    }
    return RewriteIniSection(fileName, section, keys, values);
}

bool RewriteIniSection(const std::string& fileName, const std::string& section,
                       const LineList& keys, const LineList& values) {
    WriteHeldProfileFile(fileName);
    // The section is checked before the temporary file is made, so that a missing
    // section leaves nothing behind.
    SectionSpot spot;
    if (!FindSection(fileName, section, spot)) return false;
    return RewriteThroughTemp(fileName, [&](QFile& source, SafeFileWriter& temp) {
        const std::int64_t size = source.size();
        std::int64_t nextSection = 0;
        ReadSectionBody(source, spot.BodyStart, nextSection);

        bool written = CopyRange(source, temp, 0, std::min(spot.BodyStart, size));
        // A header on the file's last line without its line end gets one.
        if (written) written = temp.Write(spot.MissingLineEnd);
        const std::string newBody = LinesText(keys, values) + CrLf;
        for (size_t at = 0; written && at < newBody.size(); at += BodyWritePiece) {
            const qint64 piece = std::min<qint64>(BodyWritePiece, qint64(newBody.size() - at));
            written = temp.Write(newBody.data() + at, piece);
        }
        return written && CopyRange(source, temp, nextSection, size);
    });
}

bool ReplaceIniSection(const std::string& fileName, const std::string& section,
                       const LineList& keys, const LineList& values) {
    WriteHeldProfileFile(fileName);
    SectionSpot spot;
    if (!FindSection(fileName, section, spot))
        return AppendIniSection(fileName, section, keys, values);
    const std::string text = LinesText(keys, values);
    {
        QFile file(ToQ(fileName));
        OpenOrThrow(file, InPlaceMode, fileName);
        std::int64_t nextSection = 0;
        ReadSectionBody(file, spot.BodyStart, nextSection);
        std::string region;
        if (nextSection > spot.BodyStart && file.seek(spot.BodyStart)) {
            const QByteArray bytes = file.read(nextSection - spot.BodyStart);
            region.assign(bytes.constData(), size_t(bytes.size()));
        }
        // The lines go over the old ones only when they end exactly at an old CR LF
        // inside the section; otherwise they would cut a line or run into the next
        // section, and the section is rewritten instead.
        const size_t n = text.size();
        const bool fits = n <= region.size() && (n == 0 || region.compare(n - 2, 2, CrLf) == 0);
        if (fits)
            return OverwriteInPlace(file, spot.BodyStart, text, region.substr(0, n), fileName);
    }
    return RewriteIniSection(fileName, section, keys, values);
}

bool AppendIniSection(const std::string& fileName, const std::string& section, const LineList& keys,
                      const LineList& values) {
    WriteHeldProfileFile(fileName);
    const bool existed = FileExists(fileName);
    QFile file(ToQ(fileName));
    OpenOrThrow(file, InPlaceMode, fileName);
    const std::int64_t size = file.size();
    const std::string text = CrLf + "[" + section + "]" + CrLf + LinesText(keys, values);
    if (!file.seek(size) || !WriteFileBytes(file, text)) {
        // Whatever part of the section reached the file is taken off again.
        CutFileBack(file, size);
        file.close();
        if (!existed) RemoveFile(fileName);
        ShowInfo(WriteErrorMessage(fileName));
        return false;
    }
    return true;
}

bool ReplaceColumnTextInFile(const std::string& fileName, int column, const std::string& oldText,
                             ColumnReplaceProgress* progress, const std::string& newText) {
    WriteHeldProfileFile(fileName);
    if (!FileExists(fileName)) return false;
    BusyScope busy(progress);
    return RewriteThroughTemp(fileName, [&](QFile& source, SafeFileWriter& temp) {
        bool written = true;
        int lineCount = 0;
        TextLineReader lines(source);
        for (std::string line; written && lines.Next(line);) {
            const size_t at = size_t(column > 0 ? column - 1 : 0);
            if (column > 0 && at < line.size() && line.compare(at, oldText.size(), oldText) == 0 &&
                at + oldText.size() <= line.size())
                line = line.substr(0, at) + newText + line.substr(at + oldText.size());
            line += CrLf;
            written = temp.Write(line);
            ++lineCount;
            if (progress) {
                progress->LineCopied();
                if (lineCount % 10 == 0) progress->Refresh();
            }
        }
        return written;
    });
}

bool CreateEmptyFile(const std::string& fileName) {
    WriteHeldProfileFile(fileName);
    QFile file(ToQ(fileName));
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

} // namespace kel
