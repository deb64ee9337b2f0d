#include "core/private_profile.h"

#include "core/file_writes.h"
#include "core/message_boxes.h"
#include "core/qt_text.h"
#include "core/wide_text.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <vector>

namespace kel {

namespace {

bool IsProfileSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string Trim(const std::string& s) {
    size_t first = 0;
    size_t last = s.size();
    while (first < last && IsProfileSpace(s[first]))
        ++first;
    while (last > first && IsProfileSpace(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

// Latin-1 letters fold to lower case: A-Z and the accented capitals 0xC0-0xDE but 0xD7.
unsigned char FoldCase(char ch) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    return c;
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
}

enum class LineKind { Blank, Section, Key, Comment };

// One line of the file: its bytes are text[start, end), its line end runs to next.
struct ProfileLine {
    size_t start = 0;
    size_t end = 0;
    size_t next = 0;
    LineKind kind = LineKind::Blank;
    std::string name;                 // section or key name
    std::optional<std::string> value; // a key line without "=" has none
};

std::vector<ProfileLine> ParseLines(const std::string& text) {
    std::vector<ProfileLine> lines;
    size_t start = 0;
    while (start < text.size()) {
        ProfileLine line;
        line.start = start;
        const size_t lf = text.find('\n', start);
        line.next = lf == std::string::npos ? text.size() : lf + 1;
        line.end = lf == std::string::npos ? text.size() : lf;
        if (line.end > start && text[line.end - 1] == '\r') --line.end;
        const std::string content = Trim(text.substr(start, line.end - start));
        const size_t bracket = content.rfind(']');
        if (content.empty()) {
            line.kind = LineKind::Blank;
        } else if (content[0] == '[' && bracket != std::string::npos) {
            line.kind = LineKind::Section;
            line.name = content.substr(1, bracket - 1);
        } else if (content[0] == ';') {
            line.kind = LineKind::Comment;
        } else {
            line.kind = LineKind::Key;
            const size_t eq = content.find('=');
            line.name = Trim(content.substr(0, eq));
            if (eq != std::string::npos) line.value = Trim(content.substr(eq + 1));
        }
        lines.push_back(std::move(line));
        start = lines.back().next;
    }
    return lines;
}

// The first section of that name: the index of its header and the end of its body
// (the index of the next header or the line count). False when there is none.
bool FindSection(const std::vector<ProfileLine>& lines, const std::string& section, size_t& header,
                 size_t& bodyEnd) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != LineKind::Section || !SameName(lines[i].name, section)) continue;
        header = i;
        bodyEnd = i + 1;
        while (bodyEnd < lines.size() && lines[bodyEnd].kind != LineKind::Section)
            ++bodyEnd;
        return true;
    }
    return false;
}

bool IsKeyLine(const ProfileLine& line, const std::string& key) {
    return line.kind == LineKind::Key && !line.name.empty() && SameName(line.name, key);
}

std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        return value.substr(1, value.size() - 2);
    return value;
}

// Files whose writes are held in memory until the next flush, by name: their text as
// the writes left it. Readers see it before the file.
bool writesHeld = false;
std::map<std::string, std::string>& HeldTexts() {
    static std::map<std::string, std::string> texts;
    return texts;
}

// The whole file; false when it exists but cannot be read. A missing file is empty.
bool LoadText(const std::string& fileName, std::string& text, bool& exists) {
    text.clear();
    if (const auto held = HeldTexts().find(fileName); held != HeldTexts().end()) {
        text = held->second;
        exists = true;
        return true;
    }
    QFile file(ToQ(fileName));
    exists = file.exists();
    if (!exists) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    text.assign(bytes.constData(), size_t(bytes.size()));
    return file.error() == QFileDevice::NoError;
}

bool SaveText(const std::string& fileName, const std::string& text) {
    return ReplaceFileContent(fileName, text) == FileWriteFault::None;
}

bool HasLineBreak(const std::string& s) {
    return s.find_first_of("\r\n") != std::string::npos;
}

bool WritableNames(const std::string& section, const std::string& key) {
    if (HasLineBreak(section) || section.find(']') != std::string::npos) return false;
    const std::string trimmedKey = Trim(key);
    if (trimmedKey.empty() || HasLineBreak(key) || key.find('=') != std::string::npos) return false;
    return trimmedKey[0] != '[' && trimmedKey[0] != ';';
}

// Reads the file, lets edit change its text, and writes it back when it changed.
template <typename Edit> bool EditFile(const std::string& fileName, Edit edit) {
    std::string text;
    bool exists = false;
    if (!LoadText(fileName, text, exists)) return false;
    const std::string before = text;
    edit(text, ParseLines(text));
    if (exists && text == before) return true;
    if (!exists && text.empty()) return true;
    if (writesHeld) {
        HeldTexts()[fileName] = text;
        return true;
    }
    if (!SaveText(fileName, text)) {
        // The file stays as it was; the player hears which one was not written.
        ShowInfo(WriteErrorMessage(fileName));
        return false;
    }
    HeldTexts().erase(fileName); // a text a failed flush still held is now on the disk
    return true;
}

// Writes keys of a section into the text whose lines are given, each as its own write
// would: a key already there keeps its spelling and everything before its equals sign; a
// new one follows the section's last entry, before any blank lines; a missing section
// comes at the end. No key may find another's line (the caller sees to it).
void WriteKeys(std::string& text, const std::vector<ProfileLine>& lines, const std::string& section,
               const std::vector<std::pair<std::string, std::string>>& entries) {
    size_t header = 0;
    size_t bodyEnd = 0;
    if (!FindSection(lines, section, header, bodyEnd)) {
        if (!text.empty() && text.back() != '\n') text += "\r\n";
        text += "[" + section + "]\r\n";
        for (const auto& [key, value] : entries)
            text += key + "=" + value + "\r\n";
        return;
    }
    // The places are found on the text as it was read, and the changes made from its end
    // backwards, so that each place is still right when its turn comes.
    struct Change {
        size_t start;
        size_t end;
        std::string with;
    };
    std::vector<Change> changes;
    std::string added;
    for (const auto& [key, value] : entries) {
        size_t i = header + 1;
        while (i < bodyEnd && !IsKeyLine(lines[i], key))
            ++i;
        if (i == bodyEnd) {
            added += key + "=" + value + "\r\n";
            continue;
        }
        const std::string content = text.substr(lines[i].start, lines[i].end - lines[i].start);
        const size_t eq = content.find('=');
        const std::string keyPart = eq == std::string::npos
                                        ? content.substr(0, content.find_last_not_of(" \t") + 1)
                                        : content.substr(0, eq);
        changes.push_back({lines[i].start, lines[i].end, keyPart + "=" + value});
    }
    if (!added.empty()) {
        size_t last = header;
        for (size_t i = header + 1; i < bodyEnd; ++i)
            if (lines[i].kind != LineKind::Blank) last = i;
        const ProfileLine& after = lines[last];
        const bool ended = after.next > after.end;
        changes.push_back({after.next, after.next, (ended ? "" : "\r\n") + added});
    }
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return a.start > b.start; });
    for (const Change& change : changes)
        text.replace(change.start, change.end - change.start, change.with);
}

} // namespace

std::vector<std::string> ProfileReadStrings(const std::string& fileName, const std::string& section,
                                            const std::vector<std::string>& keys,
                                            const std::string& defaultValue) {
    std::vector<std::string> values(keys.size(), defaultValue);
    std::string text;
    bool exists = false;
    if (!LoadText(fileName, text, exists) || !exists) return values;
    const std::vector<ProfileLine> lines = ParseLines(text);
    size_t header = 0;
    size_t bodyEnd = 0;
    if (!FindSection(lines, section, header, bodyEnd)) return values;
    for (size_t k = 0; k < keys.size(); ++k)
        for (size_t i = header + 1; i < bodyEnd; ++i) {
            if (!IsKeyLine(lines[i], keys[k])) continue;
            if (lines[i].value) values[k] = Unquote(*lines[i].value);
            break;
        }
    return values;
}

std::string ProfileReadString(const std::string& fileName, const std::string& section,
                              const std::string& key, const std::string& defaultValue) {
    return ProfileReadStrings(fileName, section, {key}, defaultValue).front();
}

int ProfileReadInt(const std::string& fileName, const std::string& section, const std::string& key,
                   int defaultValue) {
    const std::string text = ProfileReadString(fileName, section, key, std::string());
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return defaultValue;
    long long number = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return defaultValue;
        number = number * 10 + (text[i] - '0');
        if (number > 1LL + INT_MAX) return defaultValue;
    }
    if (negative) number = -number;
    if (number < INT_MIN || number > INT_MAX) return defaultValue;
    return static_cast<int>(number);
}

bool ProfileReadBool(const std::string& fileName, const std::string& section,
                     const std::string& key, bool defaultValue) {
    return ProfileReadInt(fileName, section, key, defaultValue ? 1 : 0) != 0;
}

void ProfileReadSection(const std::string& fileName, const std::string& section, LineList& keys) {
    keys.clear();
    std::string text;
    bool exists = false;
    if (!LoadText(fileName, text, exists) || !exists) return;
    const std::vector<ProfileLine> lines = ParseLines(text);
    size_t header = 0;
    size_t bodyEnd = 0;
    if (!FindSection(lines, section, header, bodyEnd)) return;
    for (size_t i = header + 1; i < bodyEnd; ++i)
        if (lines[i].kind == LineKind::Key && !lines[i].name.empty()) keys.push_back(lines[i].name);
}

void ProfileReadSectionValues(const std::string& fileName, const std::string& section,
                              LineList& lines) {
    LineList keys;
    ProfileReadSection(fileName, section, keys);
    lines.clear();
    for (const std::string& key : keys)
        lines.push_back(key + "=" + ProfileReadString(fileName, section, key, std::string()));
}

bool ProfileWriteString(const std::string& fileName, const std::string& section,
                        const std::string& key, const std::string& value) {
    return ProfileWriteStrings(fileName, section, {{key, value}});
}

bool ProfileWriteStrings(const std::string& fileName, const std::string& section,
                         const std::vector<std::pair<std::string, std::string>>& entries) {
    for (const auto& [key, value] : entries)
        if (!WritableNames(section, key) || HasLineBreak(value)) return false;
    // Keys that may find each other's lines (the same name, in any case or spacing) are
    // written one after the other, each on the text the one before left.
    bool apart = true;
    for (size_t a = 0; apart && a < entries.size(); ++a)
        for (size_t b = a + 1; apart && b < entries.size(); ++b)
            apart = !SameName(Trim(entries[a].first), Trim(entries[b].first));
    return EditFile(fileName, [&](std::string& text, const std::vector<ProfileLine>& lines) {
        if (apart) {
            WriteKeys(text, lines, section, entries);
            return;
        }
        for (const auto& entry : entries)
            WriteKeys(text, ParseLines(text), section, {entry});
    });
}

bool ProfileWriteInt(const std::string& fileName, const std::string& section,
                     const std::string& key, int value) {
    return ProfileWriteString(fileName, section, key, std::to_string(value));
}

bool ProfileWriteBool(const std::string& fileName, const std::string& section,
                      const std::string& key, bool value) {
    return ProfileWriteString(fileName, section, key, value ? "1" : "0");
}

bool ProfileDeleteKey(const std::string& fileName, const std::string& section,
                      const std::string& key) {
    return EditFile(fileName, [&](std::string& text, const std::vector<ProfileLine>& lines) {
        size_t header = 0;
        size_t bodyEnd = 0;
        if (!FindSection(lines, section, header, bodyEnd)) return;
        // From the back, so that the offsets of the lines still to go stay valid.
        for (size_t i = bodyEnd; i-- > header + 1;)
            if (IsKeyLine(lines[i], key))
                text.erase(lines[i].start, lines[i].next - lines[i].start);
    });
}

namespace {

// Every section of that name goes, so that no hand-made duplicate takes its place.
void EraseSections(std::string& text, const std::vector<ProfileLine>& lines,
                   const std::string& section) {
    for (size_t i = lines.size(); i-- > 0;) {
        if (lines[i].kind != LineKind::Section || !SameName(lines[i].name, section)) continue;
        size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != LineKind::Section)
            ++end;
        const size_t to = end < lines.size() ? lines[end].start : text.size();
        text.erase(lines[i].start, to - lines[i].start);
    }
}

} // namespace

bool ProfileEraseSection(const std::string& fileName, const std::string& section) {
    return EditFile(fileName, [&](std::string& text, const std::vector<ProfileLine>& lines) {
        EraseSections(text, lines, section);
    });
}

bool ProfileReplaceSection(const std::string& fileName, const std::string& section,
                           const std::vector<std::pair<std::string, std::string>>& entries) {
    if (!WritableNames(section, "key")) return false;
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& [key, value] : entries) {
        if (!WritableNames(section, key) || HasLineBreak(value)) continue;
        // A named copy of the binding: clang before 16 cannot capture a structured binding.
        const std::string& name = key;
        auto same = std::find_if(kept.begin(), kept.end(),
                                 [&](const auto& entry) { return SameName(entry.first, name); });
        if (same == kept.end())
            kept.emplace_back(key, value);
        else
            same->second = value;
    }
    return EditFile(fileName, [&](std::string& text, const std::vector<ProfileLine>& lines) {
        EraseSections(text, lines, section);
        if (!text.empty() && text.back() != '\n') text += "\r\n";
        text += "[" + section + "]\r\n";
        for (const auto& [key, value] : kept)
            text += key + "=" + value + "\r\n";
    });
}

void HoldProfileWrites(bool hold) {
    if (!hold) FlushProfileWrites();
    writesHeld = hold;
}

bool FlushProfileWrites() {
    bool allWritten = true;
    std::map<std::string, std::string>& held = HeldTexts();
    for (auto it = held.begin(); it != held.end();) {
        if (SaveText(it->first, it->second)) {
            it = held.erase(it);
            continue;
        }
        // Kept for the next flush; the player hears of it now.
        ShowInfo(WriteErrorMessage(it->first));
        allWritten = false;
        ++it;
    }
    return allWritten;
}

void WriteHeldProfileFile(const std::string& fileName) {
    const auto held = HeldTexts().find(fileName);
    if (held == HeldTexts().end()) return;
    if (SaveText(fileName, held->second)) {
        HeldTexts().erase(held);
        return;
    }
    ShowInfo(WriteErrorMessage(fileName));
}

void DiscardHeldProfileWrites() {
    HeldTexts().clear();
    writesHeld = false;
}

} // namespace kel
