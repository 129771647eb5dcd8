/*
 * A dialog that lists the handicap journal's rounds and lets a round be corrected or removed, a
 * new history be started, or the indexes be charted. `fill` rereads the journal for the open
 * handicap file each time; it refills the list, enables Correct and Remove only for an editable
 * journal with rounds, and explains any read-only state. A correction or removal edits a copy of
 * the journal's rounds at the listed round's saved position and goes through `rewrite`. That saves
 * the copy against the rounds as read, refills, and emits `roundsChanged` whether the save worked
 * or not.
 */
#include "ui/handicap/handicap_history_window.h"

#include "core/handicap/handicap_history.h"
#include "platform/chart_control.h"
#include "ui/app/qt_text.h"
#include "ui/app/rows_table.h"
#include "ui/files/file_change_question.h"
#include "ui/handicap/round_edit_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

HandicapHistoryWindow::HandicapHistoryWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("HandicapHistory");
    setWindowTitle("Handicap History");
    resize(1000, 420); // room for the columns of a nine-hole round
    auto* layout = new QVBoxLayout(this);
    reason_ = new QLabel(this);
    reason_->setObjectName("HistoryReason");
    reason_->setWordWrap(true);
    layout->addWidget(reason_);
    rounds_ = NewHandicapHistoryModel(this);
    table_ = new RowsTable(this);
    table_->setObjectName("HistoryTable");
    table_->setAccessibleName("Handicap rounds");
    table_->setRows(rounds_);
    layout->addWidget(table_);

    auto* buttons = new QHBoxLayout;
    correct_ = new QPushButton("Correct...", this);
    correct_->setObjectName("CorrectRound");
    remove_ = new QPushButton("Remove", this);
    remove_->setObjectName("RemoveRound");
    newHistory_ = new QPushButton("Start a New History", this);
    newHistory_->setObjectName("NewHistory");
    auto* chart = new QPushButton("Chart", this);
    chart->setObjectName("IndexChart");
    auto* close = new QPushButton("Close", this);
    close->setObjectName("CloseHistory");
    buttons->addWidget(correct_);
    buttons->addWidget(remove_);
    buttons->addWidget(newHistory_);
    buttons->addWidget(chart);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(correct_, &QPushButton::clicked, this, &HandicapHistoryWindow::askCorrection);
    connect(remove_, &QPushButton::clicked, this, &HandicapHistoryWindow::askRemoval);
    connect(newHistory_, &QPushButton::clicked, this, &HandicapHistoryWindow::startNewHistory);
    connect(chart, &QPushButton::clicked, this, &HandicapHistoryWindow::showChart);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Called last, because it enables, hides and fills the controls made above.
    fill();
}

// The journal is read again from the current handicap state, so after any change the list shows
// what is now stored.
void HandicapHistoryWindow::fill() {
    journal_ = core::ReadJournalFor(context_.state.handicap);
    ShowHistory(*rounds_, journal_.journal);
    // The first shown row is selected so Correct and Remove have a round to act on at once.
    if (rounds_->size() > 0)
        table_->selectRow(0);
    // Both need a round to act on as well as an editable journal.
    const bool editable = journal_.editable() && rounds_->size() > 0;
    correct_->setEnabled(editable);
    remove_->setEnabled(editable);
    QString why;
    // The reasons are tried in order: no journal, then one that can be set aside (with the
    // advice), then one that is only read-only. With none of them the text stays empty and the
    // label is hidden.
    if (journal_.status == core::JournalStatus::NoJournal)
        why = "No round has been saved into this handicap file's journal yet.";
    else if (journal_.canStartNewHistory())
        why = ToQString(journal_.reason) + " " + ToQString(std::string(core::NewHistoryAdvice));
    else if (!journal_.editable())
        why = ToQString(journal_.reason) + " The history can be read but not changed.";
    reason_->setText(why);
    reason_->setVisible(!why.isEmpty());
    newHistory_->setVisible(journal_.canStartNewHistory());
}

// `journal_.journal.rounds` is passed as the rounds the change expects to find, and `rounds` as
// what replaces them.
bool HandicapHistoryWindow::rewrite(std::vector<core::SavedHandicapRound> rounds) {
    core::HandicapState& handicap = context_.state.handicap;
    // The rounds as listed: a change made meanwhile by another copy is not overwritten.
    core::ChangeResult saved =
        core::RewriteJournaledRounds(handicap, journal_.journal.rounds, std::move(rounds));
    if (!saved) {
        context_.platform.messages.beep();
        context_.platform.messages.show("The change could not be saved." + LineBreak + LineBreak +
                                            ToQString(saved.error),
                                        "Handicap History", platform::MessageIcon::Critical);
    } else {
        // The new stamp is kept in the shared state, where the handicap window's next save passes
        // it along with the file name.
        context_.state.handicapFileStamp = saved.stamp;
        ShowChangeNotice(context_, saved, "Handicap History");
    }
    // The list is refilled and listeners told even after a failure, so both show what is actually
    // stored.
    fill();
    emit roundsChanged();
    return saved.ok;
}

// Any answer but Yes leaves everything as it is.
void HandicapHistoryWindow::startNewHistory() {
    auto& messages = context_.platform.messages;
    const std::string& path = context_.state.handicap.HandicapFileName;
    if (messages.show(ToQString(journal_.reason) + LineBreak + LineBreak +
                          "Keep the handicap journal " + PathFromCore(journal_.journalPath) +
                          " aside and begin a new history with the next round you save?" +
                          LineBreak + LineBreak +
                          "The handicap file stays as it is; the WHS index starts again from "
                          "the rounds saved from now on.",
                      "Start a New History", platform::MessageIcon::Question,
                      platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return;
    std::string asidePath;
    // The call fills `asidePath` with the name the old journal was kept under, which the message
    // below shows.
    core::FileResult started = core::StartNewHandicapHistory(path, asidePath);
    if (!started) {
        messages.beep();
        messages.show(ToQString(started.error), "Start a New History",
                      platform::MessageIcon::Critical);
    } else {
        messages.show("The handicap journal was kept as " + PathFromCore(asidePath) + "." +
                          LineBreak + LineBreak +
                          "A new history begins with the next round you save.",
                      "Start a New History", platform::MessageIcon::Information);
    }
    // The journal now reads differently (no journal, or a new one), so the list and the reason are
    // worked out again.
    fill();
    emit roundsChanged();
}

// The shown row goes through the table to the model's row, so a sorted list still finds the round
// it displays.
const ListedHandicapRound* HandicapHistoryWindow::roundAt(int row) const {
    const std::optional<size_t> listed = table_->rowAt(row);
    return listed ? &rounds_->row(*listed) : nullptr;
}

bool HandicapHistoryWindow::correctRound(int row, const core::RoundEditTexts& texts) {
    const ListedHandicapRound* listed = roundAt(row);
    if (!journal_.editable() || !listed)
        return false;
    // `savedPosition` indexes `journal_.journal.rounds`, the same vector the list was built from,
    // so the copy below holds the listed round at that position.
    const size_t position = listed->shown.savedPosition;
    // The result holds either a refusal message or the checked round.
    auto checked = core::CheckEditedRound(texts);
    if (const std::string* refusal = std::get_if<std::string>(&checked)) {
        context_.platform.messages.beep();
        context_.platform.messages.show(ToQString(*refusal), "Invalid Round",
                                        platform::MessageIcon::Exclamation);
        return false;
    }
    // The edit is made to a copy: `journal_` must stay as it was read, because `rewrite` hands its
    // rounds on as the ones expected on disk.
    std::vector<core::SavedHandicapRound> rounds = journal_.journal.rounds;
    rounds[position] = std::get<core::SavedHandicapRound>(checked);
    return rewrite(std::move(rounds));
}

bool HandicapHistoryWindow::removeRound(int row) {
    const ListedHandicapRound* listed = roundAt(row);
    if (!journal_.editable() || !listed)
        return false;
    std::vector<core::SavedHandicapRound> rounds = journal_.journal.rounds;
    const size_t position = listed->shown.savedPosition;
    // The default button is No, so pressing Enter does not remove anything.
    if (context_.platform.messages.show("Remove the round of " + ToQString(listed->shown.date) +
                                            " from the handicap file and its journal?",
                                        "Remove Round", platform::MessageIcon::Question,
                                        platform::MessageButtons::YesNoDefaultNo) !=
        platform::MessageAnswer::Yes)
        return false;
    // Only this one round is taken out; the others keep their order.
    rounds.erase(rounds.begin() + static_cast<std::ptrdiff_t>(position));
    return rewrite(std::move(rounds));
}

// After a refusal the same dialog opens again with what was typed. The loop ends on Cancel or on a
// correction that was saved; a save that failed after the check also opens it again.
void HandicapHistoryWindow::askCorrection() {
    const int row = table_->selectedShownRow().value_or(-1);
    const ListedHandicapRound* listed = roundAt(row);
    if (!listed)
        return;
    RoundEditDialog dialog(core::EditTextsOf(listed->round), this);
    while (dialog.exec() == QDialog::Accepted)
        if (correctRound(row, dialog.texts()))
            return;
}

void HandicapHistoryWindow::askRemoval() {
    // With no selection the row is -1, which `removeRound` hands to `roundAt`.
    removeRound(table_->selectedShownRow().value_or(-1));
}

// The chart window is modal and lives only for this call.
void HandicapHistoryWindow::showChart() {
    QDialog chartWindow(this);
    chartWindow.setObjectName("IndexChartWindow");
    chartWindow.setWindowTitle("Handicap Indexes");
    chartWindow.resize(640, 400);
    auto* layout = new QVBoxLayout(&chartWindow);
    auto* chart = new platform::ChartControl(&chartWindow);
    chart->setObjectName("IndexChartControl");
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(chart, 1);
    // The legend squares take the chart's colours for sets 1 and 2, so they match whatever colours
    // the chart control uses.
    const QString legendText =
        QString("<span style=\"color:%1\">&#9632;</span> Handicap Index (slope system) "
                "&nbsp;&nbsp; <span style=\"color:%2\">&#9632;</span> WHS Index")
            .arg(chart->colors().setColor(1).name(), chart->colors().setColor(2).name());
    layout->addWidget(new QLabel(legendText, &chartWindow));
    // The chart uses the journal as `fill` last read it.
    chart->apply(core::IndexChartScript(journal_.journal));
    chartWindow.exec();
}

} // namespace ui
