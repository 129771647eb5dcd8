#pragma once

#include "core/files/course_state.h"

#include <optional>

// Averages and shares of the accumulated figures, shared by the statistics windows and
// the printed reports. They are worked out in single precision, as the figures are
// stored, so that halves round the way the stored values dictate.
namespace core {

float Ratio(float numerator, float denominator);

// Share of all holes played, in per cent.
float PerCentOfHoles(float count, float games);

// Fairways hit as a share of the fairways played, in per cent; none on a course of
// par 3s only, which has no fairway to hit.
std::optional<float> FairwaysHitPercent(const CourseState& course);

} // namespace core
