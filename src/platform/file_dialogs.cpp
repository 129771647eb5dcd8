/*
 * Shows the toolkit's Open and Save dialogs for a FileDialogRequest. Both entry points share one
 * routine that differs only in accept mode and overwrite confirmation, and it returns the first
 * chosen path, or nothing when the dialog is cancelled.
 */
#include "platform/file_dialogs.h"

#include "core/app/dialog_filter.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {
namespace {

std::optional<QString> Run(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(request.parent ? request.parent->window() : QApplication::activeWindow(),
                       request.title);
    QStringList filters;
    // The core turns the "Label|pattern|" list into the toolkit's name filters.
    for (const std::string& f : core::DialogNameFilters(request.filter.toStdString()))
        filters << QString::fromStdString(f);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(request.defaultExtension);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Without FileMustExist any name can be typed in, including one that does not exist yet.
    if (request.flags & DialogFlag::FileMustExist)
        dialog.setFileMode(QFileDialog::ExistingFile);
    else
        dialog.setFileMode(QFileDialog::AnyFile);
    // The toolkit asks before overwriting by default, so that question is turned off unless
    // OverwritePrompt is set. ForSaving sets it.
    if (save && !(request.flags & DialogFlag::OverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // A dialog that is accepted with nothing selected is treated like a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtFileDialogs::openFile(const FileDialogRequest& request) {
    return Run(request, false);
}

std::optional<QString> QtFileDialogs::saveFile(const FileDialogRequest& request) {
    return Run(request, true);
}

} // namespace platform
