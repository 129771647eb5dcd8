// Main-window commands of the statistics windows and printed reports.
#include "core/selections/active_selection.h"
#include "core/selections/selection_report.h"
#include "core/stats/statistics_reports.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_text.h"
#include "ui/stats/hole_by_hole_window.h"
#include "ui/stats/round_history_window.h"
#include "ui/stats/selection_view.h"
#include "ui/stats/statistics_window.h"

namespace ui {
namespace {

// HoleByHole breaks out of the switch to the final return, and any value outside the listed cases
// reaches that same return.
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
    // When Refuse reports a refusal for the hole figures, the window is not opened.
    if (Refuse(context_, HoleFiguresRefusalFor(context_)))
        return;
    HoleByHoleWindow window(context_, this);
    window.exec();
}

void MainWindow::openRoundHistoryWindow() {
    RoundHistoryWindow window(context_, this);
    // A course change refreshes the main window's summary at once, while the modal window is still
    // open.
    connect(&window, &RoundHistoryWindow::courseChanged, this, &MainWindow::showOpenFiles);
    window.exec();
}

void MainWindow::printReport(Report report) {
    // A non-default selection is read again, then built into one report across its courses; a
    // refusal from the builder is shown instead of printing. Otherwise only the open course is
    // reported, and when it has no scores a beep and a message take the place of the print.
    if (!context_.state.selection.isDefault()) {
        readSelectionAgain();
        const core::ActiveSelection& selection = context_.state.selection;
        std::variant<core::PrintDocument, core::Refusal> built = core::BuildSelectionReport(
            selection.courses, selection.filter, selection.statistics, CoreReport(report));
        if (auto* refusal = std::get_if<core::Refusal>(&built))
            Refuse(context_, *refusal);
        else
            context_.platform.printer.print(std::get<core::PrintDocument>(built));
        return;
    }
    const core::CourseState& course = context_.state.course;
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
