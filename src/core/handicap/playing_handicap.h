#pragma once

#include "core/handicap/whs_index.h"

#include <array>
#include <string_view>

// The playing handicap of the WHS: the course handicap with the allowance of the format
// of play.
namespace core {

enum class WhsFormat {
    IndividualStrokePlay,
    FourBallStrokePlay,
    IndividualMatchPlay,
    FourBallMatchPlay,
    Stableford,
    ParBogey,
};

struct WhsFormatAllowance {
    WhsFormat format;
    std::string_view name;
    int percent;
};

// The formats in the order a list offers them, with the allowances the Rules recommend for
// a medium-sized field.
inline constexpr std::array<WhsFormatAllowance, 6> WhsFormats = {{
    {WhsFormat::IndividualStrokePlay, "Individual stroke play", 95},
    {WhsFormat::FourBallStrokePlay, "Four-ball stroke play", 85},
    {WhsFormat::IndividualMatchPlay, "Individual match play", 100},
    {WhsFormat::FourBallMatchPlay, "Four-ball match play", 90},
    {WhsFormat::Stableford, "Stableford", 95},
    {WhsFormat::ParBogey, "Par/bogey", 95},
}};

int AllowancePercent(WhsFormat format);

// The course handicap as calculated times the allowance, rounded only then, a half
// upward: a plus handicap moves toward zero.
int WhsPlayingHandicap(ExactFraction courseHandicap, WhsFormat format);

} // namespace core
