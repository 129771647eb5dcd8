#include "core/cli/display_check.h"

#include <gtest/gtest.h>

namespace {

TEST(MissingDisplay, TheWindowOpensOnlyWhereAPlatformCanShowIt) {
    struct Case {
        core::DisplayEnvironment environment;
        core::CommandArguments arguments;
        bool opens;
    };
    const Case cases[] = {
        {{":0", "", ""}, {}, true},
        {{"", "wayland-0", ""}, {"a.crs"}, true},
        {{"", "", ""}, {}, false},
        {{"", "", ""}, {"a.crs"}, false},
        // A platform that needs no display is taken at its word.
        {{"", "", "offscreen"}, {}, true},
        {{"", "", "vnc:size=800x600"}, {}, true},
        {{"", "", ""}, {"-platform", "offscreen"}, true},
        {{"", "", ""}, {"--platform=offscreen", "a.crs"}, true},
        // A desktop platform chosen by name still needs its own display.
        {{"", "", "xcb"}, {}, false},
        {{"", "wayland-0", "xcb"}, {}, false},
        {{":1", "", "wayland"}, {}, false},
        {{":1", "", "wayland;xcb"}, {}, true},
        // The option outranks the environment, and a file named "-platform" is a file.
        {{"", "", "offscreen"}, {"-platform", "xcb"}, false},
        {{"", "", ""}, {"--", "-platform", "offscreen"}, false},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> message =
            core::MissingDisplayMessage(c.environment, c.arguments);
        EXPECT_EQ(!message.has_value(), c.opens)
            << "DISPLAY=" << c.environment.display
            << " WAYLAND_DISPLAY=" << c.environment.waylandDisplay
            << " QT_QPA_PLATFORM=" << c.environment.qpaPlatform << " arguments "
            << c.arguments.size();
        if (message) {
            EXPECT_EQ(message->find('\n'), std::string::npos);
            EXPECT_NE(message->find("no display was found"), std::string::npos);
            EXPECT_NE(message->find("--report"), std::string::npos);
        }
    }
}

} // namespace
