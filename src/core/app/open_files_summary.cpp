#include "core/app/open_files_summary.h"

#include "core/base/number_text.h"
#include "core/handicap/handicap_engine.h"
#include "core/handicap/handicap_report.h"

#include <algorithm>

namespace core {
namespace {

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string RoundsText(int rounds) {
    if (rounds == 0)
        return "no rounds yet";
    return std::to_string(rounds) + (rounds == 1 ? " round" : " rounds");
}

} // namespace

std::string FileNameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<SummaryLine> CourseSummary(const CourseState& course, bool courseOpen) {
    if (!courseOpen || course.CourseFileName.empty())
        return {};
    const int rounds = RoundToWhole(course.GamesRecorded);
    return {
        {"File", FileNameOf(course.CourseFileName)},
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
    const int kept = std::clamp(handicap.RoundCount, 0, HandicapSlots - 1);
    // Below the rounds the index needs, its 0.0 is no index at all.
    const std::string index =
        CountingNumber(kept) > 0 ? Trimmed(HandicapIndexText(handicap)) : std::string("NH");
    return {
        {"File", FileNameOf(handicap.HandicapFileName)},
        {"Player", handicap.HandicapPlayerName},
        {"Handicap index", index + " (" + RoundsText(kept) + ")"},
    };
}

} // namespace core
