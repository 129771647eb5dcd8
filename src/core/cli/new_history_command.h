#pragma once

#include "core/cli/command_line.h"

#include <iosfwd>

// tarnwick --new-history FILE.crs|FILE.hcp
namespace core {

// Sets aside the journal of a course or handicap file that no longer describes its file
// (or cannot be read), so that a new history begins with the next round saved.
int RunNewHistoryCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace core
