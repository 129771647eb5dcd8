/*
 * Tests the ready-made periods worked out from today, and the choosing of rounds from several
 * courses' histories. ThisYear, LastYear and LastTwelveMonths each return a Period of two day
 * numbers, with both ends included. ChooseRounds applies a RoundFilter to every course's kept
 * rounds. It returns the chosen indices per course, in the order saved, plus the sum of the rounds
 * that came before each history. inTimeOrder then merges the chosen rounds of all courses into one
 * list by date. IsDefaultSelection picks out the one selection that means the course file as it
 * is.
 */
#include "core/base/day_number.h"
#include "core/selections/round_selection.h"
#include "selections/selection_fixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::Period;
using selection_fixtures::Day;

// A day given as today, with the three periods expected from it; each Period is written as {first
// day, last day}.
struct PeriodCase {
    const char* name;
    double today;
    Period thisYear;
    Period lastYear;
    Period lastTwelveMonths;
};

// The last twelve months end today and start the day after the same date a year back. From
// December 12, 2026 they start on December 13, 2025. From March 1, 2029 they start on March 2,
// 2028. February 29, 2028 has no match in 2027, so its period starts on March 1, 2027.
TEST(ReadyPeriods, FollowTheCalendarFromToday) {
    const PeriodCase cases[] = {
        {"mid December",
         Day(2026, 12, 12),
         {Day(2026, 1, 1), Day(2026, 12, 31)},
         {Day(2025, 1, 1), Day(2025, 12, 31)},
         {Day(2025, 12, 13), Day(2026, 12, 12)}},
        {"a time of day is ignored",
         Day(2026, 12, 12) + 0.75,
         {Day(2026, 1, 1), Day(2026, 12, 31)},
         {Day(2025, 1, 1), Day(2025, 12, 31)},
         {Day(2025, 12, 13), Day(2026, 12, 12)}},
        {"New Year's Day",
         Day(2026, 1, 1),
         {Day(2026, 1, 1), Day(2026, 12, 31)},
         {Day(2025, 1, 1), Day(2025, 12, 31)},
         {Day(2025, 1, 2), Day(2026, 1, 1)}},
        {"New Year's Eve",
         Day(2026, 12, 31),
         {Day(2026, 1, 1), Day(2026, 12, 31)},
         {Day(2025, 1, 1), Day(2025, 12, 31)},
         {Day(2026, 1, 1), Day(2026, 12, 31)}},
        {"a leap day has no match a year before",
         Day(2028, 2, 29),
         {Day(2028, 1, 1), Day(2028, 12, 31)},
         {Day(2027, 1, 1), Day(2027, 12, 31)},
         {Day(2027, 3, 1), Day(2028, 2, 29)}},
        {"a year back over a leap day",
         Day(2029, 3, 1),
         {Day(2029, 1, 1), Day(2029, 12, 31)},
         {Day(2028, 1, 1), Day(2028, 12, 31)},
         {Day(2028, 3, 2), Day(2029, 3, 1)}},
    };
    for (const PeriodCase& c : cases) {
        // SCOPED_TRACE adds the case name to every failure reported inside this loop body.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::ThisYear(c.today), c.thisYear);
        EXPECT_EQ(core::LastYear(c.today), c.lastYear);
        EXPECT_EQ(core::LastTwelveMonths(c.today), c.lastTwelveMonths);
    }
}

// Two courses whose rounds were saved out of date order, with dates shared within a
// course and across the two.
std::vector<core::CourseRounds> TwoCourses() {
    // Both courses share one loaded course state. Only the rounds and the counts of earlier rounds
    // differ, 3 and 2, which add up to the 5 checked below.
    const core::CourseState course =
        selection_fixtures::LoadCourse(selection_fixtures::NewCoursePath());
    using selection_fixtures::Round;
    // First course, by index: 0 May 2, 1 April 1, 2 May 2, 3 June 30, 4 May 2.
    core::CourseRounds first{course,
                             {Round(course, Day(2026, 5, 2)), Round(course, Day(2026, 4, 1)),
                              Round(course, Day(2026, 5, 2)), Round(course, Day(2026, 6, 30)),
                              Round(course, Day(2026, 5, 2))},
                             3};
    // Second course, by index: 0 June 30, 1 December 31, 2025, 2 January 1, 2026.
    core::CourseRounds second{course,
                              {Round(course, Day(2026, 6, 30)), Round(course, Day(2025, 12, 31)),
                               Round(course, Day(2026, 1, 1))},
                              2};
    return {first, second};
}

struct ChoiceCase {
    const char* name;
    core::RoundFilter filter;
    // One inner vector per course, in the order of TwoCourses, holding the chosen round indices.
    std::vector<std::vector<size_t>> chosen; // per course, in the order saved
};

// The times of day in a period are dropped: June 30 + 0.5 to June 30 + 0.25 becomes June 30 alone,
// not a period that ends before it starts. LastRounds(4) takes June 30 on both courses, then two
// May 2 rounds of the first course, the later saved first (indices 4 and 2). LastRoundsSince(2,
// April 1) takes the same two June 30 rounds as LastRounds(2).
TEST(ChooseRounds, TakesEveryRoundAPeriodOrTheLatestByDate) {
    const ChoiceCase cases[] = {
        {"every round", core::AllRounds(), {{0, 1, 2, 3, 4}, {0, 1, 2}}},
        {"a period takes both its days",
         core::RoundsIn({Day(2026, 1, 1), Day(2026, 5, 2)}),
         {{0, 1, 2, 4}, {2}}},
        {"a period given with times of day",
         core::RoundsIn({Day(2026, 6, 30) + 0.5, Day(2026, 6, 30) + 0.25}),
         {{3}, {0}}},
        {"a period of one day", core::RoundsIn({Day(2026, 6, 30), Day(2026, 6, 30)}), {{3}, {0}}},
        {"a period without rounds", core::RoundsIn({Day(2027, 1, 1), Day(2027, 12, 31)}), {{}, {}}},
        {"a period ending before it starts",
         core::RoundsIn({Day(2026, 6, 30), Day(2026, 1, 1)}),
         {{}, {}}},
        // June 30 on both courses: the first course's round is the earlier of the two.
        {"the latest round is the second course's", core::LastRounds(1), {{}, {0}}},
        {"the two latest share a date", core::LastRounds(2), {{3}, {0}}},
        // Then three rounds of May 2 on the first course: the later saved come first.
        {"ties of date go by the order saved", core::LastRounds(4), {{2, 3, 4}, {0}}},
        {"more than there are", core::LastRounds(50), {{0, 1, 2, 3, 4}, {0, 1, 2}}},
        {"none", core::LastRounds(0), {{}, {}}},
        {"the latest from a day on",
         core::LastRoundsSince(50, Day(2026, 4, 1)),
         {{0, 1, 2, 3, 4}, {0}}},
        {"the latest from a day on, fewer", core::LastRoundsSince(2, Day(2026, 4, 1)), {{3}, {0}}},
    };
    const std::vector<core::CourseRounds> courses = TwoCourses();
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::ChosenRounds chosen = core::ChooseRounds(courses, c.filter);
        EXPECT_EQ(chosen.perCourse, c.chosen);
        // Earlier rounds are reported whatever the filter: 3 + 2 = 5.
        EXPECT_EQ(chosen.earlierRounds, 5) << "rounds before the histories are never chosen";
    }
}

// Each RoundPlace is {date, course index, round index}. Equal dates are ordered by course, then by
// the order saved, which is why the three May 2 rounds of course 0 come as 0, 2, 4 and June 30 of
// course 0 comes before that of course 1.
TEST(ChooseRounds, PutsTheChosenRoundsInTimeOrder) {
    const std::vector<core::CourseRounds> courses = TwoCourses();
    const core::ChosenRounds chosen = core::ChooseRounds(courses, core::AllRounds());
    const std::vector<core::RoundPlace> expected = {
        {Day(2025, 12, 31), 1, 1}, {Day(2026, 1, 1), 1, 2},  {Day(2026, 4, 1), 0, 1},
        {Day(2026, 5, 2), 0, 0},   {Day(2026, 5, 2), 0, 2},  {Day(2026, 5, 2), 0, 4},
        {Day(2026, 6, 30), 0, 3},  {Day(2026, 6, 30), 1, 0},
    };
    EXPECT_EQ(chosen.inTimeOrder(courses), expected);
    // Every kept round is chosen: 5 + 3 = 8.
    EXPECT_EQ(chosen.count(), 8u);
}

// Only one course with AllRounds is the default. A filter is not the default even when it chooses
// every round, as a wide period or LastRounds(20) would here.
TEST(ChooseRounds, OneCourseWithEveryRoundIsItsDefault) {
    EXPECT_TRUE(core::IsDefaultSelection(1, core::AllRounds()));
    EXPECT_FALSE(core::IsDefaultSelection(2, core::AllRounds()));
    EXPECT_FALSE(core::IsDefaultSelection(1, core::LastRounds(20)));
    EXPECT_FALSE(core::IsDefaultSelection(1, core::RoundsIn({Day(1753, 1, 1), Day(2078, 12, 31)})));
}

} // namespace
