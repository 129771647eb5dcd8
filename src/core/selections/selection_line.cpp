/*
 * Builds the line that names a selection from three parts: courses, dates and rounds. Each part
 * has its own helper, and the parts are joined with " - ". The dates come from the filter for a
 * chosen period that is not the default; otherwise they come from the first and last rounds in the
 * figures.
 */
#include "core/selections/selection_line.h"

#include "core/base/day_number.h"

namespace core {
namespace {

constexpr size_t MostCoursesNamed = 3;
constexpr const char* DatePattern = "mmm dd, yyyy";

// More than three courses collapse to a count, for example 4 gives "4 courses". Up to three are
// joined with " + ", and an empty list gives empty text.
std::string CoursesText(const std::vector<CourseRounds>& courses) {
    if (courses.size() > MostCoursesNamed)
        return std::to_string(courses.size()) + " courses";
    std::string text;
    for (const CourseRounds& course : courses) {
        if (!text.empty())
            text.append(" + ");
        text.append(CourseLabel(course.course));
    }
    return text;
}

// A period of one day shows a single date rather than the same date twice.
std::string PeriodText(double from, double to) {
    if (from == to)
        return FormatDate(from, DatePattern);
    return FormatDate(from, DatePattern).append(" to ").append(FormatDate(to, DatePattern));
}

// A count of zero or less gives "no rounds". With LastRounds, 1 gives "last round" and 20 gives
// "last 20 rounds".
std::string RoundsText(int rounds, const RoundFilter& filter) {
    if (rounds <= 0)
        return "no rounds";
    const bool last = filter.range == RoundRange::LastRounds;
    if (rounds == 1)
        return last ? "last round" : "1 round";
    return std::string(last ? "last " : "").append(std::to_string(rounds)).append(" rounds");
}

} // namespace

std::string CourseLabel(const CourseState& course) {
    return std::string(course.CourseName).append(", ").append(course.TeeName);
}

std::string SelectionLine(const std::vector<CourseRounds>& courses, const RoundFilter& filter,
                          const SelectionStatistics& selection) {
    std::string line = CoursesText(courses);
    // A chosen period is shown even when no round falls in it. Otherwise the dates appear only
    // when the figures hold a round.
    if (filter.range == RoundRange::Period && !selection.isDefault)
        line.append(" - ").append(PeriodText(filter.from, filter.to));
    else if (selection.rounds > 0)
        line.append(" - ").append(PeriodText(selection.firstRound, selection.lastRound));
    return line.append(" - ").append(RoundsText(selection.rounds, filter));
}

} // namespace core
