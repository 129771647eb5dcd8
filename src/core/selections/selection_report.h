#pragma once

#include "core/base/print_document.h"
#include "core/selections/selection_statistics.h"
#include "core/stats/statistics_reports.h"

#include <optional>
#include <variant>
#include <vector>

// The four printed reports of a selection of rounds, for the windows and the command line.
namespace core {

// What a report adds for the selection: its line and its fairway share. None for the
// default selection, whose reports are the course file's own.
std::optional<ReportSelection> ReportSelectionOf(const std::vector<CourseRounds>& courses,
                                                 const RoundFilter& filter,
                                                 const SelectionStatistics& selection);

// The report of the selection's figures, or why there is none: no rounds (as a course
// without rounds answers), or the hole-by-hole report of several courses or tees.
std::variant<PrintDocument, Refusal> BuildSelectionReport(const std::vector<CourseRounds>& courses,
                                                          const RoundFilter& filter,
                                                          const SelectionStatistics& selection,
                                                          StatisticsReport report);

} // namespace core
