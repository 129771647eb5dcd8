// The controls of the "Add a New Score" window and how they are laid out: one builder
// for each group, called in the order the controls are created.
#include "ui/entry/score_entry_window.h"

#include "core/base/number_text.h"
#include "core/entry/round_entry.h"
#include "platform/three_d_button.h"
#include "ui/app/confirmation.h"
#include "ui/app/controls.h"
#include "ui/app/key_filters.h"
#include "ui/app/qt_text.h"
#include "ui/app/resources.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {
namespace {

// Centre is used for headings and hole boxes, Right for totals and figures, which are also centred
// vertically.
const Qt::Alignment Centre = Qt::AlignCenter;
const Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;

// The widest text a total or a figure of the panels shows.
constexpr const char* WidestFigure = " 100.00";

// The back nine's heading row on the card; the row above it is a gap between the nines.
constexpr int BackTop = 4;

} // namespace

// Every group is created before any layout holds it, and connectCommands, noteTyping and orderTabs
// run last because they need all the member pointers the builders set. The card, with the optional
// figures and the adjusted panel beneath it, is the left column and the statistics panel the
// right, between the date row on top and the commands at the bottom.
void ScoreEntryWindow::build() {
    QHBoxLayout* dateRow = buildDateRow();
    QGridLayout* card = buildCard();
    QGridLayout* optional = buildOptionalFigures();
    QFrame* adjusted = buildAdjustedPanel();
    QFrame* statistics = buildStatisticsPanel();
    QHBoxLayout* commands = buildCommands();

    auto* lower = new QHBoxLayout;
    lower->addLayout(optional);
    lower->addWidget(adjusted, 0, Qt::AlignTop);
    lower->addStretch();
    auto* entry = new QVBoxLayout;
    entry->addLayout(card);
    // Half a line of the window's font separates the card from the figures below, so the gap grows
    // with the font.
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
    // SetFixedSize holds the window at its layout's size hint: the user cannot resize it, and it
    // follows its contents.
    window->setSizeConstraint(QLayout::SetFixedSize);

    connectCommands();
    noteTyping();
    orderTabs();
}

// A right-aligned label for a total or figure, at least as wide as WidestFigure in the window's
// font, so a column does not shift when its figures go from short to long.
QLabel* ScoreEntryWindow::makeFigure(QWidget* parent, const QString& name) {
    QLabel* label = MakeLabel(parent, name, "", Right);
    label->setMinimumWidth(fontMetrics().horizontalAdvance(WidestFigure));
    return label;
}

QHBoxLayout* ScoreEntryWindow::buildDateRow() {
    auto* dateRow = new QHBoxLayout;
    QLabel* dateCaption = MakeLabel(this, "Label55", "Date:");
    dateRow->addWidget(dateCaption);
    dateBox_ = MakeBox(this, "Text39", 10);
    dateBox_->setAlignment(Centre);
    dateCaption->setBuddy(dateBox_);
    dateRow->addWidget(dateBox_);
    // The step buttons show one character each, so their accessible names tell a screen reader
    // which way they move the date.
    plusButton_ = MakeStepButton(this, "Command4", "+");
    minusButton_ = MakeStepButton(this, "Command6", "-");
    plusButton_->setAccessibleName("Next day");
    minusButton_->setAccessibleName("Previous day");
    dateRow->addWidget(plusButton_);
    dateRow->addWidget(minusButton_);
    // About four average characters of space separate the date controls from the holes choice.
    dateRow->addSpacing(fontMetrics().averageCharWidth() * 4);
    buildHolesChoice(*dateRow);
    dateRow->addStretch();
    return dateRow;
}

// Which holes the round was played on; a nine is kept with the course's rounds but not in
// its statistics, which are those of 18-hole rounds.
void ScoreEntryWindow::buildHolesChoice(QHBoxLayout& row) {
    // Each entry pairs an object name, a caption and the holes it stands for; its index here is
    // its index in holesChoice_, which orderTabs reads.
    const std::tuple<const char*, const char*, core::RoundHoles> choices[] = {
        {"Holes18", "18 Holes", core::RoundHoles::Eighteen},
        {"Front9", "Front 9", core::RoundHoles::Front},
        {"Back9", "Back 9", core::RoundHoles::Back}};
    for (size_t i = 0; i < std::size(choices); ++i) {
        const auto& [name, caption, holes] = choices[i];
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(name);
        holesChoice_[i] = button;
        row.addWidget(button);
        // holes is captured by value, so each button passes its own choice; clicked is sent only
        // for a click, not for setChecked.
        connect(button, &QRadioButton::clicked, this, [this, holes] { chooseHoles(holes); });
    }
    // 18 holes is checked at the start without a click, so chooseHoles is not called from here.
    holesChoice_[0]->setChecked(true);
}

// The two nines, laid out as on a scorecard: a heading row, then scores and putts, and
// the totals at the end of the rows.
QGridLayout* ScoreEntryWindow::buildCard() {
    // Object names of the nine hole headings of each nine, in hole order: entry i names the
    // heading of hole i + 1 on the front, i + 10 on the back.
    const QStringList frontHeadings = {"Label64", "Label69", "Label70", "Label71", "Label72",
                                       "Label73", "Label74", "Label75", "Label76"};
    const QStringList backHeadings = {"Label65", "Label78", "Label79", "Label80", "Label81",
                                      "Label82", "Label83", "Label84", "Label85"};
    auto* card = new QGridLayout;
    // Rows: 0 front headings, 1 front scores, 2 front putts, 3 an empty gap, BackTop (4) back
    // headings, 5 back scores, 6 back putts. Column 0 holds captions, 1 to 9 the holes, 10 each
    // nine's total and 11 the round's total.
    card->addWidget(MakeLabel(this, "Label60", "Front 9"), 0, 0);
    card->addWidget(MakeLabel(this, "Label66", "Back 9"), BackTop, 0);
    for (int i = 0; i < 9; ++i) {
        card->addWidget(MakeLabel(this, frontHeadings[i], QString::number(i + 1), Centre), 0,
                        i + 1);
        card->addWidget(MakeLabel(this, backHeadings[i], QString::number(i + 10), Centre), BackTop,
                        i + 1);
    }
    card->addWidget(MakeLabel(this, "Label77", "Out", Right), 0, 10);
    card->addWidget(MakeLabel(this, "Label86", "In", Right), BackTop, 10);
    card->addWidget(MakeLabel(this, "Label87", "Total", Right), BackTop, 11);
    card->addWidget(MakeLabel(this, "Label56", "Score:"), 1, 0);
    card->addWidget(MakeLabel(this, "Label57", "Putts:"), 2, 0);
    card->addWidget(MakeLabel(this, "Label58", "Score:"), BackTop + 1, 0);
    card->addWidget(MakeLabel(this, "Label59", "Putts:"), BackTop + 2, 0);
    // Row 3 holds no widget, so it gets a minimum height of half a line to show as the gap between
    // the nines.
    card->setRowMinimumHeight(3, fontMetrics().height() / 2);

    // The hole boxes fill rows 1, 2, 5 and 6 in columns 1 to 9, which the headings and captions
    // leave free.
    buildHoleBoxes(*card);

    frontScoreLabel_ = makeFigure(this, "Label1");
    frontPuttsLabel_ = makeFigure(this, "Label2");
    backScoreLabel_ = makeFigure(this, "Label3");
    backPuttsLabel_ = makeFigure(this, "Label4");
    totalScoreLabel_ = makeFigure(this, "Label51");
    totalPuttsLabel_ = makeFigure(this, "Label52");
    // Out and In sit under their headings in column 10; the round's totals appear only on the back
    // rows, under Total in column 11.
    card->addWidget(frontScoreLabel_, 1, 10);
    card->addWidget(frontPuttsLabel_, 2, 10);
    card->addWidget(backScoreLabel_, BackTop + 1, 10);
    card->addWidget(backPuttsLabel_, BackTop + 2, 10);
    card->addWidget(totalScoreLabel_, BackTop + 1, 11);
    card->addWidget(totalPuttsLabel_, BackTop + 2, 11);
    return card;
}

// Builds the boxes of holes 1 to HoleCount: index h of scoreBoxes_ and puttBoxes_ is hole h, so
// index 0 is not filled here.
void ScoreEntryWindow::buildHoleBoxes(QGridLayout& card) {
    auto holeBox = [this](const QString& name) {
        QLineEdit* box = MakeBox(this, name, 2);
        box->setAlignment(Centre);
        return box;
    };
    for (int h = 1; h <= core::HoleCount; ++h) {
        bool front = h <= 9;
        // Example: hole 12 is on the back nine, so it sits in column 3 with its score box named
        // Text21 in row 5 and its putt box Text30 in row 6.
        int column = front ? h : h - 9;
        int scoreNumber = front ? h : h + 9;     // Text1..9, Text19..27
        int puttNumber = front ? h + 9 : h + 18; // Text10..18, Text28..36
        int scoreRow = front ? 1 : BackTop + 1;
        scoreBoxes_[h] = holeBox("Text" + QString::number(scoreNumber));
        puttBoxes_[h] = holeBox("Text" + QString::number(puttNumber));
        scoreBoxes_[h]->setAccessibleName(QString("Hole %1 strokes").arg(h));
        puttBoxes_[h]->setAccessibleName(QString("Hole %1 putts").arg(h));
        card.addWidget(scoreBoxes_[h], scoreRow, column);
        card.addWidget(puttBoxes_[h], scoreRow + 1, column);
        FilterDigits(*scoreBoxes_[h], 0, 99);
        FilterDigits(*puttBoxes_[h], 0, 99);
        // h is captured by value, so each box reports its own hole on every text change, including
        // text set by code unless signals are blocked, as startCorrection does.
        connect(scoreBoxes_[h], &QLineEdit::textChanged, this,
                [this, h](const QString& text) { scoreChanged(h, text); });
        connect(puttBoxes_[h], &QLineEdit::textChanged, this,
                [this, h](const QString& text) { puttsChanged(h, text); });
    }
}

// The round's optional figures, with the button that explains the sand entries.
QGridLayout* ScoreEntryWindow::buildOptionalFigures() {
    auto* optional = new QGridLayout;
    // Each optional figure is a caption in column 0 with its box in column 1 as its buddy; the
    // lambda returns the box for the member that keeps it.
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
    // Only the fairways and sand saves boxes get a digit filter here, both with a range of 0 to
    // 18; penalties, sand shots and attempts get none.
    FilterDigits(*fairwaysBox_, 0, 18);
    FilterDigits(*sandSavesBox_, 0, 18);
    // Fairways has its own handler; the other four figures are copied straight into round_ by
    // keepValue.
    connect(fairwaysBox_, &QLineEdit::textChanged, this, &ScoreEntryWindow::fairwaysChanged);
    // Binds a box to one float member of round_ through a pointer to member, so every change of
    // its text stores the text's number in that member.
    auto keepValue = [this](QLineEdit* box, float core::ScorecardRound::*field) {
        connect(box, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            round_.*field = static_cast<float>(NumberIn(text));
        });
    };
    keepValue(penaltiesBox_, &core::ScorecardRound::RoundPenalties);
    keepValue(sandShotsBox_, &core::ScorecardRound::RoundSandShots);
    keepValue(sandSavesBox_, &core::ScorecardRound::RoundSandSaves);
    keepValue(attemptsBox_, &core::ScorecardRound::RoundSandAttempts);

    // The sand help button shows only the "sand" picture, so its accessible name and tooltip carry
    // its meaning.
    sandHelpButton_ = MakeThreeDButton(this, "SSCommand1", "");
    sandHelpButton_->setPicture(Picture("sand"));
    sandHelpButton_->setAccessibleName("How to enter sand shot totals");
    sandHelpButton_->setToolTip("How to enter sand shot totals");
    // The button spans rows 2 and 3, beside the sand shots and sand saves boxes it explains.
    optional->addWidget(sandHelpButton_, 2, 2, 2, 1, Qt::AlignCenter);
    // Row 5, below the five boxes, takes any extra height, so the boxes stay together at the top.
    optional->setRowStretch(5, 1);
    return optional;
}

// Adjusted gross scores: the standard and the USGA bands side by side.
QFrame* ScoreEntryWindow::buildAdjustedPanel() {
    QFrame* adjusted = MakeSunkenPanel(this, "AdjustedPanel");
    auto* bands = new QGridLayout(adjusted);
    // Row 0 is the panel heading across all four columns, row 1 holds the two band headings of two
    // columns each, and the bands start at row 2.
    bands->addWidget(MakeLabel(adjusted, "Label68", "Adjusted Gross Scores", Centre), 0, 0, 1, 4);
    bands->addWidget(MakeLabel(adjusted, "Label48", "Standard ESC."), 1, 0, 1, 2);
    bands->addWidget(MakeLabel(adjusted, "Label49", "USGA ESC."), 1, 2, 1, 2);
    const QStringList standardCaptions = {"Hdcp 0 or Plus", "Hdcp 1 to 18", "Hdcp 19 to 32",
                                          "Hdcp 33 +"};
    const QStringList usgaCaptions = {"Hdcp 0-9", "Hdcp 10-19", "Hdcp 20-29", "Hdcp 30-39"};
    const QStringList standardNames = {"Label43", "Label44", "Label45", "Label46"};
    const QStringList usgaNames = {"Label47", "Label50", "Label53", "Label54"};
    // Band k pairs each caption with a figure label: for k = 0 the standard figure is Label35 in
    // column 1 and the USGA figure is Label39 in column 3, both in row 2.
    for (int k = 0; k < core::EscSteps; ++k) {
        bands->addWidget(MakeLabel(adjusted, standardNames[k], standardCaptions[k]), k + 2, 0);
        standardLabels_[k] = makeFigure(adjusted, "Label" + QString::number(35 + k));
        bands->addWidget(standardLabels_[k], k + 2, 1);
        bands->addWidget(MakeLabel(adjusted, usgaNames[k], usgaCaptions[k]), k + 2, 2);
        usgaLabels_[k] = makeFigure(adjusted, "Label" + QString::number(39 + k));
        bands->addWidget(usgaLabels_[k], k + 2, 3);
    }
    // A figure must not run into the caption of the next band.
    bands->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);
    return adjusted;
}

// Statistics of this game.
QFrame* ScoreEntryWindow::buildStatisticsPanel() {
    QFrame* statistics = MakeSunkenPanel(this, "StatisticsPanel");
    auto* figures = new QGridLayout(statistics);
    figures->addWidget(MakeLabel(statistics, "Label67", "Statistics This Game", Centre), 0, 0, 1,
                       2);
    const QStringList statisticsCaptions = {
        "1 Putt Greens", "2 Putt Greens", "3/3+ Putt Greens",
        "Avg. Par 3's",  "Avg. Par 4's",  "Avg. Par 5's",
        "Dbl Eagles",    "Eagles",        "Birdies",
        "Pars",          "Bogeys",        "Others",
        "Greens in Reg", "Chip In's",     "Avg.Putts (Greens/Reg)"};
    // One caption and one figure per entry of statisticsCaptions, from row 1: captions are named
    // Label20 to Label34 and figures Label5 to Label19, so statisticsLabels_[i] shows the figure
    // captioned statisticsCaptions[i].
    for (int i = 0; i < 15; ++i) {
        figures->addWidget(
            MakeLabel(statistics, "Label" + QString::number(20 + i), statisticsCaptions[i]), i + 1,
            0);
        statisticsLabels_[i] = makeFigure(statistics, "Label" + QString::number(5 + i));
        figures->addWidget(statisticsLabels_[i], i + 1, 1);
    }
    // Row 16, after the last figure, takes any extra height, so the figures stay at the top of the
    // panel.
    figures->setRowStretch(16, 1);
    return statistics;
}

// The command buttons, with the line that confirms a saved round beside them.
QHBoxLayout* ScoreEntryWindow::buildCommands() {
    auto* commands = new QHBoxLayout;
    // Each button is added to the row as it is created, so creation order is their order from left
    // to right.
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
    // The confirmation line has stretch factor 1, so it takes the rest of the row to the right of
    // the buttons.
    commands->addWidget(confirmation_, 1);
    return commands;
}

void ScoreEntryWindow::connectCommands() {
    connect(saveButton_, &QPushButton::clicked, this, &ScoreEntryWindow::save);
    connect(nextScoreButton_, &QPushButton::clicked, this, &ScoreEntryWindow::nextScore);
    connect(printButton_, &QPushButton::clicked, this, &ScoreEntryWindow::printScorecard);
    connect(updateHandicapButton_, &QPushButton::clicked, this,
            &ScoreEntryWindow::handOverToHandicap);
    connect(doneButton_, &QPushButton::clicked, this, &ScoreEntryWindow::done);
    connect(plusButton_, &QPushButton::clicked, this, &ScoreEntryWindow::nextDay);
    connect(minusButton_, &QPushButton::clicked, this, &ScoreEntryWindow::previousDay);
    connect(sandHelpButton_, &QToolButton::clicked, this, &ScoreEntryWindow::explainSandEntries);
    // textChanged, not textEdited, so the date is checked on every change of its text, including
    // text set by code.
    connect(dateBox_, &QLineEdit::textChanged, this, &ScoreEntryWindow::validateRoundDate);
}

// Only what the user types counts as typed: filling the boxes in does not.
void ScoreEntryWindow::noteTyping() {
    // The date box is not in this list, so changing only the date does not mark the round as
    // typed.
    QList<QLineEdit*> entryBoxes = {fairwaysBox_, penaltiesBox_, sandShotsBox_, sandSavesBox_,
                                    attemptsBox_};
    for (int h = 1; h <= core::HoleCount; ++h)
        entryBoxes << scoreBoxes_[h] << puttBoxes_[h];
    for (QLineEdit* box : entryBoxes)
        connect(box, &QLineEdit::textEdited, this, [this] {
            if (saveButton_->isEnabled())
                typedUnsaved_ = true;
        });
}

// All the scores, then all the putts, the optional figures, the two main commands, and
// the date last.
void ScoreEntryWindow::orderTabs() {
    // Tab runs through every score box from hole 1 before any putt box, so the scores of the whole
    // round are entered in one pass, then the putts.
    QList<QWidget*> order;
    for (int h = 1; h <= core::HoleCount; ++h)
        order << scoreBoxes_[h];
    for (int h = 1; h <= core::HoleCount; ++h)
        order << puttBoxes_[h];
    order << fairwaysBox_ << penaltiesBox_ << sandShotsBox_ << sandSavesBox_ << attemptsBox_
          << saveButton_ << doneButton_ << dateBox_ << plusButton_ << minusButton_
          << nextScoreButton_ << printButton_ << updateHandicapButton_ << sandHelpButton_
          << holesChoice_[0] << holesChoice_[1] << holesChoice_[2];
    ChainTabOrder(order);
}

} // namespace ui
