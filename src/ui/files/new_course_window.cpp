/*
 * Collects a new course's identity and its 18 holes into a CourseState owned by the window. The
 * name, course, tee and rating fields follow their boxes as they are typed, and the holes are
 * stored when their boxes lose the focus. Save rereads every box, checks the holes, asks about
 * missing ratings, fills in defaults, checks the slope, computes length classes and dates the
 * course, then asks for a path and writes the file. Only a successful write copies the course into
 * the shared state and emits courseWritten. The user can then empty the boxes for another course
 * or close the window.
 */
#include "ui/files/new_course_window.h"

#include "core/base/number_text.h"
#include "core/files/course_file.h"
#include "core/files/new_course.h"
#include "core/handicap/handicap_entry.h"
#include "core/rounds/course_changes.h"
#include "ui/app/controls.h"
#include "ui/app/key_filters.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"
#include "ui/files/box_behaviour.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

} // namespace

NewCourseWindow::NewCourseWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("setup2");
    setWindowTitle("New Course Information");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QGridLayout* identity = buildIdentity();
    QGridLayout* holes = buildHoles();

    QPushButton* save = MakeButton(this, "Command1", "Save");
    QPushButton* cancel = MakeButton(this, "Command2", "Cancel");
    QPushButton* help = MakeButton(this, "Command3", "Help");
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    for (QPushButton* button : {save, cancel, help})
        commands->addWidget(button);
    commands->addStretch();
    connect(save, &QPushButton::clicked, this, &NewCourseWindow::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &NewCourseWindow::showHelp);

    auto* window = new QVBoxLayout(this);
    window->addLayout(identity);
    window->addSpacing(fontMetrics().height());
    window->addLayout(holes);
    window->addSpacing(fontMetrics().height() / 2);
    window->addLayout(commands);
    // SetFixedSize makes the window take the layout's size hint and keep it, so it cannot be
    // resized.
    window->setSizeConstraint(QLayout::SetFixedSize);

    // The identity boxes, then all pars, all yardages and all hole handicaps.
    QList<QWidget*> order = {name_, courseName_, tees_, rating_, slope_};
    // The rows are walked before the holes, so Tab crosses all 18 pars, then all 18 yardages, then
    // all 18 handicaps, as the help text tells the user.
    for (const auto* row : {&par_, &yards_, &handicap_})
        for (int h = 1; h <= core::HoleCount; ++h)
            order << (*row)[h];
    order << save << cancel << help;
    ChainTabOrder(order);

    // The connections are made before the tee items are added. Adding items to an empty combo
    // makes the first item current, so the index is set to -1 and the edit text cleared to start
    // the box blank, and that empty text also reaches course_.TeeName.
    keepTypedIdentity();
    tees_->addItems({"Blue", "Gold", "Red", "White", "Ladies Red", "Ladies White", "Championship"});
    tees_->setCurrentIndex(-1);
    tees_->setEditText("");
    CenterForm(*this, context_);
}

// Who plays the course, its name and tees, and its two ratings.
QGridLayout* NewCourseWindow::buildIdentity() {
    auto* identity = new QGridLayout;
    name_ = MakeBox(this, "Text1");
    identity->addWidget(MakeCaption(this, "NameCaption", "Your Name:", name_), 0, 0);
    identity->addWidget(name_, 0, 1);
    courseName_ = MakeBox(this, "Text2");
    identity->addWidget(MakeCaption(this, "CourseCaption", "Golf Course Name:", courseName_), 1, 0);
    identity->addWidget(courseName_, 1, 1);
    tees_ = new QComboBox(this);
    tees_->setObjectName("Combo1");
    tees_->setEditable(true);
    tees_->setInsertPolicy(QComboBox::NoInsert);
    tees_->setAccessibleName("Tees");
    identity->addWidget(MakeCaption(this, "TeesCaption", "Tees:", tees_), 2, 0);
    identity->addWidget(tees_, 2, 1);
    rating_ = MakeBox(this, "Text4", 5);
    identity->addWidget(MakeCaption(this, "RatingCaption", "Rating:", rating_), 0, 3);
    identity->addWidget(rating_, 0, 4);
    slope_ = MakeBox(this, "Text14", 5);
    identity->addWidget(MakeCaption(this, "SlopeCaption", "Slope Rating:", slope_), 1, 3);
    identity->addWidget(slope_, 1, 4);
    // Column 1 holds the name boxes and is at least 30 average characters wide. Column 2 stays
    // empty as a 3-character gap before the rating captions.
    identity->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 30);
    identity->setColumnMinimumWidth(2, fontMetrics().averageCharWidth() * 3);
    return identity;
}

// The two nines with the sums of their pars and yardages.
QGridLayout* NewCourseWindow::buildHoles() {
    auto* holes = new QGridLayout;
    // Each array gives the numbers used in the object names of one nine's par, yardage and
    // handicap boxes, in hole order. For example, the front nine's second yardage box is named
    // "Text24". Grid row 4 is left empty as a one-line gap between the nines.
    buildNine(*holes, 0, {5, 6, 7, 8, 9, 10, 11, 12, 13}, {3, 24, 25, 26, 27, 28, 29, 30, 31},
              {43, 44, 45, 46, 47, 48, 49, 50, 51});
    holes->setRowMinimumHeight(4, fontMetrics().height());
    buildNine(*holes, 5, {15, 16, 17, 18, 19, 20, 21, 22, 23}, {33, 34, 35, 36, 37, 38, 39, 40, 41},
              {52, 53, 54, 55, 56, 57, 58, 59, 60});
    // The sums sit in column 10, after the nine hole columns, on the par and yardage rows. For the
    // back nine those rows are 6 and 7, that is top 5 plus 1 and 2.
    frontPar_ = addSum(*holes, "Label21", 1);
    frontYards_ = addSum(*holes, "Label23", 2);
    backPar_ = addSum(*holes, "Label22", 6);
    backYards_ = addSum(*holes, "Label24", 7);
    return holes;
}

// The course's name, tees and ratings follow the boxes as they are typed; the holes are
// taken when their boxes lose the focus.
void NewCourseWindow::keepTypedIdentity() {
    FilterStorableText(*name_);
    FilterStorableText(*courseName_);
    FilterStorableText(*tees_->lineEdit());
    FilterDecimal(*rating_);
    connect(name_, &QLineEdit::textChanged, this,
            [this](const QString& text) { course_.PlayerName = ToCore(text); });
    connect(courseName_, &QLineEdit::textChanged, this,
            [this](const QString& text) { course_.CourseName = ToCore(text); });
    connect(tees_, &QComboBox::editTextChanged, this,
            [this](const QString& text) { course_.TeeName = ToCore(text); });
    // The tees box also reports focus loss to eventFilter, which then stores its current text.
    tees_->installEventFilter(this);
    connect(rating_, &QLineEdit::textChanged, this, [this](const QString& text) {
        course_.CourseRating = static_cast<float>(NumberIn(text));
    });
    connect(slope_, &QLineEdit::textChanged, this, [this](const QString& text) {
        course_.CourseSlope = static_cast<float>(NumberIn(text));
    });
}

QLabel* NewCourseWindow::addSum(QGridLayout& holes, const QString& name, int row) {
    QLabel* sum = MakeLabel(this, name, QString(), Qt::AlignRight | Qt::AlignVCenter);
    // Wide enough for five digits plus a small margin.
    sum->setMinimumWidth(fontMetrics().horizontalAdvance("00000") + 4);
    holes.addWidget(sum, row, 10);
    return sum;
}

void NewCourseWindow::buildNine(QGridLayout& holes, int top, const std::array<int, 9>& parBoxes,
                                const std::array<int, 9>& yardBoxes,
                                const std::array<int, 9>& handicapBoxes) {
    // Only top 0 is the front nine; any other top starts at hole 10.
    int firstHole = top == 0 ? 1 : 10;
    QString nine = firstHole == 1 ? "Front" : "Back";
    holes.addWidget(MakeLabel(this, nine + "HoleCaption", "Hole:"), top, 0);
    holes.addWidget(MakeLabel(this, nine + "ParCaption", "Par:"), top + 1, 0);
    holes.addWidget(MakeLabel(this, nine + "YardsCaption", "Yards:"), top + 2, 0);
    holes.addWidget(MakeLabel(this, nine + "HandicapCaption", "Handicap:"), top + 3, 0);
    for (int i = 0; i < 9; ++i) {
        int h = firstHole + i;
        holes.addWidget(
            MakeLabel(this, QString("HoleNumber%1").arg(h), QString::number(h), Qt::AlignCenter),
            top, 1 + i);
        par_[h] = MakeBox(this, QString("Text%1").arg(parBoxes[i]), 3);
        yards_[h] = MakeBox(this, QString("Text%1").arg(yardBoxes[i]), 3);
        handicap_[h] = MakeBox(this, QString("Text%1").arg(handicapBoxes[i]), 3);
        par_[h]->setAccessibleName(QString("Hole %1 par").arg(h));
        yards_[h]->setAccessibleName(QString("Hole %1 yards").arg(h));
        handicap_[h]->setAccessibleName(QString("Hole %1 handicap").arg(h));
        holes.addWidget(par_[h], top + 1, 1 + i);
        holes.addWidget(yards_[h], top + 2, 1 + i);
        holes.addWidget(handicap_[h], top + 3, 1 + i);
        FilterDigits(*par_[h], 3, 9);
        FilterDigits(*yards_[h], 1, 999);
        FilterDigits(*handicap_[h], 1, 18);
        for (QLineEdit* box : {par_[h], yards_[h], handicap_[h]})
            SelectWholeTextOnFocus(*box);
        for (QLineEdit* box : {par_[h], yards_[h], handicap_[h]})
            box->installEventFilter(this);
    }
}

// The window watches its boxes itself, so that nothing reaches it once it is being
// destroyed (a box losing the focus then).
bool NewCourseWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only focus loss is acted on. Every event is still passed to QDialog::eventFilter, so this
    // filter consumes nothing.
    if (event->type() != QEvent::FocusOut)
        return QDialog::eventFilter(watched, event);
    if (watched == tees_)
        course_.TeeName = ToCore(tees_->currentText());
    // The watched object is compared with every hole box. Pars and yardages refresh the sums;
    // handicaps do not, since they are not totalled.
    for (int h = 1; h <= core::HoleCount; ++h) {
        if (watched == par_[h]) {
            course_.HolePar[h] = WholeNumberIn(par_[h]->text());
            showSums();
        } else if (watched == yards_[h]) {
            course_.HoleYards[h] = NumberIn(yards_[h]->text());
            showSums();
        } else if (watched == handicap_[h]) {
            course_.HoleHandicap[h] = WholeNumberIn(handicap_[h]->text());
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewCourseWindow::showSums() {
    // The sums are computed from course_, not from the boxes, so a value still being typed counts
    // only once its box has lost the focus.
    frontPar_->setText(ToQString(core::SignedText(core::ParSum(course_, 1, 9))));
    backPar_->setText(ToQString(core::SignedText(core::ParSum(course_, 10, 18))));
    frontYards_->setText(ToQString(core::SignedText(core::YardsSum(course_, 1, 9))));
    backYards_->setText(ToQString(core::SignedText(core::YardsSum(course_, 10, 18))));
}

// Every box is reread, so Save also sees a box that still has the focus and has not yet reported
// its value.
void NewCourseWindow::takeValuesFromBoxes() {
    course_.PlayerName = ToCore(name_->text());
    course_.CourseName = ToCore(courseName_->text());
    course_.TeeName = ToCore(tees_->currentText());
    course_.CourseRating = static_cast<float>(NumberIn(rating_->text()));
    course_.CourseSlope = static_cast<float>(NumberIn(slope_->text()));
    for (int h = 1; h <= core::HoleCount; ++h) {
        course_.HolePar[h] = WholeNumberIn(par_[h]->text());
        course_.HoleYards[h] = NumberIn(yards_[h]->text());
        course_.HoleHandicap[h] = WholeNumberIn(handicap_[h]->text());
    }
}

// Returns true after showing a refusal so that the caller stops; a missing refusal shows nothing.
bool NewCourseWindow::refuse(const std::optional<core::NewCourseRefusal>& refusal) {
    if (!refusal)
        return false;
    context_.platform.messages.beep();
    context_.platform.messages.show(ToQString(refusal->message), ToQString(refusal->title),
                                    MessageIcon::Critical);
    return true;
}

void NewCourseWindow::save() {
    platform::MessageBoxes& messages = context_.platform.messages;
    takeValuesFromBoxes();
    // The holes are checked first, so an incomplete course never reaches the ratings question.
    if (refuse(core::CheckHolesComplete(course_)))
        return;
    // RatingsMissing is given the boxes' text rather than the numbers already held in course_.
    if (core::RatingsMissing(ToCore(rating_->text()), ToCore(slope_->text()))) {
        messages.beep();
        MessageAnswer answer =
            messages.show(ToQString(core::MissingRatingQuestion()), core::MissingRatingTitle,
                          MessageIcon::Question, MessageButtons::YesNo);
        // Any answer but Yes leaves the window open, with course_ holding what was taken from the
        // boxes.
        if (answer != MessageAnswer::Yes)
            return;
    }
    // Defaults are applied before the slope check, so the check sees the course as it would be
    // written.
    core::ApplyNewCourseDefaults(course_);
    if (refuse(core::CheckNewCourseSlope(course_)))
        return;
    core::ComputeLengthClasses(course_);
    core::DateNewCourse(course_, context_.platform.clock.today());

    platform::FileDialogRequest request;
    request.parent = this;
    request.title = "Create a NEW COURSE File";
    request.fileName = "";
    request.flags = platform::DialogFlag::ForSaving;
    request.defaultExtension = "crs";
    request.filter = "Course Files (*.crs)|*.crs|";
    std::optional<QString> path = context_.platform.fileDialogs.saveFile(request);
    // A cancelled dialog or an empty path writes nothing and keeps the window open.
    if (!path || path->isEmpty())
        return;

    // The file gets a copy without statistics, carrying its own file name. course_ and the shared
    // state take that copy only after the write succeeds, so a failed write leaves the open course
    // as it was.
    core::CourseState written = core::CourseWithoutStatistics(course_);
    written.CourseFileName = PathForCore(*path);
    // The rounds of a course file replaced by this one are not this course's rounds: its
    // journal is kept aside.
    core::ChangeResult result = core::WriteNewCourseFile(written);
    if (!result) {
        messages.beep();
        messages.show("Unable to save the new course file." + LineBreak + LineBreak +
                          ToQString(result.error),
                      "Course File Error", MessageIcon::Critical);
        return;
    }
    course_ = written;
    // The shared course and its file stamp are replaced together, before courseWritten is emitted,
    // so handlers of the signal see the new file.
    context_.state.course = written;
    context_.state.courseFileStamp = result.stamp;
    emit courseWritten();

    if (messages.show("Do you wish to Set up a Another Course.", "", MessageIcon::Question,
                      MessageButtons::YesNo) == MessageAnswer::Yes) {
        // Yes keeps the window open with empty boxes; the course just written stays the shared
        // course.
        emptyBoxes();
        name_->setFocus();
    } else {
        accept();
    }
}

void NewCourseWindow::emptyBoxes() {
    for (QLineEdit* box : {name_, courseName_, rating_, slope_})
        box->clear();
    tees_->setCurrentIndex(-1);
    tees_->setEditText("");
    for (int h = 1; h <= core::HoleCount; ++h)
        for (QLineEdit* box : {par_[h], yards_[h], handicap_[h]})
            box->clear();
    for (QLabel* sum : {frontPar_, backPar_, frontYards_, backYards_})
        sum->clear();
    // course_ goes back to a default CourseState, so no value of the written course is carried
    // into the next one.
    course_ = {};
}

void NewCourseWindow::showHelp() {
    context_.platform.messages.show(
        "Enter the par, yards & hole handicap as found on your scorecard." +
            QString(" Press the TAB key between entries. The program will cycle") +
            " through each category completely before moving on to the next." + LineBreak +
            LineBreak + "The hole handicap is the difficulty rating of the hole." +
            " Nearly all golf courses allocate the odd numbers in the order" +
            " of difficulty to the Front 9 and the even numbers to the Back 9." + LineBreak +
            "The hole handicap is most often used in match play events.",
        "How to Enter Scorecard Data", MessageIcon::Exclamation);
}

} // namespace ui
