#pragma once

#include "core/base/day_number.h"
#include "core/entry/round_folding.h"
#include "core/files/course_state.h"

// Rounds made up for the benchmarks: scores around par, one to three putts a hole, some
// fairways and penalties, varied by their number and a seed.
inline core::ScorecardRound GeneratedRound(const core::CourseState& course, int i, int seed = 0) {
    core::ScorecardRound r;
    for (int h = 1; h <= core::HoleCount; ++h) {
        r.HoleScore[h] = course.HolePar[h] + (h * 7 + i + seed) % 4 - 1;
        r.HolePutts[h] = 1 + (h + i) % 3;
    }
    r.RoundFairways = static_cast<float>((i + seed) % 15);
    r.RoundPenalties = static_cast<float>(i % 3);
    // One a day from the first of 1996.
    r.EntryDate = core::DayNumberFromDate(1996, 1, 1) + i;
    return r;
}
