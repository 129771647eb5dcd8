#pragma once

#include "core/base/day_number.h"
#include "core/entry/round_folding.h"
#include "core/files/course_file.h"
#include "core/selections/round_selection.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Courses and rounds for the selection tests.
namespace selection_fixtures {

// A new course file, without rounds: Tarn Hill Golf Club from the White tees, par 72
// (front 4,5,3,4,4,3,5,4,4; back 4,3,5,4,4,3,4,5,4), 14 fairways, created 1996-03-05.
inline std::string NewCoursePath() {
    return std::string(TARNWICK_FIXTURES) + "/files/new_course.crs";
}
// A course file with four rounds counted before its history began.
inline std::string FourRoundsPath() {
    return std::string(TARNWICK_FIXTURES) + "/stats/four_rounds.crs";
}

inline core::CourseState LoadCourse(const std::string& path) {
    core::CourseState course;
    core::FileResult loaded = core::LoadCourseFile(path, course);
    EXPECT_TRUE(loaded.ok) << loaded.error;
    return course;
}

inline double Day(int year, int month, int day) {
    return core::DayNumberFromDate(year, month, day);
}

// Par on every hole with two putts, then `extra` strokes on the holes given.
inline core::ScorecardRound Round(const core::CourseState& course, double date,
                                  std::initializer_list<std::pair<int, int>> extra = {}) {
    core::ScorecardRound r;
    for (int h = 1; h <= core::HoleCount; ++h) {
        r.HoleScore[h] = course.HolePar[h];
        r.HolePutts[h] = 2;
    }
    for (auto [hole, strokes] : extra)
        r.HoleScore[hole] += strokes;
    r.RoundFairways = 7;
    r.EntryDate = date;
    return r;
}

// A round of 72 + `over` strokes, the extra strokes spread from hole 1 on.
inline core::ScorecardRound RoundOf(const core::CourseState& course, double date, int over) {
    core::ScorecardRound r = Round(course, date);
    for (int stroke = 0; stroke < over; ++stroke)
        r.HoleScore[1 + stroke % core::HoleCount] += 1;
    return r;
}

// The course file as saving these rounds one after another writes it.
inline core::CourseState Saved(core::CourseState course,
                               const std::vector<core::ScorecardRound>& rounds) {
    for (const core::ScorecardRound& round : rounds)
        EXPECT_EQ(core::SaveRound(course, round, [](int) { return true; }).status,
                  core::SaveStatus::Saved);
    return course;
}

// A course whose history began with it: the file holds exactly these rounds.
inline core::CourseRounds HistoryFromNew(const core::CourseState& fresh,
                                         std::vector<core::ScorecardRound> rounds) {
    core::CourseRounds course;
    course.course = Saved(fresh, rounds);
    course.rounds = std::move(rounds);
    return course;
}

} // namespace selection_fixtures
