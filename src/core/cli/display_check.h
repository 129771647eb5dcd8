#pragma once

#include "core/cli/command_line.h"

#include <optional>
#include <string>

// Whether the window program has somewhere to open its window. Without a display the
// toolkit ends the program with an abort and a page of advice about plugins; the program
// says in one line what is missing instead.
namespace core {

struct DisplayEnvironment {
    std::string display;        // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string qpaPlatform;    // QT_QPA_PLATFORM
};

// The message for standard error when the window cannot open for want of a display;
// nullopt when it may (a display is named, or a platform that needs none is chosen, by
// QT_QPA_PLATFORM or the toolkit's -platform option).
std::optional<std::string> MissingDisplayMessage(const DisplayEnvironment& environment,
                                                 const CommandArguments& arguments);

} // namespace core
