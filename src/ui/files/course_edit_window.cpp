/*
 * Edits the par, yardage and handicap of each hole, the course and slope ratings, the player,
 * course and tee names, and the nine-hole ratings held in a NineRatingsBoxes. Each box writes
 * straight into context_.state.course as it is typed, while session_ remembers the course as last
 * loaded or saved, so Cancel can put it back and OK can tell whether anything is unsaved. load
 * reads the file and fillBoxes shows it without counting as an edit; save checks the values,
 * computes length classes, offers to rebuild journaled rounds and then saves through
 * ChangeAskingFirst. The constructor builds every box before keepTypedValues connects them, and
 * loads only after that.
 */
#include "ui/files/course_edit_window.h"

#include "core/app/open_files_summary.h"
#include "core/base/number_text.h"
#include "core/files/course_edit.h"
#include "core/files/course_file.h"
#include "core/rounds/course_changes.h"
#include "platform/picture_box.h"
#include "ui/app/confirmation.h"
#include "ui/app/controls.h"
#include "ui/app/key_filters.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"
#include "ui/files/box_behaviour.h"
#include "ui/files/file_change_question.h"
#include "ui/files/nine_ratings_boxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace ui {
namespace {

using platform::MessageIcon;

} // namespace

CourseEditWindow::CourseEditWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Form9");
    setWindowTitle("Edit Course Specifications");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    platform::PictureBox* front = addFrame("Picture1");
    // The front nine takes Text1..Text27 (par 1..9, yards 10..18, handicap 19..27); the back nine
    // starts at Text28 and ends at Text54, leaving 55..59 for ratings and names.
    buildNine(front, 1, 1);
    platform::PictureBox* back = addFrame("Picture2");
    buildNine(back, 10, 28);
    platform::PictureBox* ratings = buildRatings();
    platform::PictureBox* names = buildNames();
    nines_ = new NineRatingsBoxes(this);

    QPushButton* save = MakeButton(this, "Command1", "Save");
    QPushButton* cancel = MakeButton(this, "Command2", "Cancel");
    QPushButton* ok = MakeButton(this, "Command3", "OK");
    // Enter is "OK": every box keeps its value as it is typed, so nothing is lost.
    ok->setDefault(true);
    auto* commands = new QHBoxLayout;
    for (QPushButton* button : {save, cancel, ok})
        commands->addWidget(button);
    commands->addStretch();
    connect(save, &QPushButton::clicked, this, &CourseEditWindow::save);
    connect(cancel, &QPushButton::clicked, this, &CourseEditWindow::reject);
    connect(ok, &QPushButton::clicked, this, &CourseEditWindow::ok);
    confirmation_ = new ConfirmationLine(this);

    auto* window = new QGridLayout(this);
    window->addWidget(front, 0, 0, 1, 2);
    window->addWidget(back, 1, 0, 1, 2);
    window->addWidget(ratings, 2, 0);
    window->addLayout(commands, 4, 0, Qt::AlignBottom);
    // The names frame spans rows 2 and 3 of column 1, beside both the ratings frame and the
    // nine-hole boxes.
    window->addWidget(names, 2, 1, 2, 1);
    window->addWidget(nines_, 3, 0);
    window->addWidget(confirmation_, 5, 0, 1, 2);
    window->setSizeConstraint(QLayout::SetFixedSize);

    QList<QWidget*> order;
    // Text1..Text59 covers every hole, rating and name box, so tabbing runs along the par row,
    // then yards, then handicap, for each nine in turn.
    for (int n = 1; n <= 59; ++n)
        order << findChild<QLineEdit*>(QString("Text%1").arg(n));
    order << save << cancel << ok;
    // The nine-hole rating boxes are looked up inside nines_ and come last in the tab order, after
    // the buttons.
    for (const char* name :
         {"FrontNineRating", "FrontNineSlope", "BackNineRating", "BackNineSlope"})
        order << nines_->findChild<QLineEdit*>(name);
    ChainTabOrder(order);

    // The lambdas hold a reference to the shared course object; load move-assigns into that same
    // object, so the connections stay valid after it.
    keepTypedValues();
    load();
}

platform::PictureBox* CourseEditWindow::buildRatings() {
    platform::PictureBox* ratings = addFrame("Picture3");
    auto* ratingGrid = new QGridLayout(ratings);
    rating_ = addBox(ratings, 55, 6);
    ratingGrid->addWidget(MakeCaption(ratings, {}, "Course Rating", rating_), 0, 0);
    ratingGrid->addWidget(rating_, 0, 1);
    slope_ = addBox(ratings, 56, 6);
    ratingGrid->addWidget(MakeCaption(ratings, {}, "Slope Rating", slope_), 1, 0);
    ratingGrid->addWidget(slope_, 1, 1);
    return ratings;
}

// The player, the course and the tee.
platform::PictureBox* CourseEditWindow::buildNames() {
    platform::PictureBox* names = addFrame("Picture4");
    auto* nameGrid = new QGridLayout(names);
    name_ = addBox(names, 57);
    nameGrid->addWidget(MakeCaption(names, {}, "Name", name_), 0, 0);
    nameGrid->addWidget(name_, 0, 1);
    courseName_ = addBox(names, 58);
    nameGrid->addWidget(MakeCaption(names, {}, "Course", courseName_), 1, 0);
    nameGrid->addWidget(courseName_, 1, 1);
    tee_ = addBox(names, 59);
    nameGrid->addWidget(MakeCaption(names, {}, "Tee", tee_), 2, 0);
    nameGrid->addWidget(tee_, 2, 1);
    // The name column is at least 32 average characters wide, whatever the font.
    nameGrid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 32);
    return names;
}

// Every box changes the open course as it is typed into.
void CourseEditWindow::keepTypedValues() {
    core::CourseState& course = context_.state.course;
    // Holes are indexed from 1 to HoleCount in both the box arrays and the course arrays; slot 0
    // is not used.
    for (int h = 1; h <= core::HoleCount; ++h) {
        connect(par_[h], &QLineEdit::textChanged, this,
                [&course, h](const QString& text) { course.HolePar[h] = WholeNumberIn(text); });
        connect(yards_[h], &QLineEdit::textChanged, this,
                [&course, h](const QString& text) { course.HoleYards[h] = NumberIn(text); });
        connect(handicap_[h], &QLineEdit::textChanged, this, [&course, h](const QString& text) {
            course.HoleHandicap[h] = WholeNumberIn(text);
        });
    }
    connect(rating_, &QLineEdit::textChanged, this, [&course](const QString& text) {
        // The rating and slope are kept as float in the course even though the text is read as a
        // wider number.
        course.CourseRating = static_cast<float>(NumberIn(text));
    });
    connect(slope_, &QLineEdit::textChanged, this, [&course](const QString& text) {
        course.CourseSlope = static_cast<float>(NumberIn(text));
    });
    // Only the three name boxes get the storable-text filter; the number boxes do not.
    for (QLineEdit* box : {name_, courseName_, tee_})
        FilterStorableText(*box);
    connect(name_, &QLineEdit::textChanged, this,
            [&course](const QString& text) { course.PlayerName = ToCore(text); });
    connect(courseName_, &QLineEdit::textChanged, this,
            [&course](const QString& text) { course.CourseName = ToCore(text); });
    connect(tee_, &QLineEdit::textChanged, this,
            [&course](const QString& text) { course.TeeName = ToCore(text); });
}

platform::PictureBox* CourseEditWindow::addFrame(const QString& name) {
    auto* frame = new platform::PictureBox(this);
    frame->setObjectName(name);
    return frame;
}

QLineEdit* CourseEditWindow::addBox(QWidget* frame, int number, int characters) {
    QLineEdit* box = MakeBox(frame, QString("Text%1").arg(number), characters);
    SelectWholeTextOnFocus(*box);
    return box;
}

void CourseEditWindow::buildNine(platform::PictureBox* frame, int firstHole, int firstBox) {
    auto* grid = new QGridLayout(frame);
    grid->addWidget(MakeLabel(frame, {}, "Hole"), 0, 0);
    grid->addWidget(MakeLabel(frame, {}, "Par"), 1, 0);
    grid->addWidget(MakeLabel(frame, {}, "Yards"), 2, 0);
    grid->addWidget(MakeLabel(frame, {}, "Hdcp"), 3, 0);
    for (int i = 0; i < 9; ++i) {
        int h = firstHole + i;
        grid->addWidget(MakeLabel(frame, {}, QString::number(h), Qt::AlignCenter), 0, 1 + i);
        par_[h] = addBox(frame, firstBox + i, 4);
        yards_[h] = addBox(frame, firstBox + 9 + i, 4);
        handicap_[h] = addBox(frame, firstBox + 18 + i, 4);
        par_[h]->setAccessibleName(QString("Hole %1 par").arg(h));
        yards_[h]->setAccessibleName(QString("Hole %1 yards").arg(h));
        handicap_[h]->setAccessibleName(QString("Hole %1 handicap").arg(h));
        grid->addWidget(par_[h], 1, 1 + i);
        grid->addWidget(yards_[h], 2, 1 + i);
        grid->addWidget(handicap_[h], 3, 1 + i);
    }
}

void CourseEditWindow::load() {
    layout()->activate(); // the frames have their sizes before their edges are drawn
    CenterForm(*this, context_);
    for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4"})
        DrawInsetFrame(*findChild<platform::PictureBox*>(name));

    // The file is read whole or not at all: if it cannot be read, the course open
    // before stays as it was.
    core::CourseState loaded;
    // On success the stamp of the file just read is stored through the pointer; on failure the
    // message is shown and the course open before is edited instead.
    if (core::FileResult read = core::OpenCourseFile(context_.state.course.CourseFileName, loaded,
                                                     &context_.state.courseFileStamp);
        read) {
        context_.state.course = std::move(loaded);
    } else {
        context_.platform.messages.beep();
        context_.platform.messages.show("Unable to open this course file." + LineBreak + LineBreak +
                                            ToQString(read.error),
                                        "Course File Error", MessageIcon::Critical);
    }
    // The session is built from whatever course is open after the read, so Cancel and OK compare
    // against it.
    session_.emplace(context_.state.course);
    fillBoxes();
}

void CourseEditWindow::fillBoxes() {
    // Showing the values is not an edit.
    const core::CourseState& course = context_.state.course;
    auto show = [](QLineEdit* box, const std::string& text) {
        QSignalBlocker quiet(box);
        box->setText(ToQString(text));
    };
    for (int h = 1; h <= core::HoleCount; ++h) {
        show(par_[h], core::SignedText(course.HolePar[h]));
        show(yards_[h], core::SignedText(course.HoleYards[h]));
        show(handicap_[h], core::SignedText(course.HoleHandicap[h]));
    }
    show(rating_, core::SignedText(course.CourseRating));
    show(slope_, core::SignedText(course.CourseSlope));
    show(name_, course.PlayerName);
    show(courseName_, course.CourseName);
    show(tee_, course.TeeName);
    // The nine ratings as loaded are kept so editedNineRatings can tell whether the user changed
    // them.
    ninesLoaded_ = core::NineRatingsFor(course);
    nines_->setRatings(ninesLoaded_.ratings);
}

std::optional<core::NineHoleRatings> CourseEditWindow::editedNineRatings() const {
    const core::NineHoleRatings typed = nines_->ratings();
    // Untouched nine-hole ratings give nullopt, so they are neither checked nor saved.
    if (typed == ninesLoaded_.ratings)
        return std::nullopt;
    return typed;
}

bool CourseEditWindow::checkNineRatings() {
    std::optional<core::NineHoleRatings> edited = editedNineRatings();
    if (!edited)
        return true;
    const std::string problem = core::NineRatingsProblem(*edited);
    if (problem.empty())
        return true;
    context_.platform.messages.beep();
    context_.platform.messages.show(ToQString(problem), "Incorrect Nine-Hole Rating",
                                    MessageIcon::Critical);
    // Focus goes to the first nine-hole box so the user can correct the rating at once.
    nines_->firstBox()->setFocus();
    return false;
}

bool CourseEditWindow::save() {
    platform::MessageBoxes& messages = context_.platform.messages;
    core::CourseState& course = context_.state.course;
    // The refusal names the box at fault; its current text goes into the message, and focus is
    // moved there.
    if (std::optional<core::CourseEditRefusal> refusal = core::CheckEditedCourse(course)) {
        QLineEdit* box = boxOf(*refusal);
        messages.beep();
        messages.show(ToQString(core::CourseEditRefusalMessage(*refusal, ToCore(box->text()))),
                      ToQString(core::CourseEditRefusalTitle(*refusal)), MessageIcon::Critical);
        box->setFocus();
        return false;
    }
    if (!checkNineRatings())
        return false;
    // Length classes are computed before either the rebuild or the plain save, so both store them.
    core::ComputeLengthClasses(course);
    switch (offerToFoldRoundsAgain()) {
    // The rebuild has already saved the course, so the session is marked saved and only changed
    // nine-hole ratings still need a save of their own.
    case FoldAgain::Written:
        session_->saved(course);
        emit courseSaved();
        return saveNineRatingsAfterRebuild();
    case FoldAgain::Failed:
        return false;
    case FoldAgain::NotDone:
        break;
    }
    if (!saveEdit(editedNineRatings(), "Unable to save the course file."))
        return false;
    Confirm(context_, confirmation_,
            "Saved in " + PathFromCore(core::FileNameOf(context_.state.course.CourseFileName)) +
                ".");
    emit courseSaved();
    return true;
}

bool CourseEditWindow::saveNineRatingsAfterRebuild() {
    std::optional<core::NineHoleRatings> nines = editedNineRatings();
    return !nines || saveEdit(nines, "Unable to keep the nine-hole ratings.");
}

bool CourseEditWindow::saveEdit(const std::optional<core::NineHoleRatings>& nines,
                                const QString& failure) {
    core::CourseState& course = context_.state.course;
    // SaveCourseEdit works on a copy; the open course takes it only when the save succeeds.
    core::CourseState edited = course;
    core::ChangeResult result = ChangeAskingFirst(
        context_, course.CourseFileName, core::RoundJournalPathFor(course.CourseFileName),
        context_.state.courseFileStamp,
        [&](const core::KnownFile& known) { return core::SaveCourseEdit(edited, known, nines); });
    if (!result) {
        if (!result.askToReplace) { // else the user keeps the file on disk
            context_.platform.messages.beep();
            context_.platform.messages.show(failure + LineBreak + LineBreak +
                                                ToQString(result.error),
                                            "Course File Error", MessageIcon::Critical);
        }
        return false;
    }
    course = std::move(edited);
    context_.state.courseFileStamp = result.stamp;
    ShowChangeNotice(context_, result, "Edit Course Specifications");
    session_->saved(course);
    // The saved ratings become the loaded ones, so the same values do not count as an edit again.
    ninesLoaded_ = core::NineRatingsFor(course);
    return true;
}

void CourseEditWindow::ok() {
    // OK saves only when the course or the nine-hole ratings differ from what was saved; a failed
    // save keeps the window open.
    if ((session_->hasUnsavedEdits(context_.state.course) || editedNineRatings()) && !save())
        return;
    accept();
}

void CourseEditWindow::reject() {
    // What was typed and not saved goes: the open course is again what its file holds.
    session_->restore(context_.state.course);
    QDialog::reject();
}

QLineEdit* CourseEditWindow::boxOf(const core::CourseEditRefusal& refusal) const {
    switch (refusal.box) {
    case core::CourseEditBox::Par:
        return par_[refusal.hole];
    case core::CourseEditBox::Yards:
        return yards_[refusal.hole];
    case core::CourseEditBox::Handicap:
        return handicap_[refusal.hole];
    case core::CourseEditBox::Rating:
        return rating_;
    case core::CourseEditBox::Slope:
        return slope_;
    }
    // Reached only for a box value outside the listed cases; the rating box is used then.
    return rating_;
}

} // namespace ui
