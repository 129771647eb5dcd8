/*
 * Single-precision ratios over the course's accumulated totals. A share of holes assumes 18 holes
 * per game; fairways are divided by fairways per round times games.
 */
#include "core/stats/averages.h"

namespace core {

float Ratio(float numerator, float denominator) {
    return numerator / denominator;
}

float PerCentOfHoles(float count, float games) {
    return count * 100.0f / (games * 18.0f);
}

std::optional<float> FairwaysHitPercent(const CourseState& c) {
    if (c.FairwaysPerRound == 0)
        return std::nullopt;
    return c.FairwaysHitTotal * 100.0f / (c.GamesRecorded * static_cast<float>(c.FairwaysPerRound));
}

} // namespace core
