#pragma once

#include "core/handicap/whs_index.h"

#include <array>
#include <optional>

// The WHS figures of a nine-hole round. Ratings, slopes and pars here are those of the
// nine played; differentials are in tenths.
namespace core {

inline constexpr int HolesInNine = 9;

// (113 / nine's slope) x (nine's adjusted gross - nine's rating - PCC / 2), exactly: a
// nine's differential stays unrounded until it is part of an 18-hole one.
UnroundedDifferential NineHoleDifferentialTenths(int adjustedGross, int ratingTenths,
                                                 int slopeTenths, int pccTenths = 0);

// What a player of this index is expected to score over nine holes of standard difficulty,
// as a differential: 0.52 x index + 1.2. The Rules' owners do not publish their table of
// expected scores; this line reproduces their worked example (14.0 expects 8.48).
UnroundedDifferential ExpectedNineHoleDifferentialTenths(int indexTenths);

// The 18-hole differential of a nine played with an index in force: the nine and the
// nine expected for that index.
UnroundedDifferential EstimatedDifferentialTenths(UnroundedDifferential nine, int indexTenths);

// Course handicap for a nine: index / 2 x slope / 113 + (rating - par), as calculated,
// and rounded to a whole number, a half upward.
ExactFraction UnroundedNineHoleCourseHandicap(int indexTenths, int slopeTenths, int ratingTenths,
                                              int par);
int WhsNineHoleCourseHandicap(int indexTenths, int slopeTenths, int ratingTenths, int par);

// Strokes received on each hole of a nine: taken in the ascending order of the holes'
// 18-hole stroke indexes, a plus handicap giving them back from the highest. A hole
// without a stroke index (outside 1..18) receives only the whole nines.
std::array<int, HolesInNine>
NineHoleStrokesReceived(int courseHandicap, const std::array<int, HolesInNine>& strokeIndexes);

// A nine's adjusted gross score with every hole capped at net double bogey for the
// nine-hole course handicap, or at par + 5 without one.
int NineHoleNetDoubleBogeyScore(const std::array<int, HolesInNine>& strokes,
                                const std::array<int, HolesInNine>& pars,
                                const std::array<int, HolesInNine>& strokeIndexes,
                                std::optional<int> courseHandicap);

} // namespace core
