#pragma once

#include <QString>

namespace platform {

// Changes to folders and to files other than the data files, which the core writes
// itself.
class FileOperations {
public:
    virtual ~FileOperations() = default;
    // Creates the folder and those above it; true when it exists afterwards.
    virtual bool makeFolder(const QString& path) = 0;
    // Copies a file to a name no file has yet; false when nothing was copied.
    virtual bool copyFile(const QString& from, const QString& to) = 0;
    virtual bool removeFile(const QString& path) = 0;
};

class QtFileOperations : public FileOperations {
public:
    bool makeFolder(const QString& path) override;
    bool copyFile(const QString& from, const QString& to) override;
    bool removeFile(const QString& path) override;
};

} // namespace platform
