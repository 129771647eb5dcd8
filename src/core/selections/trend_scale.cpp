/*
 * Works out the axes of a trend chart. ComputeTrendScale scans the points for their day range and
 * value range, counting both each value and its moving average. It pads the days, rounds the
 * values out to a 1-2-5 step, and builds the value and date ticks. Date ticks switch from days to
 * months to years, depending on how many would stay under MostAxisTicks. TrendPointText writes the
 * text for one point.
 */
#include "core/selections/trend_scale.h"

#include "core/base/day_number.h"
#include "core/base/number_text.h"
#include "core/selections/selection_line.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace core {
namespace {

// Starts at the first whole day inside the range. For example, first 100.4, last 110 and step 2
// give ticks at 101, 103, ..., 109.
std::vector<AxisTick> DayTicks(double first, double last, int stepDays) {
    std::vector<AxisTick> ticks;
    for (double day = std::ceil(first); day <= last; day += stepDays)
        ticks.push_back({day, FormatDate(day, "mmm dd")});
    return ticks;
}

// Counts months from year 0, so months across a year end differ by 1 and each January's index is a
// multiple of 12. Any step of 12 months or more therefore lands on January.
int MonthIndex(const CalendarDate& date) {
    return date.year * 12 + (date.month - 1);
}

// Ticks on the first of every `step`th month (January always among them).
std::vector<AxisTick> MonthTicks(double first, double last, int step) {
    std::vector<AxisTick> ticks;
    const int from = MonthIndex(DateFromDayNumber(first));
    const int to = MonthIndex(DateFromDayNumber(last));
    for (int month = from; month <= to + 1; ++month) {
        if (month % step != 0)
            continue;
        // month % 12 + 1 turns the index back into a calendar month. Only month firsts inside
        // first..last become ticks, labelled by year alone when the step is a year or more.
        double day = DayNumberFromDate(month / 12, month % 12 + 1, 1);
        if (day >= first && day <= last)
            ticks.push_back({day, FormatDate(day, step >= 12 ? "yyyy" : "mmm yyyy")});
    }
    return ticks;
}

// The smallest step that gives fewer than MostAxisTicks ticks wins. Day steps of 1, 2, 7 and 14
// are tried first, then month steps at 30.44 days a month, and finally 1200 months.
std::vector<AxisTick> DateTicks(double first, double last) {
    const double span = last - first;
    for (int step : {1, 2, 7, 14})
        if (span / step < MostAxisTicks)
            return DayTicks(first, last, step);
    for (int months : {1, 2, 3, 6, 12, 24, 60, 120, 240})
        if (span / (30.44 * months) < MostAxisTicks)
            return MonthTicks(first, last, months);
    return MonthTicks(first, last, 1200);
}

// Every figure is a whole number: steps of 1, 2 or 5 times a power of ten, the smallest
// that spans the values in at most MostAxisTicks - 1 steps.
double ValueStep(double low, double high) {
    // Starts from a power of ten near an even split of the range, never below 1. It tries 1, 2 and
    // 5 times that power, then the next power, counting whole steps from floor(low/step) to
    // ceil(high/step).
    double power =
        std::max(1.0, std::pow(10.0, std::floor(std::log10((high - low) / (MostAxisTicks - 1)))));
    for (;; power *= 10)
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * power;
            if (std::ceil(high / step) - std::floor(low / step) <= MostAxisTicks - 1)
                return step;
        }
}

} // namespace

TrendScale ComputeTrendScale(const std::vector<TrendPoint>& points) {
    TrendScale scale;
    bool anyDate = false;
    bool anyValue = false;
    for (const TrendPoint& point : points) {
        // Dates are floored, so a time of day never widens the day range.
        const double day = std::floor(point.place.date);
        scale.firstDay = anyDate ? std::min(scale.firstDay, day) : day;
        scale.lastDay = anyDate ? std::max(scale.lastDay, day) : day;
        anyDate = true;
        for (const std::optional<double>& value : {point.value, point.movingAverage}) {
            if (!value)
                continue;
            scale.low = anyValue ? std::min(scale.low, *value) : *value;
            scale.high = anyValue ? std::max(scale.high, *value) : *value;
            anyValue = true;
        }
    }
    // Room on either side keeps the first and last rounds off the frame.
    const double span = scale.lastDay - scale.firstDay;
    // The padding is 2% of the span, but at least half a day. A single day gets a full day on each
    // side. For example, a 100-day span is padded by 2 days, and a 5-day span by 0.5.
    const double room = span == 0 ? 1 : std::max(0.5, span * 0.02);
    scale.firstDay -= room;
    scale.lastDay += room;
    // Equal values, including a single point or no points at all, are spread by 1 either way so
    // the step search has a range.
    if (scale.high == scale.low) {
        scale.low -= 1;
        scale.high += 1;
    }
    const double step = ValueStep(scale.low, scale.high);
    // The bounds are rounded out to whole steps, so the end ticks frame the data: 73 to 96 with a
    // step of 5 becomes 70 to 100.
    scale.low = std::floor(scale.low / step) * step;
    scale.high = std::ceil(scale.high / step) * step;
    // lround absorbs floating error in the quotient, so the tick count is whole.
    const int steps = static_cast<int>(std::lround((scale.high - scale.low) / step));
    for (int i = 0; i <= steps; ++i) {
        const double value = scale.low + i * step;
        // The comparison turns a negative zero from the arithmetic into plain 0.0 before it is
        // printed.
        scale.valueTicks.push_back({value, PlainText(value == 0 ? 0.0 : value)});
    }
    scale.dateTicks = DateTicks(scale.firstDay, scale.lastDay);
    return scale;
}

std::string TrendPointText(const std::vector<CourseRounds>& courses, const TrendPoint& point,
                           TrendFigure figure) {
    std::string text = FormatDate(point.place.date, "mmm dd, yyyy");
    // point.place.course must be a valid place in `courses`.
    text.append(" - ").append(CourseLabel(courses[point.place.course].course));
    text.append(" - ").append(TrendFigureTitle(figure)).append(": ");
    // A point without a value reads "no score". A moving average, when present, is added with two
    // decimals.
    text.append(point.value ? PlainText(*point.value) : "no score");
    if (point.movingAverage)
        text.append(" (average ").append(FormatNumber(*point.movingAverage, "0.00")).append(")");
    return text;
}

} // namespace core
