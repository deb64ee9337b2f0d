#include "core/ini_engine.h"

#include "core/message_boxes.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

namespace kel {

namespace {

const std::string CrLf = "\r\n";
constexpr qint64 BodyWritePiece = 200;

QString ToQ(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

std::filesystem::path ToFsPath(const std::string& s) {
    return std::filesystem::path(ToQ(s).toStdU16String());
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

void OpenOrThrow(QFile& file, QIODevice::OpenMode mode, const std::string& fileName) {
    if (!file.open(mode)) throw FileOpenError(fileName);
}

// Removes a temporary file on every path that does not hand it over. Declared before the
// QFile that writes it, so the file is closed before it is removed.
class TempFileGuard {
public:
    explicit TempFileGuard(std::string name) : name_(std::move(name)) {}
    ~TempFileGuard() {
        if (!released_) QFile::remove(ToQ(name_));
    }
    void Release() { released_ = true; }

private:
    std::string name_;
    bool released_ = false;
};

std::string FolderOf(const std::string& fileName) {
    QString folder = QFileInfo(ToQ(fileName)).absolutePath();
    return folder.toLatin1().toStdString();
}

// A section's body: from bodyStart up to the CR LF that precedes the next line beginning
// with "[" (that CR LF excluded), or to the end of the file. nextSection is the offset of
// that "[" (the file's size when there is none). A body that itself begins with "[" is
// empty: the header's own line end is followed by the next header.
std::string ReadSectionBody(QFile& file, std::int64_t bodyStart, std::int64_t& nextSection) {
    const std::int64_t size = file.size();
    if (bodyStart >= size) {
        nextSection = size;
        return std::string();
    }
    file.seek(bodyStart);
    // The leading CR LF stands for the header's line end, so that a body beginning with
    // "[" ends at once.
    std::string text = CrLf;
    size_t searchFrom = 0;
    while (true) {
        const QByteArray block = file.read(IniBlockSize);
        text.append(block.constData(), size_t(block.size()));
        const size_t cut = text.find("\r\n[", searchFrom);
        if (cut != std::string::npos) {
            nextSection = bodyStart + std::int64_t(cut); // text index cut + 2 is the "["
            return cut >= 2 ? text.substr(2, cut - 2) : std::string();
        }
        if (block.size() < IniBlockSize) break;
        searchFrom = text.size() >= 2 ? text.size() - 2 : 0;
    }
    nextSection = size;
    return text.substr(2);
}

std::int64_t BodyStartOf(std::int64_t headerOffset, const std::string& section) {
    return headerOffset + std::int64_t(section.size()) + 4;
}

// The line of text that begins at the 0-based index start, without its CR LF.
std::string LineAt(const std::string& text, size_t start) {
    const size_t end = text.find(CrLf, start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Length of the key part of a line that begins with key + "=" or key + " =" (the index
// of the byte after the equals sign); 0 when the line begins with neither.
size_t KeyPrefixLength(const std::string& line, const std::string& key) {
    if (StartsWith(line, key + "=")) return key.size() + 1;
    if (StartsWith(line, key + " =")) return key.size() + 2;
    return 0;
}

std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(CrLf, start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The key and value lists of a body's non-empty lines, as the rewrite of a section takes
// them: the key is the text before the first equals sign, the value the text after it
// without leading blanks.
void BodyToLists(const std::string& body, LineList& keys, LineList& values) {
    for (const std::string& line : SplitCrLf(body)) {
        // A line without "=" holds no value: it can only be the remains of a damaged
        // write. Keeping it as "line=" would let an empty value shadow the real key.
        const size_t eq = line.find('=');
        if (line.empty() || eq == std::string::npos) continue;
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

bool WriteAll(QFile& file, const char* data, qint64 length) {
    return file.write(data, length) == length;
}

// Writes text over the bytes at the given offset of a file open for writing, and flushes it.
bool WriteAt(QFile& file, std::int64_t at, const std::string& text) {
    return file.seek(at) && WriteAll(file, text.data(), qint64(text.size())) && file.flush();
}

// The next line of a file without its line end (LF, CR LF or none at the end).
std::string ReadLineText(QFile& file) {
    std::string line = file.readLine().toStdString();
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Copies the bytes [from, to) of source to target in blocks.
bool CopyRange(QFile& source, QFile& target, std::int64_t from, std::int64_t to) {
    if (!source.seek(from)) return false;
    std::int64_t left = to - from;
    while (left > 0) {
        const QByteArray block = source.read(std::min<std::int64_t>(left, IniBlockSize));
        if (block.isEmpty()) return false;
        if (!WriteAll(target, block.constData(), block.size())) return false;
        left -= block.size();
    }
    return true;
}

bool RenameOver(const std::string& tempName, const std::string& fileName) {
    std::error_code error;
    std::filesystem::rename(ToFsPath(tempName), ToFsPath(fileName), error);
    return !error;
}

FileReplaceStep currentReplaceStep = &RenameOver;

// Puts the finished temporary file in the place of the original in one step, so that a
// failure leaves the original as it was.
bool ReplaceWithTemp(const std::string& tempName, const std::string& fileName) {
    if (!currentReplaceStep(tempName, fileName)) {
        ShowInfo("Error in renaming the file: " + tempName + "\r" + "to:" + " " + fileName);
        return false;
    }
    return true;
}

bool MakeTempBeside(const std::string& fileName, std::string& tempName) {
    if (!CreateTempFileName(FolderOf(fileName), "rpl", tempName)) {
        ShowInfo("Error creating temp file.");
        return false;
    }
    return true;
}

bool FinishTemp(QFile& temp) {
    const bool flushed = temp.flush();
    temp.close();
    return flushed && temp.error() == QFileDevice::NoError;
}

// Writes a new copy of fileName into a temporary file beside it (copy reads the original
// and writes the copy, and says whether every write went through), then puts the copy in
// the original's place. Any failure leaves the original as it was and the temporary file
// removed.
template <class Copy> bool RewriteThroughTemp(const std::string& fileName, Copy copy) {
    std::string tempName;
    if (!MakeTempBeside(fileName, tempName)) return false;
    TempFileGuard guard(tempName);
    {
        QFile source(ToQ(fileName));
        OpenOrThrow(source, QIODevice::ReadOnly, fileName);
        QFile temp(ToQ(tempName));
        OpenOrThrow(temp, QIODevice::WriteOnly | QIODevice::Truncate, tempName);
        bool written = copy(source, temp);
        if (!FinishTemp(temp)) written = false;
        if (!written) {
            ShowInfo("Write error on file");
            return false;
        }
    }
    if (!ReplaceWithTemp(tempName, fileName)) return false;
    guard.Release();
    return true;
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

void SetFileReplaceStep(FileReplaceStep step) {
    currentReplaceStep = step ? step : &RenameOver;
}

int FindLineStart(const std::string& text, const std::string& prefix) {
    if (StartsWith(text, prefix)) return 1;
    const size_t at = text.find(CrLf + prefix);
    return at == std::string::npos ? 0 : int(at) + 3;
}

int FindIniKey(const std::string& body, const std::string& key) {
    const int p = FindLineStart(body, key + "=");
    return p > 0 ? p : FindLineStart(body, key + " =");
}

bool FindIniSection(const std::string& fileName, const std::string& header, std::int64_t& offset) {
    if (!FileExists(fileName)) return false;
    // One byte before each block is kept as well, so that a match can be checked for
    // standing at a line start; a header is never taken from inside a value.
    const std::int64_t overlap = std::int64_t(header.size()) + 1;
    if (header.empty() || overlap >= IniBlockSize) return false;
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadOnly, fileName);
    std::int64_t blockStart = 0;
    while (true) {
        const QByteArray block = file.read(IniBlockSize);
        const std::string text(block.constData(), size_t(block.size()));
        // At index 0 of a later block the match lay whole in the previous block.
        size_t at = blockStart == 0 ? text.find(header) : text.find(header, 1);
        while (at != std::string::npos) {
            if (at == 0 || text[at - 1] == '\n') {
                offset = blockStart + std::int64_t(at);
                return true;
            }
            at = text.find(header, at + 1);
        }
        if (block.size() < IniBlockSize) return false;
        blockStart += block.size() - overlap;
        if (!file.seek(blockStart)) return false;
    }
}

bool ReadIniValue(const std::string& fileName, const std::string& section,
                  const std::string& defaultValue, const std::string& key, std::string& value) {
    value = defaultValue;
    std::int64_t offset = 0;
    if (!FindIniSection(fileName, "[" + section + "]", offset)) return false;
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadOnly, fileName);
    std::int64_t nextSection = 0;
    const std::string body = ReadSectionBody(file, BodyStartOf(offset, section), nextSection);
    const int p = FindIniKey(body, key);
    if (p <= 0) return false;
    const std::string line = LineAt(body, size_t(p - 1));
    value = TrimRightSpaces(line.substr(KeyPrefixLength(line, key)));
    return true;
}

bool ReadIniSectionValues(const std::string& fileName, const std::string& section,
                          const LineList& keys, LineList& values, const LineList& defaults) {
    values = defaults;
    values.resize(keys.size());
    if (!FileExists(fileName)) return false;
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadOnly, fileName);
    const std::string header = "[" + section + "]";
    std::vector<bool> found(keys.size(), false);
    size_t missing = keys.size();
    bool inside = false;
    while (!file.atEnd()) {
        const std::string line = ReadLineText(file);
        if (!inside) {
            inside = StartsWith(line, header);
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
    names.clear();
    if (!FileExists(fileName)) return;
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadOnly, fileName);
    while (!file.atEnd()) {
        const std::string line = ReadLineText(file);
        if (StartsWith(line, "["))
            names.push_back(line.substr(1, line.size() >= 2 ? line.size() - 2 : 0));
    }
}

void ReadIniKeys(const std::string& fileName, const std::string& section, LineList& keys) {
    keys.clear();
    if (!FileExists(fileName)) return;
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadOnly, fileName);
    const std::string header = "[" + section + "]";
    bool inside = false;
    while (!file.atEnd()) {
        const std::string line = ReadLineText(file);
        if (!inside) {
            inside = StartsWith(line, header);
            continue;
        }
        if (StartsWith(line, "[")) break;
        if (line.empty()) continue;
        keys.push_back(TrimRightSpaces(line.substr(0, line.find('='))));
    }
}

bool WriteIniValue(const std::string& fileName, const std::string& section, const std::string& key,
                   const std::string& value) {
    std::int64_t offset = 0;
    if (!FindIniSection(fileName, "[" + section + "]", offset))
        return AppendIniSection(fileName, section, {key}, {value});

    LineList keys;
    LineList values;
    bool keyFound = false;
    {
        QFile file(ToQ(fileName));
        OpenOrThrow(file, QIODevice::ReadWrite, fileName);
        const std::int64_t bodyStart = BodyStartOf(offset, section);
        std::int64_t nextSection = 0;
        const std::string body = ReadSectionBody(file, bodyStart, nextSection);
        BodyToLists(body, keys, values);
        if (FindIniKey(body, key) > 0) {
            std::int64_t lineOffset = 0;
            for (const std::string& line : SplitCrLf(body)) {
                const size_t valueAt = KeyPrefixLength(line, key);
                if (valueAt == 0) {
                    lineOffset += std::int64_t(line.size()) + 2;
                    continue;
                }
                keyFound = true;
                // Values of these files are fixed-width; one of another length would run
                // over the line end, so it takes the section rewrite instead.
                if (line.size() - valueAt != value.size()) break;
                if (WriteAt(file, bodyStart + lineOffset + std::int64_t(valueAt), value))
                    return true;
                ShowInfo("Write error on file");
                return false;
            }
        }
    }
    if (keyFound) {
        // The first listed line with that key is the line found above.
        for (size_t i = 0; i < keys.size(); ++i) {
            if (KeyPrefixLength(keys[i] + "=", key) != 0) {
                values[i] = value;
                break;
            }
        }
    } else {
        keys.push_back(key);
        values.push_back(value);
    }
    return RewriteIniSection(fileName, section, keys, values);
}

bool RewriteIniSection(const std::string& fileName, const std::string& section,
                       const LineList& keys, const LineList& values) {
    // The section is checked before the temporary file is made, so that a missing
    // section leaves nothing behind.
    std::int64_t offset = 0;
    if (!FindIniSection(fileName, "[" + section + "]", offset)) return false;
    return RewriteThroughTemp(fileName, [&](QFile& source, QFile& temp) {
        const std::int64_t size = source.size();
        const std::int64_t bodyStart = BodyStartOf(offset, section);
        std::int64_t nextSection = 0;
        ReadSectionBody(source, bodyStart, nextSection);

        bool written = CopyRange(source, temp, 0, std::min(bodyStart, size));
        // A header on the file's last line without its line end gets one.
        if (written && bodyStart > size) {
            const std::string lineEnd =
                CrLf.substr(size_t(2 - std::min<std::int64_t>(2, bodyStart - size)));
            written = WriteAll(temp, lineEnd.data(), qint64(lineEnd.size()));
        }
        const std::string newBody = LinesText(keys, values) + CrLf;
        for (size_t at = 0; written && at < newBody.size(); at += BodyWritePiece) {
            const qint64 piece = std::min<qint64>(BodyWritePiece, qint64(newBody.size() - at));
            written = WriteAll(temp, newBody.data() + at, piece);
        }
        return written && CopyRange(source, temp, nextSection, size);
    });
}

bool ReplaceIniSection(const std::string& fileName, const std::string& section,
                       const LineList& keys, const LineList& values) {
    std::int64_t offset = 0;
    if (!FindIniSection(fileName, "[" + section + "]", offset))
        return AppendIniSection(fileName, section, keys, values);
    const std::string text = LinesText(keys, values);
    {
        QFile file(ToQ(fileName));
        OpenOrThrow(file, QIODevice::ReadWrite, fileName);
        const std::int64_t bodyStart = BodyStartOf(offset, section);
        std::int64_t nextSection = 0;
        const std::string body = ReadSectionBody(file, bodyStart, nextSection);
        // The lines go over the old ones only when they end exactly at an old line end
        // inside the section; otherwise they would cut a line or run into the next
        // section, and the section is rewritten instead.
        const std::string region =
            body + (nextSection > bodyStart + std::int64_t(body.size()) ? CrLf : "");
        const size_t n = text.size();
        const bool fits = n <= region.size() && (n == 0 || region.compare(n - 2, 2, CrLf) == 0);
        if (fits) {
            if (WriteAt(file, bodyStart, text)) return true;
            ShowInfo("Write error on file");
            return false;
        }
    }
    return RewriteIniSection(fileName, section, keys, values);
}

bool AppendIniSection(const std::string& fileName, const std::string& section, const LineList& keys,
                      const LineList& values) {
    QFile file(ToQ(fileName));
    OpenOrThrow(file, QIODevice::ReadWrite, fileName);
    const std::int64_t size = file.size();
    const std::string text = CrLf + "[" + section + "]" + CrLf + LinesText(keys, values);
    if (!WriteAt(file, size, text)) {
        // Whatever part of the section reached the file is taken off again.
        file.resize(size);
        ShowInfo("Write error on file");
        return false;
    }
    return true;
}

bool ReplaceColumnTextInFile(const std::string& fileName, int column, const std::string& oldText,
                             ColumnReplaceProgress* progress, const std::string& newText) {
    if (!FileExists(fileName)) return false;
    BusyScope busy(progress);
    return RewriteThroughTemp(fileName, [&](QFile& source, QFile& temp) {
        bool written = true;
        int lineCount = 0;
        while (written && !source.atEnd()) {
            std::string line = ReadLineText(source);
            const size_t at = size_t(column > 0 ? column - 1 : 0);
            if (column > 0 && at < line.size() && line.compare(at, oldText.size(), oldText) == 0 &&
                at + oldText.size() <= line.size())
                line = line.substr(0, at) + newText + line.substr(at + oldText.size());
            line += CrLf;
            written = WriteAll(temp, line.data(), qint64(line.size()));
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
    QFile file(ToQ(fileName));
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

} // namespace kel
