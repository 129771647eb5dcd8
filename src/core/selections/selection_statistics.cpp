/*
 * Computes the statistics of a selection. The default selection (one course, every round) is the
 * course file as it is. Any other selection chooses rounds, folds each course's chosen rounds into
 * a fresh state, and combines the folded courses. The result also carries the round count, the
 * period and the rounds left out, which the refusal and text helpers turn into messages.
 */
#include "core/selections/selection_statistics.h"

#include "core/base/number_text.h"
#include "core/selections/selection_folding.h"
#include "core/stats/averages.h"

namespace core {
namespace {

constexpr const char* AccessDenied = "Access Denied";

// Fairway chances are games recorded times fairways per round: 12 games on a course with 14
// fairways gives 168. The last figure is 1 when the file has games and 0 otherwise.
SelectionStatistics DefaultSelection(const CourseState& course) {
    SelectionStatistics selection;
    selection.isDefault = true;
    selection.figures = {course, true, true,
                         static_cast<double>(course.GamesRecorded) * course.FairwaysPerRound,
                         course.GamesRecorded > 0 ? 1 : 0};
    selection.rounds = RoundToWhole(course.GamesRecorded);
    selection.firstRound = course.FirstDate.dayNumber;
    selection.lastRound = course.LastDate;
    return selection;
}

} // namespace

SelectionStatistics ComputeSelection(const std::vector<CourseRounds>& courses,
                                     const RoundFilter& filter) {
    // IsDefaultSelection needs exactly one course, so front() has an element to return.
    if (IsDefaultSelection(courses.size(), filter))
        return DefaultSelection(courses.front().course);
    const ChosenRounds chosen = ChooseRounds(courses, filter);
    std::vector<FoldedCourse> folded;
    folded.reserve(courses.size());
    // Each course's place c is passed on so that recent rounds from different courses can be
    // ordered by EarlierRound.
    for (size_t c = 0; c < courses.size(); ++c)
        folded.push_back(FoldChosenRounds(courses[c], static_cast<int>(c), chosen.perCourse[c]));

    SelectionStatistics selection;
    selection.figures = CombineCourses(folded);
    // Every selected course's earlier rounds count as left out, whatever the range.
    selection.leftOut = chosen.earlierRounds;
    const CourseState& state = selection.figures.state;
    selection.rounds = RoundToWhole(state.GamesRecorded);
    // With no rounds, firstRound and lastRound stay 0, which SelectionStatistics documents as "no
    // round".
    if (selection.rounds > 0) {
        selection.firstRound = state.FirstDate.dayNumber;
        selection.lastRound = state.LastDate;
    }
    return selection;
}

std::optional<float> SelectionFairwaysHitPercent(const SelectionStatistics& selection) {
    // Courses with the same fairways: the share as one course file works it out.
    if (selection.figures.state.FairwaysPerRound != 0)
        return FairwaysHitPercent(selection.figures.state);
    if (selection.figures.fairwayChances <= 0)
        return std::nullopt;
    return static_cast<float>(selection.figures.state.FairwaysHitTotal * 100.0 /
                              selection.figures.fairwayChances);
}

std::optional<Refusal> StatisticsRefusal(const SelectionStatistics& selection) {
    // Any games at all means no refusal. Without games, the default gets the file's own message
    // and any other selection gets the selection message.
    if (selection.figures.state.GamesRecorded > 0)
        return std::nullopt;
    if (selection.isDefault)
        return Refusal{"You have no scores entered in this file.", AccessDenied};
    return Refusal{"There are no rounds in this selection.", AccessDenied};
}

std::optional<Refusal> ReportRefusal(const SelectionStatistics& selection) {
    std::optional<Refusal> refusal = StatisticsRefusal(selection);
    if (refusal)
        refusal->text.insert(0, "Nothing to report. ");
    return refusal;
}

std::optional<Refusal> HoleFiguresRefusal(const SelectionStatistics& selection) {
    // The no-rounds refusal takes precedence. After that, holeFiguresAvailable alone decides.
    if (std::optional<Refusal> noRounds = StatisticsRefusal(selection))
        return noRounds;
    if (selection.figures.holeFiguresAvailable)
        return std::nullopt;
    return Refusal{std::string(OneCourseNeededText) +
                       " Choose one course with \"Select Rounds...\".",
                   "One Course Needed"};
}

// Zero or a negative count gives an empty string, 1 gives the singular sentence, and anything
// larger gives the plural with its count.
std::string LeftOutText(int leftOut) {
    if (leftOut <= 0)
        return {};
    if (leftOut == 1)
        return "1 round saved before the history began is not in this selection.";
    return std::to_string(leftOut) +
           " rounds saved before the history began are not in this selection.";
}

} // namespace core
