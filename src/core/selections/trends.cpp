/*
 * Turns the chosen rounds into a series of one golf figure per round, with a trailing moving
 * average, and writes that series as CSV. A fixed table ties each TrendFigure to its command-line
 * name and window title, and the name lookups scan it. RoundFigure decides, per round, whether the
 * figure exists. ComputeTrend walks the rounds in the order chosen.inTimeOrder gives and keeps
 * running sums for the averages. TrendCsv formats the points, finding each course's label by the
 * point's course index.
 */
#include "core/selections/trends.h"

#include "core/base/day_number.h"
#include "core/base/number_text.h"
#include "core/entry/round_folding.h"
#include "core/selections/selection_csv.h"
#include "core/selections/selection_line.h"

#include <algorithm>

namespace core {
namespace {

struct FigureNames {
    TrendFigure figure;
    std::string_view name;
    std::string_view title;
};

// NamesOf dereferences find_if's result without a check, so every figure it is asked for must have
// an entry here.
constexpr std::array<FigureNames, TrendFigures.size()> Names = {{
    {TrendFigure::Score, "score", "Score"},
    {TrendFigure::ScoreToPar, "to-par", "Score to Par"},
    {TrendFigure::FrontNine, "front", "Front Nine"},
    {TrendFigure::BackNine, "back", "Back Nine"},
    {TrendFigure::Putts, "putts", "Putts"},
    {TrendFigure::GreensInRegulation, "greens", "Greens in Regulation"},
    {TrendFigure::FairwaysHit, "fairways", "Fairways Hit"},
    {TrendFigure::Penalties, "penalties", "Penalties"},
    {TrendFigure::ThreePutts, "three-putts", "Three-Putts"},
    {TrendFigure::SandSaves, "sand-saves", "Sand Saves"},
}};

const FigureNames& NamesOf(TrendFigure figure) {
    return *std::find_if(Names.begin(), Names.end(),
                         [&](const FigureNames& n) { return n.figure == figure; });
}

// A zero hole score counts as not entered. The range is inclusive and holes are numbered from 1.
bool Scored(const ScorecardRound& round, int first, int last) {
    for (int h = first; h <= last; ++h)
        if (round.HoleScore[h] == 0)
            return false;
    return true;
}

// Used only for ScoreToPar. It sums the par of holes 1 to HoleCount.
int TotalPar(const CourseState& course) {
    int par = 0;
    for (int h = 1; h <= HoleCount; ++h)
        par += course.HolePar[h];
    return par;
}

} // namespace

std::string_view TrendFigureName(TrendFigure figure) {
    return NamesOf(figure).name;
}

std::string_view TrendFigureTitle(TrendFigure figure) {
    return NamesOf(figure).title;
}

// The match is exact and case-sensitive against the command-line names; any other text gives none.
std::optional<TrendFigure> TrendFigureFromName(std::string_view name) {
    for (const FigureNames& n : Names)
        if (n.name == name)
            return n.figure;
    return std::nullopt;
}

std::optional<double> RoundFigure(const CourseState& course, const ScorecardRound& round,
                                  TrendFigure figure) {
    // The nine-hole figures are checked before the all-holes test. For example, a round with holes
    // 1–9 scored and 10–18 at zero has a FrontNine value but no Score or BackNine value.
    if (figure == TrendFigure::FrontNine)
        return Scored(round, 1, 9) ? std::optional<double>(round.FrontScore()) : std::nullopt;
    if (figure == TrendFigure::BackNine)
        return Scored(round, 10, HoleCount) ? std::optional<double>(round.BackScore())
                                            : std::nullopt;
    if (!Scored(round, 1, HoleCount))
        return std::nullopt;
    switch (figure) {
    case TrendFigure::Score:
        return round.TotalScore();
    case TrendFigure::ScoreToPar:
        // A total of 82 on a par-72 course gives 10.
        return static_cast<double>(round.TotalScore()) - TotalPar(course);
    case TrendFigure::Putts:
        return round.TotalPutts();
    case TrendFigure::GreensInRegulation:
        // Greens and three-putts are worked out from the course and the hole scores; the other
        // figures are read from the round's stored fields.
        return ComputeRoundFigures(course, round).RoundGreens;
    case TrendFigure::FairwaysHit:
        return round.RoundFairways;
    case TrendFigure::Penalties:
        return round.RoundPenalties;
    case TrendFigure::ThreePutts:
        return ComputeRoundFigures(course, round).RoundThreePutts;
    case TrendFigure::SandSaves:
        return round.RoundSandSaves;
    case TrendFigure::FrontNine:
    case TrendFigure::BackNine:
        break;
    }
    return std::nullopt;
}

std::vector<TrendPoint> ComputeTrend(const std::vector<CourseRounds>& courses,
                                     const ChosenRounds& chosen, TrendFigure figure, int window) {
    std::vector<TrendPoint> points;
    const std::vector<RoundPlace> places = chosen.inTimeOrder(courses);
    points.reserve(places.size());
    // Sums of the values so far, so that each average is one subtraction.
    std::vector<double> sums{0};
    for (const RoundPlace& place : places) {
        const CourseRounds& course = courses[place.course];
        TrendPoint point{place, RoundFigure(course.course, course.rounds[place.index], figure), {}};
        // A round without the figure adds nothing to the sums and gets no average, so the window
        // counts only rounds that have it. For example, with window 3 and values 80, none, 84, 88,
        // the sums are 0, 80, 164, 252, and the last point averages (252 − 0) / 3 = 84.
        if (point.value) {
            sums.push_back(sums.back() + *point.value);
            const size_t count = sums.size() - 1;
            // A window of zero or less gives no averages at all.
            if (window > 0 && count >= static_cast<size_t>(window))
                point.movingAverage = (sums[count] - sums[count - window]) / window;
        }
        points.push_back(point);
    }
    return points;
}

std::string TrendCsv(const std::vector<CourseRounds>& courses,
                     const std::vector<TrendPoint>& points) {
    std::string csv = "date,course,value,moving_average\n";
    for (const TrendPoint& point : points) {
        csv.append(FormatDate(point.place.date, "yyyy-mm-dd")).append(",");
        csv.append(CsvField(CourseLabel(courses[point.place.course].course))).append(",");
        // A missing value still writes its comma, so the columns stay aligned.
        if (point.value)
            csv.append(PlainText(*point.value));
        csv.append(",");
        if (point.movingAverage)
            csv.append(FormatNumber(*point.movingAverage, "0.00"));
        csv.append("\n");
    }
    return csv;
}

} // namespace core
