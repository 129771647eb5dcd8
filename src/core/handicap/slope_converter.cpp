#include "core/handicap/slope_converter.h"

#include "core/base/number_text.h"
#include "core/handicap/slope.h"
#include "core/handicap/whs_index.h"

#include <cmath>
#include <optional>

namespace core {

std::string ConverterIndexText(float handicapIndex) {
    return handicapIndex == 0 ? std::string() : SignedText(handicapIndex);
}

std::string ConvertedHandicapText(std::string_view indexText, std::string_view slopeText) {
    double index = ReadNumber(indexText);
    double slope = ReadNumber(slopeText);
    double handicap = index * slope / StandardSlope;
    // Rounded as a double: no range applies to what is typed, so the result may not fit
    // an integer.
    return SignedText(std::nearbyint(handicap));
}

namespace {

// A typed number that is a whole number of tenths, small enough for exact arithmetic.
std::optional<long long> ExactTenths(double value) {
    constexpr double Largest = 1e5;
    double tenths = value * 10.0;
    if (!(std::fabs(value) < Largest) || std::fabs(tenths - std::round(tenths)) > 1e-6)
        return std::nullopt;
    return std::llround(tenths);
}

} // namespace

std::string ConvertedPlayingHandicapText(std::string_view indexText, std::string_view slopeText,
                                         WhsFormat format) {
    double index = ReadNumber(indexText);
    double slope = ReadNumber(slopeText);
    std::optional<long long> indexTenths = ExactTenths(index);
    std::optional<long long> slopeTenths = ExactTenths(slope);
    // Indexes and slopes as golfers write them are decided exactly, a half being a half;
    // anything finer is worked out in double precision.
    if (indexTenths && slopeTenths) {
        ExactFraction courseHandicap{*indexTenths * *slopeTenths, 100LL * StandardSlope};
        return SignedText(WhsPlayingHandicap(courseHandicap, format));
    }
    double playing = index * slope / StandardSlope * AllowancePercent(format) / 100.0;
    return SignedText(std::floor(playing + 0.5));
}

} // namespace core
