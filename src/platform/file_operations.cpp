/*
 * Carries out FileOperations with the toolkit's folder and file calls, each returning that call's
 * success.
 */
#include "platform/file_operations.h"

#include <QDir>
#include <QFile>

namespace platform {

bool QtFileOperations::makeFolder(const QString& path) {
    return QDir().mkpath(path);
}

bool QtFileOperations::copyFile(const QString& from, const QString& to) {
    // QFile::copy refuses an existing target and returns false.
    return QFile::copy(from, to);
}

bool QtFileOperations::removeFile(const QString& path) {
    return QFile::remove(path);
}

} // namespace platform
