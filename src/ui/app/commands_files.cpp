// Main-window commands of the course and handicap files.
#include "ui/app/main_window.h"

#include "core/app/open_files_summary.h"
#include "core/app/recent_files.h"
#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_journal.h"
#include "core/rounds/course_changes.h"
#include "ui/app/confirmation.h"
#include "ui/app/qt_text.h"
#include "ui/files/course_edit_window.h"
#include "ui/files/new_course_window.h"
#include "ui/files/new_handicap_window.h"
#include "ui/handicap/handicap_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

namespace ui {
namespace {

// Recent files are kept by the extension of their kind.
const QString CourseKind = "crs";
const QString HandicapKind = "hcp";
// How often a handed-over file looks again whether the modal window has closed.
constexpr int HandedOverRetryMs = 200;

// Builds the request shared by both open commands: a dialog for opening, with a filter made of
// description and pattern pairs separated by '|'.
platform::FileDialogRequest OpenRequest(QWidget* parent, const QString& title,
                                        const QString& filter) {
    platform::FileDialogRequest request;
    request.parent = parent;
    request.title = title;
    request.filter = filter;
    request.flags = platform::DialogFlag::ForOpening;
    return request;
}

} // namespace

// A cancelled dialog, which gives no value, does nothing, and so does an empty path.
void MainWindow::openCourseCommand(bool menuVariant) {
    std::optional<QString> path = context_.platform.fileDialogs.openFile(
        OpenRequest(this, "Open a COURSE File", "Course Files (*.crs)|*.crs|All Files (*.*)|*.*|"));
    if (!path || path->isEmpty())
        return;
    openCourseFile(*path, menuVariant);
}

// On failure the path is dropped from the recent list, a beep and an error message follow, and
// false is returned. The open course and its stamp stay untouched.
bool MainWindow::openCourseFile(const QString& path, bool menuVariant) {
    // Read into a fresh course first, so a bad file leaves the open course as it was.
    core::CourseState loaded;
    core::FileStamp stamp;
    core::FileResult read = core::OpenCourseFile(PathForCore(path), loaded, &stamp);
    if (!read) {
        forgetRecentFile(CourseKind, path);
        context_.platform.messages.beep();
        context_.platform.messages.show("Unable to open this course file." + LineBreak + LineBreak +
                                            ToQString(read.error),
                                        "Course File Error", platform::MessageIcon::Critical);
        return false;
    }
    // The course and its stamp are replaced together, only after a successful read.
    context_.state.course = std::move(loaded);
    context_.state.courseFileStamp = stamp;
    // The menu variant clears the entry date. A handicap window that is both open and visible is
    // told to follow that date; a hidden one that is waiting to be deleted is skipped.
    if (menuVariant) {
        context_.state.entry.EntryDate = 0;
        if (auto* open = qobject_cast<HandicapWindow*>(handicapWindow_.data());
            open && open->isVisible())
            open->followEntryDate();
    }
    setCourseCommandsEnabled(true);
    showOpenFiles();
    rememberRecentFile(CourseKind, path);
    rememberMyCourse(path);
    return true;
}

void MainWindow::openHandicapCommand(bool menuVariant) {
    std::optional<QString> path = context_.platform.fileDialogs.openFile(
        OpenRequest(this, "Open an existing HANDICAP File",
                    "Handicap files (*.hcp)|*.hcp|All Files (*.*)|*.*|"));
    if (!path || path->isEmpty())
        return;
    openHandicapFile(*path, menuVariant);
}

// Works like openCourseFile for a handicap file, except in two ways. Success opens or reloads the
// handicap window, which also refreshes the open-files summary. The path is not added to My
// Courses.
bool MainWindow::openHandicapFile(const QString& path, bool menuVariant) {
    core::HandicapState loaded;
    core::FileStamp stamp;
    core::FileResult read = core::OpenHandicapFile(PathForCore(path), loaded, &stamp);
    if (!read) {
        forgetRecentFile(HandicapKind, path);
        context_.platform.messages.beep();
        context_.platform.messages.show("Unable to open this handicap file." + LineBreak +
                                            LineBreak + ToQString(read.error),
                                        "Handicap File Error", platform::MessageIcon::Critical);
        return false;
    }
    context_.state.handicap = std::move(loaded);
    context_.state.handicapFileStamp = stamp;
    if (menuVariant)
        context_.state.entry.EntryDate = 0;
    rememberRecentFile(HandicapKind, path);
    openHandicapWindow();
    return true;
}

// The kind is chosen by extension alone, compared without regard to case. "round.HCP" opens as a
// handicap file; any other name, including one with no extension, opens as a course file.
void MainWindow::openFileAtStartUp(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (QFileInfo(path).suffix().compare(HandicapKind, Qt::CaseInsensitive) == 0)
        openHandicapFile(absolute, true);
    else
        openCourseFile(absolute, true);
}

// The window is brought forward even when the path is empty. A path is queued rather than opened
// at once.
void MainWindow::takeHandedOverFile(const QString& path) {
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (path.isEmpty())
        return;
    handedOverFiles_ << path;
    openHandedOverFiles();
}

void MainWindow::openHandedOverFiles() {
    // While a modal window is open, opening is put off. A single-shot timer, created once and
    // reused, calls this method again after 200 ms; starting it again only pushes that retry back.
    if (QApplication::activeModalWidget()) {
        if (!handedOverRetry_) {
            handedOverRetry_ = new QTimer(this);
            handedOverRetry_->setInterval(HandedOverRetryMs);
            handedOverRetry_->setSingleShot(true);
            connect(handedOverRetry_, &QTimer::timeout, this, &MainWindow::openHandedOverFiles);
        }
        handedOverRetry_->start();
        return;
    }
    // Opening one may ask a question (a modal window); the others wait behind it.
    while (!handedOverFiles_.isEmpty() && !QApplication::activeModalWidget())
        openFileAtStartUp(handedOverFiles_.takeFirst());
    // If opening a file left a modal window up, the loop stops. The recursive call then finds that
    // window and arms the timer for the files still waiting.
    if (!handedOverFiles_.isEmpty())
        openHandedOverFiles();
}

// The separator and the items from the last build are removed and deleted later, because this can
// run from inside one of those items' triggered handler. An empty list leaves no separator behind.
void MainWindow::showRecentFiles(const QString& kind) {
    QMenu* menu = recentMenus_[kind];
    QList<QAction*>& items = recentItems_[kind];
    for (QAction* item : items) {
        menu->removeAction(item);
        item->deleteLater();
    }
    items.clear();
    const QStringList files = context_.platform.settings.recentFiles(kind);
    if (files.isEmpty())
        return;
    QAction* separator = menu->addSeparator();
    separator->setObjectName(kind == CourseKind ? "RecentCourseSep" : "RecentHandicapSep");
    items << separator;
    const QString home = QDir::homePath() + '/';
    for (int n = 0; n < files.size(); ++n) {
        const QString& file = files[n];
        // Example: with the home folder "/home/u", "/home/u/golf/links.crs" is shown as
        // "~/golf/links.crs". An '&' is doubled so that it is shown rather than taken as a
        // shortcut marker.
        QString shown = file.startsWith(home) ? "~/" + file.mid(home.size()) : file;
        shown.replace('&', "&&");
        // The number, counted from 1, acts as the keyboard accelerator, as in "&1
        // ~/golf/links.crs".
        QAction* item = menu->addAction(QString("&%1 %2").arg(n + 1).arg(shown));
        item->setObjectName(
            QString(kind == CourseKind ? "RecentCourse%1" : "RecentHandicap%1").arg(n + 1));
        item->setStatusTip(file);
        item->setData(file);
        // The lambda captures the full path, not the shortened text, and opens it with the menu
        // variant.
        connect(item, &QAction::triggered, this, [this, kind, file] {
            if (kind == CourseKind)
                openCourseFile(file, true);
            else
                openHandicapFile(file, true);
        });
        items << item;
    }
}

// The stored list is converted to core strings inside the settings update, and
// core::WithRecentFile gives back the new list with the absolute path added.
void MainWindow::rememberRecentFile(const QString& kind, const QString& path) {
    const std::string added = ToCore(QFileInfo(path).absoluteFilePath());
    context_.platform.settings.updateRecentFiles(kind, [&](const QStringList& listed) {
        std::vector<std::string> recent;
        for (const QString& file : listed)
            recent.push_back(ToCore(file));
        QStringList files;
        for (const std::string& file : core::WithRecentFile(recent, added))
            files << ToQString(file);
        return files;
    });
    // Opened from the command line or the list, too: the dialogs start there next.
    context_.platform.settings.setFolderFor(kind, QFileInfo(path).absolutePath());
    // The menu is rebuilt at once so that it shows the new order.
    showRecentFiles(kind);
}

void MainWindow::forgetRecentFile(const QString& kind, const QString& path) {
    const QString forgotten = QFileInfo(path).absoluteFilePath();
    // Only entries exactly equal to the absolute path are removed.
    context_.platform.settings.updateRecentFiles(kind, [&](QStringList files) {
        files.removeAll(forgotten);
        return files;
    });
    showRecentFiles(kind);
}

void MainWindow::openNewCourseWindow() {
    NewCourseWindow window(context_, this);
    // Course commands are turned off, and the path held in the state goes to My Courses. Because
    // Confirm is given no line, the text appears only in the main window's status bar.
    connect(&window, &NewCourseWindow::courseWritten, this, [this] {
        disableCourseCommandsAfterNewCourse();
        rememberMyCourse(PathFromCore(context_.state.course.CourseFileName));
        showOpenFiles();
        // The new file is not open yet: say how to go on.
        Confirm(context_, nullptr,
                "Course file " +
                    PathFromCore(core::FileNameOf(context_.state.course.CourseFileName)) +
                    " created. Open it with \"Open Course\" to enter rounds.");
    });
    window.exec();
}

void MainWindow::openCourseEditWindow() {
    CourseEditWindow window(context_, this);
    window.exec();
    // Saved or put back, the course is what its file holds.
    showOpenFiles();
}

void MainWindow::openNewHandicapWindow() {
    NewHandicapWindow window(context_, this);
    window.exec();
    // The handicap window opens only when a file was actually created.
    if (window.createdAFile())
        openHandicapWindow();
}

} // namespace ui
