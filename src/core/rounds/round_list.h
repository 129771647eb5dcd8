#pragma once

#include "core/rounds/round_journal.h"

#include <string>
#include <vector>

// What the "Round History" window shows.
namespace core {

struct RoundListRow {
    size_t index = 0; // in the journal, 0 = the oldest
    std::string date; // mm/dd/yyyy
    std::string front, back, total, putts, fairways, greens, penalties;
    // "9" for a nine-hole round, whose other nine's score is left empty; empty for 18.
    std::string holes;
};

// One journaled round as the list shows it, from the figures worked out for it.
RoundListRow RoundListRowOf(size_t index, const ScorecardRound& round, const RoundFigures& figures);

// The journaled rounds, newest first.
std::vector<RoundListRow> RoundListNewestFirst(const CourseState& course,
                                               const std::vector<ScorecardRound>& rounds);

// The line about rounds in the totals that the history cannot list; empty when none.
std::string EarlierRoundsText(int earlierRounds);

// Why the rounds cannot be changed (and perhaps not shown); empty when they can be.
std::string ReadOnlyText(const RoundHistory& history);

inline constexpr std::string_view HandicapNoteText =
    "Correcting or removing a round here does not change a handicap already handed over.";

} // namespace core
