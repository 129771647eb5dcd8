#pragma once

#include "core/entry/round_folding.h"
#include "core/files/course_state.h"

#include <cstddef>
#include <vector>

// Which rounds a selection takes: from one or several courses, every round, a period or
// the last N rounds by date. Only rounds kept one by one (since a course's round history
// began) can be chosen by date; the rounds counted in a course file before that are only
// in that course's own default view.
namespace core {

// One course as a selection sees it.
struct CourseRounds {
    CourseState course;                 // the course file as it is
    std::vector<ScorecardRound> rounds; // the rounds kept one by one, in the order saved
    int earlierRounds = 0; // rounds in the file's totals saved before the history began
};

enum class RoundRange {
    All,        // every round
    Period,     // rounds dated from `from` to `to`, both days included
    LastRounds, // the `lastRounds` most recent rounds by date
};

struct RoundFilter {
    RoundRange range = RoundRange::All;
    double from = 0; // day numbers; with LastRounds, the earliest day taken (0: any)
    double to = 0;
    int lastRounds = 0;
};

// Ready periods, counted from `today` (a day number; a time of day is ignored).
struct Period {
    double from = 0;
    double to = 0;
    friend bool operator==(const Period&, const Period&) = default;
};
Period ThisYear(double today);         // January 1 to December 31 of today's year
Period LastYear(double today);         // the whole year before
Period LastTwelveMonths(double today); // the day after this date a year ago, to today

RoundFilter AllRounds();
RoundFilter RoundsIn(const Period& period); // whole days: a time of day is ignored
RoundFilter LastRounds(int count);
RoundFilter LastRoundsSince(int count, double from); // of the rounds from that day on

// A selection of one course and every round is that course's default: its file as it is.
bool IsDefaultSelection(size_t courseCount, const RoundFilter& filter);

// Where a chosen round stands: which course (its place in the selection) and which of its
// rounds (0 = the first saved).
struct RoundPlace {
    double date = 0;
    int course = 0;
    size_t index = 0;
    friend bool operator==(const RoundPlace&, const RoundPlace&) = default;
};

// Rounds in time order: by date; on the same date by the course's place in the
// selection, then in the order saved. No order of saving exists across two files, so the
// order the courses were selected in stands for it.
bool EarlierRound(const RoundPlace& a, const RoundPlace& b);

struct ChosenRounds {
    // Per course (in selection order), the indexes of its chosen rounds in the order saved.
    std::vector<std::vector<size_t>> perCourse;
    // Rounds counted in the selected files before their histories began: never chosen.
    int earlierRounds = 0;

    size_t count() const;
    // Every chosen round in time order (EarlierRound).
    std::vector<RoundPlace> inTimeOrder(const std::vector<CourseRounds>& courses) const;
};

ChosenRounds ChooseRounds(const std::vector<CourseRounds>& courses, const RoundFilter& filter);

} // namespace core
