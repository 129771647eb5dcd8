/*
 * Turns journaled rounds into the rows and notes of the Round History window. Each round's figures
 * become text columns, and the list runs newest first with each row keeping its journal index. The
 * read-only and earlier-rounds notes come from the history's counts and status.
 */
#include "core/rounds/round_list.h"

#include "core/base/day_number.h"
#include "core/base/number_text.h"

namespace core {

RoundListRow RoundListRowOf(size_t index, const ScorecardRound& round,
                            const RoundFigures& figures) {
    RoundListRow row{index,
                     FormatDate(round.EntryDate, "mm/dd/yyyy"),
                     std::to_string(figures.FrontScore),
                     std::to_string(figures.BackScore),
                     std::to_string(figures.TotalScore()),
                     std::to_string(figures.TotalPutts()),
                     PlainText(round.RoundFairways),
                     std::to_string(figures.RoundGreens),
                     PlainText(round.RoundPenalties),
                     {}};
    // A nine-hole round is marked "9" and the score of the nine not played is blanked: a Front
    // round clears the back score, and any other nine-hole round clears the front.
    if (round.nineHoles()) {
        row.holes.push_back('9');
        (round.Holes == RoundHoles::Front ? row.back : row.front).clear();
    }
    return row;
}

std::vector<RoundListRow> RoundListNewestFirst(const CourseState& course,
                                               const std::vector<ScorecardRound>& rounds) {
    std::vector<RoundListRow> rows;
    rows.reserve(rounds.size());
    // Counting down with i-- > 0 keeps size_t from wrapping, and an empty journal gives no rows.
    // Each row keeps i, so a pick in the newest-first list maps back to the oldest-first journal.
    for (size_t i = rounds.size(); i-- > 0;)
        rows.push_back(RoundListRowOf(i, rounds[i], ComputeRoundFigures(course, rounds[i])));
    return rows;
}

std::string EarlierRoundsText(int earlierRounds) {
    if (earlierRounds <= 0)
        return {};
    if (earlierRounds == 1)
        return "1 round saved before this history began is in the totals but cannot be listed.";
    return std::to_string(earlierRounds) +
           " rounds saved before this history began are in the totals but cannot be listed.";
}

std::string ReadOnlyText(const RoundHistory& history) {
    if (history.editable())
        return {};
    if (history.status == HistoryStatus::Interrupted)
        return history.problem + " The rounds can be looked at, printed and exported, but not "
                                 "corrected or removed until the change is finished.";
    if (history.canStartNewHistory())
        return history.problem + " " + std::string(NewHistoryAdvice);
    return history.problem;
}

} // namespace core
