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

// Course, tee, player, rounds recorded and best score; nothing while no course is open.
std::vector<SummaryLine> CourseSummary(const CourseState& course);
// Player and handicap index; nothing while no handicap file is open.
std::vector<SummaryLine> HandicapSummary(const HandicapState& handicap);

} // namespace core
