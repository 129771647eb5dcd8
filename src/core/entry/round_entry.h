#pragma once

#include "core/entry/round_folding.h"
#include "core/handicap/handicap_state.h"

#include <string>
#include <string_view>

// Rules of the score-entry window that need no window.
namespace core {

// Entries that are possible but unlikely enough to ask about.
constexpr int ScoreQueryFrom = 15;
constexpr int PuttsQueryFrom = 10;

// The whole number a score or putt box stands for.
int HoleValueFromText(std::string_view text);

// Par 3s have no fairway: more fairways hit than the course has is a typing mistake.
bool TooManyFairways(float fairways, int fairwaysOnCourse);
// The fairways a round on these holes can hit: the course's for 18 holes, the holes of
// the nine that are not par 3s for a nine.
int FairwaysOnNine(const CourseState& course, RoundHoles holes);
std::string TooManyFairwaysMessage(int fairwaysOnCourse);
inline constexpr const char* TooManyFairwaysTitle = "Incorrect Fairway calculation";

// The four bands of the course handicap, beside the four standard stroke-control totals.
enum class HandicapBand { ZeroOrPlus = 0, OneTo18 = 1, NineteenTo32 = 2, ThirtyThreeUp = 3 };

// The band of the player's course handicap on a course of the given slope. A player with
// fewer than 5 stored rounds has no index yet and is placed in the highest band, whose
// total caps each hole at par + 4.
HandicapBand HandicapBandFor(const HandicapState& handicap, float courseSlope);

// The adjusted gross score handed to the handicap window: the standard total of the
// player's band.
int HandedOverAdjustedScore(const RoundFigures& figures, const HandicapState& handicap,
                            float courseSlope);

} // namespace core
