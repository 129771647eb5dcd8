/*
 * Turns a RoundFilter into per-course lists of round indexes, and supplies the ready periods and
 * filters that build one. ChooseRounds is the entry point. All and Period test each round of each
 * course in place. LastRounds gathers dated places across every course, moves the latest to the
 * back by EarlierRound, then regroups them per course in the order saved. Periods and filter
 * bounds are floored to whole day numbers.
 */
#include "core/selections/round_selection.h"

#include "core/base/day_number.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace core {
namespace {

// Flooring drops the time of day before converting, so 45000.75 and 45000.0 give the same calendar
// date.
CalendarDate DayOf(double today) {
    return DateFromDayNumber(std::floor(today));
}

// Walks course by course and round by round in the order saved. A `from` of 0 means no lower
// bound; otherwise rounds dated before that day are skipped.
std::vector<RoundPlace> EveryRoundSince(const std::vector<CourseRounds>& courses, double from) {
    std::vector<RoundPlace> places;
    for (size_t c = 0; c < courses.size(); ++c)
        for (size_t i = 0; i < courses[c].rounds.size(); ++i)
            if (from == 0 || courses[c].rounds[i].EntryDate >= from)
                places.push_back({courses[c].rounds[i].EntryDate, static_cast<int>(c), i});
    return places;
}

// Only Period tests dates here, with both bounds included. ChooseRounds never sends LastRounds
// through this test.
bool Chosen(const ScorecardRound& round, const RoundFilter& filter) {
    if (filter.range == RoundRange::Period)
        return round.EntryDate >= filter.from && round.EntryDate <= filter.to;
    return true;
}

} // namespace

Period ThisYear(double today) {
    const int year = DayOf(today).year;
    return {DayNumberFromDate(year, 1, 1), DayNumberFromDate(year, 12, 31)};
}

Period LastYear(double today) {
    const int year = DayOf(today).year - 1;
    return {DayNumberFromDate(year, 1, 1), DayNumberFromDate(year, 12, 31)};
}

// Example: today March 15, 2026 gives yearAgo March 15, 2025, so the period runs from March 16,
// 2025 to March 15, 2026.
Period LastTwelveMonths(double today) {
    const CalendarDate date = DayOf(today);
    // February 29 has no match a year earlier: the period then starts on March 1.
    double yearAgo = DayNumberFromDate(date.year - 1, date.month, date.day);
    // On February 29, yearAgo falls outside February, so it is reset to the day before March 1 of
    // the earlier year, and the +1 below starts the period on March 1.
    if (DateFromDayNumber(yearAgo).month != date.month)
        yearAgo = DayNumberFromDate(date.year - 1, date.month + 1, 1) - 1;
    return {yearAgo + 1, std::floor(today)};
}

RoundFilter AllRounds() {
    return {};
}

RoundFilter RoundsIn(const Period& period) {
    return {RoundRange::Period, std::floor(period.from), std::floor(period.to), 0};
}

RoundFilter LastRounds(int count) {
    return {RoundRange::LastRounds, 0, 0, count};
}

// A `from` of 0 floors to 0, which EveryRoundSince reads as any day.
RoundFilter LastRoundsSince(int count, double from) {
    return {RoundRange::LastRounds, std::floor(from), 0, count};
}

// One course with a Period or LastRounds filter that happens to cover every round is still not the
// default, so its earlier rounds stay out.
bool IsDefaultSelection(size_t courseCount, const RoundFilter& filter) {
    return courseCount == 1 && filter.range == RoundRange::All;
}

// std::tie compares date first, then course place, then saved index. Places that differ in any
// field therefore have a fixed order for sort and nth_element.
bool EarlierRound(const RoundPlace& a, const RoundPlace& b) {
    return std::tie(a.date, a.course, a.index) < std::tie(b.date, b.course, b.index);
}

size_t ChosenRounds::count() const {
    size_t total = 0;
    for (const auto& indexes : perCourse)
        total += indexes.size();
    return total;
}

// Each index in perCourse must be valid for the matching courses[c].rounds. Lists beyond
// courses.size() are ignored.
std::vector<RoundPlace> ChosenRounds::inTimeOrder(const std::vector<CourseRounds>& courses) const {
    std::vector<RoundPlace> places;
    places.reserve(count());
    for (size_t c = 0; c < perCourse.size() && c < courses.size(); ++c)
        for (size_t index : perCourse[c])
            places.push_back({courses[c].rounds[index].EntryDate, static_cast<int>(c), index});
    std::sort(places.begin(), places.end(), EarlierRound);
    return places;
}

ChosenRounds ChooseRounds(const std::vector<CourseRounds>& courses, const RoundFilter& filter) {
    ChosenRounds chosen;
    chosen.perCourse.resize(courses.size());
    // Earlier rounds are summed for every range, with a negative count taken as 0.
    for (const CourseRounds& course : courses)
        chosen.earlierRounds += std::max(course.earlierRounds, 0);

    if (filter.range != RoundRange::LastRounds) {
        for (size_t c = 0; c < courses.size(); ++c)
            for (size_t i = 0; i < courses[c].rounds.size(); ++i)
                if (Chosen(courses[c].rounds[i], filter))
                    chosen.perCourse[c].push_back(i);
        return chosen;
    }

    // A count of zero or less chooses nothing, but the lists are still sized to the courses and
    // earlierRounds is still summed.
    if (filter.lastRounds <= 0)
        return chosen;
    std::vector<RoundPlace> places = EveryRoundSince(courses, filter.from);
    // Asking for more rounds than exist takes them all. For example, 5 asked of 3 gives wanted =
    // 3, the split point is places.begin(), and the loop below takes every place.
    const size_t wanted = std::min(places.size(), static_cast<size_t>(filter.lastRounds));
    // The latest `wanted` rounds end up at the back, in no particular order.
    std::nth_element(places.begin(), places.end() - static_cast<std::ptrdiff_t>(wanted),
                     places.end(), EarlierRound);
    for (auto place = places.end() - static_cast<std::ptrdiff_t>(wanted); place != places.end();
         ++place)
        chosen.perCourse[place->course].push_back(place->index);
    // nth_element leaves the latest rounds unordered, so each course's indexes are sorted back
    // into the order saved, as perCourse promises.
    for (auto& indexes : chosen.perCourse)
        std::sort(indexes.begin(), indexes.end());
    return chosen;
}

} // namespace core
