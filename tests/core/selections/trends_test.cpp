/*
 * Checks how single figures are read off a scorecard and how rounds become trend points, moving
 * averages and CSV text. RoundFigure gives one number per round and figure, or none when the round
 * lacks the holes it needs. ComputeTrend puts the chosen rounds in date order and averages each
 * figure over a window. TrendCsv writes those points with each round's course. Rounds are built
 * from a course loaded from file, so par and hole data come from that file.
 */
#include "core/selections/trends.h"
#include "selections/selection_fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

namespace {

using core::TrendFigure;
using selection_fixtures::Day;
using selection_fixtures::LoadCourse;
using selection_fixtures::Round;

// On Tarn Hill (par 72): a double bogey on hole 1 and a bogey on hole 12; three putts on
// the par 3 third and on holes 9 (four) and 10, one on hole 5, a chip-in on hole 8.
core::ScorecardRound Card(const core::CourseState& course) {
    // Starts from a card with the two extra strokes named above. Putts, fairways, penalties and
    // sand saves are set by hand, so each figure case has a known answer.
    core::ScorecardRound r = Round(course, Day(2026, 5, 1), {{1, 2}, {12, 1}});
    r.HolePutts[3] = 3;
    r.HolePutts[5] = 1;
    r.HolePutts[8] = 0;
    r.HolePutts[9] = 4;
    r.HolePutts[10] = 3;
    r.RoundFairways = 9;
    r.RoundPenalties = 2;
    r.RoundSandSaves = 1;
    return r;
}

// Holes 10 to 18 not played.
core::ScorecardRound FrontNineOnly(const core::CourseState& course, double date) {
    // Zeroing both strokes and putts on holes 10 to 18 is how these tests leave the back nine
    // unplayed.
    core::ScorecardRound r = Round(course, date);
    for (int h = 10; h <= core::HoleCount; ++h)
        r.HoleScore[h] = r.HolePutts[h] = 0;
    return r;
}

// Holds one expected answer per figure: card for the full round and frontNineOnly for the round
// from FrontNineOnly. An empty optional means the figure is absent.
struct FigureCase {
    TrendFigure figure;
    std::optional<double> card;
    std::optional<double> frontNineOnly;
};

TEST(Trends, EachFigureOfARound) {
    const core::CourseState course = LoadCourse(selection_fixtures::NewCoursePath());
    // On par 72, the double bogey and bogey give 75 and +3, split 38 out and 37 back. Three putts
    // count holes 3, 9 and 10, so four putts on hole 9 still count once. Only the front-nine total
    // survives a round with the back nine missing, and it equals 36.
    const FigureCase cases[] = {
        {TrendFigure::Score, 75, std::nullopt},
        {TrendFigure::ScoreToPar, 3, std::nullopt},
        {TrendFigure::FrontNine, 38, 36},
        {TrendFigure::BackNine, 37, std::nullopt},
        {TrendFigure::Putts, 37, std::nullopt},
        // Not on 1 and 12 (too many strokes) nor on 5 and 8 (too few putts).
        {TrendFigure::GreensInRegulation, 14, std::nullopt},
        {TrendFigure::FairwaysHit, 9, std::nullopt},
        {TrendFigure::Penalties, 2, std::nullopt},
        {TrendFigure::ThreePutts, 3, std::nullopt},
        {TrendFigure::SandSaves, 1, std::nullopt},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(std::string(core::TrendFigureName(c.figure)));
        EXPECT_EQ(core::RoundFigure(course, Card(course), c.figure), c.card);
        EXPECT_EQ(core::RoundFigure(course, FrontNineOnly(course, Day(2026, 5, 2)), c.figure),
                  c.frontNineOnly);
    }
}

TEST(Trends, FiguresHaveOneNameAndTitleEach) {
    std::set<std::string_view> names, titles;
    for (TrendFigure figure : core::TrendFigures) {
        // Each name must map back to its own figure, and the set sizes prove no two figures share
        // a name or a title. An unknown name and the capitalised "Score" are both rejected.
        EXPECT_EQ(core::TrendFigureFromName(core::TrendFigureName(figure)), figure);
        names.insert(core::TrendFigureName(figure));
        titles.insert(core::TrendFigureTitle(figure));
    }
    EXPECT_EQ(names.size(), core::TrendFigures.size());
    EXPECT_EQ(titles.size(), core::TrendFigures.size());
    EXPECT_EQ(core::TrendFigureFromName("handicap"), std::nullopt);
    EXPECT_EQ(core::TrendFigureFromName("Score"), std::nullopt);
}

TEST(Trends, TheMovingAverageTakesTheLastRoundsThatHaveTheFigure) {
    const core::CourseState course = LoadCourse(selection_fixtures::NewCoursePath());
    using selection_fixtures::RoundOf;
    // Saved out of date order; the nine-hole round has no score.
    const std::vector<core::CourseRounds> courses = {
        {course,
         {RoundOf(course, Day(2026, 4, 2), 10), RoundOf(course, Day(2026, 4, 1), 8),
          FrontNineOnly(course, Day(2026, 4, 3)), RoundOf(course, Day(2026, 4, 4), 12),
          RoundOf(course, Day(2026, 4, 5), 14), RoundOf(course, Day(2026, 4, 6), 18)},
         0}};
    const core::ChosenRounds chosen = core::ChooseRounds(courses, core::AllRounds());

    // Values come out in date order whatever the saved order, and the nine-hole round gives no
    // value and no average, even with window 1. An average needs a full window of rounds that have
    // the figure. With window 3, the fourth point averages 80, 82 and 84 to 82, and the last
    // averages 84, 86 and 90 to 260/3. Window 5 fills only at the last point, with 422/5 = 84.4.
    // Window 6 never fills, because only five rounds have a score.
    const struct {
        int window;
        std::vector<std::optional<double>> averages;
    } cases[] = {
        {1, {80, 82, std::nullopt, 84, 86, 90}},
        {3, {std::nullopt, std::nullopt, std::nullopt, 82, 84, 260.0 / 3}},
        {5, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 84.4}},
        {6, std::vector<std::optional<double>>(6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const std::vector<core::TrendPoint> points =
            core::ComputeTrend(courses, chosen, TrendFigure::Score, c.window);
        ASSERT_EQ(points.size(), 6u);
        std::vector<std::optional<double>> values, averages;
        for (const core::TrendPoint& point : points) {
            values.push_back(point.value);
            averages.push_back(point.movingAverage);
        }
        EXPECT_EQ(values, (std::vector<std::optional<double>>{80, 82, std::nullopt, 84, 86, 90}));
        ASSERT_EQ(averages.size(), c.averages.size());
        // Averages are compared with EXPECT_DOUBLE_EQ rather than as whole optionals, since a
        // value such as 260/3 need not match bit for bit.
        for (size_t i = 0; i < averages.size(); ++i) {
            ASSERT_EQ(averages[i].has_value(), c.averages[i].has_value()) << "point " << i;
            if (averages[i]) {
                EXPECT_DOUBLE_EQ(*averages[i], *c.averages[i]) << "point " << i;
            }
        }
    }
}

TEST(Trends, TheCsvHasOneLinePerRoundInTimeOrder) {
    const core::CourseState hill = LoadCourse(selection_fixtures::NewCoursePath());
    core::CourseState mill = hill;
    mill.CourseName = "Old Mill";
    mill.TeeName = "Blue";
    const std::vector<core::CourseRounds> courses = {
        {hill, {Round(hill, Day(2026, 3, 5)), Round(hill, Day(2026, 3, 1), {{1, 3}})}, 0},
        {mill, {Round(mill, Day(2026, 3, 1), {{4, -1}}), FrontNineOnly(mill, Day(2026, 3, 6))}, 2},
    };
    const core::ChosenRounds chosen = core::ChooseRounds(courses, core::AllRounds());
    // Rows follow the date, and the two rounds on 2026-03-01 come out in course order. With window
    // 2, the Old Mill row averages 3 and -1 to 1.00, and the next row averages -1 and 0 to -0.50.
    // Course names with a comma are quoted, and the unfinished round leaves both value and average
    // empty.
    EXPECT_EQ(
        core::TrendCsv(courses, core::ComputeTrend(courses, chosen, TrendFigure::ScoreToPar, 2)),
        "date,course,value,moving_average\n"
        "2026-03-01,\"Tarn Hill Golf Club, White\",3,\n"
        "2026-03-01,\"Old Mill, Blue\",-1,1.00\n"
        "2026-03-05,\"Tarn Hill Golf Club, White\",0,-0.50\n"
        "2026-03-06,\"Old Mill, Blue\",,\n");
    // With no points, only the header line is written.
    EXPECT_EQ(core::TrendCsv(courses, {}), "date,course,value,moving_average\n");
}

} // namespace
