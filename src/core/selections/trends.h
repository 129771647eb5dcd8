#pragma once

#include "core/files/course_state.h"
#include "core/selections/round_selection.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Trends: one figure per selected round over time, with a moving average.
namespace core {

enum class TrendFigure {
    Score,
    ScoreToPar,
    FrontNine,
    BackNine,
    Putts,
    GreensInRegulation,
    FairwaysHit,
    Penalties,
    ThreePutts, // holes putted three times or more
    SandSaves,
};

inline constexpr std::array<TrendFigure, 10> TrendFigures = {
    TrendFigure::Score,       TrendFigure::ScoreToPar, TrendFigure::FrontNine,
    TrendFigure::BackNine,    TrendFigure::Putts,      TrendFigure::GreensInRegulation,
    TrendFigure::FairwaysHit, TrendFigure::Penalties,  TrendFigure::ThreePutts,
    TrendFigure::SandSaves};

// The command-line name ("score", "to-par", "front", "back", "putts", "greens",
// "fairways", "penalties", "three-putts", "sand-saves") and the title shown in the window.
std::string_view TrendFigureName(TrendFigure figure);
std::string_view TrendFigureTitle(TrendFigure figure);
std::optional<TrendFigure> TrendFigureFromName(std::string_view name);

// The moving averages offered in the window; the command line takes any number of rounds.
inline constexpr std::array<int, 3> TrendWindows = {5, 10, 20};
inline constexpr int DefaultTrendWindow = 10;

// The figure of one round on its course. None when the round has no score on a hole the
// figure needs (a round of nine holes: the other nine and the whole round).
std::optional<double> RoundFigure(const CourseState& course, const ScorecardRound& round,
                                  TrendFigure figure);

struct TrendPoint {
    RoundPlace place;
    std::optional<double> value;
    // The mean of the figure over this round and those before it, `window` rounds with the
    // figure in all; none until there are that many, and none for a round without it.
    std::optional<double> movingAverage;
};

// One point per chosen round, in time order (EarlierRound).
std::vector<TrendPoint> ComputeTrend(const std::vector<CourseRounds>& courses,
                                     const ChosenRounds& chosen, TrendFigure figure, int window);

// "date,course,value,moving_average", then one line per point: the date yyyy-mm-dd, the
// course's label (quoted, as it holds a comma), the value in plain decimal and the moving
// average to two decimals; a figure a round does not have is an empty field. Lines end
// with a line feed.
std::string TrendCsv(const std::vector<CourseRounds>& courses,
                     const std::vector<TrendPoint>& points);

} // namespace core
