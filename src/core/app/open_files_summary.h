#pragma once

#include "core/files/course_state.h"
#include "core/handicap/handicap_state.h"

#include <string>
#include <vector>

// What the main window shows of the open course and the open handicap file.
namespace core {

struct SummaryLine {
    std::string caption;
    std::string value;
};

// File, course, tee, player, rounds recorded and best score; nothing while no course is
// open. A course file just created is not open: its commands wait until it is opened.
std::vector<SummaryLine> CourseSummary(const CourseState& course, bool courseOpen);
// File, player and handicap index ("NH" while fewer rounds are kept than the index
// needs); nothing while no handicap file is open.
std::vector<SummaryLine> HandicapSummary(const HandicapState& handicap);

// The name of a file without its folder.
std::string FileNameOf(const std::string& path);

} // namespace core
