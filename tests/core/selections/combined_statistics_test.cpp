/*
 * Tests CombineCourses, which merges folded course states into one CombinedStatistics.
 * Lowest-is-best records treat zero as nothing recorded. One-round records take the maximum.
 * Counts and sums add, and an int sum is held at INT_MAX. The period runs from the earliest first
 * date to the latest last date. Per-hole and length-class figures are kept only while the courses
 * agree on what those figures describe. The recent-round arrays are rebuilt from every course's
 * recent list, ordered by date. Courses with no games are left out entirely. Each test starts from
 * the new-course fixture via Folded and sets only the fields it checks.
 */
#include "core/selections/combined_statistics.h"
#include "selections/selection_fixtures.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

namespace {

using selection_fixtures::Day;

// A course state with rounds, as folding leaves it; the tests set the figures they need.
core::FoldedCourse Folded(float games = 2) {
    core::FoldedCourse folded;
    folded.state = selection_fixtures::LoadCourse(selection_fixtures::NewCoursePath());
    // GamesRecorded is nonzero by default so that the folded course counts as played. Folded(0) is
    // how the tests build an unplayed course.
    folded.state.GamesRecorded = games;
    return folded;
}

struct LowestCase {
    const char* name;
    int first;
    int second;
    int combined;
};

TEST(CombineCourses, BestScoresAndLowestPuttsAreTheLowestRecorded) {
    // A zero is read as nothing recorded, so 0 and 84 combine to 84 rather than 0. Only two zeros
    // give zero.
    const LowestCase cases[] = {
        {"the first lower", 79, 84, 79},
        {"the second lower", 84, 79, 79},
        {"none recorded on the first", 0, 84, 84},
        {"none recorded on the second", 84, 0, 84},
        {"none at all", 0, 0, 0},
    };
    for (const LowestCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::FoldedCourse a = Folded(), b = Folded();
        a.state.BestRound = a.state.BestFront = a.state.BestBack = c.first;
        b.state.BestRound = b.state.BestFront = b.state.BestBack = c.second;
        a.state.LowFrontPutts = a.state.LowBackPutts = a.state.LowRoundPutts = c.first;
        b.state.LowFrontPutts = b.state.LowBackPutts = b.state.LowRoundPutts = c.second;
        const core::CourseState s = core::CombineCourses({a, b}).state;
        EXPECT_EQ((std::vector<int>{s.BestRound, s.BestFront, s.BestBack}),
                  std::vector<int>(3, c.combined));
        // The putt lows are floats, so the expected value is the integer case converted.
        EXPECT_EQ((std::vector<float>{s.LowFrontPutts, s.LowBackPutts, s.LowRoundPutts}),
                  std::vector<float>(3, static_cast<float>(c.combined)));
    }
}

TEST(CombineCourses, RecordsOfOneRoundAreTheHighest) {
    core::FoldedCourse a = Folded(), b = Folded();
    a.state.HighestRound = 101;
    b.state.HighestRound = 96;
    a.state.MostSubParHoles = 2;
    b.state.MostSubParHoles = 5;
    a.state.MostPars = 11;
    b.state.MostPars = 9;
    a.state.MostOverParHoles = 7;
    b.state.MostOverParHoles = 12;
    // Each record is the larger of the two, whichever course holds it: 101 and 11 come from a, 5
    // and 12 from b.
    const core::CourseState s = core::CombineCourses({a, b}).state;
    EXPECT_EQ(s.HighestRound, 101);
    EXPECT_EQ(s.MostSubParHoles, 5);
    EXPECT_EQ(s.MostPars, 11);
    EXPECT_EQ(s.MostOverParHoles, 12);
}

TEST(CombineCourses, CountsAndSumsAddPastWhatACourseFileHolds) {
    // The game counts add: 400 + 350 = 750.
    core::FoldedCourse a = Folded(400), b = Folded(350);
    a.state.RoundStrokesTotal = 34000; // past the 16 bits of the course file
    b.state.RoundStrokesTotal = 30000;
    // INT_MAX - 3 + 10 would overflow an int, so the combined total must stop at INT_MAX.
    a.state.PenaltyTotal = INT_MAX - 3;
    b.state.PenaltyTotal = 10;
    a.state.ParsTotal = 3000;
    b.state.ParsTotal = 2500;
    a.state.BunkerShotTotal = 120.5;
    b.state.BunkerShotTotal = 80;
    a.state.ParHolesPlayed = {1600, 4000, 1600};
    b.state.ParHolesPlayed = {1400, 3500, 1400};
    a.state.SandSaveAttempts = 40;
    b.state.SandSaveAttempts = 2;
    const core::CourseState s = core::CombineCourses({a, b}).state;
    EXPECT_EQ(s.GamesRecorded, 750);
    EXPECT_EQ(s.RoundStrokesTotal, 64000);
    EXPECT_EQ(s.PenaltyTotal, INT_MAX) << "held at the limit, never wrapped";
    EXPECT_EQ(s.ParsTotal, 5500);
    EXPECT_EQ(s.BunkerShotTotal, 200.5);
    // The three counts add slot by slot, for example 1600 + 1400 = 3000.
    EXPECT_EQ(s.ParHolesPlayed, (std::array<int, 3>{3000, 7500, 3000}));
    EXPECT_EQ(s.SandSaveAttempts, 42);
}

TEST(CombineCourses, ThePeriodRunsFromTheEarliestToTheLatest) {
    core::FoldedCourse a = Folded(), b = Folded();
    // Each bound may come from a different course: the first date is b's November 2, 2025 and the
    // last is a's September 1, 2026.
    a.state.FirstDate = {Day(2026, 3, 1), false};
    a.state.LastDate = Day(2026, 9, 1);
    b.state.FirstDate = {Day(2025, 11, 2), false};
    b.state.LastDate = Day(2026, 4, 1);
    const core::CourseState s = core::CombineCourses({a, b}).state;
    EXPECT_EQ(s.FirstDate, (core::VariantDate{Day(2025, 11, 2), false}));
    EXPECT_EQ(s.LastDate, Day(2026, 9, 1));
}

struct AvailabilityCase {
    const char* name;
    std::function<void(core::CourseState&)> change; // to the second course
    bool holeFigures;
    bool lengthClasses;
};

TEST(CombineCourses, HoleFiguresOnlyForOneCourseAndTee) {
    const AvailabilityCase cases[] = {
        {"two files of one course and tee", [](core::CourseState&) {}, true, true},
        {"another tee", [](core::CourseState& c) { c.TeeName = "Blue"; }, false, true},
        {"another course", [](core::CourseState& c) { c.CourseName = "Old Mill"; }, false, true},
        {"a par corrected", [](core::CourseState& c) { c.HolePar[7] = 4; }, false, true},
        {"a hole handicap corrected", [](core::CourseState& c) { c.HoleHandicap[1] = 2; }, false,
         true},
        {"a hole of another length class",
         [](core::CourseState& c) {
             // Hole 3's yardage moves it to another length class, and the class counts are set to
             // match. Only the length-class figures should become unavailable, while the hole
             // figures stay.
             c.HoleYards[3] = 190;
             c.LengthClassHoles = {0, 2, 0, 3, 5, 2, 2, 3, 1};
         },
         true, false},
    };
    for (const AvailabilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::FoldedCourse a = Folded(), b = Folded();
        // The two courses hold differing figures so that a kept sum shows: 9 + 10 = 19, 1 + 2 = 3
        // and 40 + 44 = 84.
        a.state.HoleStrokes[1] = 9;
        b.state.HoleStrokes[1] = 10;
        a.state.HoleResults[1][3] = 1;
        b.state.HoleResults[1][3] = 2;
        a.state.LengthClassStrokes[4] = 40;
        b.state.LengthClassStrokes[4] = 44;
        c.change(b.state);
        const core::CombinedStatistics combined = core::CombineCourses({a, b});
        const core::CourseState& s = combined.state;
        EXPECT_EQ(combined.holeFiguresAvailable, c.holeFigures);
        EXPECT_EQ(combined.lengthClassesAvailable, c.lengthClasses);
        // Figures that are not available are not shown as if they were one course's.
        EXPECT_EQ(s.HoleStrokes[1], c.holeFigures ? 19 : 0);
        EXPECT_EQ(s.HoleResults[1][3], c.holeFigures ? 3 : 0);
        EXPECT_EQ(s.LengthClassStrokes[4], c.lengthClasses ? 84 : 0);
        // Kept hole counts per length class are a's own counts, not a sum of both courses.
        EXPECT_EQ(s.LengthClassHoles[4], c.lengthClasses ? a.state.LengthClassHoles[4] : 0);
        // A par is kept only where both courses agree. The test expects the fixture's par at hole
        // 7 to be 5, and a hole corrected to 4 combines to 0.
        EXPECT_EQ(s.HolePar[7], a.state.HolePar[7] == b.state.HolePar[7] ? 5 : 0);
    }
}

TEST(CombineCourses, FairwaysAreCountedOverEachCoursesOwn) {
    // Both courses keep the fixture's fairways per round, which the test expects to be 14, so the
    // chances are 14 times 5 games = 70.
    core::FoldedCourse a = Folded(2), b = Folded(3);
    a.state.FairwaysHitTotal = 20;
    b.state.FairwaysHitTotal = 30;
    const core::CombinedStatistics same = core::CombineCourses({a, b});
    EXPECT_EQ(same.state.FairwaysPerRound, 14);
    EXPECT_EQ(same.fairwayChances, 70);

    // With differing per-round counts there is no common figure, so it becomes 0. The chances are
    // then summed course by course, 2 × 14 + 3 × 18 = 82, while the hits still add to 50.
    b.state.FairwaysPerRound = 18;
    const core::CombinedStatistics differing = core::CombineCourses({a, b});
    EXPECT_EQ(differing.state.FairwaysPerRound, 0);
    EXPECT_EQ(differing.fairwayChances, 2 * 14 + 3 * 18);
    EXPECT_EQ(differing.state.FairwaysHitTotal, 50);
}

// Fills every value with the day offset from January 1 times 10 plus the course number, so course
// 1's round on day 28 reads 281. This lets each expected slot be traced to one round.
core::RecentRound Recent(double date, int course, size_t index) {
    core::RecentRound round{{date, course, index}, {}};
    round.values.fill(static_cast<int>(date - Day(2026, 1, 1)) * 10 + course);
    return round;
}

TEST(CombineCourses, TheLastTwentyAreTheMostRecentOfAllByDate) {
    // The first course played every other day from January 1, the second from January 2,
    // and both on January 29.
    core::FoldedCourse a = Folded(15), b = Folded(12);
    for (int i = 0; i < 15; ++i)
        a.recent.push_back(Recent(Day(2026, 1, 1) + 2 * i, 0, static_cast<size_t>(i)));
    for (int i = 0; i < 11; ++i)
        b.recent.push_back(Recent(Day(2026, 1, 2) + 2 * i, 1, static_cast<size_t>(i)));
    // January 29 is day 28, the same day as a's last round. On an equal date the lower course
    // number sorts first, so 281 comes last.
    b.recent.push_back(Recent(Day(2026, 1, 29), 1, 11)); // dated as the first's last
    std::vector<int> expected;
    // Days 0..28 of the first (even), 1..21 of the second (odd) and its day 28: the latest
    // 20 of the 27 rounds start from day 7; on day 28 the first course comes first.
    for (int day = 7; day <= 21; ++day)
        expected.push_back(day * 10 + day % 2);
    for (int day = 22; day <= 28; day += 2)
        expected.push_back(day * 10);
    expected.push_back(281);
    // Of 15 + 12 = 27 rounds, days 7 to 21 give 15 values, a's days 22 to 28 give 4 more, and 281
    // gives one: 20 in all.
    ASSERT_EQ(expected.size(), 20u);

    const core::CourseState s = core::CombineCourses({a, b}).state;
    EXPECT_EQ(s.RecentCount, 20);
    // The twenty fill slots 1 to 20, oldest first, in every recent array.
    for (auto array : core::RecentArrays)
        EXPECT_EQ(std::vector<int>((s.*array).begin() + 1, (s.*array).begin() + 21), expected);
    // The slot after the twenty is left at zero.
    EXPECT_EQ((s.*core::RecentArrays[0])[21], 0);
}

TEST(CombineCourses, CoursesWithoutRoundsAddNothing) {
    // The unplayed course has zero games. Its other name, changed par, early first date and recent
    // round would each alter the result if it were counted.
    core::FoldedCourse played = Folded(3), unplayed = Folded(0);
    played.state.RoundStrokesTotal = 250;
    played.state.RecentCount = 3;
    played.state.RecentRoundScore[1] = 84; // one course keeps its order saved
    unplayed.state.CourseName = "Old Mill";
    unplayed.state.HolePar[1] = 3;
    unplayed.state.FirstDate = {Day(1990, 1, 1), false};
    unplayed.recent.push_back(Recent(Day(2026, 1, 1), 1, 0));

    const core::CombinedStatistics combined = core::CombineCourses({unplayed, played});
    // The result equals the played state exactly. Hole figures stay available despite the other
    // course name, because a course without rounds is not compared. Only played courses are
    // counted.
    EXPECT_EQ(combined.state, played.state);
    EXPECT_EQ(combined.courses, 1);
    EXPECT_TRUE(combined.holeFiguresAvailable);

    // With no played course at all, the result has zero games and zero courses.
    const core::CombinedStatistics none = core::CombineCourses({unplayed, unplayed});
    EXPECT_EQ(none.state.GamesRecorded, 0);
    EXPECT_EQ(none.courses, 0);
}

} // namespace
