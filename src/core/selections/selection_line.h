#pragma once

#include "core/files/course_state.h"
#include "core/selections/round_selection.h"
#include "core/selections/selection_statistics.h"

#include <string>
#include <vector>

// The line that names a selection in the main window, in the caption of every statistics
// window and under the heading of every report.
namespace core {

// "Tarnwick Links, White".
std::string CourseLabel(const CourseState& course);

// "<courses> - <dates> - <rounds>", for example
// "Tarnwick Links, White - Jan 01, 2026 to Dec 12, 2026 - 23 rounds".
// - courses: one course by its label; two or three joined with " + "; more as "5 courses";
// - dates: a period as chosen; otherwise the first to the last round in the figures (the
//   default selection: the course's own period); left out when there is no round;
// - rounds: "23 rounds", "1 round", "no rounds"; the last N rounds as "last 20 rounds".
std::string SelectionLine(const std::vector<CourseRounds>& courses, const RoundFilter& filter,
                          const SelectionStatistics& selection);

} // namespace core
