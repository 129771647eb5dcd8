/*
 * Tests score-entry helpers. Hole boxes are read as whole numbers. A fairway count above the
 * course's is refused. The handed-over adjusted score is picked by the band of the player's course
 * handicap.
 */
#include "core/entry/round_entry.h"

#include <gtest/gtest.h>

namespace {

TEST(ScoreBoxes, HoleBoxesReadAsWholeNumbers) {
    EXPECT_EQ(core::HoleValueFromText(""), 0);
    EXPECT_EQ(core::HoleValueFromText("15"), 15);
    EXPECT_EQ(core::HoleValueFromText("4.5"), 4); // a half goes to the even neighbour
}

TEST(ScoreBoxes, NoMoreFairwaysThanTheCourseHas) {
    struct Case {
        float fairways;
        int onCourse;
        bool tooMany;
    };
    // A fractional count exceeding the course's is too many, so 14.5 of 14 is refused; zero of
    // zero is allowed.
    const Case cases[] = {
        {14, 14, false}, {15, 14, true}, {0, 0, false}, {1, 0, true}, {14.5f, 14, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::TooManyFairways(c.fairways, c.onCourse), c.tooMany)
            << c.fairways << " of " << c.onCourse;
    EXPECT_EQ(core::TooManyFairwaysMessage(14),
              "Par 3's are not counted in this statistic.\r\n"
              "The maximum number of Fairways available on this course is  14");
}

core::HandicapState Player(int rounds, float index) {
    core::HandicapState h;
    h.RoundCount = rounds;
    h.HandicapIndex = index;
    return h;
}

TEST(HandedOverScore, FollowsTheCourseHandicapBand) {
    core::RoundFigures figures;
    // One total per band, in the order ZeroOrPlus, OneTo18, NineteenTo32 and ThirtyThreeUp, as the
    // cases show.
    figures.StandardEscTotals = {81, 83, 85, 87};
    struct Case {
        int rounds;
        float index;
        float slope;
        core::HandicapBand band;
        int total;
    };
    // The course handicap is the index times the slope over 113, then rounded. For example, 17 ×
    // 120 / 113 = 18.05 gives 18 and the band 1 to 18, while 30 × 125 / 113 = 33.19 gives the top
    // band. A player with four rounds or none has no index yet and also gets the top band,
    // whatever index is stored.
    const Case cases[] = {
        {4, 2.0f, 113, core::HandicapBand::ThirtyThreeUp, 87}, // no index yet
        {0, 0.0f, 113, core::HandicapBand::ThirtyThreeUp, 87},
        {5, 0.0f, 113, core::HandicapBand::ZeroOrPlus, 81},
        {5, -2.4f, 125, core::HandicapBand::ZeroOrPlus, 81}, // a plus handicap
        {5, 0.4f, 113, core::HandicapBand::ZeroOrPlus, 81},  // rounds to 0
        {5, 0.6f, 113, core::HandicapBand::OneTo18, 83},
        {6, 17.0f, 120, core::HandicapBand::OneTo18, 83},      // 18.05 -> 18
        {6, 17.5f, 120, core::HandicapBand::NineteenTo32, 85}, // 18.58 -> 19
        {20, 32.4f, 113, core::HandicapBand::NineteenTo32, 85},
        {20, 30.0f, 125, core::HandicapBand::ThirtyThreeUp, 87}, // 33.19 -> 33
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rounds) + " rounds, index " + std::to_string(c.index));
        core::HandicapState player = Player(c.rounds, c.index);
        EXPECT_EQ(core::HandicapBandFor(player, c.slope), c.band);
        EXPECT_EQ(core::HandedOverAdjustedScore(figures, player, c.slope), c.total);
    }
}

} // namespace
