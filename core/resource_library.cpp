#include "core/resource_library.h"

#include "core/globals.h"
#include "core/resource_file_check.h"
#include "core/wide_text.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>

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

} // namespace

ResourceModule::ResourceModule(std::string filePath, std::string root)
    : filePath_(std::move(filePath)), root_(std::move(root)) {}

ResourceModule::~ResourceModule() {
    if (registered_)
        QResource::unregisterResource(reinterpret_cast<const uchar*>(bytes_.constData()),
                                      QString::fromLatin1(root_.c_str()));
}

bool ResourceModule::Register() {
    const QString root = QString::fromLatin1(root_.c_str());
    // Qt reads the file as it finds it: it is read once into memory, checked whole, and
    // that very copy is what Qt gets, so a file changed afterwards cannot slip through.
    QFile file(ToQtText(filePath_));
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes_ = file.readAll();
    if (file.error() != QFileDevice::NoError || !IsWholeResourceFile(bytes_)) return false;
    if (!QResource::registerResource(reinterpret_cast<const uchar*>(bytes_.constData()), root))
        return false;
    registered_ = true;
    // Files sit at ":<root>/TYPE/Name"; deeper folders are not part of the layout.
    QDirIterator it(":" + root, QDir::Files, QDirIterator::Subdirectories);
    const int skip = root.size() + 2; // ":" + root + "/"
    while (it.hasNext()) {
        const QString resourcePath = it.next();
        const QString relative = resourcePath.mid(skip);
        if (relative.count('/') != 1) continue;
        index_[AsciiUpper(relative.toLatin1().toStdString())] =
            resourcePath.toLatin1().toStdString();
    }
    return true;
}

QByteArray ResourceModule::Find(const std::string& name, const std::string& type) const {
    const auto found = index_.find(IndexKey(name, type));
    if (found == index_.end()) return QByteArray();
    QResource resource(QString::fromLatin1(found->second.c_str()));
    QByteArray data = resource.uncompressedData();
    return data.isEmpty() ? QByteArray() : data;
}

bool ResourceModule::Contains(const std::string& name, const std::string& type) const {
    return index_.count(IndexKey(name, type)) != 0;
}

std::map<std::string, std::string> ResourceModule::NamesOfType(const std::string& type) const {
    std::map<std::string, std::string> names; // upper-case name -> stored name
    const std::string prefix = AsciiUpper(type) + "/";
    for (const auto& [key, path] : index_) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        names[key.substr(prefix.size())] = path.substr(path.rfind('/') + 1);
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
