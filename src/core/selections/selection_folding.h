#pragma once

#include "core/files/course_state.h"
#include "core/selections/round_selection.h"

#include <array>
#include <vector>

// One course's chosen rounds folded as if only they had been saved, and what combining
// several such courses needs besides their totals.
namespace core {

// The eight last-20 arrays, in the order the course file keeps them.
constexpr int RecentArrayCount = 8;
extern const std::array<OneBased<int, RecentSlots> CourseState::*, RecentArrayCount> RecentArrays;

// What one round left in the last-20 arrays, and where it stands in time.
struct RecentRound {
    RoundPlace place;
    std::array<int, RecentArrayCount> values{}; // one per array of RecentArrays
    friend bool operator==(const RecentRound&, const RecentRound&) = default;
};

constexpr size_t RecentKept = RecentSlots - 1;

// Keeps the 20 most recent of `rounds` by date, earliest first.
void KeepMostRecent(std::vector<RecentRound>& rounds);

struct FoldedCourse {
    CourseState state;
    // The course's most recent rounds by date, at most 20, earliest first. The state's own
    // last-20 arrays follow the order saved; across courses only dates give an order.
    std::vector<RecentRound> recent;
};

// A fresh copy of `course` (its hole data, no statistics, the period from the earliest to
// the latest chosen round) with the chosen rounds saved into it in the order they were
// saved. `place` is the course's place in the selection. A round the course could not
// take (a hole without a score) is left out, as saving it would have been refused.
FoldedCourse FoldChosenRounds(const CourseRounds& course, int place,
                              const std::vector<size_t>& chosen);

} // namespace core
