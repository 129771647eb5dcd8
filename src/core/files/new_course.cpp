/*
 * Prepares a course typed into the new-course window for creation. The order of calls matters:
 * CheckHolesComplete must pass before ApplyNewCourseDefaults, because a bad rating is replaced by
 * the summed pars, and CheckNewCourseSlope comes after the defaults, so a slope left at 0 is first
 * turned into the standard slope rather than refused. DateNewCourse stamps the course last. Each
 * refusal carries the message-box text and its title.
 */
#include "core/files/new_course.h"

#include <algorithm>
#include <limits>

namespace core {
namespace {

// Carriage return plus line feed, placed between the lines of each refusal message.
const std::string Break = "\r\n";

} // namespace

// Holes first..last are inclusive and must lie within 0..18; when first is past last the sum is 0.
// The pars are added in 64 bits, so even 18 pars near the int maximum cannot overflow before the
// clamp.
int ParSum(const CourseState& course, int first, int last) {
    long long sum = 0;
    for (int h = first; h <= last; ++h)
        sum += course.HolePar[h];
    // Pars read from a damaged file may be anything an int holds.
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// Yardages are doubles, so no clamp is needed.
double YardsSum(const CourseState& course, int first, int last) {
    double sum = 0;
    for (int h = first; h <= last; ++h)
        sum += course.HoleYards[h];
    return sum;
}

std::optional<NewCourseRefusal> CheckHolesComplete(const CourseState& course) {
    struct Check {
        bool (*missing)(const CourseState&, int);
        const char* text;
        const char* title;
    };
    const Check checks[] = {
        {[](const CourseState& c, int h) { return c.HolePar[h] == 0; },
         "Missing Hole Par information. You must fill in", "Hole Par Error!"},
        {[](const CourseState& c, int h) { return c.HoleYards[h] == 0; },
         "Missing yardage information. You must fill in", "Yardage Error!"},
        {[](const CourseState& c, int h) { return c.HoleHandicap[h] == 0; },
         "Missing Hole Handicap information. You must fill in", "Hole Handicap Error!"},
    };
    // All pars are checked before any yardage, and all yardages before any handicap. A course
    // missing the par of hole 18 and the yardage of hole 1 is therefore refused for the par.
    for (const Check& check : checks)
        for (int h = 1; h <= HoleCount; ++h)
            if (check.missing(course, h))
                return NewCourseRefusal{
                    "Unable to create a course file." + Break + Break + check.text +
                        " the specifications for ALL holes before "
                        "continuing." +
                        Break + Break + "This information can be found on your scorecard.",
                    check.title};
    return std::nullopt;
}

void ApplyNewCourseDefaults(CourseState& course) {
    if (course.TeeName.empty())
        course.TeeName = "Standard";
    if (course.CourseName.empty())
        course.CourseName = "N/A";
    if (course.PlayerName.empty())
        course.PlayerName = "N/A";
    // The bounds 50 and 80 themselves are kept. Any other value is replaced by the total par, for
    // example 18 holes of par 4 give a rating of 72.
    if (course.CourseRating < 50 || course.CourseRating > 80)
        course.CourseRating = static_cast<float>(ParSum(course, 1, HoleCount));
    // Only exactly 0 becomes the standard slope. Any other slope outside the range is left as it
    // is for CheckNewCourseSlope to refuse.
    if (course.CourseSlope == 0)
        course.CourseSlope = StandardSlope;
}

std::optional<NewCourseRefusal> CheckNewCourseSlope(const CourseState& course) {
    if (IsValidSlope(course.CourseSlope))
        return std::nullopt;
    return NewCourseRefusal{"Slope rating Invalid. Must be between " + std::to_string(LowestSlope) +
                                " and " + std::to_string(HighestSlope),
                            "Incorect Slope Rating"};
}

void DateNewCourse(CourseState& course, double today) {
    course.FirstDate = {today, true};
    course.LastDate = today;
}

} // namespace core
