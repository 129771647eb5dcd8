#include "ui/entry/score_entry_window.h"

#include "core/app/open_files_summary.h"
#include "core/base/day_number.h"
#include "core/base/entry_date.h"
#include "core/base/number_text.h"
#include "core/entry/round_entry.h"
#include "core/entry/scorecard.h"
#include "core/files/course_file.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/whs_entry.h"
#include "core/rounds/round_history.h"
#include "platform/three_d_button.h"
#include "ui/app/confirmation.h"
#include "ui/app/controls.h"
#include "ui/app/key_filters.h"
#include "ui/app/qt_text.h"
#include "ui/app/resources.h"
#include "ui/app/window_routines.h"
#include "ui/entry/scorecard_info_window.h"
#include "ui/files/file_change_question.h"
#include "ui/files/new_handicap_window.h"
#include "ui/handicap/open_handicap_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

using platform::MessageButtons;
using platform::MessageIcon;

// The widest text a total or a figure of the panels shows.
constexpr const char* WidestFigure = " 100.00";

QString NoPuttsText(int hole) {
    return "Unable to save this score." + LineBreak + LineBreak +
           "You are possibly missing a Putting Score on Hole #" +
           ToQString(core::SignedText(hole)) +
           "  You must fill in the data for ALL holes before continuing." + LineBreak + LineBreak +
           "If you had a CHIP-IN (0 putts) or a HOLE-IN-ONE on this hole click OK to"
           " continue else correct the error first by selecting CANCEL.";
}

} // namespace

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
    showEntryDate();
}

void ScoreEntryWindow::build() {
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const int figureWidth = fontMetrics().horizontalAdvance(WidestFigure);
    auto figure = [&](QWidget* parent, const QString& name) {
        QLabel* label = MakeLabel(parent, name, "", right);
        label->setMinimumWidth(figureWidth);
        return label;
    };
    auto holeBox = [&](const QString& name) {
        QLineEdit* box = MakeBox(this, name, 2);
        box->setAlignment(centre);
        return box;
    };

    // Date.
    auto* dateRow = new QHBoxLayout;
    QLabel* dateCaption = MakeLabel(this, "Label55", "Date:");
    dateRow->addWidget(dateCaption);
    dateBox_ = MakeBox(this, "Text39", 10);
    dateBox_->setAlignment(centre);
    dateCaption->setBuddy(dateBox_);
    dateRow->addWidget(dateBox_);
    plusButton_ = MakeStepButton(this, "Command4", "+");
    minusButton_ = MakeStepButton(this, "Command6", "-");
    plusButton_->setAccessibleName("Next day");
    minusButton_->setAccessibleName("Previous day");
    dateRow->addWidget(plusButton_);
    dateRow->addWidget(minusButton_);
    dateRow->addStretch();

    // The two nines, laid out as on a scorecard: a heading row, then scores and putts.
    const QStringList frontHeadings = {"Label64", "Label69", "Label70", "Label71", "Label72",
                                       "Label73", "Label74", "Label75", "Label76"};
    const QStringList backHeadings = {"Label65", "Label78", "Label79", "Label80", "Label81",
                                      "Label82", "Label83", "Label84", "Label85"};
    auto* card = new QGridLayout;
    constexpr int BackTop = 4; // a gap row between the nines
    card->addWidget(MakeLabel(this, "Label60", "Front 9"), 0, 0);
    card->addWidget(MakeLabel(this, "Label66", "Back 9"), BackTop, 0);
    for (int i = 0; i < 9; ++i) {
        card->addWidget(MakeLabel(this, frontHeadings[i], QString::number(i + 1), centre), 0,
                        i + 1);
        card->addWidget(MakeLabel(this, backHeadings[i], QString::number(i + 10), centre), BackTop,
                        i + 1);
    }
    card->addWidget(MakeLabel(this, "Label77", "Out", right), 0, 10);
    card->addWidget(MakeLabel(this, "Label86", "In", right), BackTop, 10);
    card->addWidget(MakeLabel(this, "Label87", "Total", right), BackTop, 11);
    card->addWidget(MakeLabel(this, "Label56", "Score:"), 1, 0);
    card->addWidget(MakeLabel(this, "Label57", "Putts:"), 2, 0);
    card->addWidget(MakeLabel(this, "Label58", "Score:"), BackTop + 1, 0);
    card->addWidget(MakeLabel(this, "Label59", "Putts:"), BackTop + 2, 0);
    card->setRowMinimumHeight(3, fontMetrics().height() / 2);

    for (int h = 1; h <= core::HoleCount; ++h) {
        bool front = h <= 9;
        int column = front ? h : h - 9;
        int scoreNumber = front ? h : h + 9;     // Text1..9, Text19..27
        int puttNumber = front ? h + 9 : h + 18; // Text10..18, Text28..36
        int scoreRow = front ? 1 : BackTop + 1;
        scoreBoxes_[h] = holeBox("Text" + QString::number(scoreNumber));
        puttBoxes_[h] = holeBox("Text" + QString::number(puttNumber));
        scoreBoxes_[h]->setAccessibleName(QString("Hole %1 strokes").arg(h));
        puttBoxes_[h]->setAccessibleName(QString("Hole %1 putts").arg(h));
        card->addWidget(scoreBoxes_[h], scoreRow, column);
        card->addWidget(puttBoxes_[h], scoreRow + 1, column);
        FilterDigits(*scoreBoxes_[h], 0, 99);
        FilterDigits(*puttBoxes_[h], 0, 99);
        connect(scoreBoxes_[h], &QLineEdit::textChanged, this,
                [this, h](const QString& text) { scoreChanged(h, text); });
        connect(puttBoxes_[h], &QLineEdit::textChanged, this,
                [this, h](const QString& text) { puttsChanged(h, text); });
    }
    frontScoreLabel_ = figure(this, "Label1");
    frontPuttsLabel_ = figure(this, "Label2");
    backScoreLabel_ = figure(this, "Label3");
    backPuttsLabel_ = figure(this, "Label4");
    totalScoreLabel_ = figure(this, "Label51");
    totalPuttsLabel_ = figure(this, "Label52");
    card->addWidget(frontScoreLabel_, 1, 10);
    card->addWidget(frontPuttsLabel_, 2, 10);
    card->addWidget(backScoreLabel_, BackTop + 1, 10);
    card->addWidget(backPuttsLabel_, BackTop + 2, 10);
    card->addWidget(totalScoreLabel_, BackTop + 1, 11);
    card->addWidget(totalPuttsLabel_, BackTop + 2, 11);

    // The round's optional figures.
    auto* optional = new QGridLayout;
    auto optionalBox = [&](int row, const QString& labelName, const QString& caption,
                           const QString& boxName) {
        QLabel* label = MakeLabel(this, labelName, caption);
        optional->addWidget(label, row, 0);
        QLineEdit* box = MakeBox(this, boxName, 4);
        label->setBuddy(box);
        optional->addWidget(box, row, 1);
        return box;
    };
    fairwaysBox_ = optionalBox(0, "Label61", "FairWays in Regulation:", "Text37");
    penaltiesBox_ = optionalBox(1, "Label63", "Penalty Strokes:", "Text40");
    sandShotsBox_ = optionalBox(2, "Label89", "Total # of Sand Shots:", "Text42");
    sandSavesBox_ = optionalBox(3, "Label62", "Sand Saves:", "Text38");
    attemptsBox_ = optionalBox(4, "Label88", "Attempts:", "Text41");
    FilterDigits(*fairwaysBox_, 0, 18);
    FilterDigits(*sandSavesBox_, 0, 18);
    connect(fairwaysBox_, &QLineEdit::textChanged, this, &ScoreEntryWindow::fairwaysChanged);
    auto keepValue = [this](QLineEdit* box, float core::TypedRound::*field) {
        connect(box, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            round_.*field = static_cast<float>(core::ReadNumber(ToCore(text)));
        });
    };
    keepValue(penaltiesBox_, &core::TypedRound::RoundPenalties);
    keepValue(sandShotsBox_, &core::TypedRound::RoundSandShots);
    keepValue(sandSavesBox_, &core::TypedRound::RoundSandSaves);
    keepValue(attemptsBox_, &core::TypedRound::RoundSandAttempts);

    sandHelpButton_ = MakeThreeDButton(this, "SSCommand1", "");
    sandHelpButton_->setPicture(Picture("sand"));
    sandHelpButton_->setAccessibleName("How to enter sand shot totals");
    sandHelpButton_->setToolTip("How to enter sand shot totals");
    optional->addWidget(sandHelpButton_, 2, 2, 2, 1, Qt::AlignCenter);
    optional->setRowStretch(5, 1);

    auto panel = [this](const QString& name) {
        auto* frame = new QFrame(this);
        frame->setObjectName(name);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return frame;
    };

    // Adjusted gross scores: the standard and the USGA bands side by side.
    QFrame* adjusted = panel("AdjustedPanel");
    auto* bands = new QGridLayout(adjusted);
    bands->addWidget(MakeLabel(adjusted, "Label68", "Adjusted Gross Scores", centre), 0, 0, 1, 4);
    bands->addWidget(MakeLabel(adjusted, "Label48", "Standard ESC."), 1, 0, 1, 2);
    bands->addWidget(MakeLabel(adjusted, "Label49", "USGA ESC."), 1, 2, 1, 2);
    const QStringList standardCaptions = {"Hdcp 0 or Plus", "Hdcp 1 to 18", "Hdcp 19 to 32",
                                          "Hdcp 33 +"};
    const QStringList usgaCaptions = {"Hdcp 0-9", "Hdcp 10-19", "Hdcp 20-29", "Hdcp 30-39"};
    const QStringList standardNames = {"Label43", "Label44", "Label45", "Label46"};
    const QStringList usgaNames = {"Label47", "Label50", "Label53", "Label54"};
    for (int k = 0; k < core::EscSteps; ++k) {
        bands->addWidget(MakeLabel(adjusted, standardNames[k], standardCaptions[k]), k + 2, 0);
        standardLabels_[k] = figure(adjusted, "Label" + QString::number(35 + k));
        bands->addWidget(standardLabels_[k], k + 2, 1);
        bands->addWidget(MakeLabel(adjusted, usgaNames[k], usgaCaptions[k]), k + 2, 2);
        usgaLabels_[k] = figure(adjusted, "Label" + QString::number(39 + k));
        bands->addWidget(usgaLabels_[k], k + 2, 3);
    }
    // A figure must not run into the caption of the next band.
    bands->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);

    // Statistics of this game.
    QFrame* statistics = panel("StatisticsPanel");
    auto* figures = new QGridLayout(statistics);
    figures->addWidget(MakeLabel(statistics, "Label67", "Statistics This Game", centre), 0, 0, 1,
                       2);
    const QStringList statisticsCaptions = {
        "1 Putt Greens", "2 Putt Greens", "3/3+ Putt Greens",
        "Avg. Par 3's",  "Avg. Par 4's",  "Avg. Par 5's",
        "Dbl Eagles",    "Eagles",        "Birdies",
        "Pars",          "Bogeys",        "Others",
        "Greens in Reg", "Chip In's",     "Avg.Putts (Greens/Reg)"};
    for (int i = 0; i < 15; ++i) {
        figures->addWidget(
            MakeLabel(statistics, "Label" + QString::number(20 + i), statisticsCaptions[i]), i + 1,
            0);
        statisticsLabels_[i] = figure(statistics, "Label" + QString::number(5 + i));
        figures->addWidget(statisticsLabels_[i], i + 1, 1);
    }
    figures->setRowStretch(16, 1);

    // Commands.
    auto* commands = new QHBoxLayout;
    auto command = [&](const QString& name, const QString& caption) {
        QPushButton* button = MakeButton(this, name, caption);
        // Enter in a box must not press a button: a round is saved only on purpose.
        button->setDefault(false);
        commands->addWidget(button);
        return button;
    };
    saveButton_ = command("Command1", "Save");
    nextScoreButton_ = command("Command3", "Next Score");
    printButton_ = command("Command5", "Print");
    GiveStandardKey(*printButton_, QKeySequence::Print);
    updateHandicapButton_ = command("Command7", "Update Handicap");
    doneButton_ = command("Command2", "Done");
    confirmation_ = new ConfirmationLine(this);
    commands->addSpacing(fontMetrics().averageCharWidth() * 2);
    commands->addWidget(confirmation_, 1);

    auto* lower = new QHBoxLayout;
    lower->addLayout(optional);
    lower->addWidget(adjusted, 0, Qt::AlignTop);
    lower->addStretch();
    auto* entry = new QVBoxLayout;
    entry->addLayout(card);
    entry->addSpacing(fontMetrics().height() / 2);
    entry->addLayout(lower);
    entry->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(entry);
    middle->addWidget(statistics);
    auto* window = new QVBoxLayout(this);
    window->addLayout(dateRow);
    window->addLayout(middle);
    window->addSpacing(fontMetrics().height() / 2);
    window->addLayout(commands);
    window->setSizeConstraint(QLayout::SetFixedSize);

    connect(saveButton_, &QPushButton::clicked, this, &ScoreEntryWindow::save);
    connect(nextScoreButton_, &QPushButton::clicked, this, &ScoreEntryWindow::nextScore);
    connect(printButton_, &QPushButton::clicked, this, &ScoreEntryWindow::printScorecard);
    connect(updateHandicapButton_, &QPushButton::clicked, this,
            &ScoreEntryWindow::handOverToHandicap);
    connect(doneButton_, &QPushButton::clicked, this, &ScoreEntryWindow::done);
    connect(plusButton_, &QPushButton::clicked, this, &ScoreEntryWindow::nextDay);
    connect(minusButton_, &QPushButton::clicked, this, &ScoreEntryWindow::previousDay);
    connect(sandHelpButton_, &QToolButton::clicked, this, &ScoreEntryWindow::explainSandEntries);
    connect(dateBox_, &QLineEdit::textChanged, this, &ScoreEntryWindow::validateRoundDate);

    // Only what the user types counts as typed: filling the boxes in does not.
    QList<QLineEdit*> entryBoxes = {fairwaysBox_, penaltiesBox_, sandShotsBox_, sandSavesBox_,
                                    attemptsBox_};
    for (int h = 1; h <= core::HoleCount; ++h)
        entryBoxes << scoreBoxes_[h] << puttBoxes_[h];
    for (QLineEdit* box : entryBoxes)
        connect(box, &QLineEdit::textEdited, this, [this] {
            if (saveButton_->isEnabled())
                typedUnsaved_ = true;
        });

    // Tab order: all the scores, then all the putts, the optional figures, the two main
    // commands, and the date last.
    QList<QWidget*> order;
    for (int h = 1; h <= core::HoleCount; ++h)
        order << scoreBoxes_[h];
    for (int h = 1; h <= core::HoleCount; ++h)
        order << puttBoxes_[h];
    order << fairwaysBox_ << penaltiesBox_ << sandShotsBox_ << sandSavesBox_ << attemptsBox_
          << saveButton_ << doneButton_ << dateBox_ << plusButton_ << minusButton_
          << nextScoreButton_ << printButton_ << updateHandicapButton_ << sandHelpButton_;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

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

void ScoreEntryWindow::fairwaysChanged(const QString& text) {
    round_.RoundFairways = static_cast<float>(core::ReadNumber(ToCore(text)));
    int available = context_.state.course.FairwaysPerRound;
    if (core::TooManyFairways(round_.RoundFairways, available)) {
        context_.platform.messages.beep();
        context_.platform.messages.show(ToQString(core::TooManyFairwaysMessage(available)),
                                        core::TooManyFairwaysTitle, MessageIcon::Exclamation);
        fairwaysBox_->clear();
    }
}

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

void ScoreEntryWindow::showEntryDate() {
    double date = context_.state.entry.EntryDate;
    if (date <= 0)
        date = context_.platform.clock.today();
    dateBox_->setText(ToQString(core::FormatDate(date, "mm/dd/yyyy")));
}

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

void ScoreEntryWindow::save() {
    if (correcting_) {
        saveCorrection();
        return;
    }
    auto& messages = context_.platform.messages;
    core::CourseState& course = context_.state.course;
    round_.EntryDate = context_.state.entry.EntryDate;
    // Kept so that a round the file did not take leaves the statistics as they were.
    const core::CourseState before = course;

    core::SaveOutcome outcome = checkAndFold(course);
    if (outcome.status != core::SaveStatus::Saved)
        return;

    // Rounds another copy of the program saved meanwhile are kept: the round goes on top
    // of the file as it is on disk.
    core::CourseState saved;
    core::ChangeResult written = ChangeAskingFirst(
        context_, before.CourseFileName, core::RoundJournalPathFor(before.CourseFileName),
        context_.state.courseFileStamp, [&](const core::KnownFile& known) {
            return core::SaveCourseWithRound(before, round_, known, saved);
        });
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
    course = std::move(saved);
    context_.state.courseFileStamp = written.stamp;
    ShowChangeNotice(context_, written, "Round Saved");

    savedRound_ = round_;
    savedFigures_ = outcome.figures;
    typedUnsaved_ = false;
    Confirm(context_, confirmation_,
            "Round saved in " + PathFromCore(core::FileNameOf(course.CourseFileName)) + ".");
    emit roundSaved();
    for (size_t i = 0; i < outcome.holesInOne.size(); ++i) {
        PlaySoundIfDevice(context_, "crowd.wav");
        messages.show("Congratulations on your HOLE IN ONE!!!  A nice cold beer would go good "
                      "just about now!",
                      "HOLE IN ONE!!!", MessageIcon::Information);
    }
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
    return outcome;
}

void ScoreEntryWindow::showPanels(const core::RoundFigures& figures) {
    core::RoundPanelTexts texts = core::PanelTexts(figures);
    for (size_t i = 0; i < statisticsLabels_.size(); ++i)
        statisticsLabels_[i]->setText(ToQString(texts.statistics[i]));
    for (int k = 0; k < core::EscSteps; ++k) {
        standardLabels_[k]->setText(ToQString(texts.standard[k]));
        usgaLabels_[k]->setText(ToQString(texts.usga[k]));
    }
}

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
    round_ = core::TypedRound{};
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

void ScoreEntryWindow::nextScore() {
    clearRound();
    saveButton_->setEnabled(true);
    nextScoreButton_->setEnabled(false);
    printButton_->setEnabled(false);
    scoreBoxes_[1]->setFocus();
}

void ScoreEntryWindow::done() {
    if (!mayDiscardTypedRound())
        return;
    clearRound();
    context_.state.entry.ScoreHandicapLoaded = false;
    accept();
}

void ScoreEntryWindow::reject() {
    if (!mayDiscardTypedRound())
        return;
    QDialog::reject();
}

bool ScoreEntryWindow::mayDiscardTypedRound() {
    if (!typedUnsaved_)
        return true;
    return context_.platform.messages.show("The round typed in this window has not been saved." +
                                               LineBreak + LineBreak + "Discard this round?",
                                           "Unsaved Round", MessageIcon::Question,
                                           MessageButtons::YesNoDefaultNo) ==
           platform::MessageAnswer::Yes;
}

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
        entry.ScoreHandicapLoaded = true;
    }
    // The adjusted score follows the player's handicap, so the file comes first.
    entry.PendingAdjustedScore = core::HandedOverAdjustedScore(
        savedFigures_, context_.state.handicap, context_.state.course.CourseSlope);
    core::WhsHandOver whs =
        core::HandedOverWhsRound(*savedRound_, context_.state.course, context_.state.handicap);
    entry.PendingWhsAdjustedScore = whs.whsAdjustedScore;
    entry.PendingPar = whs.par;
    OpenHandicapWindowModal(context_, this);
    updateHandicapButton_->setEnabled(false);
    emit handicapUpdated();
}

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
