#pragma once

#include "core/files/course_state.h"
#include "core/selections/selection_folding.h"

#include <vector>

// Several courses' folded statistics as one: what the statistics windows and reports read
// for a selection of several courses.
namespace core {

struct CombinedStatistics {
    CourseState state;
    // Hole by hole figures (strokes and results per hole, the per-hole charts and the
    // hole-by-hole report) mean something only for one course and tee: every course with
    // rounds must have the same course and tee names, pars and hole handicaps.
    bool holeFiguresAvailable = false;
    // The length-class averages divide by the holes of each class: the courses must have
    // the same number of holes in every class.
    bool lengthClassesAvailable = false;
    // Fairways there were to hit over every round: the divisor of the fairway share when
    // the courses have different numbers of fairways (FairwaysPerRound is then 0).
    double fairwayChances = 0;
    int courses = 0; // courses with rounds
};

// Counts and sums add; best scores and lowest putts are the lowest of those recorded (0 is
// "none yet"); the highest score and the most holes of a kind in one round are the
// highest; the period runs from the earliest first date to the latest last date; the
// last-20 arrays hold the 20 most recent rounds of them all by date, earliest first.
// Courses without rounds add nothing. One course with rounds is taken as it is. Texts
// that differ are joined with " + "; other course data that differs is left at 0.
CombinedStatistics CombineCourses(const std::vector<FoldedCourse>& courses);

} // namespace core
