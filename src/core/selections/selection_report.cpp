/*
 * Builds a selection's printed report. The refusals are checked first. The selection line and
 * fairway share are attached only for a selection that is not the default. The course-file report
 * builder then does the rest from the combined state.
 */
#include "core/selections/selection_report.h"

#include "core/selections/selection_line.h"

namespace core {

std::optional<ReportSelection> ReportSelectionOf(const std::vector<CourseRounds>& courses,
                                                 const RoundFilter& filter,
                                                 const SelectionStatistics& selection) {
    // The default selection adds nothing, so its reports stay the course file's own.
    if (selection.isDefault)
        return std::nullopt;
    return ReportSelection{SelectionLine(courses, filter, selection),
                           SelectionFairwaysHitPercent(selection)};
}

std::variant<PrintDocument, Refusal> BuildSelectionReport(const std::vector<CourseRounds>& courses,
                                                          const RoundFilter& filter,
                                                          const SelectionStatistics& selection,
                                                          StatisticsReport report) {
    // The no-rounds refusal comes first so that it carries the "Nothing to report." prefix.
    // HoleFiguresRefusal would return the same case without that prefix.
    if (std::optional<Refusal> noRounds = ReportRefusal(selection))
        return *noRounds;
    if (report == StatisticsReport::HoleByHole)
        if (std::optional<Refusal> oneCourse = HoleFiguresRefusal(selection))
            return *oneCourse;
    const std::optional<ReportSelection> line = ReportSelectionOf(courses, filter, selection);
    // The pointer refers to `line`, which lives until BuildStatisticsReport returns. Null asks for
    // the plain course report.
    return BuildStatisticsReport(selection.figures.state, report, line ? &*line : nullptr);
}

} // namespace core
