#include "core/base/day_number.h"
#include "core/handicap/whs_index.h"
#include "core/handicap/whs_report.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

using core::WhsRound;

const double Day = core::DayNumberFromDate(2024, 3, 1);

// Rounds on consecutive days, rated 72.0 on slope 113, so that each differential is the
// adjusted score minus 72 and a differential in tenths d is reached with a whole score
// only when d is a multiple of ten; the others use the rating.
std::vector<WhsRound> RoundsWithDifferentials(const std::vector<int>& tenths,
                                              double firstDay = Day) {
    std::vector<WhsRound> rounds;
    double date = firstDay;
    for (int d : tenths) {
        // rating = 100 - d/10 and score 100: (100 - rating) = d/10 on slope 113.
        rounds.push_back({date++, 100, 1000 - d, 1130});
    }
    return rounds;
}

TEST(WhsDifferential, RoundsHalvesUpwardExactly) {
    struct Case {
        int score;
        int ratingTenths;
        int slopeTenths;
        int expected;
    };
    // 113 x 18 / 120 is 16.95 exactly, which binary floating point holds as 16.9499...
    // A minus half goes up too: -5.65 -> -5.6.
    const Case cases[] = {
        {90, 720, 1200, 170}, {78, 720, 1200, 57},  {66, 720, 1200, -56}, {85, 723, 1130, 127},
        {72, 720, 1130, 0},   {85, 705, 1250, 131}, {95, 713, 1310, 204}, {80, 720, 1300, 70},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::ScoreDifferentialTenths(c.score, c.ratingTenths, c.slopeTenths), c.expected)
            << c.score << " on " << c.ratingTenths << "/" << c.slopeTenths;
    // A rating held in single precision still lands on its tenth.
    EXPECT_EQ(core::ToTenths(72.3f), 723);
    EXPECT_EQ(core::ToTenths(113.0f), 1130);
}

TEST(WhsIndex, FollowsTheTableForFewerThanTwentyDifferentials) {
    struct Case {
        std::vector<int> differentials;
        std::optional<int> index;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{100, 120}, std::nullopt},
        {{100, 120, 140}, 80},                        // lowest 1 minus 2.0
        {{100, 120, 140, 90}, 80},                    // lowest 1 minus 1.0
        {{100, 120, 140, 90, 200}, 90},               // lowest 1
        {{100, 120, 140, 90, 200, 95}, 83},           // (9.0 + 9.5) / 2 - 1.0 = 8.25
        {{100, 101, 140, 150, 160, 170, 180}, 101},   // 10.05 rounds up to 10.1
        {{-15, -20, 30, 40, 50, 60, 70, 80, 90}, -2}, // (-1.5 - 2.0 + 3.0) / 3 = -0.17
        {{100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210}, 115},
        {{100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240}, 120},
        {{100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260},
         125},
        {{100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 270,
          280},
         130},
    };
    for (const Case& c : cases) {
        core::WhsHistory history =
            core::ComputeWhsHistory(RoundsWithDifferentials(c.differentials));
        EXPECT_EQ(history.indexTenths, c.index) << c.differentials.size() << " differentials";
    }
}

TEST(WhsIndex, AverageOfANegativeHalfRoundsUpward) {
    // Seven differentials: the lowest two, -1.0 and -1.1, average -1.05 -> -1.0 ("+1.0").
    core::WhsHistory history =
        core::ComputeWhsHistory(RoundsWithDifferentials({-10, -11, 50, 60, 70, 80, 90}));
    EXPECT_EQ(history.indexTenths, -10);
    EXPECT_EQ(core::WhsIndexText(history.indexTenths), "+1.0");
}

TEST(WhsIndex, TwentyDifferentialsUseTheLowestEightAndMarkThem) {
    std::vector<int> d;
    for (int i = 0; i < 20; ++i)
        d.push_back(100 + 10 * ((i * 7) % 20)); // 10.0 .. 29.0 in a shuffled order
    core::WhsHistory history = core::ComputeWhsHistory(RoundsWithDifferentials(d));
    // (10.0 + 11.0 + ... + 17.0) / 8 = 13.5, softly capped against the low index of
    // 8.0 (three rounds, 10.0 - 2.0): 13.5 - 2.5 / 2 = 12.25.
    EXPECT_EQ(history.indexTenths, 123);
    EXPECT_EQ(history.lowIndexTenths, 80);
    EXPECT_TRUE(history.softCap);
    ASSERT_EQ(history.recent.size(), 20u);
    int marked = 0;
    for (size_t i = 0; i < history.recent.size(); ++i) {
        int differential = history.rounds[history.recent[i]].differentialTenths;
        EXPECT_EQ(history.counting[i], differential < 180) << differential;
        marked += history.counting[i];
    }
    EXPECT_EQ(marked, 8);
    // Newest first.
    EXPECT_EQ(history.rounds[history.recent[0]].date, Day + 19);
}

TEST(WhsIndex, OnlyTheTwentyMostRecentByDateCount) {
    // 25 rounds saved out of date order: the five oldest dates are saved last.
    std::vector<WhsRound> rounds = RoundsWithDifferentials(std::vector<int>(20, 200), Day + 5);
    std::vector<WhsRound> old = RoundsWithDifferentials({250, 250, 250, 250, 250}, Day);
    rounds.insert(rounds.end(), old.begin(), old.end());
    core::WhsHistory history = core::ComputeWhsHistory(rounds);
    EXPECT_EQ(history.indexTenths, 200);
    EXPECT_EQ(history.rounds.front().date, Day);
    EXPECT_EQ(history.rounds.front().savedPosition, 20u);
}

TEST(WhsIndex, SameDayRoundsKeepTheOrderSaved) {
    std::vector<WhsRound> rounds = RoundsWithDifferentials({100, 200, 300});
    for (WhsRound& r : rounds)
        r.date = Day;
    core::WhsHistory history = core::ComputeWhsHistory(rounds);
    EXPECT_EQ(history.rounds[0].savedPosition, 0u);
    EXPECT_EQ(history.rounds[2].savedPosition, 2u);
    // A same-day round never finds an index in force: no earlier day.
    EXPECT_FALSE(history.rounds[2].indexBefore);
}

TEST(WhsIndex, NeverAboveFiftyFour) {
    core::WhsHistory history =
        core::ComputeWhsHistory(RoundsWithDifferentials({600, 610, 620, 630, 640}));
    EXPECT_EQ(history.indexTenths, 540);
    EXPECT_EQ(core::WhsIndexText(history.indexTenths), "54.0");
}

TEST(WhsCaps, SoftAndHardCapAgainstTheLowIndex) {
    struct Case {
        int average;
        int low;
        int index;
        bool soft;
        bool hard;
    };
    const Case cases[] = {
        {116, 65, 106, true, false}, // 11.6 - (11.6 - 6.5 - 3.0) / 2 = 10.55 -> 10.6
        {182, 102, 152, true, true}, // 18.2 - 2.5 = 15.7, held at 10.2 + 5.0
        {95, 65, 95, false, false},  // exactly 3.0 above: nothing taken off
        {90, 100, 90, false, false}, // below the low index
        {-5, -50, -12, true, false}, // plus indexes: -0.5 - 0.75 = -1.25 -> -1.2
    };
    for (const Case& c : cases) {
        core::CappedIndex capped = core::ApplyWhsCaps(c.average, c.low);
        EXPECT_EQ(capped.indexTenths, c.index) << c.average << " against " << c.low;
        EXPECT_EQ(capped.softCap, c.soft) << c.average;
        EXPECT_EQ(capped.hardCap, c.hard) << c.average;
    }
}

TEST(WhsCaps, ApplyOnlyWithTwentyDifferentials) {
    // Twenty rounds at 10.0 give a low index of 8.0 (three rounds: 10.0 - 2.0), then
    // twenty at 30.0 push the average to 30.0, held at 8.0 + 5.0.
    std::vector<int> d(20, 100);
    d.insert(d.end(), 20, 300);
    core::WhsHistory history = core::ComputeWhsHistory(RoundsWithDifferentials(d));
    EXPECT_EQ(history.lowIndexTenths, 80);
    EXPECT_EQ(history.indexTenths, 130);
    EXPECT_TRUE(history.hardCap);
    EXPECT_TRUE(history.softCap);

    // With nineteen differentials no cap applies: (3 x 10.0 + 4 x 30.0) / 7 = 21.43.
    std::vector<int> few(3, 100);
    few.insert(few.end(), 16, 300);
    core::WhsHistory uncapped = core::ComputeWhsHistory(RoundsWithDifferentials(few));
    EXPECT_FALSE(uncapped.lowIndexTenths);
    EXPECT_EQ(uncapped.indexTenths, 214);
}

TEST(WhsCaps, LowIndexLooksBackAYearFromTheNewestRound) {
    struct Case {
        double gapDays; // from the day of twenty rounds at 10.0 to the day of twenty at 30.0
        std::optional<int> low;
        int index;
    };
    const Case cases[] = {{1, 80, 130}, {365, 80, 130}, {366, std::nullopt, 300}};
    for (const Case& c : cases) {
        std::vector<WhsRound> rounds = RoundsWithDifferentials(std::vector<int>(20, 100));
        std::vector<WhsRound> later = RoundsWithDifferentials(std::vector<int>(20, 300));
        for (WhsRound& r : rounds)
            r.date = Day;
        for (WhsRound& r : later)
            r.date = Day + c.gapDays; // the newest day's own rounds never make the low index
        rounds.insert(rounds.end(), later.begin(), later.end());
        core::WhsHistory history = core::ComputeWhsHistory(rounds);
        EXPECT_EQ(history.lowIndexTenths, c.low) << c.gapDays;
        EXPECT_EQ(history.indexTenths, c.index) << c.gapDays;
    }
}

TEST(WhsExceptionalScore, ReducesTheRecentTwentyAndFades) {
    struct Case {
        int exceptional;  // differential of the 21st round, index in force 20.0
        int reduction;    // what that round brings
        int indexAfter;   // index right after it
        int indexAfter19; // nineteen rounds of 20.0 later: the round still counts
        int indexAfter20; // twenty later: gone with its reduction
    };
    const Case cases[] = {
        // 7.0 below: 19 x 19.0 and 12.0: (12.0 + 7 x 19.0) / 8 = 18.125.
        {130, 10, 181, 190, 200},
        // 9.9 below still brings 1.0.
        {101, 10, 178, 186, 200},
        // 10.0 below: 19 x 18.0 and 8.0: (8.0 + 7 x 18.0) / 8 = 16.75. Once it has
        // gone, 20.0 is more than 3.0 above that low index: softly capped to 19.9.
        {100, 20, 168, 185, 199},
        // 6.9 below: nothing.
        {131, 0, 191, 191, 200},
    };
    for (const Case& c : cases) {
        std::vector<int> d(20, 200);
        d.push_back(c.exceptional);
        std::vector<int> after19 = d;
        after19.insert(after19.end(), 19, 200);
        std::vector<int> after20 = after19;
        after20.push_back(200);

        core::WhsHistory now = core::ComputeWhsHistory(RoundsWithDifferentials(d));
        EXPECT_EQ(now.rounds.back().indexBefore, 200);
        EXPECT_EQ(now.rounds.back().reductionTenths, c.reduction) << c.exceptional;
        EXPECT_EQ(now.indexTenths, c.indexAfter) << c.exceptional;
        EXPECT_EQ(now.reductionTenths, c.reduction);
        EXPECT_EQ(core::ComputeWhsHistory(RoundsWithDifferentials(after19)).indexTenths,
                  c.indexAfter19)
            << c.exceptional;
        core::WhsHistory faded = core::ComputeWhsHistory(RoundsWithDifferentials(after20));
        EXPECT_EQ(faded.indexTenths, c.indexAfter20) << c.exceptional;
        EXPECT_EQ(faded.reductionTenths, 0);
    }
}

TEST(WhsExceptionalScore, DecidedOnTheUnroundedDifferential) {
    struct Case {
        const char* what;
        int indexBefore;
        int score;
        int ratingTenths;
        int slopeTenths;
        int reduction;
    };
    const Case cases[] = {
        // 113 x 6.5 / 130 = 5.65 exactly, shown 5.7.
        {"6.95 below", 126, 77, 705, 1300, 0},
        {"7.05 below", 127, 77, 705, 1300, 10},
        {"9.95 below", 156, 77, 705, 1300, 10},
        // 113 x 6.3 / 91 = 7.823, shown 7.8: 7.0 below once rounded, 6.977 before.
        {"6.977 below, 7.0 rounded", 148, 79, 727, 910, 0},
        {"7.0 below", 148, 68, 602, 1130, 10},
        // 113 x 5.0 / 117 = 4.829, shown 4.8: 10.0 below once rounded, 9.971 before.
        {"9.971 below, 10.0 rounded", 148, 65, 600, 1170, 10},
        {"10.0 below", 148, 65, 602, 1130, 20},
        // A minus differential: -5.65 (shown -5.6) is 7.05 below 1.4 and 6.95 below 1.3.
        {"minus differential, 7.05 below", 14, 64, 705, 1300, 10},
        {"minus differential, 6.95 below", 13, 64, 705, 1300, 0},
    };
    for (const Case& c : cases) {
        core::UnroundedDifferential d =
            core::UnroundedDifferentialTenths(c.score, c.ratingTenths, c.slopeTenths);
        EXPECT_EQ(core::ExceptionalScoreReductionTenths(c.indexBefore, d), c.reduction) << c.what;
    }
}

TEST(WhsExceptionalScore, NoneWithoutAnIndex) {
    // The third round is far below the first two, but there is no index yet.
    core::WhsHistory history = core::ComputeWhsHistory(RoundsWithDifferentials({300, 300, 0}));
    EXPECT_EQ(history.rounds[2].reductionTenths, 0);
    EXPECT_EQ(history.indexTenths, -20);
}

TEST(WhsCourseHandicap, RoundsHalvesUpward) {
    struct Case {
        int index;
        int slope;
        int rating;
        int par;
        int expected;
    };
    const Case cases[] = {
        {120, 1250, 712, 72, 12},                           // 13.27 - 0.8 = 12.47
        {113, 1130, 722, 72, 12},                           // 11.3 + 0.2 = 11.5 exactly
        {-13, 1130, 718, 72, -1},                           // -1.3 - 0.2 = -1.5 exactly
        {0, 1130, 700, 72, -2},   {540, 1550, 780, 72, 80}, // 74.07 + 6.0
        {0, 1130, 715, 72, 0},                              // -0.5
        {0, 1130, 705, 72, -1},                             // -1.5
        {0, 1130, 725, 72, 1},                              // 0.5
        {-20, 1300, 720, 72, -2},                           // -2.30
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::WhsCourseHandicap(c.index, c.slope, c.rating, c.par), c.expected)
            << c.index << " on " << c.rating << "/" << c.slope;

    // As the window and the report write them: -0.5 is 0, -1.5 is a plus 1.
    core::WhsHistory scratch;
    scratch.indexTenths = 0;
    EXPECT_EQ(core::WhsCourseHandicapText(scratch, core::WhsCourse{715, 1130, 72}), "0");
    EXPECT_EQ(core::WhsCourseHandicapText(scratch, core::WhsCourse{705, 1130, 72}), "+1");
    EXPECT_EQ(core::WhsCourseHandicapText(scratch, std::nullopt), "N/A");
}

TEST(WhsNetDoubleBogey, CapsEachHoleByTheStrokesReceived) {
    struct Case {
        int courseHandicap;
        int strokeIndex;
        int strokes;
    };
    const Case cases[] = {
        {10, 1, 1},
        {10, 10, 1},
        {10, 11, 0},
        {10, 18, 0},
        {20, 1, 2},
        {20, 2, 2},
        {20, 3, 1},
        {20, 18, 1},
        {36, 18, 2},
        {-2, 18, -1},
        {-2, 17, -1},
        {-2, 16, 0},
        {-2, 1, 0},
        {0, 1, 0},
        // A stroke index not set (0) or out of range: only the whole 18s.
        {0, 0, 0},
        {10, 0, 0},
        {20, 0, 1},
        {-2, 0, 0},
        {-20, 0, -1},
        {10, 19, 0},
        {10, -3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::StrokesReceived(c.courseHandicap, c.strokeIndex), c.strokes)
            << c.courseHandicap << " on stroke index " << c.strokeIndex;

    std::array<int, 18> pars{}, indexes{}, strokes{};
    for (int i = 0; i < 18; ++i) {
        pars[i] = 4;
        indexes[i] = i + 1;
        strokes[i] = 10; // a blow-up on every hole
    }
    // A 10 handicap: par + 3 on stroke indexes 1..10, par + 2 on the rest.
    EXPECT_EQ(core::NetDoubleBogeyScore(strokes, pars, indexes, 10), 10 * 7 + 8 * 6);
    // A plus 2: par + 1 on stroke indexes 17 and 18.
    EXPECT_EQ(core::NetDoubleBogeyScore(strokes, pars, indexes, -2), 16 * 6 + 2 * 5);
    // No index yet: par + 5.
    EXPECT_EQ(core::NetDoubleBogeyScore(strokes, pars, indexes, std::nullopt), 18 * 9);
    // Scores under the cap stay as they are.
    strokes.fill(5);
    EXPECT_EQ(core::NetDoubleBogeyScore(strokes, pars, indexes, 10), 90);
}

// Worked examples published with the Rules of Handicapping or by golf bodies working
// through them. Where the Rules and this program part ways the comment says so.
TEST(WhsRulesExamples, ScoreDifferentials) {
    struct Case {
        const char* source;
        int score;
        int ratingTenths;
        int slopeTenths;
        int expected;
    };
    const Case cases[] = {
        // Rule 5.1a, as worked by Pecan Grove WGA: 113 / 125 x (94 - 73.0) = 18.98.
        {"Rule 5.1a, Pecan Grove", 94, 730, 1250, 190},
        // Rule 5.1a, as worked by intelligentgolf: 113 / 132 x (85 - 75.1) = 8.475.
        {"Rule 5.1a, intelligentgolf", 85, 751, 1320, 85},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::ScoreDifferentialTenths(c.score, c.ratingTenths, c.slopeTenths), c.expected)
            << c.source;

    // Rule 5.1c rounds minus differentials upward, toward 0: -1.54 and -1.55 to -1.5,
    // -1.56 to -1.6. Rule 5.1a: a half goes up, 12.75 to 12.8.
    struct Rounding {
        long long numerator;
        long long denominator;
        long long rounded;
    };
    const Rounding roundings[] = {
        {-154, 10, -15},
        {-155, 10, -15},
        {-156, 10, -16},
        {1275, 10, 128},
        {1274, 10, 127},
        // Exact halves on both sides of zero.
        {5, 10, 1},
        {-5, 10, 0},
        {15, 10, 2},
        {-15, 10, -1},
        {-25, 10, -2},
        {-151, 10, -15},
        {-149, 10, -15},
        {155, -10, -15},
        {-155, -10, 16},
    };
    for (const Rounding& r : roundings)
        EXPECT_EQ(core::RoundHalfUp(r.numerator, r.denominator), r.rounded)
            << r.numerator << " / " << r.denominator;

    // Played rounds on a course of slope 130, where 6.5 strokes make 5.65 exactly.
    struct Played {
        int score;
        int ratingTenths;
        int expected;
    };
    const Played played[] = {{64, 705, -56}, {77, 705, 57}, {70, 705, -4}, {71, 705, 4}};
    for (const Played& p : played)
        EXPECT_EQ(core::ScoreDifferentialTenths(p.score, p.ratingTenths, 1300), p.expected)
            << p.score;
}

TEST(WhsRulesExamples, APlusHandicappersHalfGoesUpward) {
    // Three rounds of 64 on a 70.5 / 130 course: -5.65 is -5.6, and the index -5.6 - 2.0.
    std::vector<WhsRound> rounds;
    for (int i = 0; i < 3; ++i)
        rounds.push_back({Day + i, 64, 705, 1300});
    core::WhsHistory history = core::ComputeWhsHistory(rounds);
    EXPECT_EQ(history.rounds[0].differentialTenths, -56);
    EXPECT_EQ(history.indexTenths, -76);
    EXPECT_EQ(core::WhsIndexText(history.indexTenths), "+7.6");
}

TEST(WhsRulesExamples, IndexFromFewerThanTwentyScores) {
    struct Case {
        const char* source;
        std::vector<int> differentials;
        int index;
    };
    const Case cases[] = {
        // Interpretation 5.2a/1: the lowest of three, 15.2, minus 2.0.
        {"5.2a/1", {153, 152, 166}, 132},
        // Interpretation 5.2a/2: 36.1 - 2.0 after three scores ...
        {"5.2a/2, three scores", {407, 424, 361}, 341},
        // ... and (36.1 + 40.7) / 2 - 1.0 = 37.4 after six.
        {"5.2a/2, six scores", {407, 424, 361, 459, 436, 450}, 374},
    };
    for (const Case& c : cases) {
        core::WhsHistory history =
            core::ComputeWhsHistory(RoundsWithDifferentials(c.differentials));
        EXPECT_EQ(history.indexTenths, c.index) << c.source;
        EXPECT_FALSE(history.softCap) << c.source;
        EXPECT_EQ(history.reductionTenths, 0) << c.source;
    }
}

TEST(WhsRulesExamples, SoftAndHardCap) {
    struct Case {
        const char* source;
        int average;
        int low;
        int index;
        bool hard;
    };
    const Case cases[] = {
        // Rule 5.8, USGA's cap examples: 11.6 - (5.1 - 3.0) / 2 = 10.55 -> 10.6.
        {"Rule 5.8 soft cap example", 116, 65, 106, false},
        // Rule 5.8, USGA's cap examples: 18.2 - 2.5 = 15.7, held at 10.2 + 5.0.
        {"Rule 5.8 hard cap example", 182, 102, 152, true},
        // Rule 5.8, USGA's FAQ: 13.4 against a low of 10.0 gives 13.2.
        {"Rule 5.8 FAQ", 134, 100, 132, false},
    };
    for (const Case& c : cases) {
        core::CappedIndex capped = core::ApplyWhsCaps(c.average, c.low);
        EXPECT_EQ(capped.indexTenths, c.index) << c.source;
        EXPECT_TRUE(capped.softCap) << c.source;
        EXPECT_EQ(capped.hardCap, c.hard) << c.source;

        // The same figures reached by replaying rounds: three at low + 2.0 set the low
        // index, then twenty whose lowest eight average the example's figure push the
        // first three out of the recent twenty.
        std::vector<int> d(3, c.low + 20);
        d.insert(d.end(), 8, c.average);
        d.insert(d.end(), 12, 400);
        core::WhsHistory history = core::ComputeWhsHistory(RoundsWithDifferentials(d));
        EXPECT_EQ(history.lowIndexTenths, c.low) << c.source;
        EXPECT_EQ(history.indexTenths, c.index) << c.source;
        EXPECT_TRUE(history.softCap) << c.source;
        EXPECT_EQ(history.hardCap, c.hard) << c.source;
    }
}

TEST(WhsRulesExamples, ExceptionalScore) {
    // Rule 5.9, as worked in the Danish Golf Union's 2024 handicap manual: an index of
    // 14.8 from the lowest 8 of 20; a differential of 6.8 (8.0 better) would bring it to
    // 13.5, and the reduction of 1.0 on all 20 makes it 12.5.
    std::vector<int> d = {200, 144, 144, 144, 145, 145, 145, 145, 172};
    d.insert(d.end(), 11, 200);
    core::WhsHistory before = core::ComputeWhsHistory(RoundsWithDifferentials(d));
    ASSERT_EQ(before.indexTenths, 148);
    EXPECT_FALSE(before.softCap);

    std::vector<int> exceptional = d;
    exceptional.push_back(68);
    core::WhsHistory after = core::ComputeWhsHistory(RoundsWithDifferentials(exceptional));
    EXPECT_EQ(after.rounds.back().indexBefore, 148);
    EXPECT_EQ(after.rounds.back().reductionTenths, 10);
    EXPECT_EQ(after.indexTenths, 125);
    EXPECT_FALSE(after.softCap);

    // Rule 5.9 takes the unrounded differential: 79 on a 72.7 / 91 course is 7.823
    // (shown 7.8), 6.977 below 14.8, so nothing is taken off: (7.8 + 3 x 14.4 + 4 x 14.5)
    // / 8 = 13.625 -> 13.6.
    std::vector<WhsRound> rounds = RoundsWithDifferentials(d);
    rounds.push_back({rounds.back().date + 1, 79, 727, 910});
    core::WhsHistory close = core::ComputeWhsHistory(rounds);
    EXPECT_EQ(close.rounds.back().differentialTenths, 78);
    EXPECT_EQ(close.rounds.back().reductionTenths, 0);
    EXPECT_EQ(close.indexTenths, 136);
}

TEST(WhsRulesExamples, CourseHandicap) {
    struct Case {
        const char* source;
        int index;
        int slope;
        int rating;
        int par;
        int expected;
    };
    const Case cases[] = {
        // Rule 6.1a, as worked by intelligentgolf: 11.4 x 132 / 113 + 4.1 = 17.42.
        {"intelligentgolf", 114, 1320, 751, 71, 17},
        // Rule 6.1a, as worked by the Miami Valley GA: 27.7 x 129 / 113 - 0.9 = 30.72 ...
        {"Miami Valley, 27.7", 277, 1290, 711, 72, 31},
        // ... and 7.9 x 129 / 113 - 0.9 = 8.12.
        {"Miami Valley, 7.9", 79, 1290, 711, 72, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::WhsCourseHandicap(c.index, c.slope, c.rating, c.par), c.expected)
            << c.source;
}

TEST(WhsRulesExamples, NetDoubleBogey) {
    struct Case {
        const char* source;
        std::optional<int> courseHandicap;
        int par;
        int strokeIndex;
        int score;
        int counted;
    };
    const Case cases[] = {
        // Rule 3.1b, USGA's FAQ: a 15 on a par 4 of stroke index 10 may post 7.
        {"USGA FAQ", 15, 4, 10, 9, 7},
        // Rule 3.1b, as on club notices: a 12 on stroke index 10, par 4: 7.
        {"club notice", 12, 4, 10, 9, 7},
        // Rule 3.1b, as worked by Rivermont WGA: a 24 gets two strokes on stroke index 5
        // (par 4: 8) and one on stroke index 18 (par 3: 6).
        {"Rivermont, SI 5", 24, 4, 5, 11, 8},
        {"Rivermont, SI 18", 24, 3, 18, 11, 6},
        // Rule 3.1b, as worked by LGA: an 8 posts 6 for a 7 on a par 4 without a stroke,
        // and keeps the 7 on stroke index 1.
        {"LGA, no stroke", 8, 4, 12, 7, 6},
        {"LGA, SI 1", 8, 4, 1, 7, 7},
        // Rule 3.1a: before an index, par + 5.
        {"Rule 3.1a", std::nullopt, 4, 1, 12, 9},
    };
    for (const Case& c : cases) {
        // Par 4 on every other hole, played in par, so the round shows the one hole.
        std::array<int, 18> pars{}, indexes{}, strokes{};
        for (int i = 0; i < 18; ++i) {
            pars[i] = 4;
            indexes[i] = i + 1;
            strokes[i] = 4;
        }
        std::swap(indexes[0], indexes[c.strokeIndex - 1]);
        pars[0] = c.par;
        strokes[0] = c.score;
        EXPECT_EQ(core::NetDoubleBogeyScore(strokes, pars, indexes, c.courseHandicap),
                  17 * 4 + c.counted)
            << c.source;
    }
}

TEST(WhsIndexText, WritesPlusIndexesAsGolfersDo) {
    EXPECT_EQ(core::WhsIndexText(std::nullopt), "NH");
    EXPECT_EQ(core::WhsIndexText(0), "0.0");
    EXPECT_EQ(core::WhsIndexText(-14), "+1.4");
    EXPECT_EQ(core::WhsIndexText(-4), "+0.4");
    EXPECT_EQ(core::WhsIndexText(106), "10.6");
    EXPECT_EQ(core::TenthsText(-4), "-0.4");
}

} // namespace
