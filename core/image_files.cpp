#include "core/image_files.h"

#include "core/data_folder.h"
#include "core/message_boxes.h"
#include "core/resource_library.h"
#include "core/util1.h"
#include "core/wide_text.h"

#include <QFile>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <jpeglib.h>
// jerror.h needs jpeglib.h before it.
#include <jerror.h>

namespace kel {

namespace {

QString ToQString(const std::string& s) {
    return ToQtText(s);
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

enum class ReadResult { Read, Missing, TooLarge };

// A file larger than any picture we accept is not read into memory at all. Only what
// the file holds is taken: QIODevice::read(n) sets n bytes aside before it reads, so
// asking for the limit would reserve it for every picture, however small.
ReadResult ReadWholeFile(const std::string& path, QByteArray& data) {
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) return ReadResult::Missing;
    const qint64 size = file.size();
    if (size > MaxPictureFileBytes) return ReadResult::TooLarge;
    data = size > 0 ? file.read(size) : QByteArray();
    if (file.error() != QFileDevice::NoError) return ReadResult::Missing;
    return ReadResult::Read;
}

std::uint32_t LittleEndian(const QByteArray& data, qsizetype at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

// The bitmap's header, checked before any pixel memory is taken: the size it claims and,
// for the plain pixel layouts, that the file holds every row it announces.
PictureFault CheckBitmapHeader(const QByteArray& data) {
    constexpr qsizetype fileHeader = 14;
    if (data.size() < fileHeader + 12 || data[0] != 'B' || data[1] != 'M')
        return PictureFault::Invalid;
    const std::uint32_t pixelsAt = LittleEndian(data, 10, 4);
    const std::uint32_t infoSize = LittleEndian(data, fileHeader, 4);
    long long width = 0, height = 0, planes = 0, bitsPerPixel = 0, compression = 0;
    if (infoSize == 12) { // the old core header: 16-bit sizes
        width = LittleEndian(data, 18, 2);
        height = LittleEndian(data, 20, 2);
        planes = LittleEndian(data, 22, 2);
        bitsPerPixel = LittleEndian(data, 24, 2);
    } else {
        // The header sizes of the known versions (16 to 64: the OS/2 header).
        const bool known = (infoSize >= 16 && infoSize <= 64) || infoSize == 108 || infoSize == 124;
        if (!known || data.size() < fileHeader + 16) return PictureFault::Invalid;
        width = static_cast<std::int32_t>(LittleEndian(data, 18, 4));
        height = static_cast<std::int32_t>(LittleEndian(data, 22, 4));
        planes = LittleEndian(data, 26, 2);
        bitsPerPixel = LittleEndian(data, 28, 2);
        if (infoSize >= 20 && data.size() >= fileHeader + 20)
            compression = LittleEndian(data, 30, 4);
    }
    constexpr int validDepths[] = {1, 2, 4, 8, 16, 24, 32};
    if (planes != 1 || std::find(std::begin(validDepths), std::end(validDepths), bitsPerPixel) ==
                           std::end(validDepths))
        return PictureFault::Invalid; // not a bitmap header at all
    if (height < 0) height = -height; // rows stored from the top
    if (width <= 0 || height <= 0) return PictureFault::Invalid;
    if (!PictureSizeAllowed(width, height)) return PictureFault::TooLarge;
    const bool plainRows = compression == 0 || compression == 3; // BI_RGB, BI_BITFIELDS
    if (plainRows && bitsPerPixel > 0) {
        const long long rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        if (static_cast<long long>(pixelsAt) + rowBytes * height > data.size())
            return PictureFault::Invalid; // cut short
    }
    return PictureFault::None;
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

// Warnings tell of damaged data (libjpeg would fill what is missing with grey, and
// cannot tell a file cut in its last bytes from one cut in the middle); a damaged
// picture is refused, except for stray bytes between markers, which some cameras write
// and which lose nothing.
void JpegWarningsFail(j_common_ptr info, int level) {
    if (level == -1 && info->err->msg_code != JWRN_EXTRANEOUS_DATA)
        std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

struct RawPicture {
    unsigned char* pixels = nullptr; // RGB, 3 bytes a pixel, malloc'ed
    int width = 0;
    int height = 0;
};

PictureFault DecodeRaw(const unsigned char* data, unsigned long size, RawPicture& out) {
    jpeg_decompress_struct info;
    JpegErrorManager error;
    unsigned char* volatile pixels = nullptr;
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = JpegErrorExit;
    error.base.emit_message = JpegWarningsFail;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        std::free(pixels);
        return PictureFault::Invalid;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // The header's size decides before any pixel memory is taken.
    if (!PictureSizeAllowed(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return PictureFault::TooLarge;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t stride = static_cast<size_t>(info.output_width) * 3;
    pixels = static_cast<unsigned char*>(std::malloc(stride * info.output_height));
    if (!pixels) {
        jpeg_destroy_decompress(&info);
        return PictureFault::TooLarge;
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
    return PictureFault::None;
}

// The add-on libraries that LoadLibraryBitmap keeps loaded, by file.
std::map<std::string, ResourceHandle>& AddOnLibraries() {
    static std::map<std::string, ResourceHandle> libraries;
    return libraries;
}

} // namespace

bool PictureSizeAllowed(long long width, long long height) {
    return width <= MaxPictureSide && height <= MaxPictureSide &&
           width * height <= MaxPicturePixels;
}

PictureFault DecodeBitmapChecked(const QByteArray& data, QImage& image) {
    const PictureFault fault = CheckBitmapHeader(data);
    if (fault != PictureFault::None) return fault;
    QImage decoded;
    if (!decoded.loadFromData(data, "BMP") || decoded.isNull()) return PictureFault::Invalid;
    image = decoded;
    return PictureFault::None;
}

PictureFault DecodeJpegChecked(const QByteArray& data, QImage& image) {
    if (data.isEmpty()) return PictureFault::Invalid;
    RawPicture raw;
    const PictureFault fault = DecodeRaw(reinterpret_cast<const unsigned char*>(data.constData()),
                                         static_cast<unsigned long>(data.size()), raw);
    if (fault != PictureFault::None) return fault;
    QImage decoded(raw.width, raw.height, QImage::Format_RGB32);
    if (decoded.isNull()) {
        std::free(raw.pixels);
        return PictureFault::TooLarge;
    }
    for (int y = 0; y < raw.height; ++y) {
        const unsigned char* from = raw.pixels + static_cast<size_t>(y) * raw.width * 3;
        QRgb* to = reinterpret_cast<QRgb*>(decoded.scanLine(y));
        for (int x = 0; x < raw.width; ++x)
            to[x] = qRgb(from[3 * x], from[3 * x + 1], from[3 * x + 2]);
    }
    std::free(raw.pixels);
    image = decoded;
    return PictureFault::None;
}

bool DecodeJpeg(const QByteArray& data, QImage& image) {
    return DecodeJpegChecked(data, image) == PictureFault::None;
}

PictureFault ReadPictureFile(const std::string& path, bool jpeg, QImage& image) {
    QByteArray data;
    switch (ReadWholeFile(path, data)) {
    case ReadResult::Missing:
        return PictureFault::Invalid;
    case ReadResult::TooLarge:
        return PictureFault::TooLarge;
    case ReadResult::Read:
        break;
    }
    return jpeg ? DecodeJpegChecked(data, image) : DecodeBitmapChecked(data, image);
}

std::string PictureRefusal(PictureFault fault, const std::string& path) {
    switch (fault) {
    case PictureFault::None:
        return std::string();
    case PictureFault::TooLarge:
        return PictureTooLargeText + path;
    case PictureFault::Invalid:
        break;
    }
    return ImageNotValidText + path;
}

std::string ImageFilePath(const std::string& name) {
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        return ToSlashSeparators(name);
    return ResolveDataFile(name + ".bmp");
}

bool LoadImageFile(const std::string& name) {
    const std::string path = ImageFilePath(name);
    if (!FileExists(path)) return false;
    QImage picture;
    return ReadPictureFile(path, IsJpegName(name), picture) == PictureFault::None;
}

bool LoadBitmapChecked(QImage& destination, const std::string& name) {
    const std::string path = ImageFilePath(name);
    if (!FileExists(path)) return false;
    const PictureFault fault = ReadPictureFile(path, false, destination);
    if (fault != PictureFault::None) ShowInfo(PictureRefusal(fault, path));
    return fault == PictureFault::None;
}

bool LoadJpegChecked(QImage& destination, const std::string& path) {
    if (!FileExists(path)) return false;
    const PictureFault fault = ReadPictureFile(path, true, destination);
    if (fault != PictureFault::None) ShowInfo(PictureRefusal(fault, path));
    return fault == PictureFault::None;
}

bool LoadLibraryBitmap(QImage& destination, const std::string& name,
                       const std::string& libraryFile) {
    ResourceHandle& library = AddOnLibraries()[libraryFile];
    if (!library) library = LoadResourceLibrary(libraryFile);
    const QByteArray data = FindResourceData(library, name, ResourceTypeBitmap);
    QImage picture;
    if (data.isEmpty() || (!picture.loadFromData(data, "BMP") && !picture.loadFromData(data)) ||
        picture.isNull())
        return false;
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
    // The library's bitmaps are BMP files: named, the reader is found at once instead of
    // every image format being asked whether the data is its own. Anything else is still
    // read by what it is.
    if (!data.isEmpty() && !picture.loadFromData(data, "BMP")) picture.loadFromData(data);
    return picture;
}

} // namespace kel
