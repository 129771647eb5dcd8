#pragma once

#include "core/cli/command_line.h"

#include <iosfwd>

// tarnwick --trend FIGURE FILE.crs [FILE.crs ...] [--from YYYY-MM-DD]
//         [--to YYYY-MM-DD | --last N] [--window N]
namespace core {

int RunTrendCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace core
