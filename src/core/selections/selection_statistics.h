#pragma once

#include "core/selections/combined_statistics.h"
#include "core/selections/round_selection.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The statistics of a selection of rounds, as every statistics window and report shows
// them, and what a selection answers when there is nothing to show.
namespace core {

struct SelectionStatistics {
    CombinedStatistics figures;
    // The default selection (one course, every round) is the course file as it is, with
    // the rounds saved before its history began.
    bool isDefault = false;
    int rounds = 0;        // rounds in the figures
    int leftOut = 0;       // rounds saved before a history began, not in the figures
    double firstRound = 0; // the period of the figures (day numbers; 0 when no round)
    double lastRound = 0;
};

// `courses` are the selected courses in the order selected.
SelectionStatistics ComputeSelection(const std::vector<CourseRounds>& courses,
                                     const RoundFilter& filter);

// Fairways hit as a share of the fairways there were to hit, in per cent; none when no
// fairway could be hit.
std::optional<float> SelectionFairwaysHitPercent(const SelectionStatistics& selection);

struct Refusal {
    std::string text;
    std::string title;
};

// What the statistics windows and the reports answer for a selection without rounds;
// none when there are rounds to show. The default keeps the course's own messages.
std::optional<Refusal> StatisticsRefusal(const SelectionStatistics& selection);
std::optional<Refusal> ReportRefusal(const SelectionStatistics& selection);
// Why hole by hole figures are not shown for a selection of several courses or tees; the
// windows add how to choose one course.
inline constexpr std::string_view OneCourseNeededText =
    "Hole by hole figures need rounds of one course and tee.";

// What the hole-by-hole window, the per-hole charts and the hole-by-hole report answer
// when the selection spans more than one course and tee (or has no rounds).
std::optional<Refusal> HoleFiguresRefusal(const SelectionStatistics& selection);

// "3 rounds saved before the history began are not in this selection."; empty when none.
std::string LeftOutText(int leftOut);

} // namespace core
