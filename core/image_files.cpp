#include "core/image_files.h"

#include "core/data_folder.h"
#include "core/message_boxes.h"
#include "core/resource_library.h"
#include "core/util1.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <jpeglib.h>

namespace kel {

namespace {

QString ToQString(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsJpegName(const std::string& name) {
    const std::string lower = LowerAscii(name);
    return EndsWith(lower, "jpg") || EndsWith(lower, "jpe") || EndsWith(lower, "jpeg");
}

bool ReadWholeFile(const std::string& path, QByteArray& data) {
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    data = file.readAll();
    return true;
}

bool DecodeBitmap(const QByteArray& data, QImage& image) {
    QImage decoded;
    if (!decoded.loadFromData(data, "BMP") || decoded.isNull()) return false;
    image = decoded;
    return true;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it
// jumps back into DecodeRaw. Only plain data lives in that function, so the jump
// skips no destructor.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

void JpegSilentMessage(j_common_ptr) {}

struct RawPicture {
    unsigned char* pixels = nullptr; // RGB, 3 bytes a pixel, malloc'ed
    int width = 0;
    int height = 0;
};

bool DecodeRaw(const unsigned char* data, unsigned long size, RawPicture& out) {
    jpeg_decompress_struct info;
    JpegErrorManager error;
    unsigned char* volatile pixels = nullptr;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = JpegErrorExit;
    error.base.output_message = JpegSilentMessage;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        std::free(pixels);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t stride = static_cast<size_t>(info.output_width) * 3;
    pixels = static_cast<unsigned char*>(std::malloc(stride * info.output_height));
    if (!pixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    out.pixels = pixels;
    return true;
}

// The add-on libraries that LoadLibraryBitmap keeps loaded, by file.
std::map<std::string, ResourceHandle>& AddOnLibraries() {
    static std::map<std::string, ResourceHandle> libraries;
    return libraries;
}

} // namespace

bool DecodeJpeg(const QByteArray& data, QImage& image) {
    if (data.isEmpty()) return false;
    RawPicture raw;
    if (!DecodeRaw(reinterpret_cast<const unsigned char*>(data.constData()),
                   static_cast<unsigned long>(data.size()), raw))
        return false;
    QImage decoded(raw.width, raw.height, QImage::Format_RGB32);
    if (decoded.isNull()) {
        std::free(raw.pixels);
        return false;
    }
    for (int y = 0; y < raw.height; ++y) {
        const unsigned char* from = raw.pixels + static_cast<size_t>(y) * raw.width * 3;
        QRgb* to = reinterpret_cast<QRgb*>(decoded.scanLine(y));
        for (int x = 0; x < raw.width; ++x)
            to[x] = qRgb(from[3 * x], from[3 * x + 1], from[3 * x + 2]);
    }
    std::free(raw.pixels);
    image = decoded;
    return true;
}

std::string ImageFilePath(const std::string& name) {
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return ToSlashSeparators(name);
    return ResolveDataFile(name + ".bmp");
}

bool LoadImageFile(const std::string& name) {
    const std::string path = ImageFilePath(name);
    QByteArray data;
    if (!FileExists(path) || !ReadWholeFile(path, data)) return false;
    QImage picture;
    return IsJpegName(name) ? DecodeJpeg(data, picture) : DecodeBitmap(data, picture);
}

bool LoadBitmapChecked(QImage& destination, const std::string& name) {
    const std::string path = ImageFilePath(name);
    if (!FileExists(path)) return false;
    QByteArray data;
    if (!ReadWholeFile(path, data) || !DecodeBitmap(data, destination)) {
        ShowInfo(ImageNotValidText + path);
        return false;
    }
    return true;
}

bool LoadJpegChecked(QImage& destination, const std::string& path) {
    if (!FileExists(path)) return false;
    QByteArray data;
    if (!ReadWholeFile(path, data) || !DecodeJpeg(data, destination)) {
        ShowInfo(ImageNotValidText + path);
        return false;
    }
    return true;
}

bool LoadLibraryBitmap(QImage& destination, const std::string& name,
                       const std::string& libraryFile) {
    ResourceHandle& library = AddOnLibraries()[libraryFile];
    if (!library) library = LoadResourceLibrary(libraryFile);
    const QByteArray data = FindResourceData(library, name, ResourceTypeBitmap);
    QImage picture;
    if (data.isEmpty() || !picture.loadFromData(data) || picture.isNull()) return false;
    destination = picture;
    return true;
}

void FreeAddOnLibraries() {
    AddOnLibraries().clear();
}

bool LoadJpegResource(QImage& destination, const std::string& name,
                      const std::string& libraryFile) {
    ResourceHandle library = LoadResourceLibrary(libraryFile);
    const bool done = DecodeJpeg(FindResourceData(library, name, ResourceTypeRawData), destination);
    FreeResourceLibrary(library);
    return done;
}

QImage LoadResourceBitmap(const std::string& name) {
    QImage picture;
    const QByteArray data = FindResourceData(GetResourceLibrary(), name, ResourceTypeBitmap);
    if (!data.isEmpty()) picture.loadFromData(data);
    return picture;
}

} // namespace kel
