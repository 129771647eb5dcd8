#include "ui/stats/last_games_chart_window.h"

#include "core/base/print_document.h"
#include "core/stats/chart_scripts.h"
#include "platform/chart_control.h"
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
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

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
    connect(button("Command1", "OK"), &QPushButton::clicked, this, &QDialog::accept);
    connect(button("Command3", "Copy to Clipboard"), &QPushButton::clicked, this,
            &LastGamesChartWindow::copyChart);
    connect(button("Command2", "Print"), &QPushButton::clicked, this,
            &LastGamesChartWindow::printChart);
    commands->addStretch();

    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(chart_);
    window->addLayout(commands);
    window->setSizeConstraint(QLayout::SetFixedSize);
    CenterForm(*this, context_);
    chart_->apply(core::LastGamesChartScript(context_.state.handicap));
}

void LastGamesChartWindow::copyChart() {
    chart_->set(core::ChartProperty::DrawAction, double(core::ChartAction::Copy));
}

// The printer reports its own failures.
void LastGamesChartWindow::printChart() {
    const std::string name =
        core::DocumentName("Last 20 Scores", context_.state.handicap.HandicapPlayerName);
    context_.platform.printer.printImage(chart_->renderImage(PrintedSize), ToQString(name));
}

} // namespace ui
