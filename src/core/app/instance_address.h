#pragma once

#include <string>
#include <string_view>

// Where the running window of one user on one display listens for the files that later
// starts hand to it, so that each desktop has one Tarnwick window.
namespace core {

// The display a window shows on, as a name: the platform ("xcb", "wayland", "offscreen")
// with its display, the screen number left out (":0.1" is the display ":0").
std::string InstanceDisplayKey(std::string_view platform, std::string_view display);

// The socket's path: in the user's runtime folder when there is one (private to the user
// and emptied at log-out), else in the temporary folder with the user's number.
std::string InstanceSocketPath(std::string_view runtimeFolder, std::string_view temporaryFolder,
                               unsigned userId, std::string_view displayKey);

} // namespace core
