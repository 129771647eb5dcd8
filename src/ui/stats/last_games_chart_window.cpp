/*
 * Shows a fixed-size line chart built from the handicap state, beside a column of OK, copy and
 * print buttons, with a confirmation line underneath. The constructor sets the chart's type and
 * axis before it applies the script from LastGamesChartScript, so the script draws into a control
 * that is already set up. The chart is built once and is not refreshed while the window is open.
 * Copying goes through the chart's draw action. Printing renders a larger image and hands it to
 * the platform printer under a document name made from the handicap player's name.
 */
#include "ui/stats/last_games_chart_window.h"

#include "core/base/print_document.h"
#include "core/stats/chart_scripts.h"
#include "platform/chart_control.h"
#include "ui/app/confirmation.h"
#include "ui/app/controls.h"
#include "ui/app/qt_text.h"
#include "ui/app/window_routines.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {
namespace {

constexpr int ChartWidth = 500;
constexpr int ChartHeight = 360;
// Printed larger than on screen, so that the page gets a sharp picture.
const QSize PrintedSize{1500, 1080};

} // namespace

LastGamesChartWindow::LastGamesChartWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
    setObjectName("Form14");
    setWindowTitle(QString());
    UseFixedBackground(*this, Qt::white);

    chart_ = new platform::ChartControl(this);
    chart_->setObjectName("Graph1");
    chart_->setFixedSize(ChartWidth, ChartHeight);
    // The window's own design: a line on an axis from 50 to 130.
    chart_->set(core::ChartProperty::ChartType, double(core::ChartType::Line));
    chart_->set(core::ChartProperty::AxisMinimum, 50);
    chart_->setAxisMaximum(130);

    auto* commands = new QVBoxLayout;
    commands->setContentsMargins(12, 24, 12, 12);
    commands->setSpacing(12);
    auto button = [this, commands](const char* name, const char* caption) {
        QPushButton* b = MakeButton(this, name, caption);
        b->setMinimumHeight(32);
        commands->addWidget(b);
        return b;
    };
    QPushButton* ok = button("Command1", "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(button("Command3", "Copy to Clipboard"), &QPushButton::clicked, this,
            &LastGamesChartWindow::copyChart);
    QPushButton* print = button("Command2", "Print");
    GiveStandardKey(*print, QKeySequence::Print);
    connect(print, &QPushButton::clicked, this, &LastGamesChartWindow::printChart);
    commands->addStretch();

    auto* charts = new QHBoxLayout;
    charts->addWidget(chart_);
    charts->addLayout(commands);
    confirmation_ = new ConfirmationLine(this);
    confirmation_->setIndent(8);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addLayout(charts);
    window->addWidget(confirmation_);
    // SetFixedSize makes the dialog take exactly the size its layout asks for. The fixed 500 by
    // 360 chart and the button column therefore decide the window's size, and the user cannot
    // resize it.
    window->setSizeConstraint(QLayout::SetFixedSize);
    CenterForm(*this, context_);
    chart_->apply(core::LastGamesChartScript(context_.state.handicap));
}

void LastGamesChartWindow::copyChart() {
    chart_->set(core::ChartProperty::DrawAction, double(core::ChartAction::Copy));
    // The message goes to this window's own confirmation line below the chart, not to a message
    // box.
    Confirm(context_, confirmation_, "Chart copied to the clipboard.");
}

// The printer reports its own failures.
void LastGamesChartWindow::printChart() {
    const std::string name =
        core::DocumentName("Last 20 Scores", context_.state.handicap.HandicapPlayerName);
    // The image is rendered at PrintedSize rather than the on-screen 500 by 360, which is three
    // times as large in each direction.
    context_.platform.printer.printImage(chart_->renderImage(PrintedSize), ToQString(name));
}

} // namespace ui
