#include "core/resource_file_check.h"

#include <QtEndian>

#include <cstdint>
#include <vector>

namespace kel {

namespace {

// Flags of a tree node.
constexpr quint16 CompressedZlib = 0x01;
constexpr quint16 Directory = 0x02;
constexpr quint16 CompressedZstd = 0x04;
// The largest payload a library entry may unpack to: far above any picture or sound of
// ours, far below what would make the allocation of it fail.
constexpr quint64 LargestPayload = 64u * 1024u * 1024u;

class Reader {
public:
    explicit Reader(const QByteArray& bytes)
        : data_(reinterpret_cast<const uchar*>(bytes.constData())), size_(quint64(bytes.size())) {}

    bool Has(quint64 at, quint64 length) const { return at <= size_ && length <= size_ - at; }
    quint16 U16(quint64 at) const { return qFromBigEndian<quint16>(data_ + at); }
    quint32 U32(quint64 at) const { return qFromBigEndian<quint32>(data_ + at); }
    const uchar* At(quint64 at) const { return data_ + at; }
    quint64 Size() const { return size_; }

private:
    const uchar* data_;
    quint64 size_;
};

// The content size a zstd frame announces; false when the frame header is cut or
// announces none (Qt would then guess).
bool ZstdContentSize(const uchar* frame, quint64 length, quint64& contentSize) {
    if (length < 5 || qFromLittleEndian<quint32>(frame) != 0xFD2FB528u) return false;
    const uchar descriptor = frame[4];
    const int sizeFlag = descriptor >> 6;
    const bool singleSegment = (descriptor & 0x20) != 0;
    const int dictionaryFlag = descriptor & 0x03;
    if ((descriptor & 0x08) != 0) return false; // reserved bit
    quint64 at = 5;
    if (!singleSegment) ++at; // window descriptor
    static constexpr int DictionaryBytes[4] = {0, 1, 2, 4};
    at += quint64(DictionaryBytes[dictionaryFlag]);
    static constexpr int SizeBytes[4] = {0, 2, 4, 8};
    const int sizeBytes = sizeFlag == 0 ? (singleSegment ? 1 : 0) : SizeBytes[sizeFlag];
    if (sizeBytes == 0 || at + quint64(sizeBytes) > length) return false;
    switch (sizeBytes) {
    case 1:
        contentSize = frame[at];
        break;
    case 2:
        contentSize = quint64(qFromLittleEndian<quint16>(frame + at)) + 256;
        break;
    case 4:
        contentSize = qFromLittleEndian<quint32>(frame + at);
        break;
    default:
        contentSize = qFromLittleEndian<quint64>(frame + at);
        break;
    }
    return true;
}

bool IsWholePayload(const Reader& file, quint64 at, quint16 flags) {
    if (!file.Has(at, 4)) return false;
    const quint64 length = file.U32(at);
    if (!file.Has(at + 4, length)) return false;
    if ((flags & CompressedZlib) != 0) {
        // qUncompress's form: the unpacked size in 4 big-endian bytes, then the stream.
        return length >= 4 && file.U32(at + 4) <= LargestPayload;
    }
    if ((flags & CompressedZstd) != 0) {
        quint64 contentSize = 0;
        return ZstdContentSize(file.At(at + 4), length, contentSize) &&
               contentSize <= LargestPayload;
    }
    return true;
}

} // namespace

bool IsWholeResourceFile(const QByteArray& bytes) {
    const Reader file(bytes);
    if (!file.Has(0, 20) || bytes.left(4) != "qres") return false;
    const quint32 version = file.U32(4);
    if (version < 1 || version > 3) return false;
    const quint64 treeAt = file.U32(8);
    const quint64 dataAt = file.U32(12);
    const quint64 namesAt = file.U32(16);
    if (version >= 3) {
        if (!file.Has(20, 4)) return false;
        if ((file.U32(20) & ~quint32(CompressedZlib | CompressedZstd)) != 0) return false;
    }
    const quint64 nodeSize = version >= 2 ? 22 : 14;
    if (!file.Has(treeAt, nodeSize)) return false;
    const quint64 nodeCount = (file.Size() - treeAt) / nodeSize;
    // Every node is reached once from the root, so the walk ends and no listing loops.
    std::vector<bool> visited(std::size_t(nodeCount), false);
    std::vector<quint64> pending{0};
    visited[0] = true;
    while (!pending.empty()) {
        const quint64 node = pending.back();
        pending.pop_back();
        const quint64 at = treeAt + node * nodeSize;
        const quint64 nameAt = namesAt + file.U32(at);
        if (node != 0) {
            // The root has no name of its own; every other node is found by its name.
            if (!file.Has(nameAt, 6)) return false;
            const quint64 nameLength = file.U16(nameAt);
            if (nameLength == 0 || !file.Has(nameAt + 6, nameLength * 2)) return false;
        }
        const quint16 flags = file.U16(at + 4);
        if ((flags & Directory) != 0) {
            const quint64 count = file.U32(at + 6);
            const quint64 first = file.U32(at + 10);
            if (count > nodeCount || first > nodeCount - count) return false;
            for (quint64 child = first; child < first + count; ++child) {
                if (visited[std::size_t(child)]) return false;
                visited[std::size_t(child)] = true;
                pending.push_back(child);
            }
        } else {
            if (node == 0) return false;
            if ((flags & CompressedZlib) != 0 && (flags & CompressedZstd) != 0) return false;
            if (!IsWholePayload(file, dataAt + file.U32(at + 10), flags)) return false;
        }
    }
    return true;
}

} // namespace kel
