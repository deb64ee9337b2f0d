#include "core/resource_library.h"

#include "core/globals.h"
#include "core/resource_file_check.h"
#include "core/wide_text.h"

#include <QFile>
#include <QResource>
#include <QtEndian>

#include <zstd.h>

#include <cstdint>
#include <cstring>

namespace kel {

namespace {

std::string AsciiUpper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string IndexKey(const std::string& name, const std::string& type) {
    return AsciiUpper(type) + "/" + AsciiUpper(name);
}

// Every loaded file gets a root of its own, so add-on libraries holding the same
// names as KEL.RGF never shadow it.
int nextRootNumber = 0;

// The fingerprint of a resource's stored bytes: a file changed after its check reads as
// a library without that resource instead of feeding unchecked bytes to a decoder. Eight
// bytes a step: the whole library is fingerprinted at every start.
std::size_t Digest(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::size_t n = std::size_t(bytes.size());
    std::uint64_t h = 0xcbf29ce484222325u ^ n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 0x100000001b3u;
        h ^= h >> 29;
    }
    for (; i < n; ++i)
        h = (h ^ p[i]) * 0x100000001b3u;
    return std::size_t(h ^ (h >> 32));
}

} // namespace

ResourceModule::ResourceModule(std::string filePath, std::string root)
    : filePath_(std::move(filePath)), root_(std::move(root)) {}

ResourceModule::~ResourceModule() = default;

bool ResourceModule::Register() {
    file_.setFileName(ToQtText(filePath_));
    // Unbuffered: each resource is read from the file as it is now, never from a copy
    // of an earlier read.
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return false;
    // The file is read once and checked whole; it is listed from that very copy, and what
    // the listing says (where each resource's bytes lie, their fingerprint) is all that is
    // kept of it.
    QByteArray bytes(file_.size(), Qt::Uninitialized);
    if (file_.read(bytes.data(), bytes.size()) != bytes.size() || !IsWholeResourceFile(bytes))
        return false;
    ListEntries(bytes);
    return true;
}

void ResourceModule::ListEntries(const QByteArray& bytes) {
    // The file has passed its check, so every node, name and payload read here lies inside
    // it. The tree is walked directly: Qt's listing of a mounted file looks every path up
    // again from the root, which at start-up costs far more than the walk.
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const auto u16 = [data](qint64 at) { return qFromBigEndian<quint16>(data + at); };
    const auto u32 = [data](qint64 at) { return qint64(qFromBigEndian<quint32>(data + at)); };
    const qint64 treeAt = u32(8);
    const qint64 dataAt = u32(12);
    const qint64 namesAt = u32(16);
    const qint64 nodeSize = u32(4) >= 2 ? 22 : 14;
    const auto nodeAt = [&](qint64 node) { return treeAt + node * nodeSize; };
    const auto nameOf = [&](qint64 node) {
        const qint64 at = namesAt + u32(nodeAt(node));
        QString name(u16(at), Qt::Uninitialized);
        for (qsizetype i = 0; i < name.size(); ++i)
            name[i] = QChar(u16(at + 6 + 2 * i));
        return name;
    };
    constexpr quint16 Directory = 0x02;
    const auto children = [&](qint64 node, auto&& visit) {
        const qint64 at = nodeAt(node);
        if ((u16(at + 4) & Directory) == 0) return;
        const qint64 first = u32(at + 10);
        for (qint64 child = first; child < first + u32(at + 6); ++child)
            visit(child);
    };
    // Files sit at "TYPE/Name"; deeper folders and files beside the types are not part of
    // the layout.
    children(0, [&](qint64 folder) {
        const QString type = nameOf(folder);
        children(folder, [&](qint64 node) {
            const qint64 at = nodeAt(node);
            const quint16 flags = u16(at + 4);
            if ((flags & Directory) != 0) return;
            const QString relative = type + '/' + nameOf(node);
            const qint64 payload = dataAt + u32(at + 10);
            Entry entry;
            entry.path = (':' + QString::fromLatin1(root_.c_str()) + '/' + relative)
                             .toLatin1()
                             .toStdString();
            entry.offset = payload + 4;
            entry.size = u32(payload);
            entry.uncompressedSize = entry.size;
            if ((flags & 0x01) != 0) {
                entry.compression = int(QResource::ZlibCompression);
                entry.uncompressedSize = u32(entry.offset);
            } else if ((flags & 0x04) != 0) {
                entry.compression = int(QResource::ZstdCompression);
                entry.uncompressedSize =
                    qint64(ZSTD_getFrameContentSize(data + entry.offset, std::size_t(entry.size)));
            }
            entry.digest = Digest(
                QByteArray::fromRawData(bytes.constData() + entry.offset, qsizetype(entry.size)));
            index_[AsciiUpper(relative.toLatin1().toStdString())] = std::move(entry);
        });
    });
}

QByteArray ResourceModule::Find(const std::string& name, const std::string& type) const {
    const auto found = index_.find(IndexKey(name, type));
    if (found == index_.end()) return QByteArray();
    const Entry& entry = found->second;
    QByteArray stored(qsizetype(entry.size), Qt::Uninitialized);
    {
        const std::lock_guard<std::mutex> lock(fileLock_);
        if (!file_.seek(entry.offset) || file_.read(stored.data(), stored.size()) != stored.size())
            return QByteArray();
    }
    if (Digest(stored) != entry.digest) return QByteArray();
    QByteArray data;
    switch (QResource::Compression(entry.compression)) {
    case QResource::NoCompression:
        data = stored;
        break;
    case QResource::ZlibCompression:
        // Stored as qCompress writes it: the size in four bytes, then the zlib stream.
        data = qUncompress(stored);
        break;
    case QResource::ZstdCompression: {
        data = QByteArray(qsizetype(entry.uncompressedSize), Qt::Uninitialized);
        const std::size_t made = ZSTD_decompress(data.data(), std::size_t(data.size()),
                                                 stored.constData(), std::size_t(stored.size()));
        if (ZSTD_isError(made) || made != std::size_t(data.size())) return QByteArray();
        break;
    }
    }
    return data.isEmpty() ? QByteArray() : data;
}

bool ResourceModule::Contains(const std::string& name, const std::string& type) const {
    return index_.count(IndexKey(name, type)) != 0;
}

std::map<std::string, std::string> ResourceModule::NamesOfType(const std::string& type) const {
    std::map<std::string, std::string> names; // upper-case name -> stored name
    const std::string prefix = AsciiUpper(type) + "/";
    for (const auto& [key, entry] : index_) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        names[key.substr(prefix.size())] = entry.path.substr(entry.path.rfind('/') + 1);
    }
    return names;
}

ResourceHandle ResourceHandle::Load(const std::string& filePath) {
    const std::string root = "/kelres" + std::to_string(++nextRootNumber);
    std::shared_ptr<ResourceModule> module(new ResourceModule(filePath, root));
    ResourceHandle handle;
    if (module->Register()) handle.module_ = std::move(module);
    return handle;
}

void SetResourceLibrary(const ResourceHandle& handle) {
    ResourceLibrary = handle;
}

ResourceHandle GetResourceLibrary() {
    return ResourceLibrary;
}

ResourceHandle LoadResourceLibrary(const std::string& filePath) {
    return ResourceHandle::Load(filePath);
}

void FreeResourceLibrary(ResourceHandle& handle) {
    handle = ResourceHandle();
}

QByteArray FindResourceData(const ResourceHandle& handle, const std::string& name,
                            const std::string& type) {
    return handle ? handle.Module()->Find(name, type) : QByteArray();
}

std::string CategoryResourceName(int number) {
    switch (number) {
    case 2:
        return "TREE5_CANFIELD_TYPE";
    case 3:
        return "TREE5_FORTYTHIEVES_TYPE";
    case 4:
        return "TREE5_FREECELL_TYPE";
    case 5:
        return "TREE5_KLONDIKE_TYPE";
    case 6:
        return "TREE5_PAIRING_TYPE";
    case 7:
        return "TREE5_SIMPLEGAMES_TYPE";
    case 8:
        return "TREE5_SPIDER_TYPE";
    case 9:
        return "TREE5_1DECK_TYPE";
    case 10:
        return "TREE5_2DECK_TYPE";
    case 11:
        return "TREE5_FAN_TYPE";
    case 12:
        return "TREE5_BAKERSDOZEN_TYPE";
    case 13:
        return "TREE5_ROW_TYPE";
    case 14:
        return "TREE5_PUZZLE_TYPE";
    case 15:
        return "TREE5_ADDITION_TYPE";
    case 16:
        return "TREE5_MEMORY_TYPE";
    case 17:
        return "TREE5_BELEAGUEREDCASTLE_TYPE";
    case 18:
        return "TREE5_QUEENOFITALY_TYPE";
    case 19:
        return "TREE5_YUKON_TYPE";
    case 20:
        return "TREE5_MATHEMATICAL_TYPE";
    case 21:
        return "TREE5_SIRTOMMY_TYPE";
    case 22:
        return "TREE5_NONBUILDERS_TYPE";
    case 23:
        return "TREE5_STRIPPEDDECK_TYPE";
    case 24:
        return "TREE5_FOURSEASONS_TYPE";
    case 25:
        return "TREE5_FAERIEQUEEN_TYPE";
    case 26:
        return "TREE5_FLOWERGARDEN_TYPE";
    case 27:
        return "TREE5_SLYFOX_TYPE";
    case 800:
        return "TREE5_CUSTOMIZED_GAMES";
    default:
        return std::string();
    }
}

} // namespace kel
