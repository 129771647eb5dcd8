/*
 * Starts each open or save dialog in the folder last used for its kind of file, and records the
 * folder of the path the user picks. openFile and saveFile both go through run, which reads and
 * writes that folder in Settings.
 */
#include "platform/remembering_file_dialogs.h"

#include "core/app/dialog_filter.h"
#include "platform/settings.h"

#include <QFileInfo>

namespace platform {

std::optional<QString> RememberingFileDialogs::openFile(const FileDialogRequest& request) {
    return run(request, false);
}

std::optional<QString> RememberingFileDialogs::saveFile(const FileDialogRequest& request) {
    return run(request, true);
}

// A filter that yields no kind starts at firstFolder_ and records nothing. A request that already
// names a folder keeps it.
std::optional<QString> RememberingFileDialogs::run(FileDialogRequest request, bool save) {
    const QString kind = QString::fromStdString(core::DialogFileKind(request.filter.toStdString()));
    if (request.folder.isEmpty()) {
        // A remembered folder that has gone since (an unplugged drive) is no start.
        const QString remembered = kind.isEmpty() ? QString() : settings_.folderFor(kind);
        request.folder =
            !remembered.isEmpty() && QFileInfo(remembered).isDir() ? remembered : firstFolder_;
    }
    std::optional<QString> path = save ? dialogs_.saveFile(request) : dialogs_.openFile(request);
    if (path && !path->isEmpty() && !kind.isEmpty())
        settings_.setFolderFor(kind, QFileInfo(*path).absolutePath());
    return path;
}

} // namespace platform
