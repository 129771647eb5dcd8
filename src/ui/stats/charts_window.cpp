/*
 * Builds the Bar Charts dialog: a menu bar inside the window with Averages and Distributions
 * commands, a fixed-size chart control, Copy and OK buttons, and a confirmation line. Each chart
 * command asks core for a script, built from the shown course and the state of the matching 3D
 * check item, and applies it to the chart control. buildMenus has to run first, because the par
 * items are looked up by name and menuBar_ is given to the layout later in the constructor.
 */
#include "ui/stats/charts_window.h"

#include "platform/chart_control.h"
#include "ui/app/confirmation.h"
#include "ui/app/controls.h"
#include "ui/app/window_routines.h"
#include "ui/stats/selection_view.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

// The chart control's size in pixels; because the layout is fixed-size, the whole dialog is sized
// around it.
constexpr int ChartWidth = 500;
constexpr int ChartHeight = 400;

} // namespace

ChartsWindow::ChartsWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Form11");
    setWindowTitle("Bar Charts");
    UseLightGrey(*this);

    buildMenus();

    chart_ = new platform::ChartControl(this);
    chart_->setObjectName("Graph1");
    chart_->setFixedSize(ChartWidth, ChartHeight);
    chart_->setEmptyText("Choose a chart from the Averages or Distributions menu.");

    QPushButton* copy = MakeButton(this, "Command3", "Copy to Clipboard");
    connect(copy, &QPushButton::clicked, this, &ChartsWindow::copyChart);
    QPushButton* ok = MakeButton(this, "Command2", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* commands = new QVBoxLayout;
    commands->setContentsMargins(12, 12, 12, 12);
    commands->setSpacing(8);
    commands->addStretch();
    for (QPushButton* button : {copy, ok}) {
        button->setMinimumHeight(32);
        commands->addWidget(button);
    }

    auto* charts = new QHBoxLayout;
    charts->addWidget(chart_);
    charts->addLayout(commands);
    confirmation_ = new ConfirmationLine(this);
    confirmation_->setIndent(8);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->setMenuBar(menuBar_);
    window->addLayout(charts);
    window->addWidget(confirmation_);
    window->setSizeConstraint(QLayout::SetFixedSize);

    // A par item stays greyed when the course has no hole of that par.
    for (int par = 3; par <= 6; ++par)
        findChild<QAction*>(QString("P%1_cmd").arg(par))
            ->setEnabled(core::CourseHasParHole(ShownCourse(context_), par));
    setWindowTitle(SelectionTitle(context_, windowTitle()));
    CenterForm(*this, context_);
}

void ChartsWindow::buildMenus() {
    menuBar_ = new QMenuBar(this);
    // Non-native, so the menus are drawn inside the dialog even on platforms that use a global
    // menu bar.
    menuBar_->setNativeMenuBar(false);
    auto menu = [this](const QString& name, const QString& caption) {
        QMenu* m = menuBar_->addMenu(caption);
        m->setObjectName(name);
        // The menu and its menuAction get the same object name, so a lookup by that name can find
        // either one.
        m->menuAction()->setObjectName(name);
        return m;
    };
    auto item = [this](QMenu* m, const QString& name, const QString& caption, auto handler) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    auto separator = [](QMenu* m, const QString& name) { m->addSeparator()->setObjectName(name); };

    QMenu* averages = menu("Avg_cmd", "Averages");
    for (int par = 3; par <= 6; ++par) {
        // captions is indexed by par - 3, so pars 3 to 6 map to entries 0 to 3, and the loop
        // bounds must stay within that range.
        static const char* const captions[] = {"Par Three's", "Par Four's", "Par Five's",
                                               "Par Six's"};
        item(averages, QString("P%1_cmd").arg(par), captions[par - 3],
             [this, par] { showAverages(par); });
    }
    item(averages, "All_Cmd", "All Holes", [this] { showAverages(std::nullopt); });
    separator(averages, "SB1");
    threeDBars_ = item(averages, "threeD_cmd", "3D Bar Graph", [this] { toggleThreeDBars(); });
    threeDBars_->setCheckable(true);
    // Both 3D items start checked, so the first bar chart and the first pie are three-dimensional.
    threeDBars_->setChecked(true);

    QMenu* distributions = menu("Misc_cmd", "Distributions");
    item(distributions, "ScDist_cmd", "Distribution by Score",
         [this] { showPie(core::DistributionPie::Scores); });
    item(distributions, "Score_cmd", "Distribution of Hole Scores",
         [this] { showPie(core::DistributionPie::HoleScores); });
    item(distributions, "GrDist_cmd", "Distribution Around the Green",
         [this] { showPie(core::DistributionPie::AroundTheGreen); });
    separator(distributions, "SB2");
    threeDPies_ = item(distributions, "Pie3D", "3D Pie Graph", [this] { toggleThreeDPies(); });
    threeDPies_->setCheckable(true);
    threeDPies_->setChecked(true);
}

void ChartsWindow::showAverages(std::optional<int> par) {
    // Averages hole by hole mean something only for one course and tee.
    if (Refuse(context_, HoleFiguresRefusalFor(context_)))
        return;
    chart_->apply(core::AveragesChartScript(ShownCourse(context_), par, threeDBars_->isChecked()));
}

void ChartsWindow::showPie(core::DistributionPie pie) {
    // Unlike the averages, pies are drawn with no refusal check.
    chart_->apply(
        core::DistributionPieScript(ShownCourse(context_), pie, threeDPies_->isChecked()));
}

// The menu item has already flipped its own check mark; the type follows it.
void ChartsWindow::toggleThreeDBars() {
    // Applies only a chart type script: Bar3D when the item is checked and Bar when it is not.
    chart_->apply(core::ChartTypeScript(threeDBars_->isChecked() ? core::ChartType::Bar3D
                                                                 : core::ChartType::Bar));
}

void ChartsWindow::toggleThreeDPies() {
    chart_->apply(core::ChartTypeScript(threeDPies_->isChecked() ? core::ChartType::Pie3D
                                                                 : core::ChartType::Pie));
}

void ChartsWindow::copyChart() {
    // Copying goes through the chart's DrawAction property, with the action passed as a double,
    // and the confirmation line then reports it.
    chart_->set(core::ChartProperty::DrawAction, double(core::ChartAction::Copy));
    Confirm(context_, confirmation_, "Chart copied to the clipboard.");
}

} // namespace ui
