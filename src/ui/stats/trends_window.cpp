/*
 * Builds the trends dialog, which charts one chosen figure for the selected rounds together with
 * its moving average. The constructor reads the selected courses and chooses their rounds once.
 * After that, showTrend recomputes the points whenever either combo box changes, and keeps them in
 * points_ so a double-clicked point index can be mapped back to its course and round. Copy and
 * print work on the chart as it is drawn.
 */
#include "ui/stats/trends_window.h"

#include "core/base/print_document.h"
#include "core/entry/scorecard.h"
#include "core/selections/active_selection.h"
#include "core/selections/selection_line.h"
#include "core/selections/selection_statistics.h"
#include "core/selections/trend_scale.h"
#include "platform/trend_chart.h"
#include "ui/app/confirmation.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"
#include "ui/stats/scorecard_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

// The chart's on-screen size, and the larger image size rendered for printing.
const QSize ChartSize{640, 400};
const QSize PrintedSize{1500, 1000};

} // namespace

TrendsWindow::TrendsWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Trends");
    UseLightGrey(*this);

    const core::ActiveSelection& selection = context_.state.selection;
    // Courses and chosen rounds are fixed for the life of the window; changing the figure or the
    // average does not re-read the selection.
    courses_ = core::SelectedCourses(selection, context_.state.course.CourseFileName);
    chosen_ = core::ChooseRounds(courses_, selection.filter);

    figureChoice_ = new QComboBox(this);
    figureChoice_->setObjectName("FigureChoice");
    for (core::TrendFigure figure : core::TrendFigures)
        figureChoice_->addItem(ToQString(core::TrendFigureTitle(figure)), static_cast<int>(figure));
    averageChoice_ = new QComboBox(this);
    averageChoice_->setObjectName("AverageChoice");
    for (int rounds : core::TrendWindows)
        averageChoice_->addItem(QString("Last %1 rounds").arg(rounds), rounds);
    averageChoice_->setCurrentIndex(averageChoice_->findData(core::DefaultTrendWindow));
    auto* choices = new QHBoxLayout;
    choices->addWidget(MakeLabel(this, "FigureLabel", "&Figure:"));
    choices->addWidget(figureChoice_);
    choices->addSpacing(16);
    choices->addWidget(MakeLabel(this, "AverageLabel", "&Moving average:"));
    choices->addWidget(averageChoice_);
    choices->addStretch();
    // The labels are found again by objectName to set their buddies, so the & in each caption
    // moves focus to its combo box.
    findChild<QLabel*>("FigureLabel")->setBuddy(figureChoice_);
    findChild<QLabel*>("AverageLabel")->setBuddy(averageChoice_);

    chart_ = new platform::TrendChart(this);
    chart_->setObjectName("TrendChart");
    chart_->setFixedSize(ChartSize);
    chart_->setToolTip(QString()); // the chart gives each round's own
    // The chart reports the index of the double-clicked point, which showScorecard looks up in
    // points_.
    connect(chart_, &platform::TrendChart::pointDoubleClicked, this, &TrendsWindow::showScorecard);

    int leftOut = chosen_.earlierRounds;
    leftOut_ = MakeLabel(this, "LeftOut", ToQString(core::LeftOutText(leftOut)));
    leftOut_->setHidden(leftOut == 0);
    leftOut_->setWordWrap(true);
    auto* hint = MakeLabel(this, "Hint",
                           "Point at a round to see it; double-click it to see its scorecard.");
    hint->setWordWrap(true);

    QPushButton* copy = MakeButton(this, "CopyButton", "Copy to Clipboard");
    connect(copy, &QPushButton::clicked, this, &TrendsWindow::copyChart);
    QPushButton* print = MakeButton(this, "PrintButton", "Print");
    GiveStandardKey(*print, QKeySequence::Print);
    connect(print, &QPushButton::clicked, this, &TrendsWindow::printChart);
    QPushButton* ok = MakeButton(this, "OkButton", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* commands = new QHBoxLayout;
    commands->addWidget(copy);
    commands->addWidget(print);
    commands->addStretch();
    commands->addWidget(ok);

    confirmation_ = new ConfirmationLine(this);
    auto* window = new QVBoxLayout(this);
    window->addLayout(choices);
    window->addWidget(chart_);
    window->addWidget(leftOut_);
    window->addWidget(hint);
    window->addLayout(commands);
    window->addWidget(confirmation_);
    window->setSizeConstraint(QLayout::SetFixedSize);

    // Connected only after both combo boxes are filled and the chart exists, so adding items and
    // setting the default average do not call showTrend early; the constructor draws once at its
    // end.
    connect(figureChoice_, &QComboBox::currentIndexChanged, this, &TrendsWindow::showTrend);
    connect(averageChoice_, &QComboBox::currentIndexChanged, this, &TrendsWindow::showTrend);

    // Named like the other statistics windows; the default, too, as it is drawn only from
    // the rounds kept one by one.
    const std::string line =
        selection.isDefault()
            ? core::SelectionLine(courses_, selection.filter,
                                  core::ComputeSelection(courses_, selection.filter))
            : selection.line;
    setWindowTitle(ToQString("Trends - " + line));
    CenterForm(*this, context_);
    showTrend();
}

core::TrendFigure TrendsWindow::figure() const {
    return static_cast<core::TrendFigure>(figureChoice_->currentData().toInt());
}

void TrendsWindow::showTrend() {
    // The combo box data is the round count: an item added for n rounds carries n.
    const int window = averageChoice_->currentData().toInt();
    // Points are recomputed from the stored courses and chosen rounds on each call, and figure()
    // is read from the combo box each time.
    points_ = core::ComputeTrend(courses_, chosen_, figure(), window);
    QStringList texts;
    for (const core::TrendPoint& point : points_)
        texts << ToQString(core::TrendPointText(courses_, point, figure()));
    chart_->setTrend(ToQString(core::TrendFigureTitle(figure())), points_, texts,
                     QString("Average of the last %1 rounds").arg(window));
}

// The card alone: partners, weather and tournament belong to the day it was played.
void TrendsWindow::showScorecard(size_t point) {
    // Indexes outside the current points are ignored.
    if (point >= points_.size())
        return;
    // The point's place names the course in courses_ and the round's index within that course's
    // rounds.
    const core::RoundPlace& place = points_[point].place;
    const core::CourseState& course = courses_[place.course].course;
    const core::ScorecardRound& round = courses_[place.course].rounds[place.index];
    ScorecardWindow card(context_,
                         core::ScorecardDocument(course, round,
                                                 core::ComputeRoundFigures(course, round),
                                                 core::ScorecardInfo{}),
                         this);
    // Modal: the trends window waits until the card is closed, and the card is destroyed on
    // return.
    card.exec();
}

void TrendsWindow::copyChart() {
    chart_->copyToClipboard();
    Confirm(context_, confirmation_, "Chart copied to the clipboard.");
}

// The printer reports its own failures.
void TrendsWindow::printChart() {
    const std::string name =
        core::DocumentName("Trends", std::string(core::TrendFigureTitle(figure())));
    // The chart is rendered afresh at PrintedSize rather than copied at its screen size.
    context_.platform.printer.printImage(chart_->renderImage(PrintedSize), ToQString(name));
}

} // namespace ui
