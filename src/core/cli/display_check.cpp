#include "core/cli/display_check.h"

#include <string_view>

namespace core {

namespace {

// The value of the toolkit's -platform option ("-platform x", "--platform x",
// "-platform=x"), or the environment's choice when it is not given.
std::string ChosenPlatforms(const DisplayEnvironment& environment,
                            const CommandArguments& arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument == "--")
            break;
        if (!argument.starts_with("-"))
            continue;
        argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
        if (argument.starts_with("platform="))
            return std::string(argument.substr(9));
        if (argument == "platform" && i + 1 < arguments.size())
            return arguments[i + 1];
    }
    return environment.qpaPlatform;
}

// Whether one platform of a "wayland;xcb" list can open: the two desktop platforms need
// their display; any other (offscreen, vnc, eglfs) is taken at its word.
bool PlatformCanOpen(std::string_view platform, const DisplayEnvironment& environment) {
    const size_t colon = platform.find(':'); // "vnc:size=800x600"
    platform = platform.substr(0, colon);
    if (platform == "xcb")
        return !environment.display.empty();
    if (platform.starts_with("wayland"))
        return !environment.waylandDisplay.empty();
    return !platform.empty();
}

} // namespace

std::optional<std::string> MissingDisplayMessage(const DisplayEnvironment& environment,
                                                 const CommandArguments& arguments) {
    const std::string platforms = ChosenPlatforms(environment, arguments);
    if (platforms.empty()) {
        if (!environment.display.empty() || !environment.waylandDisplay.empty())
            return std::nullopt;
    } else {
        std::string_view rest = platforms;
        while (!rest.empty()) {
            const size_t end = rest.find(';');
            if (PlatformCanOpen(rest.substr(0, end), environment))
                return std::nullopt;
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
    }
    return std::string("no display was found (DISPLAY and WAYLAND_DISPLAY are not set), so the "
                       "window cannot open; --report and the other verbs work without one "
                       "(tarnwick --help lists them)");
}

} // namespace core
