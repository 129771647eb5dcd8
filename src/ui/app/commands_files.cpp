// Main-window commands of the course and handicap files.
#include "ui/app/main_window.h"

#include "core/course_file.h"
#include "core/handicap_file.h"
#include "ui/app/qt_text.h"
#include "ui/files/course_edit_window.h"
#include "ui/files/new_course_window.h"
#include "ui/files/new_handicap_window.h"
#include "ui/handicap/handicap_window.h"

namespace ui {
namespace {

platform::FileDialogRequest OpenRequest(const QString& title, const QString& filter) {
    platform::FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.flags = platform::DialogFlag::ForOpening;
    return request;
}

} // namespace

void MainWindow::openCourseCommand(bool menuVariant) {
    std::optional<QString> path = context_.platform.fileDialogs.openFile(
        OpenRequest("Open a COURSE File", "Course Files (*.crs)|*.crs|All Files (*.*)|*.*|"));
    if (!path || path->isEmpty())
        return;
    // Read into a fresh course first, so a bad file leaves the open course as it was.
    core::CourseState loaded;
    core::FileResult read = core::LoadCourseFile(PathForCore(*path), loaded);
    if (!read) {
        context_.platform.messages.beep();
        context_.platform.messages.show("Unable to open this course file." + LineBreak + LineBreak +
                                            ToQString(read.error),
                                        "Course File Error", platform::MessageIcon::Critical);
        return;
    }
    context_.state.course = std::move(loaded);
    if (menuVariant) {
        context_.state.entry.EntryDate = 0;
        if (auto* open = qobject_cast<HandicapWindow*>(handicapWindow_.data());
            open && open->isVisible())
            open->followEntryDate();
    }
    setCourseCommandsEnabled(true);
    showOpenFiles();
}

void MainWindow::openHandicapCommand(bool menuVariant) {
    std::optional<QString> path = context_.platform.fileDialogs.openFile(OpenRequest(
        "Open an existing HANDICAP File", "Handicap files (*.hcp)|*.hcp|All Files (*.*)|*.*|"));
    if (!path || path->isEmpty())
        return;
    core::HandicapState loaded;
    core::FileResult read = core::LoadHandicapFile(PathForCore(*path), loaded);
    if (!read) {
        context_.platform.messages.beep();
        context_.platform.messages.show("Unable to open this handicap file." + LineBreak +
                                            LineBreak + ToQString(read.error),
                                        "Handicap File Error", platform::MessageIcon::Critical);
        return;
    }
    context_.state.handicap = std::move(loaded);
    if (menuVariant)
        context_.state.entry.EntryDate = 0;
    openHandicapWindow();
}

void MainWindow::openNewCourseWindow() {
    NewCourseWindow window(context_, this);
    connect(&window, &NewCourseWindow::courseWritten, this, [this] {
        disableCourseCommandsAfterNewCourse();
        showOpenFiles();
    });
    window.exec();
}

void MainWindow::openCourseEditWindow() {
    CourseEditWindow window(context_, this);
    window.exec();
}

void MainWindow::openNewHandicapWindow() {
    NewHandicapWindow window(context_, this);
    window.exec();
    if (window.createdAFile())
        openHandicapWindow();
}

} // namespace ui
