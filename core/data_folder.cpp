#include "core/data_folder.h"

#include "core/file_writes.h"
#include "core/globals.h"
#include "core/message_boxes.h"
#include "core/text_lines.h"
#include "core/wide_text.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryFile>

namespace kel {

namespace {

// Folder names are the system's: any character (wide_text.h).
QString ToQt(const std::string& s) {
    return ToQtText(s);
}

std::string FromQt(const QString& s) {
    return FromQtText(s);
}

std::string TrimRightBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The first line of the choice file, without its line end; false when it cannot be
// read. The file names a folder as the system does, in UTF-8; a file of an older version
// that is not UTF-8 is Latin-1.
bool ReadFirstLine(const std::string& path, std::string& line) {
    QFile file(ToQt(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    TextLineReader lines(file);
    std::string_view first;
    lines.Next(first);
    const QByteArray bytes(first.data(), qsizetype(first.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    line = utf8.hasError() ? bytes.toStdString() : FromQt(text);
    return true;
}

// Writes the choice file's one CR LF line (UTF-8) through a temporary file, so a failure
// keeps what was there.
bool WriteOneLine(const std::string& path, const std::string& line) {
    const QByteArray bytes = ToQt(line).toUtf8() + "\r\n";
    return ReplaceFileContent(path, bytes.toStdString()) == FileWriteFault::None;
}

// A folder the program can keep its files in: absolute, not the root of the file
// system, existing (created here when missing) and writable.
bool IsUsableFolder(const std::string& folder) {
    const QString path = ToQt(folder);
    if (!QDir::isAbsolutePath(path) || QDir(path).isRoot()) return false;
    if (!QDir().mkpath(path)) return false;
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

void ReportUnsavedFile(const std::string& path) {
    ShowInfo("Error saving the file: " + path + "\r" +
             "Note: In Windows XP, only the User designated as \"Administrator\" has the "
             "right to save this file.");
}

struct FolderChoice {
    std::string folder;   // the data folder to use, with a trailing "/"
    std::string rejected; // the folder named in kel_fold.dat that could not be used
};

FolderChoice ChooseDataFolder() {
    const std::string choiceFile = ResolveFileInFolder(ProgramFolderPath, DataFolderFileName);
    if (!QFileInfo::exists(ToQt(choiceFile))) {
        // First start: a copy that already keeps its preferences beside the program goes
        // on using them; any other start uses the user's own folder.
        const std::string probe = ResolveFileInFolder(ProgramFolderPath, ProgramDataFolderProbe);
        std::string line = DefaultDataFolderMarker;
        if (QFileInfo(ToQt(probe)).isFile())
            line = FromQt(QFileInfo(ToQt(probe)).absolutePath()) + "/";
        if (!WriteOneLine(choiceFile, line)) ReportUnsavedFile(choiceFile);
    }

    FolderChoice choice;
    std::string line;
    if (ReadFirstLine(choiceFile, line)) {
        line = TrimRightBlanks(line);
        const std::string marker = DefaultDataFolderMarker;
        if (!line.empty() && line.compare(0, marker.size(), marker) != 0) {
            const std::string named = WithTrailingSeparator(ToSlashSeparators(line));
            if (IsUsableFolder(named)) {
                choice.folder = named;
                return choice;
            }
            choice.rejected = named;
        }
    }
    choice.folder = DefaultDataFolder();
    return choice;
}

} // namespace

std::string ToSlashSeparators(const std::string& path) {
    std::string result = path;
    for (char& ch : result)
        if (ch == '\\') ch = '/';
    return result;
}

std::string WithTrailingSeparator(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

std::string PersonalFolder() {
    return FromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

std::string AppDataFolder() {
    return FromQt(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

std::string DefaultDataFolder() {
    std::string appData = AppDataFolder();
    if (appData.empty())
        return WithTrailingSeparator(ProgramFolderPath) + ProgramDataSubfolder + "/";
    return WithTrailingSeparator(appData) + DataFolderProductName + "/";
}

bool IsWritableDataFolder(const std::string& folder) {
    const QString path = QDir::cleanPath(ToQt(ToSlashSeparators(folder)));
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || QDir(path).isRoot()) return false;
    // The folder itself, or the nearest parent that exists, must take a new file.
    QFileInfo existing(path);
    while (!existing.exists()) {
        const QString parent = existing.absolutePath();
        if (parent == existing.absoluteFilePath()) return false;
        existing = QFileInfo(parent);
    }
    if (!existing.isDir()) return false;
    QTemporaryFile probe(existing.absoluteFilePath() + QStringLiteral("/kel_probe_XXXXXX"));
    return probe.open();
}

bool WriteDataFolderChoice(const std::string& line) {
    const std::string choiceFile = ResolveFileInFolder(ProgramFolderPath, DataFolderFileName);
    if (WriteOneLine(choiceFile, line)) return true;
    ReportUnsavedFile(choiceFile);
    return false;
}

std::string DetermineDataFolder() {
    return ChooseDataFolder().folder;
}

void SetUpDataFolder() {
    const FolderChoice choice = ChooseDataFolder();
    DataFolderPath = choice.folder;
    // A folder that cannot be made shows up later, where a file in it is read or written.
    QDir().mkpath(ToQt(DataFolderPath));
    if (!choice.rejected.empty())
        ShowInfo("The data folder named in " + std::string(DataFolderFileName) +
                 " cannot be used: " + choice.rejected + "\r" +
                 "The default data folder is used instead: " + DataFolderPath);
}

std::string ResolveFileInFolder(const std::string& folder, const std::string& name) {
    const QStringList parts =
        ToQt(ToSlashSeparators(name)).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = ToQt(WithTrailingSeparator(folder));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const bool last = i + 1 == parts.size();
        QString found;
        if (QFileInfo::exists(current + part)) {
            found = part;
        } else {
            const QStringList entries = QDir(current).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            for (const QString& entry : entries)
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
        }
        if (found.isEmpty()) {
            // Nothing of that name: the rest is the path to create, as the caller wrote it.
            return FromQt(current + parts.mid(i).join(QLatin1Char('/')));
        }
        current += found;
        if (!last) current += QLatin1Char('/');
    }
    return FromQt(current);
}

std::string ResolveDataFile(const std::string& name) {
    return ResolveFileInFolder(DataFolderPath, name);
}

} // namespace kel
