// The picture readers of the player's own pictures (the cropper's files, the custom decks
// and card sets, the background pictures): damaged, cut short or lying about their size,
// a bitmap or a JPEG picture is decoded or refused, never read out of bounds, and never
// takes more memory than the size limits allow. The first byte chooses the reader.
#include "core/image_files.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kel;
    if (size < 1) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QImage image;
    const PictureFault fault =
        (data[0] & 1) ? DecodeJpegChecked(bytes, image) : DecodeBitmapChecked(bytes, image);
    if (fault == PictureFault::None &&
        (image.isNull() || !PictureSizeAllowed(image.width(), image.height())))
        std::abort();
    if (fault != PictureFault::None && !image.isNull()) std::abort(); // untouched on refusal
    return 0;
}
