/*
 * The handicap dialog. It shows the figures and the 20-row grid of the current handicap file, the
 * WHS figures, and a form for entering one round. `reload` clears the form and the entry values,
 * then fills in any score handed over by the score-entry window. `saveRound` checks the form
 * through `roundToSave` and writes the round to the handicap file and its journal in one change
 * through `ChangeAskingFirst`. Only if that succeeds is the shared handicap state replaced, the
 * display refreshed and `roundSaved` emitted. Cell borders are drawn only after the layout has
 * placed the cells, and they are redrawn through a queued call whenever the cells move.
 */
#include "ui/handicap/handicap_window.h"

#include "core/app/open_files_summary.h"
#include "core/base/entry_date.h"
#include "core/base/number_text.h"
#include "core/handicap/handicap_engine.h"
#include "core/handicap/handicap_entry.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_systems.h"
#include "core/handicap/pcc_entry.h"
#include "core/handicap/whs_entry.h"
#include "core/handicap/whs_report.h"
#include "platform/picture_box.h"
#include "platform/three_d_button.h"
#include "ui/app/confirmation.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"
#include "ui/files/file_change_question.h"
#include "ui/handicap/handicap_history_window.h"
#include "ui/handicap/slope_index_converter.h"
#include "ui/handicap/whs_figures_panel.h"
#include "ui/stats/open_last_games_chart.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace ui {
namespace {

// Grey is the window and plain slope-cell background; white marks the slope cell of a tournament
// round.
const QColor WindowGrey{0xC0, 0xC0, 0xC0};
const QColor White{0xFF, 0xFF, 0xFF};

} // namespace

// The controls must exist before `reload` fills them, and the borders are drawn last, once
// centring has fixed the size.
HandicapWindow::HandicapWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Form4");
    setWindowTitle("Handicap");
    UseFixedBackground(*this, WindowGrey);
    buildControls();
    reload();
    CenterForm(*this, context_);
    drawGridBorders();
}

void HandicapWindow::drawGridBorders() {
    // The cells stand where the grid's layout puts them only once it has run.
    layout()->activate();
    grid_->layout()->activate();
    // The old borders are wiped before the 80 cells (20 rows of 4) get new ones, so a moved cell
    // leaves no stale frame behind.
    grid_->clear();
    for (int row = 1; row <= 20; ++row)
        for (QLabel* label : cells_[row])
            DrawControlBorder(*label, *grid_);
}

void HandicapWindow::redrawGridBordersSoon() {
    // Cells move together when the window grows (a longer WHS line, a larger font): the
    // borders follow once they have all moved, and never cross a cell's text.
    if (bordersPending_)
        return;
    bordersPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            bordersPending_ = false;
            drawGridBorders();
        },
        Qt::QueuedConnection);
}

QLabel* HandicapWindow::cell(int row, int column) const {
    // These are the same ranges the grid loops use; anything outside gives null rather than
    // reading past `cells_`.
    if (row < 1 || row > 20 || column < 0 || column > 3)
        return nullptr;
    return cells_[row][column];
}

void HandicapWindow::setSlopeCellColour(QLabel* label, bool tournament) {
    UseFixedBackground(*label, tournament ? White : WindowGrey);
}

// Clears the form and the entry values, then fills in any round handed over by the score-entry
// window.
void HandicapWindow::reload() {
    core::EntryState& entry = context_.state.entry;
    showEntryDate();
    dateRefused_ = false;
    for (QLineEdit* box : {score_, rating_, slope_, gross_})
        box->clear();
    // Empty boxes stand for nothing: a score kept from an earlier round must not be
    // saved again unseen.
    entry.EntryAdjustedScore = 0;
    entry.EntryCourseRating = 0;
    entry.EntrySlopeRating = 0;
    no_->setChecked(true);
    hideGrossScore();
    clearNineAndPcc();
    showState();
    // A positive pending score means one was handed over. Its rating and slope are the pending
    // nine-hole ones for a nine, or else the open course's.
    if (entry.PendingAdjustedScore > 0) {
        const bool nine = entry.PendingNineHoles;
        nine_->setChecked(nine);
        score_->setText(ToQString(core::PlainText(entry.PendingAdjustedScore)));
        rating_->setText(ToQString(
            core::PlainText(nine ? entry.PendingNineRating : context_.state.course.CourseRating)));
        slope_->setText(ToQString(
            core::PlainText(nine ? entry.PendingNineSlope : context_.state.course.CourseSlope)));
    }
    // Save and Next both start enabled, unlike after a save.
    save_->setEnabled(true);
    next_->setEnabled(true);
    date_->setFocus();
}

// The grid is cleared before it is refilled, so rows the state no longer shows are left empty.
void HandicapWindow::showState() {
    setWindowTitle("Handicap Information -  " +
                   PathFromCore(context_.state.handicap.HandicapFileName));
    showHandicaps(core::CourseHandicapMoment::Opening);
    clearGrid();
    refreshHandicapGrid();
    showWhsFigures();
}

void HandicapWindow::showWhsFigures() {
    whs_->showFigures(core::WhsFiguresFor(context_.state.handicap),
                      core::WhsCourseOf(context_.state.course));
}

// Both connections run on each change in the history. `showState` redraws this window first, then
// `roundSaved` is passed on to this window's own listeners.
void HandicapWindow::openHistory() {
    HandicapHistoryWindow history(context_, this);
    connect(&history, &HandicapHistoryWindow::roundsChanged, this, &HandicapWindow::showState);
    // The main window shows the index and the rounds kept, as after a saved round.
    connect(&history, &HandicapHistoryWindow::roundsChanged, this, &HandicapWindow::roundSaved);
    history.exec();
}

void HandicapWindow::clearGrid() {
    for (int row = 1; row <= 20; ++row) {
        for (QLabel* label : cells_[row])
            label->clear();
        // Column 3 is the slope cell, whose colour marks a tournament round, so clearing also puts
        // it back to grey.
        setSlopeCellColour(cells_[row][3], false);
    }
    counting_->clear();
    highest_->clear();
}

// Callers choose the moment: `showState` uses Opening, and a save uses AfterSave.
void HandicapWindow::showHandicaps(core::CourseHandicapMoment moment) {
    const core::HandicapState& h = context_.state.handicap;
    preSlope_->setText(ToQString(core::PreSlopeHandicapText(h)));
    index_->setText(ToQString(core::HandicapIndexText(h)));
    courseHandicap_->setText(ToQString(core::CourseHandicapText(h, moment)));
}

void HandicapWindow::showEntryDate() {
    date_->setText(ToQString(
        core::EntryDateText(context_.state.entry.EntryDate, context_.platform.clock.today())));
}

// Drops any earlier refusal and shows the date now held in the entry state.
void HandicapWindow::followEntryDate() {
    dateRefused_ = false;
    showEntryDate();
}

void HandicapWindow::hideGrossScore() {
    grossLabel_->hide();
    gross_->hide();
}

void HandicapWindow::nineHolesChosen(bool nine) {
    // A nine can't be a tournament round: Yes is turned off and set back to No, and the
    // gross-score box is hidden.
    if (nine) {
        no_->setChecked(true);
        hideGrossScore();
    }
    yes_->setEnabled(!nine);
}

void HandicapWindow::clearNineAndPcc() {
    nine_->setChecked(false);
    // The PCC box starts at 0 for every new round.
    pcc_->setText("0");
}

bool HandicapWindow::eventFilter(QObject* watched, QEvent* event) {
    // Events from the grid's child cells only trigger a redraw; they are still passed on to the
    // base class.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        watched->parent() == grid_) {
        redrawGridBordersSoon();
        return QDialog::eventFilter(watched, event);
    }
    if (watched == date_ && event->type() == QEvent::FocusOut) {
        // Only a move to another control counts; another window taking the focus (a
        // message box, the converter) is not leaving the box.
        Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            validateEntryDate();
    }
    return QDialog::eventFilter(watched, event);
}

// On a refusal the flag stays set and the focus returns to the box; the entry date is left
// unchanged until a reading is valid.
void HandicapWindow::validateEntryDate() {
    QString text = date_->text();
    core::EntryDateReading reading =
        core::ReadEntryDate(ToCore(text), context_.platform.clock.today());
    if (!reading.valid) {
        dateRefused_ = true;
        context_.platform.messages.beep();
        context_.platform.messages.show(ToQString(core::InvalidDateMessage(ToCore(text))),
                                        core::InvalidDateTitle, platform::MessageIcon::Exclamation);
        date_->setFocus();
        return;
    }
    dateRefused_ = false;
    context_.state.entry.EntryDate = reading.dayNumber;
}

// Steps from the entry date, or from today when none is held. For example, a step of -1 from day n
// stores n-1 and shows it.
void HandicapWindow::stepDate(int days) {
    core::EntryState& entry = context_.state.entry;
    // With no date entered yet the box shows today; start from there, not from 1899.
    double from = entry.EntryDate > 0 ? entry.EntryDate : context_.platform.clock.today();
    entry.EntryDate = from + days;
    dateRefused_ = false;
    showEntryDate();
    date_->setFocus();
}

// Each check can stop the save; on any refusal nothing is returned and the form stays as typed,
// apart from a cleared box.
std::optional<core::SlopeRound> HandicapWindow::roundToSave() {
    platform::MessageBoxes& messages = context_.platform.messages;
    core::EntryState& entry = context_.state.entry;
    // A round is never stored without a date: take the one in the box if none was
    // entered yet, and never one the box was refused for.
    if (dateRefused_)
        return std::nullopt;
    if (!(entry.EntryDate > 0)) {
        validateEntryDate();
        if (dateRefused_)
            return std::nullopt;
    }

    const std::string ratingText = ToCore(rating_->text());
    const std::string slopeText = ToCore(slope_->text());
    // When a rating is missing, No cancels the save; Yes goes on with the defaults
    // `ApplyRatingDefaults` puts in.
    if (core::RatingsMissing(ratingText, slopeText)) {
        messages.beep();
        platform::MessageAnswer answer =
            messages.show(ToQString(core::MissingRatingQuestion()), core::MissingRatingTitle,
                          platform::MessageIcon::Question, platform::MessageButtons::YesNo);
        if (answer != platform::MessageAnswer::Yes)
            return std::nullopt;
    }
    core::ApplyRatingDefaults(entry, ratingText, slopeText);
    entry.EntryAdjustedScore = core::WholeScore(entry.EntryAdjustedScore);

    core::SlopeRound round;
    round.date = entry.EntryDate;
    round.adjustedScore = entry.EntryAdjustedScore;
    round.courseRating = entry.EntryCourseRating;
    round.slopeRating = entry.EntrySlopeRating;
    const bool nine = nine_->isChecked();
    // Tournament rounds exist only for 18 holes, and the gross score is read only for them.
    round.tournament = !nine && yes_->isChecked();
    if (round.tournament)
        round.grossScore = core::GrossScoreValue(ToCore(gross_->text()));

    std::optional<core::EntryRefusal> refusal = core::CheckRoundEntry(
        entry.EntryAdjustedScore, entry.EntryCourseRating, entry.EntrySlopeRating, nine);
    // The gross score is checked only once the score, rating and slope pass, so one message is
    // shown at a time.
    if (!refusal)
        refusal = core::CheckGrossScore(round.grossScore);
    if (refusal) {
        messages.beep();
        messages.show(ToQString(refusal->message), ToQString(refusal->title),
                      platform::MessageIcon::Exclamation);
        // The refusal names the box to go back to; anything not Score, Rating or Slope goes to the
        // gross-score box.
        QLineEdit* box = refusal->box == core::EntryBox::Score    ? score_
                         : refusal->box == core::EntryBox::Rating ? rating_
                         : refusal->box == core::EntryBox::Slope  ? slope_
                                                                  : gross_;
        box->setFocus();
        box->clear();
        return std::nullopt;
    }
    // The box lets only a PCC be typed, but a sign alone is still on its way to one.
    if (!core::PccTenthsFromText(ToCore(pcc_->text()))) {
        messages.beep();
        messages.show("The PCC of " + pcc_->text() +
                          " is invalid. It is the figure the club published for the day, "
                          "from -1.0 to 3.0. Please verify!",
                      "Invalid PCC", platform::MessageIcon::Exclamation);
        pcc_->setFocus();
        pcc_->setText("0");
        return std::nullopt;
    }
    return round;
}

void HandicapWindow::saveRound() {
    std::optional<core::SlopeRound> typed = roundToSave();
    if (!typed)
        return;
    const core::SlopeRound& round = *typed;
    core::EntryState& entry = context_.state.entry;
    core::HandicapState& handicap = context_.state.handicap;
    // All or nothing: the round goes into the handicap file as it is on disk (rounds
    // another copy of the program saved meanwhile are kept) and into its journal.
    core::SavedHandicapRound journalRound = core::JournalRoundOf(round, entry);
    journalRound.nineHoles = nine_->isChecked();
    journalRound.pccTenths = core::PccTenthsFromText(ToCore(pcc_->text())).value_or(0);
    // The round is added to a copy, so the shared handicap state changes only if the write
    // succeeds.
    core::HandicapState saved;
    std::vector<core::CountingResult> results;
    core::ChangeResult written = ChangeAskingFirst(
        context_, handicap.HandicapFileName,
        core::HandicapJournalPathFor(handicap.HandicapFileName), context_.state.handicapFileStamp,
        [&](const core::KnownFile& known) {
            saved = handicap;
            return core::AddJournaledRounds(saved, {journalRound}, known, &results);
        });
    if (!written) {
        // `askToReplace` marks an answer of No to replacing the file; that needs no error message.
        if (!written.askToReplace) // on No the user keeps the file on disk
            reportFailedSave(ToQString(written.error));
        return;
    }
    handicap = std::move(saved);
    context_.state.handicapFileStamp = written.stamp;
    // The handed-over WHS score belongs to that one round.
    entry.PendingWhsAdjustedScore = 0;

    // The slope system's counts are those it had: it never sees a nine.
    if (!journalRound.nineHoles) {
        // `results` holds one result per round added; `at(0)` is the single round passed in.
        counting_->setText(ToQString(core::SignedText(results.at(0).counting)));
        highest_->setText(ToQString(core::SignedText(results.at(0).highest)));
    }
    showHandicaps(core::CourseHandicapMoment::AfterSave);
    ShowChangeNotice(context_, written, "Handicap Saved");
    Confirm(context_, confirmation_,
            "Round saved in " + PathFromCore(core::FileNameOf(handicap.HandicapFileName)) + ".");

    refreshHandicapGrid();
    showWhsFigures();
    done_->setFocus();
    next_->setEnabled(true);
    // Save is turned off so the same round can't be stored twice; Next turns it back on for
    // another round.
    save_->setEnabled(false);
    emit roundSaved();
}

void HandicapWindow::reportFailedSave(const QString& reason) {
    // Nothing was kept: the round can be saved again once the problem is put right.
    context_.platform.messages.beep();
    context_.platform.messages.show(
        "This round has not been saved." + LineBreak + LineBreak + reason + LineBreak + LineBreak +
            "The handicap is as it was before this round. Correct the problem and click Save "
            "Differential again.",
        "Handicap File Not Saved", platform::MessageIcon::Critical);
}

void HandicapWindow::refreshHandicapGrid() {
    const core::HandicapState& h = context_.state.handicap;
    for (int row = 1; row <= 20; ++row) {
        core::HandicapGridRow texts = core::GridRow(h, row);
        // Rows the state does not show are skipped, keeping what `clearGrid` left. `counting_`
        // ends up with the number of the last row shown.
        if (!texts.shown)
            continue;
        cells_[row][0]->setText(ToQString(texts.date));
        // An empty score text leaves the score cell as it was.
        if (!texts.score.empty())
            cells_[row][1]->setText(ToQString(texts.score));
        cells_[row][2]->setText(ToQString(texts.preSlope));
        cells_[row][3]->setText(ToQString(texts.slope));
        setSlopeCellColour(cells_[row][3], texts.tournament);
        counting_->setText(ToQString(core::SignedText(core::CountingNumber(row))));
    }
    std::string highest = core::HighestDifferentialText(h);
    if (!highest.empty())
        highest_->setText(ToQString(highest));
}

// Resets the form for another round but keeps the entry values and ignores any pending score,
// unlike `reload`. Next is turned off until the next save.
void HandicapWindow::nextDifferential() {
    showEntryDate();
    dateRefused_ = false;
    for (QLineEdit* box : {score_, rating_, slope_, gross_})
        box->clear();
    no_->setChecked(true);
    hideGrossScore();
    clearNineAndPcc();
    date_->setFocus();
    save_->setEnabled(true);
    next_->setEnabled(false);
}

void HandicapWindow::printReport() {
    const core::HandicapState& handicap = context_.state.handicap;
    // The report adds the WHS figures for the handicap and the course, the same ones the panel
    // shows.
    context_.platform.printer.print(core::HandicapReportWithWhs(
        handicap, core::WhsFiguresFor(handicap), core::WhsCourseOf(context_.state.course)));
}

void HandicapWindow::viewGraph() {
    OpenLastGamesChart(context_, this);
}

void HandicapWindow::openIndexConverter() {
    SlopeIndexConverter converter(context_, this);
    converter.exec();
}

// Runs on every close path (accept, reject, close) before the base class closes the dialog.
void HandicapWindow::done(int result) {
    // The score handed over by the score-entry window is used once at most.
    context_.state.entry.PendingAdjustedScore = 0;
    context_.state.entry.PendingNineHoles = false;
    QDialog::done(result);
    // A window opened with delete-on-close is deleted once control returns to the event loop.
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}

} // namespace ui
