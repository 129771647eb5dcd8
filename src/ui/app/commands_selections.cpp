// Main-window commands of the active selection, My Courses and Trends.
#include "core/selections/active_selection.h"
#include "core/selections/my_courses.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_text.h"
#include "ui/stats/my_courses_window.h"
#include "ui/stats/select_rounds_window.h"
#include "ui/stats/selection_view.h"
#include "ui/stats/trends_window.h"

#include <QFileInfo>

namespace ui {

void MainWindow::openSelectRoundsWindow() {
    SelectRoundsWindow window(context_, this);
    window.exec();
    // The open-files summary is refreshed after the window closes, whatever was done there.
    showOpenFiles();
}

void MainWindow::openMyCoursesWindow() {
    MyCoursesWindow window(context_, this);
    window.exec();
}

void MainWindow::openTrendsWindow() {
    TrendsWindow window(context_, this);
    // The window is built first so that it can be asked whether any round can be drawn. If none
    // can, a refusal is shown and the window is never run.
    if (!window.hasRounds()) {
        Refuse(context_,
               core::Refusal{"No round of this selection can be drawn: rounds saved before a "
                             "course's round history began are kept only in its totals.",
                             "Trends"});
        return;
    }
    window.exec();
}

// Follows the same steps as rememberRecentFile, but paths go through PathForCore and PathFromCore,
// the order comes from core::WithMyCourse, and no menu is rebuilt.
void MainWindow::rememberMyCourse(const QString& path) {
    const std::string added = PathForCore(QFileInfo(path).absoluteFilePath());
    context_.platform.settings.updateMyCourses([&](const QStringList& listed) {
        std::vector<std::string> courses;
        for (const QString& file : listed)
            courses.push_back(PathForCore(file));
        QStringList files;
        for (const std::string& file : core::WithMyCourse(courses, added))
            files << PathFromCore(file);
        return files;
    });
}

void MainWindow::readSelectionAgain() {
    // The default selection is left as it is. Any other is read again and the summary refreshed.
    if (context_.state.selection.isDefault())
        return;
    core::ReadActiveSelection(context_.state.selection);
    showOpenFiles();
}

} // namespace ui
