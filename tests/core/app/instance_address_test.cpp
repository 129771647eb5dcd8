/*
 * Checks how an instance's address is built: a key from the platform and display name, then a
 * socket path from that key, a runtime folder, a temporary folder and the user's number.
 */
#include "core/app/instance_address.h"

#include <gtest/gtest.h>

namespace {

TEST(InstanceAddress, OneKeyPerDisplayWhateverScreen) {
    struct Case {
        const char* platform;
        const char* display;
        const char* key;
    };
    // A screen suffix drops out, so ":0.1" gives the same key as ":0". ':' and '/' become '_', and
    // an empty display leaves only the platform.
    const Case cases[] = {
        {"xcb", ":0", "xcb-_0"},
        {"xcb", ":0.1", "xcb-_0"},
        {"xcb", "host.example:10.0", "xcb-host.example_10"},
        {"xcb", ":1", "xcb-_1"},
        {"wayland", "wayland-0", "wayland-wayland-0"},
        {"wayland", "/run/user/1000/wayland-1", "wayland-_run_user_1000_wayland-1"},
        {"offscreen", "", "offscreen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::InstanceDisplayKey(c.platform, c.display), c.key) << c.display;
}

TEST(InstanceAddress, PrivateRuntimeFolderFirstElseTheUsersNumberInTheTemporaryFolder) {
    EXPECT_EQ(core::InstanceSocketPath("/run/user/1000", "/tmp", 1000, "xcb-_0"),
              "/run/user/1000/tarnwick-xcb-_0");
    EXPECT_EQ(core::InstanceSocketPath("", "/var/tmp", 1000, "xcb-_0"),
              "/var/tmp/tarnwick-1000-xcb-_0");
    // With both folders empty, /tmp is used.
    EXPECT_EQ(core::InstanceSocketPath("", "", 0, "offscreen"), "/tmp/tarnwick-0-offscreen");
}

} // namespace
