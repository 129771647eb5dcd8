/*
 * Rebuilds one course's figures from only its chosen rounds by saving them one by one into a copy
 * of the course file without statistics. After each save, it records what that save left in the
 * eight last-20 arrays. RecentArrays holds member pointers into CourseState, so those arrays can
 * be read by index. KeepMostRecent then trims the records by date, which gives combining an order
 * across courses.
 */
#include "core/selections/selection_folding.h"

#include "core/base/number_text.h"
#include "core/files/course_file.h"

#include <algorithm>
#include <limits>

namespace core {

const std::array<OneBased<int, RecentSlots> CourseState::*, RecentArrayCount> RecentArrays = {
    &CourseState::RecentRoundScore, &CourseState::RecentFrontScore, &CourseState::RecentBackScore,
    &CourseState::RecentRoundPutts, &CourseState::RecentFrontPutts, &CourseState::RecentBackPutts,
    &CourseState::RecentFairways,   &CourseState::RecentGreens};

// nth_element moves the latest RecentKept records to the back, and the rest are erased. The ones
// left are then sorted earliest first. When there are no more than RecentKept records, only the
// sort runs.
void KeepMostRecent(std::vector<RecentRound>& rounds) {
    const auto earlier = [](const RecentRound& a, const RecentRound& b) {
        return EarlierRound(a.place, b.place);
    };
    if (rounds.size() > RecentKept) {
        const auto first = rounds.end() - static_cast<std::ptrdiff_t>(RecentKept);
        std::nth_element(rounds.begin(), first, rounds.end(), earlier);
        rounds.erase(rounds.begin(), first);
    }
    std::sort(rounds.begin(), rounds.end(), earlier);
}

FoldedCourse FoldChosenRounds(const CourseRounds& course, int place,
                              const std::vector<size_t>& chosen) {
    FoldedCourse folded;
    CourseState& c = folded.state;
    c = CourseWithoutStatistics(course.course);
    // Open-ended dates, so that saving moves them to the earliest and latest round saved.
    c.FirstDate = VariantDate{std::numeric_limits<double>::infinity(), false};
    c.LastDate = -std::numeric_limits<double>::infinity();

    // The callback answers true whatever it is asked, so saving never stops on that question.
    const NoPuttsQuestion keepAsSaved = [](int) { return true; };
    folded.recent.reserve(chosen.size());
    for (size_t index : chosen) {
        const ScorecardRound& round = course.rounds[index];
        // A refused save adds no recent record, so that round counts nowhere in the folded
        // figures.
        if (SaveRound(c, round, keepAsSaved).status != SaveStatus::Saved)
            continue;
        // The round is now the newest entry of the last-20 arrays: take it from there, so
        // that what combining shows is exactly what folding stored.
        const int slot = RoundToWhole(c.RecentCount);
        // The course's place and the round's saved index go into the record, so EarlierRound can
        // order records from different courses.
        RecentRound recent{{round.EntryDate, place, index}, {}};
        for (int k = 0; k < RecentArrayCount; ++k)
            recent.values[k] = (c.*RecentArrays[k])[slot];
        folded.recent.push_back(recent);
    }
    // When no round was saved, the open-ended infinities are replaced by the course's own dates,
    // so no infinity reaches the figures.
    if (folded.recent.empty()) {
        c.FirstDate = course.course.FirstDate;
        c.LastDate = course.course.LastDate;
    }
    KeepMostRecent(folded.recent);
    return folded;
}

} // namespace core
