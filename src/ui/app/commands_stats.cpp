// Main-window commands of the statistics windows and printed reports.
#include "core/stats/statistics_reports.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_text.h"
#include "ui/stats/hole_by_hole_window.h"
#include "ui/stats/round_history_window.h"
#include "ui/stats/selection_view.h"
#include "ui/stats/statistics_window.h"

namespace ui {
namespace {

core::StatisticsReport CoreReport(MainWindow::Report report) {
    switch (report) {
    case MainWindow::Report::General:
        return core::StatisticsReport::General;
    case MainWindow::Report::AroundTheGreens:
        return core::StatisticsReport::AroundTheGreens;
    case MainWindow::Report::Averages:
        return core::StatisticsReport::Averages;
    case MainWindow::Report::HoleByHole:
        break;
    }
    return core::StatisticsReport::HoleByHole;
}

} // namespace

void MainWindow::openStatisticsWindow() {
    StatisticsWindow window(context_, this);
    window.exec();
}

void MainWindow::openHoleByHoleWindow() {
    if (Refuse(context_, HoleFiguresRefusalFor(context_)))
        return;
    HoleByHoleWindow window(context_, this);
    window.exec();
}

void MainWindow::openRoundHistoryWindow() {
    RoundHistoryWindow window(context_, this);
    connect(&window, &RoundHistoryWindow::courseChanged, this, &MainWindow::showOpenFiles);
    window.exec();
}

void MainWindow::printReport(Report report) {
    if (!context_.state.selection.isDefault()) {
        readSelectionAgain();
        const core::SelectionStatistics& selection = context_.state.selection.statistics;
        if (Refuse(context_, report == Report::HoleByHole ? core::HoleFiguresRefusal(selection)
                                                          : core::ReportRefusal(selection)))
            return;
    }
    const core::CourseState& course = ShownCourse(context_);
    if (!core::HasScoresToReport(course)) {
        context_.platform.messages.beep();
        context_.platform.messages.show(ToQString(core::NothingToReportText),
                                        ToQString(core::NothingToReportTitle),
                                        platform::MessageIcon::Information);
        return;
    }
    context_.platform.printer.print(core::BuildStatisticsReport(course, CoreReport(report)));
}

} // namespace ui
