// The resource library KEL.RGF and the add-on libraries: Qt binary resource files
// (rcc --binary) holding sounds, bitmaps, cursors and raw data, each stored as
// "TYPE/Name" and found by type and name regardless of letter case.
#pragma once

#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace kel {

// Resource types in use.
inline constexpr const char* ResourceTypeWave = "WAVE";
inline constexpr const char* ResourceTypeBitmap = "BITMAP";
inline constexpr const char* ResourceTypeCursor = "CURSOR";
inline constexpr const char* ResourceTypeRawData = "RCDATA";

// One loaded library file: checked whole and listed from its own tree when
// loaded, then read one resource at a time; the file is let go with the last handle.
class ResourceModule {
public:
    ~ResourceModule();
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;

    const std::string& FilePath() const { return filePath_; }
    // The bytes of the resource; empty (null) when the library does not hold it.
    QByteArray Find(const std::string& name, const std::string& type) const;
    bool Contains(const std::string& name, const std::string& type) const;
    // The names of one type as stored in the file (for listings and checks).
    std::map<std::string, std::string> NamesOfType(const std::string& type) const;

private:
    friend class ResourceHandle;
    ResourceModule(std::string filePath, std::string root);
    bool Register();
    // Lists the resources of a checked file into the index.
    void ListEntries(const QByteArray& bytes);

    // Where a resource's stored bytes lie in the file, and what they were when the file
    // was checked.
    struct Entry {
        std::string path; // ":<root>/TYPE/Name" as stored
        qint64 offset = 0;
        qint64 size = 0;
        int compression = 0; // QResource::Compression
        qint64 uncompressedSize = 0;
        std::size_t digest = 0;
    };

    std::string filePath_;
    std::string root_; // the file's own root in the resource paths
    // The file stays open; a resource's bytes are read from it when asked for, so that
    // only what the program uses is in memory, not the whole library.
    mutable QFile file_;
    mutable std::mutex fileLock_;
    // "TYPE/NAME" in upper case -> the resource.
    std::map<std::string, Entry> index_;
};

// The handle of a loaded library, copied freely; a default handle is "no library".
class ResourceHandle {
public:
    ResourceHandle() = default;
    // Loads the file; a null handle when it is missing or not a resource library.
    static ResourceHandle Load(const std::string& filePath);

    bool IsNull() const { return !module_; }
    explicit operator bool() const { return !IsNull(); }
    const ResourceModule* Module() const { return module_.get(); }
    bool operator==(const ResourceHandle& other) const { return module_ == other.module_; }

private:
    std::shared_ptr<const ResourceModule> module_;
};

// The module-wide library: set once at start-up, read by every loader of a sound,
// bitmap or cursor.
void SetResourceLibrary(const ResourceHandle& handle);
ResourceHandle GetResourceLibrary();

// Loads a library file (KEL.RGF or an add-on library).
ResourceHandle LoadResourceLibrary(const std::string& filePath);
// Lets go of the handle; the file is released once no handle refers to it.
void FreeResourceLibrary(ResourceHandle& handle);

// The resource of that name and type; empty when the handle is null or the library
// does not hold it.
QByteArray FindResourceData(const ResourceHandle& handle, const std::string& name,
                            const std::string& type);

// The name of the tree image of a chooser game family; empty for an unknown family.
std::string CategoryResourceName(int number);

} // namespace kel
