/*
 * Holds score-entry rules that need no window: reading a score or putt box as a whole number,
 * checking the fairways typed against those the holes allow, placing the player in a
 * course-handicap band, and taking the stroke-controlled total of that band.
 */
#include "core/entry/round_entry.h"

#include "core/base/number_text.h"
#include "core/handicap/course_handicap.h"

namespace core {
namespace {

constexpr int RoundsForAnIndex = 5;

} // namespace

int HoleValueFromText(std::string_view text) {
    return RoundToWhole(ReadNumber(text));
}

bool TooManyFairways(float fairways, int fairwaysOnCourse) {
    return fairways > static_cast<float>(fairwaysOnCourse);
}

int FairwaysOnNine(const CourseState& course, RoundHoles holes) {
    if (holes == RoundHoles::Eighteen)
        return course.FairwaysPerRound;
    int fairways = 0;
    // Counts the holes of the nine whose par is not 3; a front nine with two par 3s gives 7.
    for (int h = FirstHoleOf(holes); h <= LastHoleOf(holes); ++h)
        fairways += course.HolePar[h] != 3;
    return fairways;
}

std::string TooManyFairwaysMessage(int fairwaysOnCourse) {
    return "Par 3's are not counted in this statistic.\r\n"
           "The maximum number of Fairways available on this course is " +
           SignedText(fairwaysOnCourse);
}

HandicapBand HandicapBandFor(const HandicapState& handicap, float courseSlope) {
    if (handicap.RoundCount < RoundsForAnIndex)
        return HandicapBand::ThirtyThreeUp;
    // The bands are 0 or less, 1 to 18, 19 to 32 and 33 up; a course handicap of 19 falls in
    // NineteenTo32.
    int courseHandicap = CourseHandicap(handicap.HandicapIndex, courseSlope);
    if (courseHandicap <= 0)
        return HandicapBand::ZeroOrPlus;
    if (courseHandicap <= 18)
        return HandicapBand::OneTo18;
    if (courseHandicap <= 32)
        return HandicapBand::NineteenTo32;
    return HandicapBand::ThirtyThreeUp;
}

int HandedOverAdjustedScore(const RoundFigures& figures, const HandicapState& handicap,
                            float courseSlope) {
    // The band's enum value, 0 to 3, is the index of its total.
    return figures.StandardEscTotals[static_cast<int>(HandicapBandFor(handicap, courseSlope))];
}

} // namespace core
