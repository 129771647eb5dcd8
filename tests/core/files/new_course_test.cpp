/*
 * Checks the new-course helpers against a course built by CourseOfPars: nine-hole par and yardage
 * sums, the defaults that fill missing names, rating and slope, the slope range, the order in
 * which incomplete holes are refused, and the dates given to a new course.
 */
#include "core/files/new_course.h"

#include <gtest/gtest.h>

namespace {

// Holes 1 to 18 get par 5 on hole 1 and the given par elsewhere, plus 100 + h yards. With par 4
// the front nine is 5 + 8 x 4 = 37, the back nine 36 and the total 73; the yardages are 101..109 =
// 945 and 110..118 = 1026.
core::CourseState CourseOfPars(int par) {
    core::CourseState c;
    for (int h = 1; h <= 18; ++h) {
        c.HolePar[h] = h == 1 ? 5 : par;
        c.HoleYards[h] = 100 + h;
    }
    return c;
}

TEST(NewCourse, SumsOfTheNines) {
    core::CourseState c = CourseOfPars(4);
    EXPECT_EQ(core::ParSum(c, 1, 9), 37);
    EXPECT_EQ(core::ParSum(c, 10, 18), 36);
    EXPECT_EQ(core::YardsSum(c, 1, 9), 945);
    EXPECT_EQ(core::YardsSum(c, 10, 18), 1026);
}

TEST(NewCourse, MissingValuesTakeTheirDefaults) {
    core::CourseState c = CourseOfPars(4);
    core::ApplyNewCourseDefaults(c);
    EXPECT_EQ(c.TeeName, "Standard");
    EXPECT_EQ(c.CourseName, "N/A");
    EXPECT_EQ(c.PlayerName, "N/A");
    EXPECT_EQ(c.CourseRating, 73); // the total par
    EXPECT_EQ(c.CourseSlope, 113);
}

TEST(NewCourse, RatingsOutsideFiftyToEightyBecomeTheTotalPar) {
    struct Case {
        float rating, stored;
    };
    // Both ends, 50 and 80, are kept, while 49.9, 80.1 and an unset 0 all fall back to the total
    // par of 73.
    const Case cases[] = {{49.9f, 73}, {50, 50}, {70.8f, 70.8f}, {80, 80}, {80.1f, 73}, {0, 73}};
    for (const Case& k : cases) {
        core::CourseState c = CourseOfPars(4);
        c.PlayerName = "Ann";
        c.CourseName = "Tarn Hill";
        c.TeeName = "Blue";
        c.CourseRating = k.rating;
        c.CourseSlope = 131;
        core::ApplyNewCourseDefaults(c);
        EXPECT_EQ(c.CourseRating, k.stored) << k.rating;
        EXPECT_EQ(c.CourseSlope, 131);
        EXPECT_EQ(c.TeeName, "Blue");
        EXPECT_EQ(c.PlayerName, "Ann");
    }
}

TEST(NewCourse, SlopesFromEightyToOneHundredFifty) {
    EXPECT_FALSE(core::IsValidSlope(79));
    EXPECT_TRUE(core::IsValidSlope(80));
    EXPECT_TRUE(core::IsValidSlope(150));
    EXPECT_FALSE(core::IsValidSlope(151));
    // A fractional slope just above 150 is also out of range.
    EXPECT_FALSE(core::IsValidSlope(150.5f));
}

TEST(NewCourse, EveryHoleNeedsAParThenYardsThenAHandicap) {
    core::CourseState c = CourseOfPars(4);
    for (int h = 1; h <= 18; ++h)
        c.HoleHandicap[h] = h;
    EXPECT_FALSE(core::CheckHolesComplete(c));
    // Two holes now lack data. The yardage error is reported although hole 2's handicap comes
    // first, so the check goes by kind (par, then yards, then handicap) before hole number.
    c.HoleHandicap[2] = 0;
    c.HoleYards[18] = 0;
    std::optional<core::NewCourseRefusal> refusal = core::CheckHolesComplete(c);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->title, "Yardage Error!");
    EXPECT_EQ(refusal->message,
              "Unable to create a course file.\r\n\r\nMissing yardage information. You must fill "
              "in the specifications for ALL holes before continuing.\r\n\r\nThis information "
              "can be found on your scorecard.");
    // A par gap at hole 9 outranks the yardage gap at hole 18.
    c.HolePar[9] = 0;
    EXPECT_EQ(core::CheckHolesComplete(c)->title, "Hole Par Error!");
    // A fresh course has no handicaps set, so only the handicap check fails.
    c = CourseOfPars(4);
    EXPECT_EQ(core::CheckHolesComplete(c)->title, "Hole Handicap Error!");
}

TEST(NewCourse, ASlopeOutsideTheRangeIsRefusedAfterTheDefaults) {
    core::CourseState c = CourseOfPars(4);
    c.CourseSlope = 151;
    std::optional<core::NewCourseRefusal> refusal = core::CheckNewCourseSlope(c);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "Slope rating Invalid. Must be between 80 and 150");
    EXPECT_EQ(refusal->title, "Incorect Slope Rating");
    // The defaults replace the zero slope with 113, which is in range, so no refusal follows.
    c.CourseSlope = 0;
    core::ApplyNewCourseDefaults(c);
    EXPECT_FALSE(core::CheckNewCourseSlope(c));
}

TEST(NewCourse, StartsToday) {
    core::CourseState c;
    // The given day number becomes both the first date, marked as set, and the last date.
    core::DateNewCourse(c, 35129);
    EXPECT_EQ(c.FirstDate, (core::VariantDate{35129, true}));
    EXPECT_EQ(c.LastDate, 35129);
}

} // namespace
