#pragma once

#include "core/selections/round_selection.h"

#include <string>
#include <vector>

// Course files as a selection reads them from disk: the statistics windows, the reports
// and the command line all read through here. Nothing is written.
namespace core {

// A course file and the rounds its journal keeps: the file as the pair has it (the
// journal's copy while a change is unfinished).
struct CourseReading {
    CourseRounds rounds;
    bool missing = false;       // the file cannot be read as a course file
    std::string problem;        // why, in one line
    std::string historyProblem; // the journal cannot be used: its rounds are left out
    int roundsRecorded() const; // rounds in the file's totals
    int roundsKept() const;     // rounds its history keeps one by one
};

// A journal that does not describe its file (another course's, or the file edited
// elsewhere) gives none of its rounds: the file's own rounds then count as left out, and
// only the course's default view shows them.
CourseReading ReadCourseRounds(const std::string& path);

// A course whose journal cannot be used, and why.
struct HistoryNotUsed {
    std::string path;
    std::string problem;
};

// The files of a selection, in the order given.
struct SelectionReading {
    std::vector<CourseRounds> courses;            // the files that read
    std::vector<std::string> missing;             // why each file that did not read did not
    std::vector<HistoryNotUsed> historiesNotUsed; // their courses' rounds are all left out
    int roundsOfHistoriesNotUsed = 0;
};
SelectionReading ReadSelection(const std::vector<std::string>& paths);

} // namespace core
