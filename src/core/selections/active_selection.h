#pragma once

#include "core/files/course_state.h"
#include "core/selections/round_selection.h"
#include "core/selections/selection_statistics.h"
#include "core/stats/statistics_reports.h"

#include <optional>
#include <string>
#include <vector>

// The rounds the statistics windows and reports show. By default, every round of the open
// course: the windows then read the open course itself, as they always have.
namespace core {

struct ActiveSelection {
    // The course files chosen, in the order chosen; none: the open course.
    std::vector<std::string> courseFiles;
    RoundFilter filter;

    // What the chosen files held when last read (ReadActiveSelection).
    std::vector<CourseRounds> courses;
    SelectionStatistics statistics;
    std::string line;                 // names the selection
    std::vector<std::string> missing; // chosen files that could not be read, with why

    bool isDefault() const { return courseFiles.empty(); }
};

// Chooses `files` with `filter`. Every round of just the open course is the default.
void ChooseSelection(ActiveSelection& selection, const std::vector<std::string>& files,
                     const RoundFilter& filter, const std::string& openCoursePath);
// Back to every round of the open course.
void ResetSelection(ActiveSelection& selection);

// Reads the chosen files again, as rounds may have been saved since, and folds the
// selection. A file that cannot be read is left out and named in `missing`.
void ReadActiveSelection(ActiveSelection& selection);

// The courses the selection takes its rounds from, as last read; for the default, the open
// course's file as it is now (none when it cannot be read).
std::vector<CourseRounds> SelectedCourses(const ActiveSelection& selection,
                                          const std::string& openCoursePath);

// The course figures the statistics windows show: the open course for the default, else
// the selection's figures.
const CourseState& ShownCourse(const ActiveSelection& selection, const CourseState& openCourse);

// What the windows show beside the figures of a selection other than the default: its
// line and its own share of fairways hit.
std::optional<ReportSelection> ShownSelection(const ActiveSelection& selection);

// "<caption> - <selection line>"; the caption alone for the default.
std::string SelectionCaption(const ActiveSelection& selection, const std::string& caption);

} // namespace core
