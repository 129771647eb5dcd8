#pragma once

#include <string_view>

// One line for each handicap figure, saying which of the program's systems it belongs
// to: the slope system it has kept since its first version (with the older pre-slope
// handicap beside it), and the World Handicap System of the golf associations.
namespace core {

inline constexpr std::string_view PreSlopeHandicapNote =
    "Pre-slope system, from before slope ratings: a whole-number handicap from the "
    "differentials against the course rating alone.";
inline constexpr std::string_view SlopeIndexNote =
    "Slope system, kept by this program since its first version: the best 10 of the last "
    "20 differentials, times 0.96.";
inline constexpr std::string_view SlopeCourseHandicapNote =
    "Slope system: the index for the slope of your home tee (index x home slope / 113).";
inline constexpr std::string_view PreSlopeDifferentialNote =
    "Pre-slope system: adjusted gross score minus course rating.";
inline constexpr std::string_view SlopeDifferentialNote =
    "Slope system: (adjusted gross score - course rating) x 113 / slope rating.";
inline constexpr std::string_view WhsIndexNote =
    "World Handicap System, used by golf associations since 2020: the best 8 of the last 20 "
    "score differentials (fewer while there are fewer rounds), with its caps; NH = no index "
    "yet.";
inline constexpr std::string_view WhsCourseHandicapNote =
    "World Handicap System: the WHS index for the open course (index x slope / 113 + course "
    "rating - par).";
inline constexpr std::string_view WhsDifferentialNote =
    "World Handicap System: (113 / slope rating) x (adjusted gross score - course rating).";

} // namespace core
