#pragma once

#include "core/selections/round_selection.h"
#include "core/selections/trends.h"

#include <string>
#include <vector>

// The axes of a trend chart: dates along the bottom at whole days, weeks, months or years,
// values up the side at round steps, and what pointing at a round tells.
namespace core {

struct AxisTick {
    double at = 0; // a day number, or a value
    std::string label;
    friend bool operator==(const AxisTick&, const AxisTick&) = default;
};

struct TrendScale {
    double firstDay = 0; // the ends of the date axis
    double lastDay = 0;
    double low = 0; // the ends of the value axis
    double high = 0;
    std::vector<AxisTick> dateTicks;
    std::vector<AxisTick> valueTicks;
};

// Room for at most this many labels along either axis.
inline constexpr int MostAxisTicks = 8;

// Axes that hold every point and moving average. A single day or value is given room on
// both sides, so that it is not drawn on the frame.
TrendScale ComputeTrendScale(const std::vector<TrendPoint>& points);

// "Jun 14, 2026 - Tarnwick Links, White - Score: 82" (and the moving average when there
// is one); "no score" for a round without the figure.
std::string TrendPointText(const std::vector<CourseRounds>& courses, const TrendPoint& point,
                           TrendFigure figure);

} // namespace core
