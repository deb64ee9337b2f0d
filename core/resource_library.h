// The resource library KEL.RGF and the add-on libraries: Qt binary resource files
// (rcc --binary) holding sounds, bitmaps, cursors and raw data, each stored as
// "TYPE/Name" and found by type and name regardless of letter case.
#pragma once

#include <QByteArray>

#include <map>
#include <memory>
#include <string>

namespace kel {

// Resource types in use.
inline constexpr const char* ResourceTypeWave = "WAVE";
inline constexpr const char* ResourceTypeBitmap = "BITMAP";
inline constexpr const char* ResourceTypeCursor = "CURSOR";
inline constexpr const char* ResourceTypeRawData = "RCDATA";

// One loaded library file: registered with Qt's resource system under a root of its
// own while it lives, unregistered when the last handle to it goes.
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

    std::string filePath_;
    std::string root_; // where Qt mounts the file: ":" + root_ + "/TYPE/Name"
    bool registered_ = false;
    QByteArray bytes_; // the file as read and checked; Qt reads from it while registered
    // "TYPE/NAME" in upper case -> the resource path inside Qt's resource system.
    std::map<std::string, std::string> index_;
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
