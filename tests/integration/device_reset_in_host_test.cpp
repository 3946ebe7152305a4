// Runs in a process of its own: start-up must find the device.
// The real Orvo.dll inside the replacement host while the host resets its Direct3D 9 device,
// as the game does when it leaves full screen or changes resolution: the reset goes through
// with the menus open, the next frames show the menus laid out for the new size, and a reset
// that fails once leaves the overlay idle until the next one works.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "d3d_window.h"
#include "host_screen.h"
#include "session.h"

namespace orvo {
namespace {

using test::Box;

// What the overlay may cover with the menus open after the tour: the menu with its companion
// panel above it and its banner and badge below it, and nothing else. In percent of the height,
// so the same at every size.
const std::vector<Box> kMenuArea = {{5.5f, 10.0f, 55.0f, 94.5f}};
using test::overlay_box::kMenuRows;
using test::overlay_box::kMenuTitle;

TEST(DeviceResetInHost, MenusComeBackLaidOutForTheNewSizeAndAFailedResetLeavesThemIdle)
{
    static sim::D3DWindow& window = *new sim::D3DWindow(1920, 1080);
    ASSERT_TRUE(window.Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
    const test::FreshInstallation installation(window);
    test::Session& s = test::TheSession();
    test::HostScreen screen(window);

    // A run, the tour played through: the cameras are on and the menus open.
    s.code.StoreGameMode(13);
    s.code.StoreGameMode(8);
    screen.Press('H');
    screen.Press(VK_SPACE, 10);
    screen.Shoot("reset_before_1920x1080");  // the frame after the tour settles the badge
    screen.Shoot("reset_before_1920x1080");
    ASSERT_GT(screen.TextPixels(kMenuTitle), 300) << "the menus are open";
    const std::vector<uint32_t> before = screen.Pixels();

    // A new resolution: the reset goes through although the overlay was drawing.
    ASSERT_TRUE(window.Reset(1280, 720)) << "the overlay kept objects that block the reset";
    EXPECT_TRUE(test::LogContains("lets go"));
    EXPECT_TRUE(test::LogContains("back at 1280 x 720"));
    screen.Shoot("reset_after_1280x720");
    EXPECT_GT(screen.TextPixels(kMenuTitle), 50) << "the menu's title where the layout puts it at 720 lines";
    EXPECT_GT(screen.TextPixels(kMenuRows), 60) << "the menu's rows";
    screen.ExpectNothingOutside(kMenuArea, "after the reset to 1280 x 720");
    const std::vector<uint32_t> smaller = screen.Pixels();
    screen.Shoot("reset_after_1280x720_next");
    EXPECT_EQ(screen.Pixels(), smaller) << "a frame where nothing changed draws the same";

    // Back to the first size: the same picture as before the first reset.
    ASSERT_TRUE(window.Reset(1920, 1080));
    screen.Shoot("reset_back_1920x1080");
    EXPECT_EQ(screen.Pixels(), before) << "laid out again exactly as at start-up";

    // The game forgot a buffer of its own: its reset fails, and the overlay waits. The game
    // does not draw on a device whose reset failed, but its frame code runs on.
    window.HoldDefaultPoolBuffer(true);
    EXPECT_FALSE(window.Reset(1280, 720));
    EXPECT_TRUE(test::LogContains("reset failed"));
    for (int frame = 0; frame < 3; ++frame) s.code.RunFrame();
    window.HoldDefaultPoolBuffer(false);
    ASSERT_TRUE(window.Reset(1280, 720)) << "the reset after the failed one";
    screen.Shoot("reset_after_failed_1280x720");
    EXPECT_EQ(screen.Pixels(), smaller) << "the menus at 1280 x 720 as after the first reset";
}

}  // namespace
}  // namespace orvo
