// The score-entry window correcting a round of the course's history.
#include "core/app/open_files_summary.h"
#include "core/base/number_text.h"
#include "core/rounds/course_changes.h"
#include "ui/app/confirmation.h"
#include "ui/app/qt_text.h"
#include "ui/entry/score_entry_window.h"
#include "ui/files/file_change_question.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace ui {
namespace {

using platform::MessageIcon;

} // namespace

// Turns the score-entry window into a correction of the history round at index: the index and the
// round as saved are kept for CorrectRound, the title and date show the round, and every box is
// filled from its figures. The totals are then set from round_ directly, since the silenced boxes
// do not update them.
void ScoreEntryWindow::startCorrection(size_t index, const core::ScorecardRound& round) {
    correcting_ = index;
    correctedRound_ = round;
    setWindowTitle("Correct a Score -  " + PathFromCore(context_.state.course.CourseFileName));
    context_.state.entry.EntryDate = round.EntryDate;
    showEntryDate();
    chooseHoles(round.Holes);
    // The round was checked when it was saved: no score queries while it is filled in.
    auto fill = [](QLineEdit* box, const QString& text) {
        QSignalBlocker quiet(box);
        box->setText(text);
    };
    for (int h = 1; h <= core::HoleCount; ++h) {
        fill(scoreBoxes_[h], QString::number(round.HoleScore[h]));
        fill(puttBoxes_[h], QString::number(round.HolePutts[h]));
    }
    const std::pair<QLineEdit*, float> optional[] = {{fairwaysBox_, round.RoundFairways},
                                                     {penaltiesBox_, round.RoundPenalties},
                                                     {sandShotsBox_, round.RoundSandShots},
                                                     {sandSavesBox_, round.RoundSandSaves},
                                                     {attemptsBox_, round.RoundSandAttempts}};
    for (const auto& [box, value] : optional)
        fill(box, value == 0 ? QString() : ToQString(core::PlainText(value)));
    // round_ takes the whole saved round here, because the silenced handlers did not copy the
    // filled-in values into it.
    round_ = round;
    frontScoreLabel_->setText(ToQString(core::SignedText(round_.FrontScore())));
    backScoreLabel_->setText(ToQString(core::SignedText(round_.BackScore())));
    totalScoreLabel_->setText(ToQString(core::SignedText(round_.TotalScore())));
    frontPuttsLabel_->setText(ToQString(core::SignedText(round_.FrontPutts())));
    backPuttsLabel_->setText(ToQString(core::SignedText(round_.BackPutts())));
    totalPuttsLabel_->setText(ToQString(core::SignedText(round_.TotalPutts())));
}

// Saves the edited round_ in place of correctedRound_. The checks of a new round run first on a
// copy of the course state, and CorrectRound writes to the real state and file only when they
// report Saved.
void ScoreEntryWindow::saveCorrection() {
    auto& messages = context_.platform.messages;
    round_.EntryDate = context_.state.entry.EntryDate;
    // The checks and questions of a new round, on a copy: the history folds it in its place.
    core::CourseState scratch = context_.state.course;
    core::SaveOutcome outcome = checkAndFold(scratch);
    // Any other status means a check or question stopped the save; nothing has been written yet.
    if (outcome.status != core::SaveStatus::Saved)
        return;
    core::ChangeResult written =
        core::CorrectRound(context_.state.course, *correcting_, correctedRound_, round_);
    // On failure none of the saved markers below change, so the correction stays unsaved and Save
    // can be pressed again.
    if (!written) {
        messages.beep();
        messages.show("This correction has not been saved." + LineBreak + LineBreak +
                          ToQString(written.error) + LineBreak + LineBreak +
                          "The round and the statistics are as they were.",
                      "Course File Error", MessageIcon::Critical);
        return;
    }
    context_.state.courseFileStamp = written.stamp;
    ShowChangeNotice(context_, written, "Correct a Score");
    // These record that what is shown is now saved; Save is disabled so the same correction is not
    // written twice, and Print is enabled for the corrected round.
    savedRound_ = round_;
    savedFigures_ = outcome.figures;
    typedUnsaved_ = false;
    Confirm(context_, confirmation_,
            "Correction saved in " +
                PathFromCore(core::FileNameOf(context_.state.course.CourseFileName)) + ".");
    showPanels(outcome.figures);
    printButton_->setEnabled(true);
    saveButton_->setEnabled(false);
}

} // namespace ui
