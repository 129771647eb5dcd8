/*
 * Tests ComputeSelection, which turns chosen rounds of one or more courses into the figures of a
 * single course state. The default selection returns the course file's state unchanged. Any other
 * selection saves its chosen rounds into a copy, as SaveRound would, with dates taken from the
 * rounds. Several courses combine their totals, order their last rounds by date, and drop the hole
 * figures unless the holes match. The tests also check the rounds left out because they came
 * before a history, unfinished rounds, and the refusals the windows and reports give.
 */
#include "core/files/course_file.h"
#include "core/selections/selection_statistics.h"
#include "core/stats/statistics_reports.h"
#include "file_fixtures.h"
#include "selections/selection_fixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using selection_fixtures::Day;
using selection_fixtures::HistoryFromNew;
using selection_fixtures::LoadCourse;
using selection_fixtures::RoundOf;
using selection_fixtures::Saved;

// Comparing the full rewritten file text checks every saved field of two states at once.
std::string FileText(const core::CourseState& course) {
    return core::CourseFileText(course, core::CourseFileKind::Rewrite);
}

TEST(SelectionStatistics, TheDefaultIsTheCourseFileAsItIs) {
    // Four rounds counted before the history began, and two kept since.
    const core::CourseState before = LoadCourse(selection_fixtures::FourRoundsPath());
    // Four earlier rounds plus one kept round; the course state is then replaced by the file as
    // saving that round leaves it.
    core::CourseRounds course{before, {RoundOf(before, Day(1996, 7, 4), 10)}, 4};
    course.course = Saved(before, course.rounds);

    // With no kept rounds the default still gives back the file, byte for byte the same as the
    // fixture.
    const core::SelectionStatistics onlyEarlier =
        core::ComputeSelection({{before, {}, 4}}, core::AllRounds());
    EXPECT_EQ(FileText(onlyEarlier.figures.state),
              file_fixtures::ReadBytes(selection_fixtures::FourRoundsPath()));

    const core::SelectionStatistics all = core::ComputeSelection({course}, core::AllRounds());
    EXPECT_TRUE(all.isDefault);
    EXPECT_EQ(FileText(all.figures.state), FileText(course.course));
    // The default counts the earlier rounds too: 4 + 1 = 5, with none left out.
    EXPECT_EQ(all.rounds, 5);
    EXPECT_EQ(all.leftOut, 0);
    EXPECT_TRUE(all.figures.holeFiguresAvailable);
    // The first day comes from the file's own first date; the last from the one kept round, July
    // 4, 1996.
    EXPECT_EQ(all.firstRound, course.course.FirstDate.dayNumber);
    EXPECT_EQ(all.lastRound, Day(1996, 7, 4));
}

// Rounds saved out of date order into a course whose history began with it.
std::vector<core::ScorecardRound> Season(const core::CourseState& course) {
    // Scores 80, 86, 75, 83 and 92, dated May 2, April 11, July 19, June 6 and April 30.
    return {RoundOf(course, Day(2026, 5, 2), 8), RoundOf(course, Day(2026, 4, 11), 14),
            RoundOf(course, Day(2026, 7, 19), 3), RoundOf(course, Day(2026, 6, 6), 11),
            RoundOf(course, Day(2026, 4, 30), 20)};
}

TEST(SelectionStatistics, EveryRoundOfACourseFoldsBackToItsFile) {
    const core::CourseState fresh = LoadCourse(selection_fixtures::NewCoursePath());
    const core::CourseRounds course = HistoryFromNew(fresh, Season(fresh));
    // A course with neither kept nor earlier rounds adds nothing, so it does not change the
    // figures.
    const core::CourseRounds otherWithoutRounds{
        LoadCourse(selection_fixtures::FourRoundsPath()), {}, 0};

    // The default is the file; any other way of taking every round folds them again into
    // a fresh copy, whose period is that of the rounds rather than the file's creation.
    core::CourseState expected = course.course;
    // The earliest round is April 11 (score 86) and the latest July 19 (score 75).
    expected.FirstDate = {Day(2026, 4, 11), false};
    expected.LastDate = Day(2026, 7, 19);
    const struct {
        const char* name;
        std::vector<core::CourseRounds> courses;
        core::RoundFilter filter;
        // Held by reference; course.course and expected both outlive the cases array.
        const core::CourseState& state;
    } cases[] = {
        {"the default", {course}, core::AllRounds(), course.course},
        {"a period holding every round",
         {course},
         core::RoundsIn({Day(2026, 1, 1), Day(2026, 12, 31)}),
         expected},
        {"the last rounds, as many as there are", {course}, core::LastRounds(5), expected},
        {"with a course that has no rounds",
         {course, otherWithoutRounds},
         core::AllRounds(),
         expected},
    };
    // Every case takes all five rounds, so none is left out and the hole figures stay available;
    // only the default keeps the file's creation date.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const core::SelectionStatistics selection = core::ComputeSelection(c.courses, c.filter);
        EXPECT_EQ(FileText(selection.figures.state), FileText(c.state));
        EXPECT_EQ(selection.rounds, 5);
        EXPECT_EQ(selection.leftOut, 0);
        EXPECT_TRUE(selection.figures.holeFiguresAvailable);
    }
}

TEST(SelectionStatistics, APeriodIsItsRoundsSavedIntoAFreshCopy) {
    const core::CourseState fresh = LoadCourse(selection_fixtures::NewCoursePath());
    const std::vector<core::ScorecardRound> season = Season(fresh);
    const core::CourseRounds course = HistoryFromNew(fresh, season);

    // April 15 to June 30 holds rounds 1, 4 and 5 (80, 83 and 92), saved in that order.
    const core::SelectionStatistics selection =
        core::ComputeSelection({course}, core::RoundsIn({Day(2026, 4, 15), Day(2026, 6, 30)}));
    // The expected copy has no statistics, and both of its dates are set to April 30, the earliest
    // chosen round, before the three rounds are saved into it.
    core::CourseState copy = core::CourseWithoutStatistics(fresh);
    copy.FirstDate = {Day(2026, 4, 30), false};
    copy.LastDate = Day(2026, 4, 30);
    EXPECT_EQ(FileText(selection.figures.state),
              FileText(Saved(copy, {season[0], season[3], season[4]})));

    const core::CourseState& state = selection.figures.state;
    EXPECT_EQ(state.GamesRecorded, 3);
    // 80 + 83 + 92 = 255.
    EXPECT_EQ(state.RoundStrokesTotal, 80 + 83 + 92);
    EXPECT_EQ(state.BestRound, 80);
    EXPECT_EQ(state.HighestRound, 92);
    EXPECT_EQ(state.RecentCount, 3);
    // RecentRoundScore is numbered from 1. With only three rounds, slot 4 stays 0.
    EXPECT_EQ((std::vector<int>{state.RecentRoundScore[1], state.RecentRoundScore[2],
                                state.RecentRoundScore[3], state.RecentRoundScore[4]}),
              (std::vector<int>{80, 83, 92, 0}))
        << "one course's last rounds stay in the order saved";
    EXPECT_EQ(state.FirstDate, (core::VariantDate{Day(2026, 4, 30), false}));
    // Saving the rounds moves the last date on to June 6, the latest chosen round, while the first
    // date stays April 30.
    EXPECT_EQ(state.LastDate, Day(2026, 6, 6));
    EXPECT_EQ(selection.firstRound, Day(2026, 4, 30));
    EXPECT_EQ(selection.lastRound, Day(2026, 6, 6));
}

TEST(SelectionStatistics, TheLastRoundsGoByDateThenByTheOrderSaved) {
    const core::CourseState fresh = LoadCourse(selection_fixtures::NewCoursePath());
    const double may = Day(2026, 5, 2);
    // Scores 80, 81, 82, 83 and 84, dated May 2, April 1, May 2, June 1 and May 2.
    const core::CourseRounds course = HistoryFromNew(
        fresh, {RoundOf(fresh, may, 8), RoundOf(fresh, Day(2026, 4, 1), 9), RoundOf(fresh, may, 10),
                RoundOf(fresh, Day(2026, 6, 1), 11), RoundOf(fresh, may, 12)});

    // The latest three are June 1 (83) and the two later-saved May 2 rounds (82 and 84). They are
    // folded in the order saved, so the recent scores read 82, 83, 84.
    const core::CourseState& state =
        core::ComputeSelection({course}, core::LastRounds(3)).figures.state;
    EXPECT_EQ(state.GamesRecorded, 3);
    EXPECT_EQ((std::vector<int>{state.RecentRoundScore[1], state.RecentRoundScore[2],
                                state.RecentRoundScore[3]}),
              (std::vector<int>{82, 83, 84}));
    EXPECT_EQ(state.FirstDate.dayNumber, may);
    EXPECT_EQ(state.LastDate, Day(2026, 6, 1));
}

// Tarn Hill (White, par 72 with four par 3s and four par 5s, 14 fairways) and Tarnwick
// Downs (Gold, eighteen par 4s, 18 fairways). Every round: two putts a hole, 7 fairways;
// its extra strokes fall on the holes from the first on.
TEST(SelectionStatistics, TwoCoursesCombineAsWorkedOutByHand) {
    const core::CourseState hill = LoadCourse(selection_fixtures::NewCoursePath());
    const core::CourseState downs =
        LoadCourse(std::string(TARNWICK_FIXTURES) + "/stats/no_rounds.crs");
    // Hill: 8 over on holes 1 to 8 and 3 over on holes 1 to 3. Downs: 18 over, one on every hole;
    // 6 over; and 13 over on holes 1 to 13.
    const std::vector<core::CourseRounds> courses = {
        HistoryFromNew(hill,
                       {RoundOf(hill, Day(2026, 3, 1), 8), RoundOf(hill, Day(2026, 3, 15), 3)}),
        HistoryFromNew(downs,
                       {RoundOf(downs, Day(2026, 3, 10), 18), RoundOf(downs, Day(2026, 3, 15), 6),
                        RoundOf(downs, Day(2026, 2, 1), 13)})};
    const core::SelectionStatistics selection = core::ComputeSelection(courses, core::AllRounds());
    const core::CourseState& s = selection.figures.state;

    // Round   course  date   score front back greens(at par)
    // 1       Hill    03-01  80    44    36   10
    // 2       Hill    03-15  75    39    36   15
    // 3       Downs   03-10  90    45    45    0
    // 4       Downs   03-15  78    42    36   12
    // 5       Downs   02-01  85    45    40    5
    EXPECT_EQ(selection.rounds, 5);
    EXPECT_EQ(s.GamesRecorded, 5);
    // 80 + 75 + 90 + 78 + 85 = 408.
    EXPECT_EQ(s.RoundStrokesTotal, 408);
    EXPECT_EQ(s.FrontStrokesTotal, 215);
    EXPECT_EQ(s.BackStrokesTotal, 193);
    EXPECT_EQ(s.BestRound, 75);
    EXPECT_EQ(s.BestFront, 39);
    EXPECT_EQ(s.BestBack, 36);
    EXPECT_EQ(s.HighestRound, 90);
    // 90 is not under 90, so four rounds are under 90; 75 and 78 are the two under 80.
    EXPECT_EQ(
        (std::vector<int>{s.RoundsUnder100, s.RoundsUnder90, s.RoundsUnder80, s.RoundsUnder70}),
        (std::vector<int>{5, 4, 2, 0}));
    EXPECT_EQ(s.FrontUnder40, 1);
    EXPECT_EQ(s.BackUnder40, 3);
    // Two putts on each of 18 holes in 5 rounds: 180 putts, 90 two-putt holes, and a low round of
    // 36.
    EXPECT_EQ(s.RoundPuttsTotal, 180);
    EXPECT_EQ(s.LowRoundPutts, 36);
    EXPECT_EQ(s.TwoPuttTotal, 90);
    // A hole played at par counts as a green in regulation with two putts: 10 + 15 + 0 + 12 + 5 =
    // 42, and 84 putts on them.
    EXPECT_EQ(s.GreensInRegulationTotal, 42);
    EXPECT_EQ(s.GreensInRegulationPutts, 84);
    EXPECT_EQ(s.ParsTotal, 42);
    // No round has more than one extra stroke on a hole, so the 90 holes are 42 pars and 48
    // bogeys.
    EXPECT_EQ(s.BogeysTotal, 48);
    EXPECT_EQ(s.MostPars, 15);
    EXPECT_EQ(s.MostOverParHoles, 18);
    // Par 3, 4 and 5 holes: Hill has four par 3s and four par 5s, so 2 × 4 = 8 of each. The par 4s
    // are 2 × 10 + 3 × 18 = 74.
    EXPECT_EQ(s.ParHolesPlayed, (std::array<int, 3>{8, 74, 8}));
    // Hill's par 3s are holes 3, 6, 11 and 15: 24 par strokes, plus one each on holes 3 and 6 in
    // the 80 and on hole 3 in the 75, gives 27. Par 5s (holes 2, 7, 12, 17): 40 + 2 + 1 = 43. Par
    // 4s: 408 − 27 − 43 = 338.
    EXPECT_EQ(s.ParStrokesTotal, (std::array<int, 3>{27, 338, 43}));
    EXPECT_EQ(s.FairwaysHitTotal, 35);

    // Different fairways per round: the share is taken over 2 x 14 + 3 x 18 fairways.
    EXPECT_EQ(s.FairwaysPerRound, 0);
    // 2 × 14 + 3 × 18 = 28 + 54 = 82.
    EXPECT_EQ(selection.figures.fairwayChances, 82);
    // 35 hits of 82 chances as a percentage, about 42.68.
    EXPECT_FLOAT_EQ(*core::SelectionFairwaysHitPercent(selection), 3500.0f / 82.0f);

    // The last rounds by date; March 15 on both: Tarn Hill was selected first.
    EXPECT_EQ(s.RecentCount, 5);
    EXPECT_EQ((std::vector<int>(s.RecentRoundScore.begin() + 1, s.RecentRoundScore.begin() + 7)),
              (std::vector<int>{85, 80, 90, 75, 78, 0}));
    EXPECT_EQ((std::vector<int>(s.RecentGreens.begin() + 1, s.RecentGreens.begin() + 6)),
              (std::vector<int>{5, 10, 0, 15, 12}));
    EXPECT_EQ((std::vector<int>(s.RecentFrontScore.begin() + 1, s.RecentFrontScore.begin() + 6)),
              (std::vector<int>{45, 44, 45, 39, 42}));
    EXPECT_EQ(s.FirstDate.dayNumber, Day(2026, 2, 1));
    EXPECT_EQ(s.LastDate, Day(2026, 3, 15));

    EXPECT_EQ(s.CourseName, "Tarn Hill Golf Club + Tarnwick Downs");
    EXPECT_EQ(s.TeeName, "White + Gold");
    // The holes of the two courses differ, so per-hole and length-class figures are unavailable
    // and their arrays are left all zero.
    EXPECT_FALSE(selection.figures.holeFiguresAvailable);
    EXPECT_FALSE(selection.figures.lengthClassesAvailable);
    EXPECT_EQ(s.HoleStrokes, (core::OneBased<int, core::HoleCount>{}));
    EXPECT_EQ(s.LengthClassHoles, (std::array<int, core::LengthClassCount>{}));
}

TEST(SelectionStatistics, TheLastTwentyOfSeveralCoursesGoByDateNotByTheOrderSaved) {
    // Tarn Hill's rounds were typed in from the newest back: the 20 it keeps as its last
    // are the oldest by date. Tarnwick Downs has one round older than them all.
    const core::CourseState hill = LoadCourse(selection_fixtures::NewCoursePath());
    const core::CourseState downs =
        LoadCourse(std::string(TARNWICK_FIXTURES) + "/stats/no_rounds.crs");
    std::vector<core::ScorecardRound> backwards;
    // Round i is dated June 30 − i and scores 72 + i, so later entries are older and higher.
    for (int i = 0; i < 25; ++i)
        backwards.push_back(RoundOf(hill, Day(2026, 6, 30) - i, i));
    const std::vector<core::CourseRounds> courses = {
        HistoryFromNew(hill, backwards),
        HistoryFromNew(downs, {RoundOf(downs, Day(2026, 6, 1), 28)})};

    const core::CourseState& s = core::ComputeSelection(courses, core::AllRounds()).figures.state;
    std::vector<int> expected; // June 11 to June 30
    // The 20 latest by date are June 11 (91) to June 30 (72), listed oldest first.
    for (int i = 19; i >= 0; --i)
        expected.push_back(72 + i);
    EXPECT_EQ(s.RecentCount, 20);
    EXPECT_EQ(std::vector<int>(s.RecentRoundScore.begin() + 1, s.RecentRoundScore.begin() + 21),
              expected);
    // The Downs round is older than all twenty, so it is not among the last rounds, yet it still
    // counts as the highest round.
    EXPECT_EQ(s.HighestRound, 100);
}

TEST(SelectionStatistics, RoundsFromBeforeTheHistoryAreCountedAsLeftOut) {
    const core::CourseState before = LoadCourse(selection_fixtures::FourRoundsPath());
    // Four earlier rounds and two kept ones, May 1 and May 8, 1996.
    core::CourseRounds course{
        before, {RoundOf(before, Day(1996, 5, 1), 10), RoundOf(before, Day(1996, 5, 8), 12)}, 4};
    course.course = Saved(before, course.rounds);
    const core::CourseState fresh = LoadCourse(selection_fixtures::NewCoursePath());
    const core::CourseRounds other = HistoryFromNew(fresh, {RoundOf(fresh, Day(1996, 5, 2), 9)});

    const struct {
        const char* name;
        std::vector<core::CourseRounds> courses;
        core::RoundFilter filter;
        int rounds;
        int leftOut;
    } cases[] = {
        {"the default keeps them", {course}, core::AllRounds(), 6, 0},
        {"a period", {course}, core::RoundsIn({Day(1990, 1, 1), Day(1999, 12, 31)}), 2, 4},
        {"the last rounds", {course}, core::LastRounds(20), 2, 4},
        {"a period without a round",
         {course},
         core::RoundsIn({Day(2020, 1, 1), Day(2020, 1, 2)}),
         0,
         4},
        {"every round of two courses", {course, other}, core::AllRounds(), 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const core::SelectionStatistics selection = core::ComputeSelection(c.courses, c.filter);
        EXPECT_EQ(selection.rounds, c.rounds);
        EXPECT_EQ(selection.figures.state.GamesRecorded, c.rounds);
        EXPECT_EQ(selection.leftOut, c.leftOut);
    }
    // Empty for zero, then singular or plural wording.
    EXPECT_EQ(core::LeftOutText(0), "");
    EXPECT_EQ(core::LeftOutText(1),
              "1 round saved before the history began is not in this selection.");
    EXPECT_EQ(core::LeftOutText(4),
              "4 rounds saved before the history began are not in this selection.");
}

TEST(SelectionStatistics, ARoundWithoutAScoreOnEveryHoleIsNotFolded) {
    const core::CourseState fresh = LoadCourse(selection_fixtures::NewCoursePath());
    core::ScorecardRound unfinished = RoundOf(fresh, Day(2026, 5, 3), 0);
    // Hole 12 has no score, so this round lacks a score on every hole.
    unfinished.HoleScore[12] = 0;
    const core::CourseRounds course{
        fresh,
        {RoundOf(fresh, Day(2026, 5, 1), 4), unfinished, RoundOf(fresh, Day(2026, 5, 2), 6)},
        0};
    // LastRounds(3) takes all three, but the unfinished May 3 round is not folded. Two rounds
    // remain, 76 + 78, and the last round is May 2, not May 3.
    const core::SelectionStatistics selection =
        core::ComputeSelection({course}, core::LastRounds(3));
    EXPECT_EQ(selection.rounds, 2);
    EXPECT_EQ(selection.figures.state.RoundStrokesTotal, 76 + 78);
    EXPECT_EQ(selection.lastRound, Day(2026, 5, 2));
}

TEST(SelectionStatistics, WithoutRoundsItIsRefusedLikeACourseWithoutRounds) {
    const core::CourseState fresh = LoadCourse(selection_fixtures::NewCoursePath());
    const core::CourseRounds empty{fresh, {}, 0};
    const core::CourseRounds played = HistoryFromNew(fresh, {RoundOf(fresh, Day(2026, 5, 1), 4)});
    // The same rounds, differing only in tee name.
    core::CourseRounds otherTee = played;
    otherTee.course.TeeName = "Blue";

    // A default selection without rounds gets the same refusal as a course file without scores.
    // Reports give the nothing-to-report text and title.
    const auto defaultRefusal = core::ComputeSelection({empty}, core::AllRounds());
    ASSERT_TRUE(core::StatisticsRefusal(defaultRefusal));
    EXPECT_EQ(core::StatisticsRefusal(defaultRefusal)->text,
              "You have no scores entered in this file.");
    EXPECT_EQ(core::StatisticsRefusal(defaultRefusal)->title, "Access Denied");
    EXPECT_EQ(core::ReportRefusal(defaultRefusal)->text, core::NothingToReportText);
    EXPECT_EQ(core::ReportRefusal(defaultRefusal)->title, core::NothingToReportTitle);

    // A period without rounds gets the selection's own wording, in the window, the reports and the
    // hole figures alike.
    const auto emptyPeriod =
        core::ComputeSelection({played}, core::RoundsIn({Day(2027, 1, 1), Day(2027, 12, 31)}));
    ASSERT_TRUE(core::StatisticsRefusal(emptyPeriod));
    EXPECT_EQ(core::StatisticsRefusal(emptyPeriod)->text, "There are no rounds in this selection.");
    EXPECT_EQ(core::ReportRefusal(emptyPeriod)->text,
              "Nothing to report. There are no rounds in this selection.");
    EXPECT_EQ(core::HoleFiguresRefusal(emptyPeriod)->text,
              "There are no rounds in this selection.");

    // Statistics combine across tees, but hole figures need one course and tee.
    const auto twoTees = core::ComputeSelection({played, otherTee}, core::AllRounds());
    EXPECT_FALSE(core::StatisticsRefusal(twoTees));
    ASSERT_TRUE(core::HoleFiguresRefusal(twoTees));
    EXPECT_EQ(core::HoleFiguresRefusal(twoTees)->title, "One Course Needed");

    // Two files of the same course and tee (a new file each season) share their holes.
    const auto twoSeasons = core::ComputeSelection({played, played}, core::AllRounds());
    EXPECT_FALSE(core::HoleFiguresRefusal(twoSeasons));
    // Hole 1 is par 4 with one extra stroke in the round of 4 over, and it is counted for both
    // files: 2 × 5 = 10.
    EXPECT_EQ(twoSeasons.figures.state.HoleStrokes[1], 2 * (4 + 1));
}

} // namespace
