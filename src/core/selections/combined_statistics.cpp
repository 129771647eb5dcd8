/*
 * Merges the folded statistics of several courses into one CourseState. CombineCourses drops
 * courses without rounds and passes a lone course through unchanged; otherwise Combine starts from
 * the first course stripped of statistics. For each course, Combine joins the names, clears course
 * data that differs, and adds totals, hole figures and length classes through tables of member
 * pointers. Hole and length-class figures are wiped afterwards unless every course matched, and
 * the recent-rounds arrays are rebuilt from all courses' recent rounds.
 */
#include "core/selections/combined_statistics.h"

#include "core/files/course_file.h"

#include <algorithm>
#include <limits>
#include <string>

namespace core {
namespace {

using State = CourseState;

// Sums of many courses stay inside int whatever their files held.
void Add(int& total, long long amount) {
    // The sum is taken in long long and clamped, so INT_MAX plus 5 stays INT_MAX instead of
    // overflowing.
    total = static_cast<int>(std::clamp<long long>(total + amount, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// 0 stands for "none yet" in a best score or a lowest number of putts.
template <typename T> void KeepLowestRecorded(T& lowest, T value) {
    // A value of 0 is never taken, and a lowest of 0 takes any recorded value: starting at 0, 78
    // gives 78, then 82 leaves 78.
    if (value != 0 && (lowest == 0 || value < lowest))
        lowest = value;
}

// Each table lists members folded the same way, so AddTotals handles each kind with a single loop.
constexpr int State::*IntSums[] = {
    &State::FrontStrokesTotal, &State::BackStrokesTotal, &State::RoundStrokesTotal,
    &State::RoundsUnder100,    &State::RoundsUnder90,    &State::RoundsUnder80,
    &State::RoundsUnder70,     &State::FrontUnder40,     &State::BackUnder40,
    &State::FrontPuttsTotal,   &State::BackPuttsTotal,   &State::RoundPuttsTotal,
    &State::PenaltyTotal,      &State::SandSaveAttempts};

constexpr float State::*FloatSums[] = {&State::GamesRecorded,
                                       &State::OnePuttTotal,
                                       &State::TwoPuttTotal,
                                       &State::ThreePuttTotal,
                                       &State::ChipInTotal,
                                       &State::SandSaveTotal,
                                       &State::GreensInRegulationTotal,
                                       &State::GreensInRegulationPutts,
                                       &State::FairwaysHitTotal,
                                       &State::ParsTotal,
                                       &State::BogeysTotal,
                                       &State::BirdiesTotal,
                                       &State::EaglesTotal,
                                       &State::DoubleEaglesTotal,
                                       &State::OthersTotal};

constexpr int State::*IntLowest[] = {&State::BestRound, &State::BestFront, &State::BestBack};
constexpr float State::*FloatLowest[] = {&State::LowFrontPutts, &State::LowBackPutts,
                                         &State::LowRoundPutts};
constexpr double State::*DoubleHighest[] = {&State::HighestRound, &State::MostSubParHoles,
                                            &State::MostPars};

void AddTotals(State& total, const State& c) {
    for (auto field : IntSums)
        Add(total.*field, c.*field);
    for (auto field : FloatSums)
        total.*field += c.*field;
    total.BunkerShotTotal += c.BunkerShotTotal;
    for (int k = 0; k < 3; ++k) {
        Add(total.ParHolesPlayed[k], c.ParHolesPlayed[k]);
        Add(total.ParStrokesTotal[k], c.ParStrokesTotal[k]);
    }
    for (auto field : IntLowest)
        KeepLowestRecorded(total.*field, c.*field);
    for (auto field : FloatLowest)
        KeepLowestRecorded(total.*field, c.*field);
    for (auto field : DoubleHighest)
        total.*field = std::max(total.*field, c.*field);
    total.MostOverParHoles = std::max(total.MostOverParHoles, c.MostOverParHoles);
    // FirstDate starts at +infinity and LastDate at -infinity in Combine, so the first course's
    // dates always replace them.
    if (c.FirstDate.dayNumber < total.FirstDate.dayNumber)
        total.FirstDate = c.FirstDate;
    total.LastDate = std::max(total.LastDate, c.LastDate);
}

void AddHoleFigures(State& total, const State& c) {
    // Holes are indexed 1 to HoleCount, and the number of results per hole is taken from the
    // total's own array.
    for (int h = 1; h <= HoleCount; ++h) {
        Add(total.HoleStrokes[h], c.HoleStrokes[h]);
        for (size_t k = 0; k < total.HoleResults[h].size(); ++k)
            Add(total.HoleResults[h][k], c.HoleResults[h][k]);
    }
}

void AddLengthClasses(State& total, const State& c) {
    for (int k = 0; k < LengthClassCount; ++k)
        Add(total.LengthClassStrokes[k], c.LengthClassStrokes[k]);
}

// "Tarnwick Links + Old Mill": each different text once, in the order of the courses.
void JoinText(std::string& joined, std::vector<std::string>& seen, const std::string& text) {
    // A text already seen is skipped, so two courses of one player give the name only once.
    if (std::find(seen.begin(), seen.end(), text) != seen.end())
        return;
    if (!seen.empty())
        joined.append(" + ");
    joined.append(text);
    seen.push_back(text);
}

// Course data is kept where every course has the same, and cleared where they differ.
template <typename T> void KeepIfSame(T& kept, const T& other, const T& cleared) {
    if (!(kept == other))
        kept = cleared;
}

bool SameCourseAndTee(const State& a, const State& b) {
    return a.CourseName == b.CourseName && a.TeeName == b.TeeName && a.HolePar == b.HolePar &&
           a.HoleHandicap == b.HoleHandicap;
}

void FillRecentRounds(State& total, const std::vector<const FoldedCourse*>& courses) {
    std::vector<RecentRound> recent;
    for (const FoldedCourse* course : courses)
        recent.insert(recent.end(), course->recent.begin(), course->recent.end());
    // Pools every course's recent rounds and trims them with KeepMostRecent. Each array is then
    // zeroed and filled from index 1, so slots past the kept count stay 0 and RecentCount tells
    // how many are filled.
    KeepMostRecent(recent);
    for (auto array : RecentArrays)
        (total.*array).fill(0);
    for (size_t i = 0; i < recent.size(); ++i)
        for (int k = 0; k < RecentArrayCount; ++k)
            (total.*RecentArrays[k])[i + 1] = recent[i].values[k];
    total.RecentCount = static_cast<double>(recent.size());
}

CombinedStatistics Combine(const std::vector<const FoldedCourse*>& courses) {
    CombinedStatistics combined;
    combined.courses = static_cast<int>(courses.size());
    combined.holeFiguresAvailable = true;
    combined.lengthClassesAvailable = true;
    State& total = combined.state;
    // courses is not empty here, because CombineCourses calls Combine only with two or more
    // courses.
    const State& first = courses.front()->state;
    // Starting from the first course keeps its course data, which KeepIfSame then clears wherever
    // a later course differs. The four texts are cleared so that JoinText builds them afresh from
    // every course.
    total = CourseWithoutStatistics(first);
    total.CourseFileName.clear();
    total.PlayerName.clear();
    total.CourseName.clear();
    total.TeeName.clear();
    total.FirstDate = VariantDate{std::numeric_limits<double>::infinity(), false};
    total.LastDate = -std::numeric_limits<double>::infinity();
    std::vector<std::string> players, names, tees;
    for (const FoldedCourse* course : courses) {
        const State& c = course->state;
        JoinText(total.PlayerName, players, c.PlayerName);
        JoinText(total.CourseName, names, c.CourseName);
        JoinText(total.TeeName, tees, c.TeeName);
        // Each course is compared with the first, the first included, so one mismatch turns the
        // flag off for good.
        combined.holeFiguresAvailable = combined.holeFiguresAvailable && SameCourseAndTee(first, c);
        combined.lengthClassesAvailable =
            combined.lengthClassesAvailable && first.LengthClassHoles == c.LengthClassHoles;
        // Counts the fairways of every round: 10 rounds on 14 fairways and 5 on 12 give 200
        // chances. This is the divisor when FairwaysPerRound differs and is left at 0.
        combined.fairwayChances += static_cast<double>(c.GamesRecorded) * c.FairwaysPerRound;
        KeepIfSame(total.CourseRating, c.CourseRating, 0.0f);
        KeepIfSame(total.CourseSlope, c.CourseSlope, 0.0f);
        KeepIfSame(total.FairwaysPerRound, c.FairwaysPerRound, 0);
        KeepIfSame(total.HolePar, c.HolePar, {});
        KeepIfSame(total.HoleHandicap, c.HoleHandicap, {});
        KeepIfSame(total.HoleYards, c.HoleYards, {});
        AddTotals(total, c);
        AddHoleFigures(total, c);
        AddLengthClasses(total, c);
    }
    // The per-hole sums were added regardless, and are wiped here when they would mix different
    // holes.
    if (!combined.holeFiguresAvailable) {
        total.HoleStrokes = {};
        total.HoleResults = {};
    }
    if (!combined.lengthClassesAvailable) {
        total.LengthClassHoles = {};
        total.LengthClassStrokes = {};
    }
    FillRecentRounds(total, courses);
    return combined;
}

} // namespace

CombinedStatistics CombineCourses(const std::vector<FoldedCourse>& courses) {
    std::vector<const FoldedCourse*> withRounds;
    for (const FoldedCourse& course : courses)
        if (course.state.GamesRecorded > 0)
            withRounds.push_back(&course);
    if (withRounds.empty())
        return {};
    // A lone course keeps its state and both figure kinds; the braces fill state, both flags,
    // fairwayChances and a course count of 1.
    if (withRounds.size() == 1) {
        const State& c = withRounds.front()->state;
        return {c, true, true, static_cast<double>(c.GamesRecorded) * c.FairwaysPerRound, 1};
    }
    return Combine(withRounds);
}

} // namespace core
