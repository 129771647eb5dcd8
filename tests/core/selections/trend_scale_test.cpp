/*
 * Checks the trend chart's axis layout from ComputeTrendScale and the hover text from
 * TrendPointText. Each table case passes a few points to ComputeTrendScale and compares the tick
 * labels and bounds it returns, so the scale is judged only by its public result.
 */
#include "core/selections/trend_scale.h"
#include "selections/selection_fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using selection_fixtures::Day;

// Builds a trend point that carries only a date. The two zeros fill the rest of the RoundPlace, so
// these tests never depend on which course or round the point names.
core::TrendPoint Point(double date, std::optional<double> value,
                       std::optional<double> average = std::nullopt) {
    return {core::RoundPlace{date, 0, 0}, value, average};
}

// Reduces ticks to their labels, so each case compares one readable list instead of tick
// positions.
std::vector<std::string> Labels(const std::vector<core::AxisTick>& ticks) {
    std::vector<std::string> labels;
    for (const core::AxisTick& tick : ticks)
        labels.push_back(tick.label);
    return labels;
}

TEST(TrendScale, DatesFallOnWholeDaysWeeksMonthsOrYears) {
    struct Case {
        const char* what;
        double first;
        double last;
        std::vector<std::string> labels;
    };
    // Each span picks a different tick unit. A single day still gets a day either side (Jun 13 to
    // Jun 15), twelve days step by two, six months by month, about two years by quarter and ten
    // years by two years.
    const std::vector<Case> cases = {
        {"one day", Day(2026, 6, 14), Day(2026, 6, 14), {"Jun 13", "Jun 14", "Jun 15"}},
        {"four days", Day(2026, 6, 14), Day(2026, 6, 17), {"Jun 14", "Jun 15", "Jun 16", "Jun 17"}},
        {"across a month's end",
         Day(2026, 1, 28),
         Day(2026, 2, 8),
         {"Jan 28", "Jan 30", "Feb 01", "Feb 03", "Feb 05", "Feb 07"}},
        {"a season",
         Day(2026, 4, 10),
         Day(2026, 10, 20),
         {"May 2026", "Jun 2026", "Jul 2026", "Aug 2026", "Sep 2026", "Oct 2026"}},
        {"two years",
         Day(2025, 3, 1),
         Day(2026, 12, 1),
         {"Apr 2025", "Jul 2025", "Oct 2025", "Jan 2026", "Apr 2026", "Jul 2026", "Oct 2026"}},
        {"ten years", Day(2016, 5, 1), Day(2026, 5, 1), {"2018", "2020", "2022", "2024", "2026"}},
    };
    for (const Case& c : cases) {
        core::TrendScale scale = core::ComputeTrendScale({Point(c.first, 80), Point(c.last, 84)});
        EXPECT_EQ(Labels(scale.dateTicks), c.labels) << c.what;
        // The scale must reach strictly past the first and last dates, and every tick must lie
        // inside it, so no point sits on the chart's edge.
        EXPECT_LT(scale.firstDay, c.first) << c.what;
        EXPECT_GT(scale.lastDay, c.last) << c.what;
        for (const core::AxisTick& tick : scale.dateTicks) {
            EXPECT_GE(tick.at, scale.firstDay) << c.what;
            EXPECT_LE(tick.at, scale.lastDay) << c.what;
        }
    }
}

TEST(TrendScale, ValuesTakeRoundStepsAroundEveryPointAndAverage) {
    struct Case {
        const char* what;
        std::vector<core::TrendPoint> points;
        double low;
        double high;
        std::vector<std::string> labels;
    };
    const double d = Day(2026, 5, 1);
    // Both values and moving averages widen the range. In "scores" the average 84.67 sits inside
    // 78 to 91, so only the round step of 2 lifts the top to 92. An average of 40 alone sets the
    // top in the fourth case. A single value of 2 is padded to 1..3, and a round without the
    // figure is skipped, so the range centres on 5.
    const std::vector<Case> cases = {
        {"scores",
         {Point(d, 78), Point(d + 1, 91), Point(d + 2, 85, 84.67)},
         78,
         92,
         {"78", "80", "82", "84", "86", "88", "90", "92"}},
        {"to par below zero",
         {Point(d, -2), Point(d + 1, 3)},
         -2,
         3,
         {"-2", "-1", "0", "1", "2", "3"}},
        {"one value", {Point(d, 2), Point(d + 1, 2)}, 1, 3, {"1", "2", "3"}},
        {"an average beyond the values",
         {Point(d, 30, 40), Point(d + 1, 32)},
         30,
         40,
         {"30", "32", "34", "36", "38", "40"}},
        {"a round without the figure",
         {Point(d, std::nullopt), Point(d + 1, 5)},
         4,
         6,
         {"4", "5", "6"}},
        {"a long range",
         {Point(d, 0), Point(d + 1, 130)},
         0,
         140,
         {"0", "20", "40", "60", "80", "100", "120", "140"}},
    };
    for (const Case& c : cases) {
        core::TrendScale scale = core::ComputeTrendScale(c.points);
        EXPECT_DOUBLE_EQ(scale.low, c.low) << c.what;
        EXPECT_DOUBLE_EQ(scale.high, c.high) << c.what;
        EXPECT_EQ(Labels(scale.valueTicks), c.labels) << c.what;
    }
}

TEST(TrendScale, PointingAtARoundNamesItsDateCourseAndFigure) {
    core::CourseRounds course;
    course.course.CourseName = "Tarnwick Links";
    course.course.TeeName = "White";
    const std::vector<core::CourseRounds> courses = {course};
    // The text joins the date, the course name and tee, the figure's title, and the value with its
    // moving average. A round without the figure reads "no score" and drops the average.
    EXPECT_EQ(
        core::TrendPointText(courses, Point(Day(2026, 6, 14), 82, 84.25), core::TrendFigure::Score),
        "Jun 14, 2026 - Tarnwick Links, White - Score: 82 (average 84.25)");
    EXPECT_EQ(core::TrendPointText(courses, Point(Day(2026, 6, 15), std::nullopt),
                                   core::TrendFigure::BackNine),
              "Jun 15, 2026 - Tarnwick Links, White - Back Nine: no score");
}

} // namespace
