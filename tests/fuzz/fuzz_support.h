// Shared by the fuzz targets of the file readers: a data folder of their own, services
// that answer without a window, and the check every writer must pass after reading a
// damaged file: the sections it was not asked to write keep their bytes.
#pragma once

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/qt_text.h"
#include "core/util1.h"
#include "tests/stats/counted_game.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kel::fuzz {

// Message boxes are only counted, and nothing ends the process but a failed check.
class QuietMessages final : public MessageService {
public:
    void Info(const std::string&) override { ++infos; }
    void ExitProgram(int) override {}
    int infos = 0;
};

// One folder for the whole run, emptied before every input.
class FuzzFolder {
public:
    FuzzFolder() {
        if (!dir_.isValid()) std::abort();
    }
    std::string Folder() const { return dir_.path().toStdString() + "/"; }
    std::string Path(const std::string& name) const { return Folder() + name; }
    void Clear() const {
        QDir dir(dir_.path());
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
            dir.remove(name);
    }
    void Write(const std::string& name, const std::string& bytes) const {
        QFile file(Latin1(Path(name)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(bytes.data(), qint64(bytes.size()));
    }
    std::string Read(const std::string& name) const {
        QFile file(Latin1(Path(name)));
        if (!file.open(QIODevice::ReadOnly)) return std::string();
        const QByteArray bytes = file.readAll();
        return std::string(bytes.constData(), std::size_t(bytes.size()));
    }
    bool Exists(const std::string& name) const { return QFile::exists(Latin1(Path(name))); }

private:
    QTemporaryDir dir_;
};

// What every input starts from: the run's folder emptied, the core globals reset and the
// quiet message boxes installed.
struct FuzzRun {
    QuietMessages messages;
    FuzzFolder folder;
};
inline FuzzRun& NewInput() {
    static FuzzRun run;
    run.folder.Clear();
    ResetCoreGlobals();
    DataFolderPath = run.folder.Folder();
    SetMessageService(&run.messages);
    return run;
}

// The catalogue beside the fuzz targets, loaded once and put back for every input: the
// saved games name its games and a new hi-score table is sized by them.
inline void UseCatalogue() {
    static const TMainGame loaded = [] {
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        MainGame.LoadGameList();
        return MainGame;
    }();
    ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
    MainGame = loaded;
}

// Something of the list the choice picks, or the fallback.
inline std::string Pick(const LineList& list, unsigned choice, const std::string& fallback) {
    if (list.empty() || choice % (list.size() + 1) == list.size()) return fallback;
    return list[choice % (list.size() + 1)];
}

// A game section of a record file ("0012"), picked among those the file holds, or the
// fallback.
inline std::string PickGameSection(const std::string& path, unsigned choice,
                                   const std::string& fallback) {
    LineList sections;
    ReadIniSectionNames(path, sections);
    LineList games;
    for (const std::string& name : sections)
        if (name.size() == 4 && IsDigitsOnly(name)) games.push_back(name);
    return Pick(games, choice, fallback);
}

// The fuzz input as file bytes.
inline std::string Bytes(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Stops the run so that libFuzzer keeps the input that broke a rule.
inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
inline void Check(bool holds, const char* what) {
    if (!holds) Fail(what);
}

// The lines of text with their line ends, split after every LF.
inline std::vector<std::string> RawLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// A line without its line end (LF or CR LF).
inline std::string LineText(std::string line) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// The text cut into sections as a reader sees them: the bytes before the first header,
// then each header line with everything up to the next header. isHeader tells a header
// line (without its line end) and sectionOf whether it is the wanted section.
template <typename IsHeader>
std::vector<std::string> Sections(const std::string& text, IsHeader isHeader) {
    std::vector<std::string> sections(1);
    for (const std::string& line : RawLines(text)) {
        if (isHeader(LineText(line))) sections.emplace_back();
        sections.back() += line;
    }
    return sections;
}

// The rule of every write after a read: the file still begins with every section before
// the written one and ends with every section after it; a section that was not there is
// added at the end, after the whole old text. isWanted picks the written section's header
// line (the first one that matches is the one written).
template <typename IsHeader, typename IsWanted>
void CheckOtherSectionsKept(const std::string& before, const std::string& after, IsHeader isHeader,
                            IsWanted isWanted, const char* what) {
    const std::vector<std::string> sections = Sections(before, isHeader);
    size_t wanted = 0;
    for (size_t i = 1; i < sections.size() && wanted == 0; ++i)
        if (isWanted(LineText(RawLines(sections[i])[0]))) wanted = i;
    if (wanted == 0) {
        Check(after.compare(0, before.size(), before) == 0, what);
        return;
    }
    std::string head;
    for (size_t i = 0; i < wanted; ++i)
        head += sections[i];
    std::string tail;
    for (size_t i = wanted + 1; i < sections.size(); ++i)
        tail += sections[i];
    Check(after.size() >= head.size() + tail.size(), what);
    Check(after.compare(0, head.size(), head) == 0, what);
    Check(after.compare(after.size() - tail.size(), tail.size(), tail) == 0, what);
}

// The own INI engine: a line that begins with "[" starts a section; the written one is
// the first line that is exactly "[" + name + "]".
inline void CheckIniWrite(const std::string& before, const std::string& after,
                          const std::string& section, const char* what) {
    const std::string header = "[" + section + "]";
    CheckOtherSectionsKept(
        before, after, [](const std::string& line) { return !line.empty() && line[0] == '['; },
        [&](const std::string& line) { return line == header; }, what);
}

// A counted game of the settings as the record writers read it, whose new hi-score
// shows no dialog.
inline void SetUpCountedGame() {
    testing::SetUpCountedGame();
    SetCfg(CfgConfirmEnterHiScores, "N");
}

} // namespace kel::fuzz
