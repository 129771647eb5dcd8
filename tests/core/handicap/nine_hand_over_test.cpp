#include "core/base/day_number.h"
#include "core/handicap/handicap_file.h"
#include "core/handicap/handicap_journal.h"
#include "core/handicap/nine_hand_over.h"
#include "file_fixtures.h"

#include <gtest/gtest.h>

namespace {

using core::RoundHoles;

const double Day = core::DayNumberFromDate(2024, 5, 1);

core::JournalRound Played(double date, int score) {
    core::JournalRound r;
    r.date = date;
    r.adjustedScore = r.whsAdjustedScore = score;
    r.courseRating = 72.0f;
    r.slopeRating = 113.0f;
    return r;
}

// A par-4 course whose stroke indexes run with the holes, and a nine of 10s on it.
struct NineOnCourse {
    explicit NineOnCourse(RoundHoles holes) {
        round.Holes = holes;
        for (int hole = 1; hole <= 18; ++hole) {
            course.HolePar[hole] = 4;
            course.HoleHandicap[hole] = hole;
            if (core::IsPlayedHole(holes, hole))
                round.HoleScore[hole] = 10;
        }
    }
    core::CourseState course;
    core::TypedRound round;
};

TEST(NineHandOver, CapsEachHoleOfTheNineAtNetDoubleBogey) {
    file_fixtures::TempFolder folder;
    core::HandicapState h;
    h.HandicapFileName = folder.file("ann.hcp");
    h.HandicapPlayerName = "Ann Tarn";
    file_fixtures::WriteBytes(h.HandicapFileName, core::HandicapFileText(h));

    // No index yet: par + 5 on every hole of the nine, the other nine not counted.
    for (RoundHoles holes : {RoundHoles::Front, RoundHoles::Back}) {
        NineOnCourse nine(holes);
        core::NineHandOver handOver = core::HandedOverNine(nine.round, nine.course, 36.0f, 113, h);
        EXPECT_EQ(handOver.whsAdjustedScore, 9 * 9);
        EXPECT_EQ(handOver.par, 36);
    }

    // Differentials 18, 13 and 16: an index of 11.0, so a nine-hole course handicap of
    // 5.5 on a nine rated 36.0 / 113, a half upward: 6 strokes, on the six holes of the
    // nine with the lowest stroke indexes.
    ASSERT_TRUE(
        core::AddJournaledRounds(h, {Played(Day, 90), Played(Day + 1, 85), Played(Day + 2, 88)}));
    for (RoundHoles holes : {RoundHoles::Front, RoundHoles::Back}) {
        NineOnCourse nine(holes);
        EXPECT_EQ(core::HandedOverNine(nine.round, nine.course, 36.0f, 113, h).whsAdjustedScore,
                  6 * 7 + 3 * 6);
    }
    // The nine's own rating counts: 38.0 adds two strokes.
    NineOnCourse hard(RoundHoles::Back);
    EXPECT_EQ(core::HandedOverNine(hard.round, hard.course, 38.0f, 113, h).whsAdjustedScore,
              8 * 7 + 1 * 6);

    // A hole of the nine without a par: no course handicap, and no par passed on.
    NineOnCourse unknown(RoundHoles::Front);
    unknown.course.HolePar[3] = 0;
    core::NineHandOver handOver =
        core::HandedOverNine(unknown.round, unknown.course, 36.0f, 113, h);
    EXPECT_EQ(handOver.par, 0);
    EXPECT_EQ(handOver.whsAdjustedScore, 8 * 9 + 5);
}

} // namespace
