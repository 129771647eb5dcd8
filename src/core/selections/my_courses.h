#pragma once

#include "core/selections/round_selection.h"

#include <string>
#include <vector>

// My Courses: every course file the user has created or opened, kept in the settings in
// the order first seen. A file that no longer opens stays listed as missing; only the user
// takes an entry off the list, and never the file itself.
namespace core {

// One spelling per file: absolute, with "." and ".." and symbolic links resolved as far
// as the file system lets (a missing file keeps the rest of its path as given).
std::string CanonicalCoursePath(const std::string& path);

// The list with `path` at its end, unless the same file is already listed under any
// spelling. Empty entries are dropped.
std::vector<std::string> WithMyCourse(const std::vector<std::string>& listed,
                                      const std::string& path);
// The list without `path` under any spelling.
std::vector<std::string> WithoutMyCourse(const std::vector<std::string>& listed,
                                         const std::string& path);

// A course file as a selection reads it: the file (the journal's copy while a change is
// unfinished) and the rounds its journal keeps. Nothing is written.
struct CourseReading {
    CourseRounds rounds;
    bool missing = false;       // the file cannot be read as a course file
    std::string problem;        // why, in one line
    std::string historyProblem; // the journal cannot be used: its rounds are left out
    int roundsRecorded() const; // rounds in the file's totals
    int roundsKept() const;     // rounds its history keeps one by one
};
CourseReading ReadCourseRounds(const std::string& path);

} // namespace core
