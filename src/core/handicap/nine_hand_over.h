#pragma once

#include "core/entry/round_folding.h"
#include "core/files/course_state.h"
#include "core/handicap/handicap_state.h"

// How a nine-hole round saved in the score-entry window reaches the handicap window.
namespace core {

// The nine's adjusted gross score, each hole capped at net double bogey for the player's
// nine-hole course handicap on that nine (par + 5 without an index), and the nine's par
// (0 when a hole of it has none).
struct NineHandOver {
    int whsAdjustedScore = 0;
    int par = 0;
};
NineHandOver HandedOverNine(const TypedRound& round, const CourseState& course, float nineRating,
                            float nineSlope, const HandicapState& handicap);

} // namespace core
