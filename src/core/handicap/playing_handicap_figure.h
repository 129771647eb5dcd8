#pragma once

#include "core/handicap/playing_handicap.h"
#include "core/handicap/whs_report.h"

#include <optional>
#include <string>

// The playing handicap the handicap window shows beside the WHS course handicap.
namespace core {

// The playing handicap on the course for the format, "N/A" without a course or an index;
// a plus handicap is written "+2", as the course handicap is.
std::string WhsPlayingHandicapText(const WhsHistory& history,
                                   const std::optional<WhsCourse>& course, WhsFormat format);

} // namespace core
