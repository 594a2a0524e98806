/*
 * Maps a display environment to a choice. Going by the cases, a platform set by name wins.
 * Otherwise an X display, even under Wayland through XWayland, leads to X, and without one the
 * choice is NoXServer.
 */
#include "platform/display_server.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayServer, TheRoomGoesToAnXServerOrSetPlatform)
{
    struct Case {
        const char* what;
        DisplayEnvironment environment;
        DisplayChoice choice;
    };
    const Case cases[] = {
        {"an X session", {"", "", ":0"}, DisplayChoice::X},
        {"a Wayland session with XWayland", {"", "wayland-0", ":0"}, DisplayChoice::X},
        {"a Wayland session without XWayland", {"", "wayland-0", ""}, DisplayChoice::NoXServer},
        {"no session at all", {"", "", ""}, DisplayChoice::NoXServer},
        {"a platform set for the tests", {"offscreen", "", ""}, DisplayChoice::AsGiven},
        {"Wayland asked for", {"wayland", "wayland-0", ":0"}, DisplayChoice::AsGiven},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseDisplay(c.environment), c.choice) << c.what;
}

} // namespace
