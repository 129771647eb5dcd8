/*
 * Lets the user choose which course files and which rounds feed the statistics, then stores that
 * choice in the shared selection. The course list is My Courses plus the open course. listCourses
 * reads each file once and keeps the results in readings_, in the same order as files_ and the
 * list items. showChoice ticks the files and sets the range controls from the saved selection or
 * the default, and showSummary recomputes the selection's statistics on every change. acceptChoice
 * checks the choice and hands it to ChooseSelection before the dialog closes.
 */
#include "ui/stats/select_rounds_window.h"

#include "core/app/open_files_summary.h"
#include "core/base/day_number.h"
#include "core/selections/active_selection.h"
#include "core/selections/my_courses.h"
#include "core/selections/selection_line.h"
#include "core/selections/selection_statistics.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace ui {
namespace {

// The combo box's ready-made periods. Dates means the two date edits hold the period as entered.
enum class ReadyPeriod { ThisYear, LastYear, LastTwelveMonths, Dates };

// Converts between core day numbers and QDate through the calendar date, field by field.
QDate DateOf(double dayNumber) {
    core::CalendarDate date = core::DateFromDayNumber(dayNumber);
    return QDate(date.year, date.month, date.day);
}

double DayNumberOf(const QDate& date) {
    return core::DayNumberFromDate(date.year(), date.month(), date.day());
}

constexpr int MostLastRounds = 100000;

} // namespace

SelectRoundsWindow::SelectRoundsWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("SelectRounds");
    setWindowTitle("Select Rounds");
    UseLightGrey(*this);

    courseList_ = new QListWidget(this);
    courseList_->setObjectName("CourseList");
    courseList_->setAccessibleName("Courses");
    courseList_->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    QPushButton* allCourses = MakeButton(this, "AllCoursesButton", "&All Courses");
    connect(allCourses, &QPushButton::clicked, this, &SelectRoundsWindow::tickAllCourses);
    auto* coursesBox = new QGroupBox("Courses", this);
    auto* coursesLayout = new QVBoxLayout(coursesBox);
    coursesLayout->addWidget(courseList_);
    coursesLayout->addWidget(allCourses, 0, Qt::AlignLeft);

    allRounds_ = new QRadioButton("Every &round", this);
    allRounds_->setObjectName("AllRounds");
    periodRounds_ = new QRadioButton("&Period:", this);
    periodRounds_->setObjectName("PeriodRounds");
    lastRounds_ = new QRadioButton("&Last", this);
    lastRounds_->setObjectName("LastRounds");
    auto* ranges = new QButtonGroup(this);
    for (QRadioButton* button : {allRounds_, periodRounds_, lastRounds_})
        ranges->addButton(button);

    periodChoice_ = new QComboBox(this);
    periodChoice_->setObjectName("PeriodChoice");
    periodChoice_->addItem("This year", static_cast<int>(ReadyPeriod::ThisYear));
    periodChoice_->addItem("Last year", static_cast<int>(ReadyPeriod::LastYear));
    periodChoice_->addItem("Last 12 months", static_cast<int>(ReadyPeriod::LastTwelveMonths));
    periodChoice_->addItem("Dates below", static_cast<int>(ReadyPeriod::Dates));
    auto dateEdit = [this](const QString& name) {
        auto* edit = new QDateEdit(this);
        edit->setObjectName(name);
        edit->setDisplayFormat("MM/dd/yyyy");
        edit->setCalendarPopup(true);
        edit->setDateRange(QDate(core::FirstDateYear, 1, 1), QDate(core::LastDateYear, 12, 31));
        return edit;
    };
    fromDate_ = dateEdit("FromDate");
    toDate_ = dateEdit("ToDate");
    lastCount_ = new QSpinBox(this);
    lastCount_->setObjectName("LastCount");
    lastCount_->setRange(1, MostLastRounds);
    lastCount_->setValue(20);
    lastCount_->setSuffix(" rounds");

    auto* roundsBox = new QGroupBox("Rounds", this);
    auto* roundsLayout = new QGridLayout(roundsBox);
    roundsLayout->addWidget(allRounds_, 0, 0, 1, 4);
    roundsLayout->addWidget(periodRounds_, 1, 0);
    roundsLayout->addWidget(periodChoice_, 1, 1, 1, 3);
    roundsLayout->addWidget(MakeLabel(this, "FromLabel", "From"), 2, 0, Qt::AlignRight);
    roundsLayout->addWidget(fromDate_, 2, 1);
    roundsLayout->addWidget(MakeLabel(this, "ToLabel", "to"), 2, 2);
    roundsLayout->addWidget(toDate_, 2, 3);
    roundsLayout->addWidget(lastRounds_, 3, 0);
    roundsLayout->addWidget(lastCount_, 3, 1);

    summary_ = MakeLabel(this, "SelectionSummary", "");
    summary_->setWordWrap(true);
    summary_->setMinimumHeight(fontMetrics().height() * 3);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName("OkButton");
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName("CancelButton");
    QPushButton* reset = buttons->addButton("Open &Course Only", QDialogButtonBox::ResetRole);
    reset->setObjectName("DefaultButton");
    // Open Course Only needs an open course file and stays disabled without one.
    reset->setEnabled(!context_.state.course.CourseFileName.empty());
    connect(ok, &QPushButton::clicked, this, &SelectRoundsWindow::acceptChoice);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, &SelectRoundsWindow::chooseDefault);

    auto* window = new QVBoxLayout(this);
    window->addWidget(coursesBox);
    window->addWidget(roundsBox);
    window->addWidget(summary_);
    window->addWidget(buttons);

    // listCourses must run before showChoice, which ticks items by their index in files_.
    listCourses();
    const core::ActiveSelection& selection = context_.state.selection;
    if (selection.isDefault())
        chooseDefault();
    else
        showChoice(selection.courseFiles, selection.filter);

    // The change signals are connected only after the starting choice is shown. Filling the
    // controls therefore does not recompute the summary once per change; showSummary runs once at
    // the end instead.
    connect(courseList_, &QListWidget::itemChanged, this, &SelectRoundsWindow::showSummary);
    connect(ranges, &QButtonGroup::buttonToggled, this, &SelectRoundsWindow::showSummary);
    connect(periodChoice_, &QComboBox::currentIndexChanged, this,
            &SelectRoundsWindow::showPeriodChoice);
    for (QDateEdit* edit : {fromDate_, toDate_})
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            periodChoice_->setCurrentIndex(periodChoice_->findData(int(ReadyPeriod::Dates)));
            periodRounds_->setChecked(true);
            showSummary();
        });
    // Changing the count likewise picks the Last range.
    connect(lastCount_, &QSpinBox::valueChanged, this, [this] {
        lastRounds_->setChecked(true);
        showSummary();
    });
    showSummary();
    CenterForm(*this, context_);
}

// My Courses, with the open course among them; a file that no longer opens is listed but
// cannot be ticked.
void SelectRoundsWindow::listCourses() {
    std::vector<std::string> listed;
    for (const QString& file : context_.platform.settings.myCourses())
        listed.push_back(PathForCore(file));
    // The open course is merged into the files listed in the settings.
    files_ = core::WithMyCourse(listed, context_.state.course.CourseFileName);
    courseList_->clear();
    readings_.clear();
    for (const std::string& file : files_) {
        core::CourseReading reading = core::ReadCourseRounds(file);
        auto* item = new QListWidgetItem(courseList_);
        item->setToolTip(PathFromCore(file));
        if (reading.missing) {
            item->setText(PathFromCore(file) + " (missing)");
            // A missing file's item is checkable but not enabled, so it cannot be ticked.
            // showChoice and tickAllCourses both skip it by testing the enabled flag.
            item->setFlags(Qt::ItemIsUserCheckable);
        } else {
            item->setText(ToQString(core::CourseLabel(reading.rounds.course)) + "  (" +
                          PathFromCore(core::FileNameOf(file)) + ")");
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        item->setCheckState(Qt::Unchecked);
        // readings_ gets an entry for every file, missing or not, so its index matches files_ and
        // the list rows.
        readings_.push_back(std::move(reading));
    }
}

void SelectRoundsWindow::showChoice(const std::vector<std::string>& files,
                                    const core::RoundFilter& filter) {
    for (size_t i = 0; i < files_.size(); ++i) {
        // Both sides go through CanonicalCoursePath before the comparison, so files are matched in
        // that form rather than by their raw strings.
        const std::string canonical = core::CanonicalCoursePath(files_[i]);
        const bool chosen = std::any_of(files.begin(), files.end(), [&](const std::string& f) {
            return core::CanonicalCoursePath(f) == canonical;
        });
        QListWidgetItem* item = courseList_->item(static_cast<int>(i));
        if (item->flags() & Qt::ItemIsEnabled)
            item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
    const double today = context_.platform.clock.today();
    // The date edits default to this year, so the period controls hold a period even when the
    // range is All or Last.
    core::Period period = core::ThisYear(today);
    switch (filter.range) {
    case core::RoundRange::All:
        allRounds_->setChecked(true);
        break;
    case core::RoundRange::Period:
        periodRounds_->setChecked(true);
        period = {filter.from, filter.to};
        break;
    case core::RoundRange::LastRounds:
        lastRounds_->setChecked(true);
        lastCount_->setValue(filter.lastRounds);
        break;
    }
    // Signals are blocked while the dates and the combo are set. Otherwise the date handlers would
    // force the Period range, and the combo handler would overwrite the dates.
    const QSignalBlocker fromBlocker(fromDate_);
    const QSignalBlocker toBlocker(toDate_);
    const QSignalBlocker choiceBlocker(periodChoice_);
    fromDate_->setDate(DateOf(period.from));
    toDate_->setDate(DateOf(period.to));
    ReadyPeriod ready = ReadyPeriod::Dates;
    // The combo shows a ready-made period only when the dates equal it exactly, as computed for
    // today; any other period shows Dates.
    if (period == core::ThisYear(today))
        ready = ReadyPeriod::ThisYear;
    else if (period == core::LastYear(today))
        ready = ReadyPeriod::LastYear;
    else if (period == core::LastTwelveMonths(today))
        ready = ReadyPeriod::LastTwelveMonths;
    periodChoice_->setCurrentIndex(periodChoice_->findData(static_cast<int>(ready)));
}

void SelectRoundsWindow::showPeriodChoice() {
    const double today = context_.platform.clock.today();
    std::optional<core::Period> period;
    // Each combo item's data is its ReadyPeriod stored as an int.
    switch (static_cast<ReadyPeriod>(periodChoice_->currentData().toInt())) {
    case ReadyPeriod::ThisYear:
        period = core::ThisYear(today);
        break;
    case ReadyPeriod::LastYear:
        period = core::LastYear(today);
        break;
    case ReadyPeriod::LastTwelveMonths:
        period = core::LastTwelveMonths(today);
        break;
    case ReadyPeriod::Dates:
        break;
    }
    // For Dates the edits keep what they hold. For the other entries they are set with signals
    // blocked, so the date handler does not switch the combo back to Dates.
    if (period) {
        const QSignalBlocker fromBlocker(fromDate_);
        const QSignalBlocker toBlocker(toDate_);
        fromDate_->setDate(DateOf(period->from));
        toDate_->setDate(DateOf(period->to));
    }
    // Picking any entry in the combo selects the Period range.
    periodRounds_->setChecked(true);
    showSummary();
}

void SelectRoundsWindow::tickAllCourses() {
    for (int i = 0; i < courseList_->count(); ++i)
        if (courseList_->item(i)->flags() & Qt::ItemIsEnabled)
            courseList_->item(i)->setCheckState(Qt::Checked);
}

void SelectRoundsWindow::chooseDefault() {
    // The default is the open course alone, with every round.
    showChoice({context_.state.course.CourseFileName}, core::AllRounds());
    showSummary();
}

std::vector<std::string> SelectRoundsWindow::tickedFiles() const {
    std::vector<std::string> files;
    for (size_t i = 0; i < files_.size(); ++i)
        if (courseList_->item(static_cast<int>(i))->checkState() == Qt::Checked)
            files.push_back(files_[i]);
    return files;
}

// Uses the readings taken in listCourses rather than reading the files again, so the summary
// reflects the files as they were when the window opened.
std::vector<core::CourseRounds> SelectRoundsWindow::tickedCourses() const {
    std::vector<core::CourseRounds> courses;
    for (size_t i = 0; i < files_.size(); ++i)
        if (courseList_->item(static_cast<int>(i))->checkState() == Qt::Checked)
            courses.push_back(readings_[i].rounds);
    return courses;
}

core::RoundFilter SelectRoundsWindow::filter() const {
    // Only the checked range button decides the filter; the other controls keep their values but
    // are ignored. The period goes in as day numbers, from and then to, without a check on their
    // order here.
    if (periodRounds_->isChecked())
        return core::RoundsIn({DayNumberOf(fromDate_->date()), DayNumberOf(toDate_->date())});
    if (lastRounds_->isChecked())
        return core::LastRounds(lastCount_->value());
    return core::AllRounds();
}

// What the choice holds, before it is made: the line that will name it, and the rounds it
// cannot take.
void SelectRoundsWindow::showSummary() {
    const std::vector<core::CourseRounds> courses = tickedCourses();
    // With nothing ticked, no statistics are computed and the line only asks for a course.
    if (courses.empty()) {
        summary_->setText("Tick at least one course.");
        return;
    }
    const core::RoundFilter chosen = filter();
    const core::SelectionStatistics statistics = core::ComputeSelection(courses, chosen);
    QString text = ToQString(core::SelectionLine(courses, chosen, statistics));
    // The left-out text is added on its own line only when it is not empty.
    const std::string leftOut = core::LeftOutText(statistics.leftOut);
    if (!leftOut.empty())
        text += "\n" + ToQString(leftOut);
    summary_->setText(text);
}

void SelectRoundsWindow::acceptChoice() {
    const std::vector<std::string> files = tickedFiles();
    // OK stays enabled with nothing ticked, so the summary's check is repeated here with a
    // message.
    if (files.empty()) {
        context_.platform.messages.beep();
        context_.platform.messages.show("Tick at least one course.", "Select Rounds",
                                        platform::MessageIcon::Information);
        return;
    }
    const core::RoundFilter chosen = filter();
    // A period that ends before it begins is refused here, even though the date edits allow it
    // while the user is editing.
    if (chosen.range == core::RoundRange::Period && chosen.from > chosen.to) {
        context_.platform.messages.beep();
        context_.platform.messages.show("The period ends before it begins.", "Select Rounds",
                                        platform::MessageIcon::Information);
        return;
    }
    // ChooseSelection receives the ticked files, the filter and the open course file, together
    // with the shared selection to update.
    core::ChooseSelection(context_.state.selection, files, chosen,
                          context_.state.course.CourseFileName);
    accept();
}

} // namespace ui
