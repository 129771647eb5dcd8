/*
 * Turns a handicap index into a course handicap for one tee, e.g. 10.0 at slope 130 gives 12.
 */
#include "core/handicap/course_handicap.h"

#include "core/base/number_text.h"
#include "core/handicap/slope.h"

namespace core {

int CourseHandicap(float handicapIndex, float slope) {
    float product = handicapIndex * slope;
    float handicap = product / StandardSlope;
    return RoundToWhole(handicap);
}

} // namespace core
