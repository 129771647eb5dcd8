#include "ui/stats/round_history_window.h"

#include "core/entry/scorecard.h"
#include "core/rounds/round_csv.h"
#include "core/rounds/round_history.h"
#include "core/rounds/round_list.h"
#include "ui/app/confirmation.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"
#include "ui/entry/score_entry_window.h"
#include "ui/files/file_change_question.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// "Holes" marks a nine-hole round "9"; it is not in the course's statistics.
const QStringList Columns = {"Date",     "Front",  "Back",      "Total", "Putts",
                             "Fairways", "Greens", "Penalties", "Holes"};

} // namespace

RoundHistoryWindow::RoundHistoryWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("RoundHistory");
    setWindowTitle("Round History");

    list_ = new QTableWidget(0, static_cast<int>(Columns.size()), this);
    list_->setObjectName("RoundList");
    list_->setAccessibleName("Rounds");
    list_->setHorizontalHeaderLabels(Columns);
    list_->setToolTip("Greens = greens in regulation");
    list_->verticalHeader()->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(list_, &QTableWidget::itemSelectionChanged, this, &RoundHistoryWindow::updateButtons);
    connect(list_, &QTableWidget::cellDoubleClicked, this, &RoundHistoryWindow::printScorecard);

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
    reload();
}

void RoundHistoryWindow::reload() {
    history_ = core::LoadRoundHistory(context_.state.course.CourseFileName);
    const std::vector<core::RoundListRow> rows =
        core::RoundListNewestFirst(context_.state.course, history_.journal.rounds);
    list_->clearContents();
    list_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const core::RoundListRow& row = rows[static_cast<size_t>(r)];
        const std::string* cells[] = {&row.date,   &row.front,     &row.back,
                                      &row.total,  &row.putts,     &row.fairways,
                                      &row.greens, &row.penalties, &row.holes};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c) {
            auto* item = new QTableWidgetItem(ToQString(*cells[c]));
            item->setData(Qt::UserRole, static_cast<qulonglong>(row.index));
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            list_->setItem(r, c, item);
        }
    }
    const QString earlier = ToQString(core::EarlierRoundsText(history_.earlierRounds()));
    earlierLabel_->setText(earlier);
    earlierLabel_->setVisible(!earlier.isEmpty());
    const QString readOnly = ToQString(core::ReadOnlyText(history_));
    readOnlyLabel_->setText(readOnly);
    readOnlyLabel_->setVisible(!readOnly.isEmpty());
    finishButton_->setVisible(history_.status == core::HistoryStatus::Interrupted);
    newHistoryButton_->setVisible(history_.canStartNewHistory());
    updateButtons();
}

void RoundHistoryWindow::updateButtons() {
    const bool selected = selectedRound().has_value();
    const bool editable = history_.status == core::HistoryStatus::Matches;
    scorecardButton_->setEnabled(selected);
    correctButton_->setEnabled(selected && editable);
    removeButton_->setEnabled(selected && editable);
    exportButton_->setEnabled(!history_.journal.rounds.empty());
}

std::optional<size_t> RoundHistoryWindow::selectedRound() const {
    const QList<QTableWidgetItem*> items = list_->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    return static_cast<size_t>(items.first()->data(Qt::UserRole).toULongLong());
}

void RoundHistoryWindow::printScorecard() {
    std::optional<size_t> index = selectedRound();
    if (!index)
        return;
    const core::CourseState& course = context_.state.course;
    const core::TypedRound& round = history_.journal.rounds[*index];
    // Only the card itself: partners, weather and tournament belong to the day it was played.
    context_.platform.printer.print(core::ScorecardDocument(
        course, round, core::ComputeRoundFigures(course, round), core::ScorecardInfo{}));
}

void RoundHistoryWindow::correctRound() {
    std::optional<size_t> index = selectedRound();
    if (!index || history_.status != core::HistoryStatus::Matches)
        return;
    // The date being entered for new rounds is not the corrected round's.
    const double entryDate = context_.state.entry.EntryDate;
    bool corrected = false;
    {
        ScoreEntryWindow window(context_, this);
        window.startCorrection(*index, history_.journal.rounds[*index]);
        window.exec();
        corrected = window.correctionSaved();
    }
    context_.state.entry.EntryDate = entryDate;
    reload();
    if (corrected)
        emit courseChanged();
}

void RoundHistoryWindow::removeRound() {
    std::optional<size_t> index = selectedRound();
    if (!index || history_.status != core::HistoryStatus::Matches)
        return;
    auto& messages = context_.platform.messages;
    const core::RoundListRow row =
        core::RoundListNewestFirst(context_.state.course, {history_.journal.rounds[*index]})
            .front();
    // A nine is not in the statistics: removing it leaves them as they are.
    const bool nine = !row.holes.empty();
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
        core::RemoveRound(context_.state.course, *index, history_.journal.rounds[*index]);
    if (!removed) {
        messages.beep();
        messages.show("The round has not been removed." + LineBreak + LineBreak +
                          ToQString(removed.error),
                      "Course File Error", MessageIcon::Critical);
    } else {
        context_.state.courseFileStamp = removed.stamp;
        ShowChangeNotice(context_, removed, "Remove Round");
    }
    reload();
    if (removed)
        emit courseChanged();
}

void RoundHistoryWindow::exportRounds() {
    platform::FileDialogRequest request;
    request.parent = this;
    request.title = "Export Rounds";
    request.fileName = PathFromCore(core::RoundsCsvFileName(context_.state.course.CourseFileName));
    request.filter = "Rounds (*.csv)|*.csv|All Files (*.*)|*.*|";
    request.defaultExtension = "csv";
    request.flags = platform::DialogFlag::ForSaving;
    std::optional<QString> path = context_.platform.fileDialogs.saveFile(request);
    if (!path || path->isEmpty())
        return;
    core::FileResult written = core::WriteRoundsCsv(PathForCore(*path), history_.journal.rounds);
    if (!written) {
        context_.platform.messages.beep();
        context_.platform.messages.show(ToQString(written.error), "Export Rounds",
                                        MessageIcon::Critical);
        return;
    }
    const size_t rounds = history_.journal.rounds.size();
    Confirm(context_, confirmation_,
            QString("%1 %2 exported to %3.")
                .arg(rounds)
                .arg(rounds == 1 ? "round" : "rounds")
                .arg(QFileInfo(*path).fileName()));
}

void RoundHistoryWindow::finishInterruptedChange() {
    core::CourseState finished;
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
    if (messages.show(ToQString(history_.problem) + LineBreak + LineBreak +
                          "Keep the round journal " + PathFromCore(journal) +
                          " aside and begin a new history with the next round you save?" +
                          LineBreak + LineBreak +
                          "The course file and its statistics stay as they are.",
                      "Start a New History", MessageIcon::Question,
                      MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    std::string asidePath;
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
    reload();
}

} // namespace ui
