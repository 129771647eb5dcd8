#pragma once

#include "core/cli/command_line.h"

#include <iosfwd>
#include <string>

// tarnwick --export-rounds FILE.crs
// tarnwick --import-rounds ROUNDS.csv FILE.crs
namespace core {

// The line that tells how to leave a history that cannot be used.
std::string NewHistoryHint(const std::string& dataPath);

int RunExportRoundsCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err);
int RunImportRoundsCommand(const CommandArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace core
