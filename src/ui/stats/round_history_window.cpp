/*
 * Shows the rounds journaled for the open course in a sortable row table and acts on them:
 * printing a scorecard, correcting a round in the score entry window, removing a round, exporting
 * all rounds as CSV, and repairing a history whose journal does not match. After every action,
 * reload reads history_ again from the course file and rebuilds the model, the notice labels and
 * the visibility of the repair buttons. updateButtons then enables the actions according to the
 * selection and the history status. Changes that rewrite the course file emit courseChanged, and
 * only after they succeed.
 */
#include "ui/stats/round_history_window.h"

#include "core/entry/scorecard.h"
#include "core/rounds/course_changes.h"
#include "core/rounds/round_csv.h"
#include "core/rounds/round_list.h"
#include "ui/app/confirmation.h"
#include "ui/app/qt_text.h"
#include "ui/app/rows_table.h"
#include "ui/app/window_routines.h"
#include "ui/entry/score_entry_window.h"
#include "ui/files/file_change_question.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

} // namespace

RoundHistoryWindow::RoundHistoryWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("RoundHistory");
    setWindowTitle("Round History");

    // The model is created before the table so that setRows can hand it over; reload fills it
    // later through ShowRounds.
    rounds_ = NewRoundListModel(this);
    list_ = new RowsTable(this);
    list_->setObjectName("RoundList");
    list_->setAccessibleName("Rounds");
    list_->setToolTip("Greens = greens in regulation");
    list_->setRows(rounds_);
    connect(list_, &RowsTable::selectedRowChanged, this, &RoundHistoryWindow::updateButtons);
    // Double-clicking a row prints its scorecard, the same as the Scorecard button.
    connect(list_, &RowsTable::doubleClicked, this, &RoundHistoryWindow::printScorecard);

    earlierLabel_ = new QLabel(this);
    earlierLabel_->setObjectName("EarlierRounds");
    earlierLabel_->setWordWrap(true);
    readOnlyLabel_ = new QLabel(this);
    readOnlyLabel_->setObjectName("ReadOnlyReason");
    readOnlyLabel_->setWordWrap(true);
    auto* handicapNote = new QLabel(ToQString(std::string(core::HandicapNoteText)), this);
    handicapNote->setObjectName("HandicapNote");
    handicapNote->setWordWrap(true);

    auto button = [this](const char* name, const QString& caption,
                         void (RoundHistoryWindow::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    scorecardButton_ = button("ScorecardButton", "Scorecard", &RoundHistoryWindow::printScorecard);
    correctButton_ = button("CorrectButton", "Correct", &RoundHistoryWindow::correctRound);
    removeButton_ = button("RemoveButton", "Remove", &RoundHistoryWindow::removeRound);
    exportButton_ = button("ExportButton", "Export Rounds...", &RoundHistoryWindow::exportRounds);
    finishButton_ =
        button("FinishButton", "Finish Change", &RoundHistoryWindow::finishInterruptedChange);
    newHistoryButton_ =
        button("NewHistoryButton", "Start a New History", &RoundHistoryWindow::startNewHistory);
    auto* closeButton = new QPushButton("Close", this);
    closeButton->setObjectName("CloseButton");
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {scorecardButton_, correctButton_, removeButton_, exportButton_,
                           finishButton_, newHistoryButton_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    confirmation_ = new ConfirmationLine(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(readOnlyLabel_);
    layout->addWidget(list_, 1);
    layout->addWidget(earlierLabel_);
    layout->addWidget(handicapNote);
    layout->addLayout(buttons);
    layout->addWidget(confirmation_);
    resize(640, 420);
    CenterForm(*this, context_);
    // reload runs last, once every label and button it shows or hides exists.
    reload();
}

void RoundHistoryWindow::reload() {
    history_ = core::LoadRoundHistory(context_.state.course.CourseFileName);
    // The model keeps a reference to history_.journal.rounds. It must be refilled here every time
    // history_ is replaced.
    ShowRounds(*rounds_, context_.state.course, history_.journal.rounds);
    const QString earlier = ToQString(core::EarlierRoundsText(history_.earlierRounds()));
    earlierLabel_->setText(earlier);
    // A label is hidden whenever its text is empty, so it takes no room in the layout.
    earlierLabel_->setVisible(!earlier.isEmpty());
    const QString readOnly = ToQString(core::ReadOnlyText(history_));
    readOnlyLabel_->setText(readOnly);
    readOnlyLabel_->setVisible(!readOnly.isEmpty());
    finishButton_->setVisible(history_.status == core::HistoryStatus::Interrupted);
    newHistoryButton_->setVisible(history_.canStartNewHistory());
    updateButtons();
}

void RoundHistoryWindow::updateButtons() {
    const bool selected = selectedRound() != nullptr;
    // Correct and Remove need a history in the Matches status. Printing a scorecard needs only a
    // selection, and Export needs at least one journaled round.
    const bool editable = history_.status == core::HistoryStatus::Matches;
    scorecardButton_->setEnabled(selected);
    correctButton_->setEnabled(selected && editable);
    removeButton_->setEnabled(selected && editable);
    exportButton_->setEnabled(!history_.journal.rounds.empty());
}

const ListedRound* RoundHistoryWindow::selectedRound() const {
    const std::optional<size_t> row = list_->selectedRow();
    // The selected position is a model row, which is not the journal index, because the list runs
    // newest first and can be sorted. Callers reach the journal through texts.index.
    return row ? &rounds_->row(*row) : nullptr;
}

void RoundHistoryWindow::printScorecard() {
    const ListedRound* selected = selectedRound();
    if (!selected)
        return;
    const core::CourseState& course = context_.state.course;
    // texts.index is the round's position in the journal, not its row in the list.
    const core::ScorecardRound& round = history_.journal.rounds[selected->texts.index];
    // Only the card itself: partners, weather and tournament belong to the day it was played.
    context_.platform.printer.print(core::ScorecardDocument(
        course, round, core::ComputeRoundFigures(course, round), core::ScorecardInfo{}));
}

void RoundHistoryWindow::correctRound() {
    const ListedRound* selected = selectedRound();
    // The status is checked again because this method is public and can be called while the button
    // is disabled.
    if (!selected || history_.status != core::HistoryStatus::Matches)
        return;
    const size_t index = selected->texts.index;
    // The date being entered for new rounds is not the corrected round's.
    const double entryDate = context_.state.entry.EntryDate;
    bool corrected = false;
    {
        ScoreEntryWindow window(context_, this);
        window.startCorrection(index, history_.journal.rounds[index]);
        window.exec();
        corrected = window.correctionSaved();
    }
    context_.state.entry.EntryDate = entryDate;
    reload();
    if (corrected)
        emit courseChanged();
}

void RoundHistoryWindow::removeRound() {
    const ListedRound* selected = selectedRound();
    if (!selected || history_.status != core::HistoryStatus::Matches)
        return;
    auto& messages = context_.platform.messages;
    const core::RoundListRow& row = selected->texts;
    // A nine is not in the statistics: removing it leaves them as they are.
    const bool nine = !row.holes.empty();
    // Nothing is removed unless the answer is Yes, and No is the default button.
    if (messages.show("Remove the " + QString(nine ? "nine-hole " : "") + "round of " +
                          ToQString(row.date) + " (" + ToQString(row.total) +
                          ") from this course?" +
                          (nine ? QString()
                                : LineBreak + LineBreak +
                                      "The statistics will be made again from the remaining "
                                      "rounds."),
                      "Remove Round", MessageIcon::Question,
                      MessageButtons::YesNoDefaultNo) != MessageAnswer::Yes)
        return;
    core::ChangeResult removed =
        core::RemoveRound(context_.state.course, row.index, history_.journal.rounds[row.index]);
    if (!removed) {
        messages.beep();
        messages.show("The round has not been removed." + LineBreak + LineBreak +
                          ToQString(removed.error),
                      "Course File Error", MessageIcon::Critical);
    } else {
        // The new stamp is stored so that the shared record of the course file matches what was
        // just written.
        context_.state.courseFileStamp = removed.stamp;
        ShowChangeNotice(context_, removed, "Remove Round");
    }
    // reload runs on failure too, so the list shows what the course file holds now.
    reload();
    if (removed)
        emit courseChanged();
}

void RoundHistoryWindow::exportRounds() {
    platform::FileDialogRequest request;
    request.parent = this;
    request.title = "Export Rounds";
    request.fileName = PathFromCore(core::RoundsCsvFileName(context_.state.course.CourseFileName));
    // The filter is written as description|pattern pairs separated by pipes, ending with a pipe.
    request.filter = "Rounds (*.csv)|*.csv|All Files (*.*)|*.*|";
    request.defaultExtension = "csv";
    request.flags = platform::DialogFlag::ForSaving;
    std::optional<QString> path = context_.platform.fileDialogs.saveFile(request);
    // Cancelling, or choosing an empty name, writes nothing.
    if (!path || path->isEmpty())
        return;
    core::FileResult written = core::WriteRoundsCsv(PathForCore(*path), history_.journal.rounds);
    if (!written) {
        context_.platform.messages.beep();
        context_.platform.messages.show(ToQString(written.error), "Export Rounds",
                                        MessageIcon::Critical);
        return;
    }
    // Every journaled round is written, so the count is the journal's size. For example, one round
    // gives "1 round exported to name.csv."
    const size_t rounds = history_.journal.rounds.size();
    Confirm(context_, confirmation_,
            QString("%1 %2 exported to %3.")
                .arg(rounds)
                .arg(rounds == 1 ? "round" : "rounds")
                .arg(QFileInfo(*path).fileName()));
}

void RoundHistoryWindow::finishInterruptedChange() {
    core::CourseState finished;
    // The call fills in the finished course state, which replaces the shared course only on
    // success. The file stamp is passed by pointer for the call to update.
    core::FileResult result = core::FinishInterruptedChange(
        context_.state.course.CourseFileName, finished, &context_.state.courseFileStamp);
    if (!result) {
        context_.platform.messages.beep();
        context_.platform.messages.show(ToQString(result.error), "Round History",
                                        MessageIcon::Critical);
    } else {
        context_.state.course = std::move(finished);
    }
    reload();
    if (result)
        emit courseChanged();
}

void RoundHistoryWindow::startNewHistory() {
    auto& messages = context_.platform.messages;
    const std::string journal = history_.journalPath;
    // The question begins with the history's problem text and names the journal that would be set
    // aside.
    if (messages.show(ToQString(history_.problem) + LineBreak + LineBreak +
                          "Keep the round journal " + PathFromCore(journal) +
                          " aside and begin a new history with the next round you save?" +
                          LineBreak + LineBreak +
                          "The course file and its statistics stay as they are.",
                      "Start a New History", MessageIcon::Question,
                      MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    std::string asidePath;
    // asidePath receives the place where the old journal was kept, and the success message shows
    // it.
    core::FileResult started =
        core::StartNewRoundHistory(context_.state.course.CourseFileName, asidePath);
    if (!started) {
        messages.beep();
        messages.show(ToQString(started.error), "Start a New History", MessageIcon::Critical);
    } else {
        messages.show("The round journal was kept as " + PathFromCore(asidePath) + "." + LineBreak +
                          LineBreak + "A new history begins with the next round you save.",
                      "Start a New History", MessageIcon::Information);
    }
    // No courseChanged is emitted here: as the question says, the course file and its statistics
    // stay as they are.
    reload();
}

} // namespace ui
