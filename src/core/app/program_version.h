#pragma once

#include <string>
#include <string_view>

namespace core {

// The one place the version is written: --version, the main window's title and the
// program information show it.
inline constexpr std::string_view ProgramVersion = "3.0";

// "Version 3.0".
inline std::string VersionText() {
    return "Version " + std::string(ProgramVersion);
}

} // namespace core
