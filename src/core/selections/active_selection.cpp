/*
 * Keeps the course files and round filter that the statistics windows show, and folds them.
 * ChooseSelection picks the files, and ReadActiveSelection reads them and folds them into
 * statistics and a naming line. The display helpers fall back to the open course whenever the file
 * list is empty, since an empty list is the default.
 */
#include "core/selections/active_selection.h"

#include "core/selections/course_reading.h"
#include "core/selections/my_courses.h"
#include "core/selections/selection_line.h"

namespace core {

void ChooseSelection(ActiveSelection& selection, const std::vector<std::string>& files,
                     const RoundFilter& filter, const std::string& openCoursePath) {
    ResetSelection(selection);
    // A single file that names the open course under any spelling, compared canonically, with
    // every round kept, stays the default. The windows then read the open course directly instead
    // of its file on disk.
    const bool justTheOpenCourse =
        files.size() == 1 && !openCoursePath.empty() &&
        CanonicalCoursePath(files.front()) == CanonicalCoursePath(openCoursePath);
    if (justTheOpenCourse && filter.range == RoundRange::All)
        return;
    selection.courseFiles = files;
    selection.filter = filter;
    ReadActiveSelection(selection);
}

void ResetSelection(ActiveSelection& selection) {
    selection = ActiveSelection{};
}

void ReadActiveSelection(ActiveSelection& selection) {
    // Cleared first, so reading again after rounds were saved replaces the earlier reading instead
    // of adding to it.
    selection.courses.clear();
    selection.missing.clear();
    for (const std::string& file : selection.courseFiles) {
        CourseReading reading = ReadCourseRounds(file);
        if (reading.missing)
            selection.missing.push_back(file + ": " + reading.problem);
        else
            selection.courses.push_back(std::move(reading.rounds));
    }
    selection.statistics = ComputeSelection(selection.courses, selection.filter);
    selection.line = SelectionLine(selection.courses, selection.filter, selection.statistics);
}

std::vector<CourseRounds> SelectedCourses(const ActiveSelection& selection,
                                          const std::string& openCoursePath) {
    if (!selection.isDefault())
        return selection.courses;
    // The default holds no courses of its own, so the open course's file is read afresh on each
    // call.
    CourseReading reading = ReadCourseRounds(openCoursePath);
    if (reading.missing)
        return {};
    return {std::move(reading.rounds)};
}

const CourseState& ShownCourse(const ActiveSelection& selection, const CourseState& openCourse) {
    return selection.isDefault() ? openCourse : selection.statistics.figures.state;
}

std::optional<ReportSelection> ShownSelection(const ActiveSelection& selection) {
    if (selection.isDefault())
        return std::nullopt;
    return ReportSelection{selection.line, SelectionFairwaysHitPercent(selection.statistics)};
}

std::string SelectionCaption(const ActiveSelection& selection, const std::string& caption) {
    if (selection.isDefault())
        return caption;
    return caption + " - " + selection.line;
}

} // namespace core
