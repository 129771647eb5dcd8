#pragma once

#include "core/handicap/playing_handicap.h"

#include <string>
#include <string_view>

// The slope index converter: the handicap an index gives on a course of any slope.
namespace core {

// What the index box starts with: nothing for an index of 0.
std::string ConverterIndexText(float handicapIndex);

// index x slope / 113 in double precision, rounded to a whole number (halves to the
// even neighbour), as signed text: " 13", "-2". Texts that are not numbers count as 0.
std::string ConvertedHandicapText(std::string_view indexText, std::string_view slopeText);

// The WHS playing handicap for a format: index x slope / 113 with the format's allowance,
// rounded only then, a half upward, as the same signed text.
std::string ConvertedPlayingHandicapText(std::string_view indexText, std::string_view slopeText,
                                         WhsFormat format);

} // namespace core
