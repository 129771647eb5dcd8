#include "ui/handicap/handicap_window.h"

#include "core/app/open_files_summary.h"
#include "core/base/day_number.h"
#include "core/base/number_text.h"
#include "core/handicap/handicap_engine.h"
#include "core/handicap/handicap_entry.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_systems.h"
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

const QColor WindowGrey{0xC0, 0xC0, 0xC0};
const QColor White{0xFF, 0xFF, 0xFF};

// Label numbers of a grid row: rows 1..10 start at Label3, rows 11..20 at Label43; the
// four columns are ten labels apart.
int CellLabelNumber(int row, int column) {
    int first = row <= 10 ? 3 + (row - 1) : 43 + (row - 11);
    return first + 10 * column;
}

} // namespace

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

void HandicapWindow::buildControls() {
    const int gap = fontMetrics().averageCharWidth() * 2;

    // Tab order follows creation: the entry boxes first, then the commands.
    auto* entry = new QGridLayout;
    entry->setHorizontalSpacing(gap / 2);
    // Each caption names its box for a screen reader.
    auto caption = [this](const QString& name, const QString& text, QWidget* box) {
        QLabel* label = MakeLabel(this, name, text);
        label->setBuddy(box);
        return label;
    };
    date_ = MakeBox(this, "Text1", 10);
    entry->addWidget(caption("DateCaption", "Date:", date_), 0, 0);
    date_->installEventFilter(this);
    QPushButton* later = MakeStepButton(this, "Command4", "+");
    QPushButton* earlier = MakeStepButton(this, "Command5", "-");
    later->setAccessibleName("Next day");
    earlier->setAccessibleName("Previous day");
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(date_);
    dateRow->addWidget(later);
    dateRow->addWidget(earlier);
    dateRow->addStretch();
    entry->addLayout(dateRow, 0, 1);
    connect(later, &QPushButton::clicked, this, [this] { stepDate(1); });
    connect(earlier, &QPushButton::clicked, this, [this] { stepDate(-1); });

    score_ = MakeBox(this, "Text2", 5);
    entry->addWidget(caption("ScoreCaption", "Adjusted Gross Score:", score_), 0, 3);
    entry->addWidget(score_, 0, 4);
    rating_ = MakeBox(this, "Text3", 5);
    entry->addWidget(caption("RatingCaption", "Course Rating:", rating_), 1, 0);
    entry->addWidget(rating_, 1, 1, Qt::AlignLeft);
    slope_ = MakeBox(this, "Text4", 5);
    entry->addWidget(caption("SlopeCaption", "Slope Rating:", slope_), 1, 3);
    entry->addWidget(slope_, 1, 4);
    entry->setColumnMinimumWidth(2, gap);
    connect(score_, &QLineEdit::textChanged, this, [this](const QString& text) {
        context_.state.entry.EntryAdjustedScore = core::EntryScoreValue(ToCore(text));
    });
    connect(rating_, &QLineEdit::textChanged, this, [this](const QString& text) {
        context_.state.entry.EntryCourseRating = core::EntryRatingValue(ToCore(text));
    });
    connect(slope_, &QLineEdit::textChanged, this, [this](const QString& text) {
        context_.state.entry.EntrySlopeRating = core::EntryRatingValue(ToCore(text));
    });

    entry->addWidget(MakeLabel(this, "TournamentCaption", "Tournament Score:"), 2, 0);
    yes_ = new QRadioButton("Yes", this);
    yes_->setObjectName("Option2");
    yes_->setAccessibleName("Tournament Score: Yes");
    no_ = new QRadioButton("No", this);
    no_->setObjectName("Option1");
    no_->setAccessibleName("Tournament Score: No");
    auto* choice = new QHBoxLayout;
    choice->addWidget(yes_);
    choice->addWidget(no_);
    choice->addStretch();
    entry->addLayout(choice, 2, 1);
    connect(yes_, &QRadioButton::clicked, this, [this] {
        grossLabel_->show();
        gross_->show();
        gross_->setFocus();
    });
    gross_ = MakeBox(this, "Text5", 5);
    grossLabel_ = caption("Label83", "Enter Gross Score", gross_);
    entry->addWidget(grossLabel_, 2, 3);
    entry->addWidget(gross_, 2, 4);
    // The gross score comes and goes; the window keeps its size.
    for (QWidget* sometimes : {static_cast<QWidget*>(grossLabel_), static_cast<QWidget*>(gross_)}) {
        QSizePolicy policy = sometimes->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        sometimes->setSizePolicy(policy);
    }

    save_ = MakeThreeDButton(this, "SSCommand5", "Save Differential");
    next_ = MakeThreeDButton(this, "SSCommand4", "Next Differential");
    auto* print = MakeThreeDButton(this, "SSCommand3", "Print");
    GiveStandardKey(*print, QKeySequence::Print);
    auto* graph = MakeThreeDButton(this, "SSCommand1", "View Graph");
    done_ = MakeThreeDButton(this, "SSCommand6", "Done");
    auto* commands = new QGridLayout;
    commands->addWidget(save_, 0, 0, 1, 3);
    commands->addWidget(next_, 0, 3, 1, 3);
    commands->addWidget(print, 1, 0, 1, 2);
    commands->addWidget(graph, 1, 2, 1, 2);
    commands->addWidget(done_, 1, 4, 1, 2);
    for (platform::ThreeDButton* button : {save_, next_, print, graph, done_})
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(save_, &QToolButton::clicked, this, &HandicapWindow::saveRound);
    connect(next_, &QToolButton::clicked, this, &HandicapWindow::nextDifferential);
    connect(print, &QToolButton::clicked, this, &HandicapWindow::printReport);
    connect(graph, &QToolButton::clicked, this, &HandicapWindow::viewGraph);
    connect(done_, &QToolButton::clicked, this, &HandicapWindow::close);

    // The handicaps across the top.
    QFont heading = font();
    heading.setBold(true);
    const int valueWidth = fontMetrics().horizontalAdvance(" +00.0 ") + 8;
    auto system = [&](const QString& headingName, const QString& caption,
                      const QString& captionName, const QString& captionText,
                      const QString& valueName) {
        auto* figures = new QGridLayout;
        QLabel* title = MakeLabel(this, headingName, caption);
        title->setFont(heading);
        figures->addWidget(title, 0, 0, 1, 2);
        figures->addWidget(MakeLabel(this, captionName, captionText), 1, 0);
        QLabel* value = MakeLabel(this, valueName, "", Qt::AlignCenter);
        value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        value->setMinimumWidth(valueWidth);
        figures->addWidget(value, 1, 1);
        return std::pair{figures, value};
    };
    auto [preSlope, preSlopeValue] =
        system("Label101", "Pre-Slope System", "Label86", "Handicap", "Label1");
    auto [slope, indexValue] =
        system("Label102", "Slope System", "Label89", "Handicap Index", "Label87");
    preSlope_ = preSlopeValue;
    index_ = indexValue;
    // Two systems stand side by side: each figure says which one it belongs to.
    preSlope_->setToolTip(ToQString(core::PreSlopeHandicapNote));
    index_->setToolTip(ToQString(core::SlopeIndexNote));
    QLabel* home = MakeLabel(this, "Label90", "Home Course           Handicap");
    home->setWordWrap(true);
    home->setFont(heading);
    // Two lines of the heading font, as the caption's blanks break it.
    home->setFixedWidth(QFontMetrics(heading).horizontalAdvance("Home Course") + 4);
    courseHandicap_ = MakeLabel(this, "Label88", "", Qt::AlignCenter);
    courseHandicap_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    courseHandicap_->setMinimumWidth(valueWidth);
    courseHandicap_->setToolTip(ToQString(core::SlopeCourseHandicapNote));
    auto* converter = MakeThreeDButton(this, "SSCommand2", "Index Converter");
    connect(converter, &QToolButton::clicked, this, &HandicapWindow::openIndexConverter);
    auto* handicaps = new QHBoxLayout;
    handicaps->addLayout(preSlope);
    handicaps->addSpacing(gap);
    handicaps->addLayout(slope);
    handicaps->addSpacing(gap);
    handicaps->addWidget(home);
    handicaps->addWidget(courseHandicap_, 0, Qt::AlignBottom);
    handicaps->addStretch();
    handicaps->addWidget(converter);

    // The grid of the last 20 rounds, two halves of ten rows, each cell in a sunken border
    // drawn on the picture box.
    grid_ = new platform::PictureBox(this);
    grid_->setObjectName("Picture1");
    auto* cells = new QGridLayout(grid_);
    cells->setHorizontalSpacing(fontMetrics().averageCharWidth());
    cells->setVerticalSpacing(3); // room for the borders between the rows
    const std::array<int, 4> cellWidths = {
        fontMetrics().horizontalAdvance("00/00/0000"), fontMetrics().horizontalAdvance("000"),
        fontMetrics().horizontalAdvance("-00.0"), fontMetrics().horizontalAdvance("-00.0")};
    for (int half = 0; half < 2; ++half) {
        int left = 1 + half * 5; // a margin column, then four columns a half
        int n = 103 + half * 6;
        auto headingLabel = [&](int offset, const QString& caption, int row, int column,
                                int columns = 1) {
            cells->addWidget(
                MakeLabel(grid_, "Label" + QString::number(n + offset), caption, Qt::AlignCenter),
                row, left + column, 1, columns);
        };
        headingLabel(0, "Date", 1, 0);
        headingLabel(1, "Adjg", 0, 1);
        headingLabel(2, "Score", 1, 1);
        headingLabel(3, "Differentials", 0, 2, 2);
        headingLabel(4, "Pre-Slp", 1, 2);
        headingLabel(5, "Slope", 1, 3);
        for (int offset : {4, 5})
            grid_->findChild<QLabel*>("Label" + QString::number(n + offset))
                ->setToolTip(ToQString(offset == 4 ? core::PreSlopeDifferentialNote
                                                   : core::SlopeDifferentialNote));
    }
    cells->setColumnMinimumWidth(0, gap);
    cells->setColumnMinimumWidth(5, gap);
    for (int row = 1; row <= 20; ++row) {
        int left = row <= 10 ? 1 : 6;
        for (int column = 0; column < 4; ++column) {
            QLabel* label =
                MakeLabel(grid_, "Label" + QString::number(CellLabelNumber(row, column)), "",
                          Qt::AlignCenter);
            label->setMinimumWidth(cellWidths[column] + 6);
            cells->addWidget(label, 2 + (row - 1) % 10, left + column);
            cells_[row][column] = label;
            label->installEventFilter(this);
        }
        cells_[row][3]->setAutoFillBackground(true);
    }

    // A sample of a white cell of the grid: as high as a line of text and wider than
    // high, sunken like the cells, so that it reads as a cell and not as a box to tick.
    auto* legend = MakeLabel(this, "Label84", "");
    const int lineHeight = fontMetrics().height();
    legend->setFixedSize(lineHeight * 2, lineHeight);
    legend->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setSlopeCellColour(legend, true);
    auto* counts = new QGridLayout;
    counts->addWidget(legend, 0, 0, 2, 1, Qt::AlignVCenter);
    counts->addWidget(MakeLabel(this, "Label100", "Tournament Score"), 0, 1, 2, 1);
    counts->setColumnMinimumWidth(2, gap);
    counts->addWidget(MakeLabel(this, "Label98", "Number of Differentials Currently Counting:"), 0,
                      3);
    counting_ = MakeLabel(this, "Label91", "");
    counting_->setMinimumWidth(valueWidth);
    counts->addWidget(counting_, 0, 4);
    counts->addWidget(MakeLabel(this, "Label99", "Highest Differential Used:"), 1, 3);
    highest_ = MakeLabel(this, "Label92", "");
    highest_->setMinimumWidth(valueWidth);
    counts->addWidget(highest_, 1, 4);
    counts->setColumnStretch(5, 1);

    auto* lower = new QHBoxLayout;
    lower->addLayout(entry);
    lower->addSpacing(gap);
    lower->addStretch();
    lower->addLayout(commands);

    // The WHS index beside the slope system's, under everything of the old window.
    whs_ = new WhsFiguresPanel(this);
    connect(whs_, &WhsFiguresPanel::historyRequested, this, &HandicapWindow::openHistory);

    confirmation_ = new ConfirmationLine(this);
    auto* window = new QVBoxLayout(this);
    window->addLayout(handicaps);
    window->addWidget(grid_);
    window->addLayout(counts);
    window->addLayout(lower);
    window->addWidget(whs_);
    window->addWidget(confirmation_);
    window->setSizeConstraint(QLayout::SetFixedSize);
}

void HandicapWindow::drawGridBorders() {
    // The cells stand where the grid's layout puts them only once it has run.
    layout()->activate();
    grid_->layout()->activate();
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
    if (row < 1 || row > 20 || column < 0 || column > 3)
        return nullptr;
    return cells_[row][column];
}

void HandicapWindow::setSlopeCellColour(QLabel* label, bool tournament) {
    UseFixedBackground(*label, tournament ? White : WindowGrey);
}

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
    showState();
    if (entry.PendingAdjustedScore > 0) {
        score_->setText(ToQString(core::PlainText(entry.PendingAdjustedScore)));
        rating_->setText(ToQString(core::PlainText(context_.state.course.CourseRating)));
        slope_->setText(ToQString(core::PlainText(context_.state.course.CourseSlope)));
    }
    save_->setEnabled(true);
    next_->setEnabled(true);
    date_->setFocus();
}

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
        setSlopeCellColour(cells_[row][3], false);
    }
    counting_->clear();
    highest_->clear();
}

void HandicapWindow::showHandicaps(core::CourseHandicapMoment moment) {
    const core::HandicapState& h = context_.state.handicap;
    preSlope_->setText(ToQString(core::PreSlopeHandicapText(h)));
    index_->setText(ToQString(core::HandicapIndexText(h)));
    courseHandicap_->setText(ToQString(core::CourseHandicapText(h, moment)));
}

void HandicapWindow::showEntryDate() {
    double day = context_.state.entry.EntryDate;
    if (!(day > 0))
        day = context_.platform.clock.today();
    date_->setText(ToQString(core::FormatDate(day, "mm/dd/yyyy")));
}

void HandicapWindow::followEntryDate() {
    dateRefused_ = false;
    showEntryDate();
}

void HandicapWindow::hideGrossScore() {
    grossLabel_->hide();
    gross_->hide();
}

bool HandicapWindow::eventFilter(QObject* watched, QEvent* event) {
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

void HandicapWindow::stepDate(int days) {
    core::EntryState& entry = context_.state.entry;
    // With no date entered yet the box shows today; start from there, not from 1899.
    double from = entry.EntryDate > 0 ? entry.EntryDate : context_.platform.clock.today();
    entry.EntryDate = from + days;
    dateRefused_ = false;
    showEntryDate();
    date_->setFocus();
}

void HandicapWindow::saveRound() {
    platform::MessageBoxes& messages = context_.platform.messages;
    core::EntryState& entry = context_.state.entry;
    // A round is never stored without a date: take the one in the box if none was
    // entered yet, and never one the box was refused for.
    if (dateRefused_)
        return;
    if (!(entry.EntryDate > 0)) {
        validateEntryDate();
        if (dateRefused_)
            return;
    }

    const std::string ratingText = ToCore(rating_->text());
    const std::string slopeText = ToCore(slope_->text());
    if (core::RatingsMissing(ratingText, slopeText)) {
        messages.beep();
        platform::MessageAnswer answer =
            messages.show(ToQString(core::MissingRatingQuestion()), core::MissingRatingTitle,
                          platform::MessageIcon::Question, platform::MessageButtons::YesNo);
        if (answer != platform::MessageAnswer::Yes)
            return;
    }
    core::ApplyRatingDefaults(entry, ratingText, slopeText);
    entry.EntryAdjustedScore = core::WholeScore(entry.EntryAdjustedScore);

    core::HandicapRound round;
    round.date = entry.EntryDate;
    round.adjustedScore = entry.EntryAdjustedScore;
    round.courseRating = entry.EntryCourseRating;
    round.slopeRating = entry.EntrySlopeRating;
    round.tournament = yes_->isChecked();
    if (round.tournament)
        round.grossScore = core::GrossScoreValue(ToCore(gross_->text()));

    std::optional<core::EntryRefusal> refusal = core::CheckRoundEntry(
        entry.EntryAdjustedScore, entry.EntryCourseRating, entry.EntrySlopeRating);
    if (!refusal)
        refusal = core::CheckGrossScore(round.grossScore);
    if (refusal) {
        messages.beep();
        messages.show(ToQString(refusal->message), ToQString(refusal->title),
                      platform::MessageIcon::Exclamation);
        QLineEdit* box = refusal->box == core::EntryBox::Score    ? score_
                         : refusal->box == core::EntryBox::Rating ? rating_
                         : refusal->box == core::EntryBox::Slope  ? slope_
                                                                  : gross_;
        box->setFocus();
        box->clear();
        return;
    }
    core::HandicapState& handicap = context_.state.handicap;
    // All or nothing: the round goes into the handicap file as it is on disk (rounds
    // another copy of the program saved meanwhile are kept) and into its journal.
    const core::JournalRound journalRound = core::JournalRoundOf(round, entry);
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
        if (!written.askToReplace) // on No the user keeps the file on disk
            reportFailedSave(ToQString(written.error));
        return;
    }
    handicap = std::move(saved);
    context_.state.handicapFileStamp = written.stamp;
    // The handed-over WHS score belongs to that one round.
    entry.PendingWhsAdjustedScore = 0;

    counting_->setText(ToQString(core::SignedText(results.at(0).counting)));
    highest_->setText(ToQString(core::SignedText(results.at(0).highest)));
    showHandicaps(core::CourseHandicapMoment::AfterSave);
    ShowChangeNotice(context_, written, "Handicap Saved");
    Confirm(context_, confirmation_,
            "Round saved in " + PathFromCore(core::FileNameOf(handicap.HandicapFileName)) + ".");

    refreshHandicapGrid();
    showWhsFigures();
    done_->setFocus();
    next_->setEnabled(true);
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
        if (!texts.shown)
            continue;
        cells_[row][0]->setText(ToQString(texts.date));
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

void HandicapWindow::nextDifferential() {
    showEntryDate();
    dateRefused_ = false;
    for (QLineEdit* box : {score_, rating_, slope_, gross_})
        box->clear();
    no_->setChecked(true);
    hideGrossScore();
    date_->setFocus();
    save_->setEnabled(true);
    next_->setEnabled(false);
}

void HandicapWindow::printReport() {
    const core::HandicapState& handicap = context_.state.handicap;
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

void HandicapWindow::done(int result) {
    // The score handed over by the score-entry window is used once at most.
    context_.state.entry.PendingAdjustedScore = 0;
    QDialog::done(result);
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}

} // namespace ui
