// The printed reports of a selection of rounds.
#include "core/selections/selection_report.h"
#include "core/stats/statistics_views.h"
#include "selections/selection_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using namespace selection_fixtures;

// The four printed reports; each test below checks every one of them.
constexpr core::StatisticsReport EveryReport[] = {
    core::StatisticsReport::General, core::StatisticsReport::AroundTheGreens,
    core::StatisticsReport::Averages, core::StatisticsReport::HoleByHole};

// Builds the report as the program would. A refusal is recorded as a test failure and yields an
// empty string, so the comparison that follows fails as well.
std::string ReportText(const std::vector<core::CourseRounds>& courses,
                       const core::RoundFilter& filter, core::StatisticsReport report) {
    const auto built = core::BuildSelectionReport(courses, filter,
                                                  core::ComputeSelection(courses, filter), report);
    if (const auto* refusal = std::get_if<core::Refusal>(&built)) {
        ADD_FAILURE() << refusal->text;
        return {};
    }
    return std::get<core::PrintDocument>(built).plainText();
}

// Rounds saved out of date order into a course whose history began with it.
std::vector<core::ScorecardRound> Season(const core::CourseState& course) {
    // Scores 80, 86, 75, 83 and 92, dated May 2, April 11, July 19, June 6 and April 30. April 1
    // to May 31 takes rounds 0, 1 and 4.
    return {RoundOf(course, Day(2026, 5, 2), 8), RoundOf(course, Day(2026, 4, 11), 14),
            RoundOf(course, Day(2026, 7, 19), 3), RoundOf(course, Day(2026, 6, 6), 11),
            RoundOf(course, Day(2026, 4, 30), 20)};
}

TEST(SelectionReport, APeriodIsReportedAsIfOnlyItsRoundsHadBeenSavedAndSaysSoUnderTheHeading) {
    const core::CourseState fresh = LoadCourse(NewCoursePath());
    const std::vector<core::ScorecardRound> season = Season(fresh);
    const std::vector<core::CourseRounds> courses = {HistoryFromNew(fresh, season)};
    const core::RoundFilter spring = core::RoundsIn({Day(2026, 4, 1), Day(2026, 5, 31)});

    // The expected report is that of a new file into which only the three spring rounds were
    // saved. Its first date is set to the earliest of them, April 11, instead of the file's
    // creation date.
    core::CourseState onlySpring = Saved(fresh, {season[0], season[1], season[4]});
    onlySpring.FirstDate = {Day(2026, 4, 11), false};
    for (core::StatisticsReport report : EveryReport) {
        SCOPED_TRACE(std::string(core::StatisticsReportTitle(report)));
        std::string expected = core::BuildStatisticsReport(onlySpring, report).plainText();
        // The selection line goes at the end of the heading line that starts with "From"; without
        // that line the insertion point cannot be found.
        const size_t period = expected.find("\n         From");
        ASSERT_NE(period, std::string::npos);
        // In the heading's larger print the line does not fit on one line of the page.
        expected.insert(expected.find('\n', period + 1),
                        "\n         Tarn Hill Golf Club, White -"
                        "\n         Apr 01, 2026 to May 31, 2026 - 3 rounds");
        // The line shows the filter's period, April 1 to May 31, not the dates of the rounds.
        EXPECT_EQ(ReportText(courses, spring, report), expected);

        // The default selection is the course file's own report, without the line.
        EXPECT_EQ(ReportText(courses, core::AllRounds(), report),
                  core::BuildStatisticsReport(courses[0].course, report).plainText());
    }

    // The hole-by-hole window's printout names the selection the same way.
    const core::ReportSelection named{"Tarn Hill Golf Club, White - 3 rounds", std::nullopt};
    std::string printout = core::BuildHoleByHolePrintout(onlySpring).plainText();
    printout.insert(printout.find('\n', printout.find("\n         From") + 1),
                    "\n         Tarn Hill Golf Club, White - 3 rounds");
    // Given a named selection, the printout adds the text as its own line after the "From" line;
    // without one it is the plain printout built just above.
    EXPECT_EQ(core::BuildHoleByHolePrintout(onlySpring, &named).plainText(), printout);
}

// Two courses with 14 and 18 fairways. The general report names both, wraps the selection line,
// and takes the fairway share over all chances. The hole-by-hole report needs a single course, so
// it is refused.
TEST(SelectionReport, SeveralCoursesShareOneReportButNotTheHoleByHoleOne) {
    const core::CourseState hill = LoadCourse(NewCoursePath()); // 14 fairways
    const core::CourseState downs =
        LoadCourse(std::string(TARNWICK_FIXTURES) + "/stats/no_rounds.crs"); // 18 fairways
    const std::vector<core::CourseRounds> courses = {
        HistoryFromNew(hill, {RoundOf(hill, Day(2026, 3, 1), 8)}),
        HistoryFromNew(downs, {RoundOf(downs, Day(2026, 3, 8), 10)})};

    const std::string general =
        ReportText(courses, core::AllRounds(), core::StatisticsReport::General);
    EXPECT_NE(general.find("Course: Tarn Hill Golf Club + Tarnwick Downs\n"), std::string::npos)
        << general;
    // The line that names it would run past the page: it goes on a second line.
    EXPECT_NE(general.find("\n         Tarn Hill Golf Club, White + Tarnwick Downs, Gold -\n"
                           "         Mar 01, 2026 to Mar 08, 2026 - 2 rounds\n"),
              std::string::npos)
        << general;
    // Seven fairways hit in each round, of 14 + 18; the statistics window shows the same.
    EXPECT_NE(general.find("43.75%"), std::string::npos) << general;
    const core::SelectionStatistics statistics = core::ComputeSelection(courses, core::AllRounds());
    // The window is handed the selection's own percentage, so its Fairways in Regulation row
    // agrees with the report.
    const core::ReportSelection shown{"", core::SelectionFairwaysHitPercent(statistics)};
    const core::StatisticsTable view = core::ComputeStatisticsView(
        statistics.figures.state, core::StatisticsView::General1, &shown);
    EXPECT_EQ(view[13].title, "Fairways in Regulation");
    EXPECT_EQ(view[13].percentage, "43.8%");

    const auto holes = core::BuildSelectionReport(
        courses, core::AllRounds(), core::ComputeSelection(courses, core::AllRounds()),
        core::StatisticsReport::HoleByHole);
    // Holes differ between the two courses, so the hole-by-hole report is refused with text that
    // begins with the one-course message.
    ASSERT_TRUE(std::holds_alternative<core::Refusal>(holes));
    EXPECT_TRUE(std::get<core::Refusal>(holes).text.starts_with(core::OneCourseNeededText));
}

// January 1 to February 28 holds none of the season's rounds, and each report gives the same
// refusal text.
TEST(SelectionReport, ASelectionWithoutRoundsIsRefusedByEveryReport) {
    const core::CourseState fresh = LoadCourse(NewCoursePath());
    const std::vector<core::CourseRounds> courses = {HistoryFromNew(fresh, Season(fresh))};
    const core::RoundFilter winter = core::RoundsIn({Day(2026, 1, 1), Day(2026, 2, 28)});
    for (core::StatisticsReport report : EveryReport) {
        const auto built = core::BuildSelectionReport(
            courses, winter, core::ComputeSelection(courses, winter), report);
        ASSERT_TRUE(std::holds_alternative<core::Refusal>(built));
        EXPECT_EQ(std::get<core::Refusal>(built).text,
                  "Nothing to report. There are no rounds in this selection.");
    }
}

} // namespace
