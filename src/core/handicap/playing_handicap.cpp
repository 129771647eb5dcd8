/*
 * Finds a format's allowance in WhsFormats and applies it to an exact course handicap fraction,
 * rounding only once.
 */
#include "core/handicap/playing_handicap.h"

namespace core {

int AllowancePercent(WhsFormat format) {
    for (const WhsFormatAllowance& f : WhsFormats)
        if (f.format == format)
            return f.percent;
    // A format missing from the table gets 100.
    return 100;
}

int WhsPlayingHandicap(ExactFraction courseHandicap, WhsFormat format) {
    // Example: a course handicap of 27/2 at 95% is 2565/200, 12.825, which rounds to 13.
    return static_cast<int>(RoundHalfUp(courseHandicap.numerator * AllowancePercent(format),
                                        courseHandicap.denominator * 100));
}

} // namespace core
