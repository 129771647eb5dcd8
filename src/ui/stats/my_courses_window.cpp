/*
 * Lists the course files remembered in the platform settings in a read-only, single-selection
 * table, and lets the chosen row's entry be taken off that list. Each file is read to show its
 * course, tee and round counts. files_ holds the core-form paths in the same order as the table
 * rows, so one row number indexes both. listCourses rebuilds files_ and the table together and
 * must run again after any change to the settings list. Removing an entry edits only the settings
 * list, through updateMyCourses, and then rereads everything.
 */
#include "ui/stats/my_courses_window.h"

#include "core/selections/course_reading.h"
#include "core/selections/my_courses.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui {
namespace {

// Column order in the table. ColumnCount is the number of columns and must stay last, matching the
// five header labels.
enum Column { CourseColumn, TeeColumn, RecordedColumn, KeptColumn, FileColumn, ColumnCount };

} // namespace

MyCoursesWindow::MyCoursesWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("MyCourses");
    setWindowTitle("My Courses");
    UseLightGrey(*this);

    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName("CourseTable");
    table_->setAccessibleName("My courses");
    table_->setHorizontalHeaderLabels({"Course", "Tee", "Rounds", "Kept one by one", "File"});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setMinimumSize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 12);

    auto* note = MakeLabel(this, "Note",
                           "Every course file you create or open is listed here. Removing an "
                           "entry leaves the file as it is.");
    note->setWordWrap(true);
    removeButton_ = MakeButton(this, "RemoveButton", "&Remove from List");
    connect(removeButton_, &QPushButton::clicked, this, &MyCoursesWindow::removeChosen);
    QPushButton* close = MakeButton(this, "CloseButton", "Close");
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* commands = new QHBoxLayout;
    commands->addWidget(removeButton_);
    commands->addStretch();
    commands->addWidget(close);

    auto* window = new QVBoxLayout(this);
    window->addWidget(table_);
    window->addWidget(note);
    window->addLayout(commands);

    // Remove is enabled only while a row is selected; listCourses also disables it after each
    // rebuild.
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { removeButton_->setEnabled(!table_->selectedItems().isEmpty()); });
    listCourses();
    CenterForm(*this, context_);
}

void MyCoursesWindow::listCourses() {
    files_.clear();
    for (const QString& file : context_.platform.settings.myCourses())
        files_.push_back(PathForCore(file));
    table_->setRowCount(static_cast<int>(files_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const std::string& file = files_[static_cast<size_t>(row)];
        // Every file is opened again on each rebuild. A file that cannot be read comes back with
        // missing set and its problem text.
        const core::CourseReading reading = core::ReadCourseRounds(file);
        const core::CourseState& course = reading.rounds.course;
        auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            // Missing rows are greyed with the disabled text colour, but their item flags are left
            // alone, so they can still be selected and removed.
            if (reading.missing)
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
            // The tooltip holds why the file could not be read, or otherwise the problem text of
            // its round history, which may be empty.
            item->setToolTip(reading.missing ? ToQString(reading.problem)
                                             : ToQString(reading.historyProblem));
            table_->setItem(row, column, item);
        };
        cell(CourseColumn, reading.missing ? "Missing" : ToQString(course.CourseName));
        cell(TeeColumn, reading.missing ? QString() : ToQString(course.TeeName));
        cell(RecordedColumn,
             reading.missing ? QString() : QString::number(reading.roundsRecorded()));
        cell(KeptColumn, reading.missing ? QString() : QString::number(reading.roundsKept()));
        cell(FileColumn, PathFromCore(file));
    }
    table_->resizeColumnsToContents();
    removeButton_->setEnabled(false);
}

void MyCoursesWindow::removeChosen() {
    const int row = table_->currentRow();
    // currentRow is -1 when there is no current row. The upper check keeps the index inside
    // files_.
    if (row < 0 || row >= static_cast<int>(files_.size()))
        return;
    const std::string removed = files_[static_cast<size_t>(row)];
    // The settings list is converted to core paths, WithoutMyCourse filters out the removed file,
    // and the rest is converted back. The comparison is therefore made in core form rather than on
    // the Qt strings.
    context_.platform.settings.updateMyCourses([&](const QStringList& listed) {
        std::vector<std::string> courses;
        for (const QString& file : listed)
            courses.push_back(PathForCore(file));
        QStringList kept;
        for (const std::string& file : core::WithoutMyCourse(courses, removed))
            kept << PathFromCore(file);
        return kept;
    });
    listCourses();
}

} // namespace ui
