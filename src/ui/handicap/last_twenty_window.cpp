/*
 * Shows the recent rounds of the shown course in one chart control, one chart at a time, chosen
 * with buttons grouped in two panels beside the chart. The constructor builds the menu bar, then
 * the chart, then the side column and the confirmation line, and ends by drawing the Load chart.
 * Each chart is drawn by applying a script from core to the chart control. showChart hides the
 * fairways-and-greens legend and showFairwaysAndGreens shows it, so the legend appears only with
 * that chart. The Chart Types menu changes only the kind of chart, and Copy to Clipboard has the
 * control copy and then confirms on the line at the foot.
 */
#include "ui/handicap/last_twenty_window.h"

#include "platform/chart_control.h"
#include "platform/three_d_button.h"
#include "ui/app/confirmation.h"
#include "ui/app/controls.h"
#include "ui/app/window_routines.h"
#include "ui/stats/selection_view.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

constexpr int ChartWidth = 456;
constexpr int MinimumChartHeight = 360;
constexpr int ButtonHeight = 28;

} // namespace

// Set 1 of the chart is drawn in GreensColor and set 2 in FairwaysColor, and the legend boxes use
// the same two constants, so bars and legend always match.
const QColor LastTwentyWindow::GreensColor{0, 0, 255};
const QColor LastTwentyWindow::FairwaysColor{0, 255, 0};

LastTwentyWindow::LastTwentyWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Form15");
    setWindowTitle("Last 20 Scores");
    // buildMenus has to run before the layout is made, because window->setMenuBar below uses the
    // menuBar_ pointer it sets.
    buildMenus();

    chart_ = new platform::ChartControl(this);
    chart_->setObjectName("Graph1");
    chart_->setMinimumSize(ChartWidth, MinimumChartHeight);
    // Flat bars at every opening; greens and fairways in the legend's colours.
    chart_->set(core::ChartProperty::ChartType, double(core::ChartType::Bar));
    // Only the two sets used by the fairways-and-greens chart get colours; the other charts keep
    // the control's own.
    chart_->setSetColor(1, GreensColor);
    chart_->setSetColor(2, FairwaysColor);

    QVBoxLayout* side = buildSide();
    // The chart runs down as far as the buttons beside it.
    auto* charts = new QHBoxLayout;
    charts->setContentsMargins(8, 8, 8, 8);
    charts->addWidget(chart_, 1);
    charts->addLayout(side);
    confirmation_ = new ConfirmationLine(this);
    confirmation_->setIndent(8);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setMenuBar(menuBar_);
    window->addLayout(charts);
    window->addWidget(confirmation_);
    // With SetFixedSize the dialog takes its layout's size hint and the user cannot resize it.
    window->setSizeConstraint(QLayout::SetFixedSize);
    // The base title is set first so that SelectionTitle can build on "Last 20 Scores" as it
    // stands.
    setWindowTitle(SelectionTitle(context_, windowTitle()));
    CenterForm(*this, context_);
    // Load is the chart that is shown when the window opens.
    showChart(core::RecentChart::Load);
}

// Beside the chart: the chart buttons in their two panels, the legend, and the commands.
QVBoxLayout* LastTwentyWindow::buildSide() {
    auto* side = new QVBoxLayout;
    addChartPanels(*side);
    side->addSpacing(4);
    addLegendRow(*side, "Text1", FairwaysColor, "Label1", "Fairways");
    addLegendRow(*side, "Text2", GreensColor, "Label3", "Greens");
    side->addSpacing(4);

    QPushButton* copy = MakeButton(this, "Command10", "Copy to Clipboard");
    connect(copy, &QPushButton::clicked, this, &LastTwentyWindow::copyChart);
    QPushButton* ok = MakeButton(this, "Command4", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* button : {copy, ok}) {
        button->setMinimumHeight(32);
        side->addWidget(button);
    }
    side->addStretch();
    return side;
}

// The scores' and the putts' buttons, each group in a panel of its own.
void LastTwentyWindow::addChartPanels(QVBoxLayout& side) {
    // A button either calls its own member function, when show is set, or shows its chart through
    // showChart when show is null.
    struct Button {
        const char* name;
        const char* caption;
        void (LastTwentyWindow::*show)();
        core::RecentChart chart;
    };
    auto panel = [&](const char* name, std::initializer_list<Button> buttons) {
        auto* frame = new platform::ThreeDPanel(this);
        frame->setObjectName(name);
        // The panel's own caption is not used: its buttons take its place.
        frame->findChild<QLabel*>()->hide();
        auto* column = static_cast<QVBoxLayout*>(frame->layout());
        column->setContentsMargins(6, 6, 6, 6);
        column->setSpacing(4);
        for (const Button& b : buttons) {
            QPushButton* button = MakeButton(frame, b.name, b.caption);
            button->setMinimumHeight(ButtonHeight);
            column->addWidget(button);
            if (b.show)
                connect(button, &QPushButton::clicked, this, b.show);
            else
                connect(button, &QPushButton::clicked, this, [this, c = b.chart] { showChart(c); });
        }
        side.addWidget(frame);
    };
    panel("SSPanel1", {{"Command8", "18 Hole Scores", nullptr, core::RecentChart::RoundScores},
                       {"Command7", "Front 9 Scores", nullptr, core::RecentChart::FrontScores},
                       {"Command6", "Back 9 Scores", nullptr, core::RecentChart::BackScores}});
    panel("SSPanel2", {{"Command1", "18 Hole Putts", nullptr, core::RecentChart::RoundPutts},
                       {"Command2", "Front 9 Putts", nullptr, core::RecentChart::FrontPutts},
                       {"Command3", "Back 9 Putts", nullptr, core::RecentChart::BackPutts},
                       {"Command5", "Fways and Greens", &LastTwentyWindow::showFairwaysAndGreens,
                        core::RecentChart::Load}});
}

// A row of the fairways-and-greens chart's legend: a filled box before the name. Its
// room stays while it is hidden, so that nothing moves when it comes and goes.
void LastTwentyWindow::addLegendRow(QVBoxLayout& side, const char* boxName, const QColor& color,
                                    const char* labelName, const char* caption) {
    auto* box = new QLineEdit(this);
    box->setObjectName(boxName);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    UseFixedBackground(*box, color, QPalette::Base);
    box->setFixedSize(18, 18);
    QLabel* label = MakeLabel(this, labelName, caption);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 0, 0, 0);
    row->addWidget(box);
    row->addWidget(label, 1);
    side.addLayout(row);
    // Each legend row puts two widgets into legend_, so after buildSide it holds four, and
    // setLegendVisible shows or hides them together.
    for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(label)}) {
        KeepRoomWhenHidden(*w);
        legend_.push_back(w);
    }
}

void LastTwentyWindow::buildMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    QMenu* types = menuBar_->addMenu("Chart Types");
    types->setObjectName("Types_cmd");
    types->menuAction()->setObjectName("Types_cmd");
    threeDBars_ = types->addAction("3D Bar Chart");
    threeDBars_->setObjectName("Bar_cmd");
    threeDBars_->setCheckable(true);
    // The item starts unchecked, which matches the flat Bar type the constructor gives the chart.
    threeDBars_->setChecked(false);
    connect(threeDBars_, &QAction::triggered, this, &LastTwentyWindow::toggleThreeDBars);
    QAction* line = types->addAction("Line Chart");
    line->setObjectName("Line_cmd");
    connect(line, &QAction::triggered, this, &LastTwentyWindow::showLines);
}

void LastTwentyWindow::setLegendVisible(bool visible) {
    for (QWidget* w : legend_)
        w->setVisible(visible);
}

void LastTwentyWindow::showChart(core::RecentChart which) {
    setLegendVisible(false);
    // ShownCourse is read on every call, so each chart is of the course shown at that moment.
    chart_->apply(core::RecentChartScript(ShownCourse(context_), which));
}

void LastTwentyWindow::showFairwaysAndGreens() {
    setLegendVisible(true);
    chart_->apply(core::FairwaysAndGreensScript(ShownCourse(context_)));
}

// The menu item has already flipped its check mark; the bars follow it.
void LastTwentyWindow::toggleThreeDBars() {
    // Unchecking the item brings back flat bars. Choosing Line Chart does not change the check
    // mark, so the next toggle works from whatever mark is showing.
    chart_->apply(core::ChartTypeScript(threeDBars_->isChecked() ? core::ChartType::Bar3D
                                                                 : core::ChartType::Bar));
}

void LastTwentyWindow::showLines() {
    chart_->apply(core::ChartTypeScript(core::ChartType::Line));
}

void LastTwentyWindow::copyChart() {
    // The copy is requested through the same property interface the constructor uses, with the
    // action passed as a double.
    chart_->set(core::ChartProperty::DrawAction, double(core::ChartAction::Copy));
    Confirm(context_, confirmation_, "Chart copied to the clipboard.");
}

} // namespace ui
