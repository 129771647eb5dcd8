/*
 * Tests SelectionLine, the one-line description of a selection built from its courses, its filter
 * and its figures. Up to three courses are named as "name, tee" joined by " + ", and four or more
 * are given only as a count. A period filter shows its own dates, while the other filters show the
 * first and last round dates from the figures. A single date is written once, and the round count
 * reads "n rounds", "last n rounds", "last round", "1 round" or "no rounds". With no rounds
 * outside a period, no dates are shown at all.
 */
#include "core/selections/selection_line.h"
#include "selections/selection_fixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using selection_fixtures::Day;

// Only the name and tee are filled in, which is all SelectionLine reads from a course here.
core::CourseRounds Course(const char* name, const char* tee) {
    core::CourseRounds course;
    course.course.CourseName = name;
    course.course.TeeName = tee;
    return course;
}

// Only the figures SelectionLine uses: the count of rounds, the first and last round days, and
// whether this is the default selection.
core::SelectionStatistics Figures(int rounds, double first, double last, bool isDefault = false) {
    core::SelectionStatistics selection;
    selection.rounds = rounds;
    selection.firstRound = first;
    selection.lastRound = last;
    selection.isDefault = isDefault;
    return selection;
}

struct LineCase {
    const char* name;
    std::vector<core::CourseRounds> courses;
    core::RoundFilter filter;
    core::SelectionStatistics selection;
    const char* line;
};

// The period's own dates, January 1 to December 12, are shown rather than those of its first and
// last rounds. The last rounds report the count actually found: "last 7 rounds" when 20 were asked
// for. The four-course case still counts "Fenby, White" apart from "Fenby, Red".
TEST(SelectionLine, NamesTheCoursesThePeriodAndTheRounds) {
    const core::CourseRounds links = Course("Tarnwick Links", "White");
    const core::CourseRounds mill = Course("Old Mill", "Blue");
    const core::CourseRounds fen = Course("Fenby", "Red");
    // Shared by the first case; its end is December 12, not the end of the year.
    const core::RoundFilter year2026 = core::RoundsIn({Day(2026, 1, 1), Day(2026, 12, 12)});
    const LineCase cases[] = {
        {"a period of one course",
         {links},
         year2026,
         Figures(23, Day(2026, 1, 4), Day(2026, 12, 1)),
         "Tarnwick Links, White - Jan 01, 2026 to Dec 12, 2026 - 23 rounds"},
        {"the default: the course's own period",
         {links},
         core::AllRounds(),
         Figures(57, Day(1996, 3, 5), Day(2026, 12, 12), true),
         "Tarnwick Links, White - Mar 05, 1996 to Dec 12, 2026 - 57 rounds"},
        {"the last rounds of two courses",
         {links, mill},
         core::LastRounds(20),
         Figures(20, Day(2026, 3, 2), Day(2026, 12, 12)),
         "Tarnwick Links, White + Old Mill, Blue - Mar 02, 2026 to Dec 12, 2026 - last 20 rounds"},
        {"fewer rounds than asked for",
         {links},
         core::LastRounds(20),
         Figures(7, Day(2026, 3, 2), Day(2026, 4, 12)),
         "Tarnwick Links, White - Mar 02, 2026 to Apr 12, 2026 - last 7 rounds"},
        {"the last round",
         {links},
         core::LastRounds(1),
         Figures(1, Day(2026, 5, 2), Day(2026, 5, 2)),
         "Tarnwick Links, White - May 02, 2026 - last round"},
        {"one round",
         {links, mill},
         core::AllRounds(),
         Figures(1, Day(2026, 5, 2), Day(2026, 5, 2)),
         "Tarnwick Links, White + Old Mill, Blue - May 02, 2026 - 1 round"},
        {"three courses",
         {links, mill, fen},
         core::AllRounds(),
         Figures(130, Day(2020, 4, 1), Day(2026, 10, 31)),
         "Tarnwick Links, White + Old Mill, Blue + Fenby, Red - Apr 01, 2020 to Oct 31, 2026 - "
         "130 rounds"},
        {"four courses",
         {links, mill, fen, Course("Fenby", "White")},
         core::AllRounds(),
         Figures(130, Day(2020, 4, 1), Day(2026, 10, 31)),
         "4 courses - Apr 01, 2020 to Oct 31, 2026 - 130 rounds"},
        {"a period without rounds",
         {links},
         core::RoundsIn({Day(2027, 1, 1), Day(2027, 12, 31)}),
         Figures(0, 0, 0),
         "Tarnwick Links, White - Jan 01, 2027 to Dec 31, 2027 - no rounds"},
        {"no rounds at all",
         {links, mill},
         core::LastRounds(10),
         Figures(0, 0, 0),
         "Tarnwick Links, White + Old Mill, Blue - no rounds"},
    };
    // The expected text is compared whole, separators and wording included.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::SelectionLine(c.courses, c.filter, c.selection), c.line);
    }
}

} // namespace
