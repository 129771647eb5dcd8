#include "core/app/open_files_summary.h"

#include "core/base/number_text.h"
#include "core/handicap/handicap_report.h"

#include <algorithm>

namespace core {
namespace {

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

std::vector<SummaryLine> CourseSummary(const CourseState& course) {
    if (course.CourseFileName.empty())
        return {};
    const int rounds = RoundToWhole(course.GamesRecorded);
    return {
        {"Course", course.CourseName},
        {"Tee", course.TeeName},
        {"Player", course.PlayerName},
        {"Rounds recorded", std::to_string(rounds)},
        // A course without rounds keeps 0 as its best score.
        {"Best score",
         rounds > 0 && course.BestRound > 0 ? std::to_string(course.BestRound) : "none yet"},
    };
}

std::vector<SummaryLine> HandicapSummary(const HandicapState& handicap) {
    if (handicap.HandicapFileName.empty())
        return {};
    // The file keeps the last rounds only; the work slot is not one of them.
    const int kept = std::min(handicap.RoundCount, HandicapSlots - 1);
    std::string rounds = std::to_string(kept) + (kept == 1 ? " round" : " rounds");
    return {
        {"Player", handicap.HandicapPlayerName},
        {"Handicap index", Trimmed(HandicapIndexText(handicap)) + " (" + rounds + ")"},
    };
}

} // namespace core
