// Pictures from files, from add-on libraries and from the resource library: the
// player's own bitmaps and JPEG pictures, the add-on card sets, decks and backgrounds.
#pragma once

#include <QByteArray>
#include <QImage>

#include <string>

namespace kel {

// The text before the path when a checked loader cannot decode a picture.
inline constexpr const char* ImageNotValidText = "Image is not valid: ";

// The text before the path when a picture is refused for its size.
inline constexpr const char* PictureTooLargeText =
    "The picture is too large (at most 16384 pixels a side and 50 million pixels): ";

// The largest picture any reader decodes, checked from the file's header before pixel
// memory is taken, and the largest picture file read at all.
inline constexpr long long MaxPictureSide = 16384;
inline constexpr long long MaxPicturePixels = 50'000'000;
inline constexpr long long MaxPictureFileBytes = 256LL * 1024 * 1024;

// Why a picture was not decoded.
enum class PictureFault { None, Invalid, TooLarge };

bool PictureSizeAllowed(long long width, long long height);

// Decodes a Windows bitmap or a JPEG picture from memory. A damaged picture (cut short,
// corrupt data) is Invalid, one larger than the limits above TooLarge; image is then
// untouched.
PictureFault DecodeBitmapChecked(const QByteArray& data, QImage& image);
PictureFault DecodeJpegChecked(const QByteArray& data, QImage& image);
// Reads and decodes the picture file at path, as JPEG or as a bitmap.
PictureFault ReadPictureFile(const std::string& path, bool jpeg, QImage& image);
// The message that tells the player why the picture at path was refused; empty for None.
std::string PictureRefusal(PictureFault fault, const std::string& path);

// The file a picture name stands for: the name unchanged when it holds a folder, else
// the name + ".bmp" in the data folder.
std::string ImageFilePath(const std::string& name);

// Whether the picture file loads (the picture is not kept). A missing file gives false;
// a name ending in "jpg", "jpe" or "jpeg" (any letter case) is read as JPEG, any other
// as a bitmap.
bool LoadImageFile(const std::string& name);

// Loads the bitmap file of that name (ImageFilePath) into destination. A picture that
// cannot be decoded is reported ("Image is not valid: " + path) and leaves destination
// as it was; so does a missing file, silently. True when destination was replaced.
bool LoadBitmapChecked(QImage& destination, const std::string& name);

// Decodes the JPEG file at path at full size into destination, reporting a picture
// that cannot be decoded as LoadBitmapChecked does.
bool LoadJpegChecked(QImage& destination, const std::string& path);

// Loads the add-on library file and puts its bitmap of that name into destination. The
// library stays loaded for the next call. True when a picture was put there.
bool LoadLibraryBitmap(QImage& destination, const std::string& name,
                       const std::string& libraryFile);

// Releases the libraries that LoadLibraryBitmap keeps loaded (when the global objects
// are freed).
void FreeAddOnLibraries();

// Loads the library file, decodes its raw-data resource of that name as JPEG into
// destination and releases the library. True on success.
bool LoadJpegResource(QImage& destination, const std::string& name, const std::string& libraryFile);

// The bitmap of that name in the resource library; a null image when it is missing.
QImage LoadResourceBitmap(const std::string& name);

// Decodes JPEG data (libjpeg); false, and image untouched, for data it cannot decode.
bool DecodeJpeg(const QByteArray& data, QImage& image);

} // namespace kel
