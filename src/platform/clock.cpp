/*
 * Gives today as the core's day number; now() adds the part of the day already gone by.
 */
#include "platform/clock.h"

#include "core/base/day_number.h"

#include <QDateTime>

namespace platform {

double SystemClock::today() const {
    QDate date = QDate::currentDate();
    return core::DayNumberFromDate(date.year(), date.month(), date.day());
}

double SystemClock::now() const {
    QTime time = QTime::currentTime();
    // A day has 86400000 ms, so noon adds 0.5 to today's number.
    return today() + time.msecsSinceStartOfDay() / 86400000.0;
}

} // namespace platform
