/*
 * Runs the "Add a New Score" dialog. The per-hole score and putt boxes write into round_ and
 * refresh the nine and total labels as they are typed. save() checks the card, folds it into the
 * open course state and rewrites the course file through ChangeAskingFirst; it puts the previous
 * course state back whenever the round is cancelled or not written. A successful save copies the
 * round and its figures into savedRound_ and savedFigures_, and printScorecard and
 * handOverToHandicap read only those, so both return at once until a save has happened. The entry
 * date lives in the shared entry state and is shown as text against today's clock.
 */
#include "ui/entry/score_entry_window.h"

#include "core/app/open_files_summary.h"
#include "core/base/entry_date.h"
#include "core/base/number_text.h"
#include "core/entry/round_entry.h"
#include "core/entry/scorecard.h"
#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/whs_entry.h"
#include "core/rounds/course_changes.h"
#include "ui/app/confirmation.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"
#include "ui/entry/nine_ratings_dialog.h"
#include "ui/entry/scorecard_info_window.h"
#include "ui/files/file_change_question.h"
#include "ui/files/new_handicap_window.h"
#include "ui/handicap/open_handicap_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {
namespace {

using platform::MessageButtons;
using platform::MessageIcon;

// Question shown for a hole without putts. The caller treats OK as accepting a chip-in or
// hole-in-one there, and Cancel as refusing the save.
QString NoPuttsText(int hole) {
    return "Unable to save this score." + LineBreak + LineBreak +
           "You are possibly missing a Putting Score on Hole #" +
           ToQString(core::SignedText(hole)) +
           "  You must fill in the data for ALL holes before continuing." + LineBreak + LineBreak +
           "If you had a CHIP-IN (0 putts) or a HOLE-IN-ONE on this hole click OK to"
           " continue else correct the error first by selecting CANCEL.";
}

// Message for a hole filled in outside the chosen nine. Any value other than Front reads as "back"
// here.
QString OtherNineText(int hole, core::RoundHoles holes) {
    return "Unable to save this score." + LineBreak + LineBreak + "Hole #" +
           ToQString(core::SignedText(hole)) + " is not on the " +
           (holes == core::RoundHoles::Front ? "front" : "back") +
           " nine. Empty its score and putts, or choose 18 Holes.";
}

} // namespace

// Builds the controls before centring. It then leaves only Save enabled, because Next Score, Print
// and Update Handicap all need a saved round.
ScoreEntryWindow::ScoreEntryWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Score2");
    setWindowTitle("Add a New Score -  " + PathFromCore(context_.state.course.CourseFileName));
    build();
    CenterForm(*this, context_);

    nextScoreButton_->setEnabled(false);
    updateHandicapButton_->setEnabled(false);
    printButton_->setEnabled(false);
    saveButton_->setEnabled(true);
    // The date box starts from the day number kept in the shared entry state, not from today, so
    // the date stepped in an earlier window carries over.
    showEntryDate();
}

// Stores the parsed value, warns but keeps it once it reaches ScoreQueryFrom, and then refreshes
// only the nine the hole belongs to, plus the total. Holes 1 to 9 update the front label and holes
// 10 and up update the back label; for example, a score typed on hole 10 refreshes the back and
// total labels only.
void ScoreEntryWindow::scoreChanged(int hole, const QString& text) {
    int value = core::HoleValueFromText(ToCore(text));
    round_.HoleScore[hole] = value;
    if (value >= core::ScoreQueryFrom) {
        context_.platform.messages.beep();
        context_.platform.messages.show("Are you sure you have entered the correct score?",
                                        "Score Query", MessageIcon::Information);
    }
    if (hole <= 9)
        frontScoreLabel_->setText(ToQString(core::SignedText(round_.FrontScore())));
    else
        backScoreLabel_->setText(ToQString(core::SignedText(round_.BackScore())));
    totalScoreLabel_->setText(ToQString(core::SignedText(round_.TotalScore())));
}

// Works the same way as scoreChanged for putts, with PuttsQueryFrom as the value that starts the
// query.
void ScoreEntryWindow::puttsChanged(int hole, const QString& text) {
    int value = core::HoleValueFromText(ToCore(text));
    round_.HolePutts[hole] = value;
    if (value >= core::PuttsQueryFrom) {
        context_.platform.messages.beep();
        context_.platform.messages.show("Are you sure!", "Score Query", MessageIcon::Information);
    }
    if (hole <= 9)
        frontPuttsLabel_->setText(ToQString(core::SignedText(round_.FrontPutts())));
    else
        backPuttsLabel_->setText(ToQString(core::SignedText(round_.BackPutts())));
    totalPuttsLabel_->setText(ToQString(core::SignedText(round_.TotalPutts())));
}

// Maps the choice onto the holesChoice_ order: 0 is 18 holes, 1 is front and 2 is back. Any value
// other than Front or Back checks the 18-hole button.
void ScoreEntryWindow::chooseHoles(core::RoundHoles holes) {
    round_.Holes = holes;
    const size_t choice = holes == core::RoundHoles::Front  ? 1
                          : holes == core::RoundHoles::Back ? 2
                                                            : 0;
    holesChoice_[choice]->setChecked(true);
}

// The count is stored first and then checked against the fairways available on the chosen holes. A
// count over that limit is reported and the box is emptied.
void ScoreEntryWindow::fairwaysChanged(const QString& text) {
    round_.RoundFairways = static_cast<float>(NumberIn(text));
    int available = core::FairwaysOnNine(context_.state.course, round_.Holes);
    if (core::TooManyFairways(round_.RoundFairways, available)) {
        context_.platform.messages.beep();
        context_.platform.messages.show(ToQString(core::TooManyFairwaysMessage(available)),
                                        core::TooManyFairwaysTitle, MessageIcon::Exclamation);
        fairwaysBox_->clear();
    }
}

// Reads the typed date against today's date. An unreadable date leaves EntryDate unchanged and
// puts the focus back in the box so the date can be corrected.
void ScoreEntryWindow::validateRoundDate() {
    QString text = dateBox_->text();
    core::EntryDateReading reading =
        core::ReadEntryDate(ToCore(text), context_.platform.clock.today());
    if (!reading.valid) {
        context_.platform.messages.beep();
        context_.platform.messages.show(ToQString(core::InvalidDateMessage(ToCore(text))),
                                        core::InvalidDateTitle, MessageIcon::None);
        dateBox_->setFocus();
        return;
    }
    context_.state.entry.EntryDate = reading.dayNumber;
}

// Turns the stored day number back into text, formatted against today's date.
void ScoreEntryWindow::showEntryDate() {
    dateBox_->setText(ToQString(
        core::EntryDateText(context_.state.entry.EntryDate, context_.platform.clock.today())));
}

// The date is kept as a day number, so stepping forward or back is plain arithmetic followed by a
// redisplay.
void ScoreEntryWindow::nextDay() {
    context_.state.entry.EntryDate += 1;
    showEntryDate();
}

void ScoreEntryWindow::previousDay() {
    context_.state.entry.EntryDate -= 1;
    showEntryDate();
}

void ScoreEntryWindow::explainSandEntries() {
    context_.platform.messages.show(
        "Total # of Sand Shots refers to the number" + LineBreak +
            "of Sand Shots made from bunkers this round." + LineBreak + LineBreak +
            "A Sand Save is a Par made after taking a shot" + LineBreak +
            "from a greenside bunker." + LineBreak + LineBreak +
            "Attempts refers to the number of attempts to score a Sand" + LineBreak +
            "Save. This can not be less than the number of Sand Saves.",
        "How to enter Sand Shot totals", MessageIcon::Information);
}

// A correction in progress is saved by saveCorrection instead. Otherwise the order is: date the
// round, copy the course state, check and fold the round, ask for nine ratings if needed, write
// the file, and only then publish the new state.
void ScoreEntryWindow::save() {
    if (correcting_) {
        saveCorrection();
        return;
    }
    auto& messages = context_.platform.messages;
    core::CourseState& course = context_.state.course;
    // The round takes the date kept in the entry state, which is the date last validated or
    // stepped with the plus and minus buttons.
    round_.EntryDate = context_.state.entry.EntryDate;
    // Kept so that a round the file did not take leaves the statistics as they were.
    const core::CourseState before = course;

    // checkAndFold has already reported any refusal, so a status other than Saved simply returns
    // here.
    core::SaveOutcome outcome = checkAndFold(course);
    if (outcome.status != core::SaveStatus::Saved)
        return;
    std::optional<core::NineHoleRatings> nineRatings;
    // Cancelling the nine-ratings dialog undoes the fold by restoring the copy taken above.
    if (round_.nineHoles() && !askNineRatings(nineRatings)) {
        course = before;
        return;
    }

    // Rounds another copy of the program saved meanwhile are kept: the round goes on top
    // of the file as it is on disk.
    core::CourseState saved;
    // The write starts from before, the course as it was before folding, together with the round,
    // its journal path and the stamp kept from the last read or write. SaveCourseWithRound fills
    // saved, which becomes the course state only when the write succeeds.
    core::ChangeResult written = ChangeAskingFirst(
        context_, before.CourseFileName, core::RoundJournalPathFor(before.CourseFileName),
        context_.state.courseFileStamp, [&](const core::KnownFile& known) {
            return core::SaveCourseWithRound(before, round_, known, saved, nineRatings);
        });
    // Every failure restores the state from before the save. When the failure is the user
    // declining to replace the file on disk, no error message is shown.
    if (!written) {
        course = before;
        if (written.askToReplace)
            return; // the user keeps the file on disk: nothing is saved
        messages.beep();
        messages.show("This round has not been saved." + LineBreak + LineBreak +
                          ToQString(written.error) + LineBreak + LineBreak +
                          "The statistics are as they were before this round. Correct the "
                          "problem and click Save again.",
                      "Course File Error", MessageIcon::Critical);
        return;
    }
    // The state produced by the write becomes the course, and the new stamp is kept for the next
    // write.
    course = std::move(saved);
    context_.state.courseFileStamp = written.stamp;
    ShowChangeNotice(context_, written, "Round Saved");

    // printScorecard and handOverToHandicap read these copies. Clearing typedUnsaved_ stops Done
    // and Escape from asking about a round that is already saved.
    savedRound_ = round_;
    savedFigures_ = outcome.figures;
    typedUnsaved_ = false;
    Confirm(context_, confirmation_,
            "Round saved in " + PathFromCore(core::FileNameOf(course.CourseFileName)) + ".");
    emit roundSaved();
    // One sound and one message for each hole in one the outcome lists, so a card with two aces
    // shows the pair twice.
    for (size_t i = 0; i < outcome.holesInOne.size(); ++i) {
        PlaySoundIfDevice(context_, "crowd.wav");
        messages.show("Congratulations on your HOLE IN ONE!!!  A nice cold beer would go good "
                      "just about now!",
                      "HOLE IN ONE!!!", MessageIcon::Information);
    }
    // Save is switched off after a successful save, so the same card cannot be folded in a second
    // time.
    showPanels(outcome.figures);
    nextScoreButton_->setEnabled(true);
    printButton_->setEnabled(true);
    updateHandicapButton_->setEnabled(true);
    saveButton_->setEnabled(false);
    if (outcome.NewBestRound) {
        PlaySoundIfDevice(context_, "crowd.wav");
        messages.show("Congratulations you have just beaten your best recorded score." + LineBreak +
                          LineBreak +
                          "To remember your game you may wish to print out a detailed score "
                          "summary of this round." +
                          LineBreak + LineBreak + "Click PRINT to begin.",
                      "Best Score", MessageIcon::Information);
    }
}

// SaveRound calls the lambda for a hole it finds without putts; OK returns true and lets the save
// go on. MissingScore and OtherNine are reported here. For OtherNine the focus goes to the hole's
// score box if it holds a score, and otherwise to its putts box: for example, hole 12 with putts
// but no score on a Front round focuses puttBoxes_[12].
core::SaveOutcome ScoreEntryWindow::checkAndFold(core::CourseState& course) {
    auto& messages = context_.platform.messages;
    core::SaveOutcome outcome = core::SaveRound(course, round_, [&](int hole) {
        messages.beep();
        return messages.show(
                   NoPuttsText(hole), "Possible CHIP-IN, HOLE-IN-ONE or Putting Score Error",
                   MessageIcon::Question, MessageButtons::OkCancel) == platform::MessageAnswer::Ok;
    });
    if (outcome.status == core::SaveStatus::MissingScore) {
        messages.beep();
        messages.show("Unable to save this score." + LineBreak + LineBreak +
                          "Missing Hole Score(s). You must fill in"
                          " the data for ALL holes before continuing.",
                      "Hole Score Error!", MessageIcon::Critical);
    }
    if (outcome.status == core::SaveStatus::OtherNine) {
        messages.beep();
        messages.show(OtherNineText(outcome.refusedHole, round_.Holes), "Hole Score Error!",
                      MessageIcon::Critical);
        QLineEdit* box = round_.HoleScore[outcome.refusedHole] != 0
                             ? scoreBoxes_[outcome.refusedHole]
                             : puttBoxes_[outcome.refusedHole];
        box->setFocus();
    }
    return outcome;
}

// When the course already keeps nine ratings, nothing is asked and ratings stays empty. Otherwise
// the dialog starts from the known ratings, and ratings is set only when the dialog is accepted.
bool ScoreEntryWindow::askNineRatings(std::optional<core::NineHoleRatings>& ratings) {
    core::NineRatingsForCourse known = core::NineRatingsFor(context_.state.course);
    if (known.kept)
        return true;
    NineRatingsDialog ask(context_, known.ratings, this);
    if (ask.exec() != QDialog::Accepted)
        return false;
    ratings = ask.ratings();
    return true;
}

// The texts come from PanelTexts in the same order as the labels: the statistics by index, and one
// standard and one USGA label for each ESC step.
void ScoreEntryWindow::showPanels(const core::RoundFigures& figures) {
    core::RoundPanelTexts texts = core::PanelTexts(figures);
    for (size_t i = 0; i < statisticsLabels_.size(); ++i)
        statisticsLabels_[i]->setText(ToQString(texts.statistics[i]));
    for (int k = 0; k < core::EscSteps; ++k) {
        standardLabels_[k]->setText(ToQString(texts.standard[k]));
        usgaLabels_[k]->setText(ToQString(texts.usga[k]));
    }
}

// Signals are blocked while the boxes are emptied, so the change handlers do not run for each
// cleared box; round_ is reset directly further down instead.
void ScoreEntryWindow::clearRound() {
    showEntryDate();
    for (int h = 1; h <= core::HoleCount; ++h) {
        for (QLineEdit* box : {scoreBoxes_[h], puttBoxes_[h]}) {
            QSignalBlocker quiet(box);
            box->clear();
        }
    }
    for (QLineEdit* box :
         {fairwaysBox_, penaltiesBox_, sandShotsBox_, sandSavesBox_, attemptsBox_}) {
        QSignalBlocker quiet(box);
        box->clear();
    }
    // The next round is most likely played on as many holes.
    const core::RoundHoles holes = round_.Holes;
    round_ = core::ScorecardRound{};
    round_.Holes = holes;
    typedUnsaved_ = false;
    for (QLabel* label : {frontScoreLabel_, frontPuttsLabel_, backScoreLabel_, backPuttsLabel_,
                          totalScoreLabel_, totalPuttsLabel_})
        label->clear();
    for (QLabel* label : statisticsLabels_)
        label->clear();
    for (int k = 0; k < core::EscSteps; ++k) {
        standardLabels_[k]->clear();
        usgaLabels_[k]->clear();
    }
}

// Starts a fresh card. Update Handicap is left as it was, so a saved round that was not yet handed
// over can still be handed over.
void ScoreEntryWindow::nextScore() {
    clearRound();
    saveButton_->setEnabled(true);
    nextScoreButton_->setEnabled(false);
    printButton_->setEnabled(false);
    scoreBoxes_[1]->setFocus();
}

// Clearing ScoreHandicapLoaded makes the next hand-over ask for a handicap file again.
void ScoreEntryWindow::done() {
    if (!mayDiscardTypedRound())
        return;
    clearRound();
    context_.state.entry.ScoreHandicapLoaded = false;
    accept();
}

// When the user refuses to discard, the dialog stays open.
void ScoreEntryWindow::reject() {
    if (!mayDiscardTypedRound())
        return;
    QDialog::reject();
}

// Asks only when typedUnsaved_ is set. No is the default button, so a plain confirm keeps the
// round and the window.
bool ScoreEntryWindow::mayDiscardTypedRound() {
    if (!typedUnsaved_)
        return true;
    return context_.platform.messages.show("The round typed in this window has not been saved." +
                                               LineBreak + LineBreak + "Discard this round?",
                                           "Unsaved Round", MessageIcon::Question,
                                           MessageButtons::YesNoDefaultNo) ==
           platform::MessageAnswer::Yes;
}

// Returns at once without a saved round. The info dialog runs first, and its texts and flags are
// already in the shared scorecard state when the document is built. Printing goes ahead however
// that dialog was closed, and the flags are reset afterwards.
void ScoreEntryWindow::printScorecard() {
    if (!savedRound_)
        return;
    ScorecardInfoWindow info(context_, this);
    info.exec();
    core::PrintDocument document = core::ScorecardDocument(context_.state.course, *savedRound_,
                                                           savedFigures_, context_.state.scorecard);
    context_.platform.printer.print(document);
    core::ResetScorecardFlags(context_.state.scorecard);
}

// A handicap file is chosen once until done() clears ScoreHandicapLoaded. Choosing none offers to
// create one, and a file that fails to open leaves the handicap unchanged. A nine-hole round goes
// to handOverNine. An 18-hole round sets both the slope-based adjusted score and the WHS figures
// as pending values before the handicap window opens modally.
void ScoreEntryWindow::handOverToHandicap() {
    if (!savedRound_)
        return;
    core::EntryState& entry = context_.state.entry;
    if (!entry.ScoreHandicapLoaded) {
        platform::FileDialogRequest request;
        request.parent = this;
        request.title = "Open an existing HANDICAP File";
        request.filter = "Handicap files (*.hcp)|*.hcp|";
        request.flags = platform::DialogFlag::ForOpening;
        std::optional<QString> path = context_.platform.fileDialogs.openFile(request);
        // An empty path is treated like a cancelled dialog.
        if (!path || path->isEmpty()) {
            // Without a handicap file the round has nowhere to go: one can be made here,
            // and otherwise the command stays for another try.
            if (!offerNewHandicapFile())
                return;
        } else {
            // Read into a fresh state, so that a bad file leaves the handicap as it was.
            core::HandicapState loaded;
            core::FileStamp stamp;
            core::FileResult read = core::OpenHandicapFile(PathForCore(*path), loaded, &stamp);
            if (!read) {
                context_.platform.messages.beep();
                context_.platform.messages.show("Unable to open this handicap file." + LineBreak +
                                                    LineBreak + ToQString(read.error) + LineBreak +
                                                    LineBreak +
                                                    "The handicap has not been changed.",
                                                "Handicap File Error", MessageIcon::Critical);
                return;
            }
            context_.state.handicap = std::move(loaded);
            context_.state.handicapFileStamp = stamp;
        }
        // Set after either an opened or a newly created file, so later hand-overs skip the file
        // dialog.
        entry.ScoreHandicapLoaded = true;
    }
    if (savedRound_->nineHoles()) {
        handOverNine();
        return;
    }
    entry.PendingNineHoles = false;
    // The adjusted score follows the player's handicap, so the file comes first.
    entry.PendingAdjustedScore = core::HandedOverAdjustedScore(
        savedFigures_, context_.state.handicap, context_.state.course.CourseSlope);
    core::WhsHandOver whs =
        core::HandedOverWhsRound(*savedRound_, context_.state.course, context_.state.handicap);
    entry.PendingWhsAdjustedScore = whs.whsAdjustedScore;
    entry.PendingPar = whs.par;
    // The handicap window is modal. Once it closes, Update Handicap is disabled so this saved
    // round is not handed over twice from the same card.
    OpenHandicapWindowModal(context_, this);
    updateHandicapButton_->setEnabled(false);
    emit handicapUpdated();
}

// A nine goes with its own rating and slope, and is capped hole by hole for the player's
// nine-hole course handicap on it; the slope system never sees it.
void ScoreEntryWindow::handOverNine() {
    core::EntryState& entry = context_.state.entry;
    // The rating and slope used are the ones kept for the nine the round was played on.
    const core::NineHoleRating nine =
        core::NineRatingsFor(context_.state.course).ratings.of(savedRound_->Holes);
    core::WhsHandOver handOver = core::HandedOverNineHoleRound(*savedRound_, context_.state.course,
                                                               nine, context_.state.handicap);
    entry.PendingNineHoles = true;
    entry.PendingNineRating = nine.rating;
    entry.PendingNineSlope = nine.slope;
    // Both adjusted-score fields take the WHS adjusted score of the nine.
    entry.PendingAdjustedScore = handOver.whsAdjustedScore;
    entry.PendingWhsAdjustedScore = handOver.whsAdjustedScore;
    entry.PendingPar = handOver.par;
    OpenHandicapWindowModal(context_, this);
    updateHandicapButton_->setEnabled(false);
    emit handicapUpdated();
}

// Returns false when the user answers No. After Yes, the result depends on whether the creation
// window actually made a file.
bool ScoreEntryWindow::offerNewHandicapFile() {
    if (context_.platform.messages.show("No handicap file was chosen." + LineBreak + LineBreak +
                                            "Create a NEW Handicap file for this round?",
                                        "Update Handicap", MessageIcon::Question,
                                        MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return false;
    NewHandicapWindow create(context_, this);
    create.exec();
    return create.createdAFile();
}

} // namespace ui
