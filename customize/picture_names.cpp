#include "customize/picture_names.h"

#include "core/data_folder.h"
#include "core/file_writes.h"
#include "core/message_boxes.h"
#include "core/qt_text.h"
#include "core/saved_games.h"
#include "core/util1.h"
#include "core/wide_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <string_view>

namespace kel {

namespace {

bool IsForbiddenChar(QChar c) {
    const char16_t u = c.unicode();
    return u < 32 || (u >= 127 && u < 160) ||
           std::u16string_view(u"\\/:*?\"<>|").find(u) != std::u16string_view::npos;
}

// The path in the data folder of folder/name + extension, its folder made when missing.
// Empty, after telling the player, when the folder cannot be made.
std::string PreparedPath(const char* folder, const std::string& name, const char* extension) {
    const std::string path = ResolveDataFile(std::string(folder) + "\\" + name + extension);
    const QString directory = QFileInfo(ToQ(path)).absolutePath();
    if (!QDir().mkpath(directory)) {
        ShowInfo(SaveErrorText + path);
        return std::string();
    }
    return path;
}

bool WriteBytes(const std::string& path, const QByteArray& bytes) {
    if (ReplaceFileContent(path, bytes.toStdString()) == FileWriteFault::None) return true;
    ShowInfo(SaveErrorText + path);
    return false;
}

} // namespace

std::string PictureNameRefusal(const QString& typed, const char* emptyText) {
    const QString name = typed.trimmed();
    if (name.isEmpty()) return emptyText;
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; }))
        return PictureNameLatin1Text;
    if (std::any_of(name.begin(), name.end(), IsForbiddenChar)) return PictureNameCharactersText;
    if (name.startsWith(QLatin1Char('.'))) return PictureNameDotText;
    return std::string();
}

std::string PictureNameFromTyped(const QString& typed) {
    const QByteArray bytes = typed.trimmed().toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

bool SaveCustomPicture(const QImage& picture, const char* folder, const std::string& name,
                       const char* extension) {
    const std::string path = PreparedPath(folder, name, extension);
    if (path.empty()) return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
        ShowInfo(SaveErrorText + path);
        return false;
    }
    return WriteBytes(path, bytes);
}

bool MoveCustomFile(const std::string& source, const char* folder, const std::string& name,
                    const char* extension) {
    const std::string path = PreparedPath(folder, name, extension);
    if (path.empty()) return false;
    QFile file(ToQ(source));
    if (!file.open(QIODevice::ReadOnly)) {
        ShowInfo(SaveErrorText + path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (!WriteBytes(path, bytes)) return false;
    DeleteFileQuiet(source);
    return true;
}

} // namespace kel
