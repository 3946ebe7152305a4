// Runs in a process of its own: start-up must find the device and no settings file.
// The real Orvo.dll inside the replacement host at 1920 x 1080, driven by key messages sent to
// the host window as a player would press them: the tour starts at the first camera key and
// ends with the cameras on, then every camera's menu, a sub-menu and a help page are drawn.
// Each picture is saved beside the host (menus_*.png), and nothing is drawn outside the panels
// the overlay lays out.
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

constexpr int32_t kWidth = 1920, kHeight = 1080;

// What the overlay may cover at 1920 x 1080: the menus with their companion panel above them
// (and the tour's practice menu), the pages, the notification at the bottom right and the
// read-outs at the top right.
const std::vector<Box> kAllowed = {
    {5.5f, 10.0f, 55.0f, 94.5f},
    {57.5f, 20.0f, 117.5f, 94.5f},
    {100.0f * kWidth / kHeight - 54.0f, 86.0f, 100.0f * kWidth / kHeight - 14.0f, 93.0f},
    {100.0f * kWidth / kHeight - 42.0f, 6.0f, 100.0f * kWidth / kHeight - 5.5f, 72.0f},
};

using test::overlay_box::kMenuRows;
using test::overlay_box::kMenuTitle;
using test::overlay_box::kPageText;

TEST(MenusInHost, TheTourThenEveryCameraMenuASubMenuAndAHelpPage)
{
    static sim::D3DWindow& window = *new sim::D3DWindow(kWidth, kHeight);
    ASSERT_TRUE(window.Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
    const test::FreshInstallation installation(window);
    test::Session& s = test::TheSession();
    ASSERT_TRUE(test::LogContains("Frame hook in place"));
    test::HostScreen screen(window);

    s.code.StoreGameMode(13);  // the run is prepared: the host window's keys reach the plug-in
    s.code.StoreGameMode(8);
    screen.Press(VK_TAB);  // the first camera key starts the tour instead
    screen.Press(VK_SPACE, 3);
    screen.Shoot("menus_tour_step4_menus");
    EXPECT_GT(screen.TextPixels(kPageText), 2000) << "the tour's page about the menus";
    screen.ExpectNothingOutside(kAllowed, "tour step 4");

    screen.Press(VK_SPACE);  // the practice menu
    screen.Press(VK_DOWN, 3);
    screen.Press(VK_RETURN);  // its action shows the message
    screen.Shoot("menus_tour_step5_practice");
    EXPECT_GT(screen.TextPixels(kMenuRows), 1000) << "the practice menu's rows";
    screen.ExpectNothingOutside(kAllowed, "tour step 5");

    screen.Press(VK_SPACE, 6);  // the last step ends the tour and turns the cameras on
    screen.Shoot("menus_after_tour");
    EXPECT_GT(screen.TextPixels(kMenuTitle), 300) << "the menus show again";

    // Every camera's menu, stepping through the list from the attached camera (position 1).
    constexpr int kCameras = 10;
    for (int step = 0; step < kCameras; ++step) {
        const std::string name = "camera_position_" + std::to_string((1 + step) % kCameras);
        screen.Shoot("menus_" + name);
        EXPECT_GT(screen.TextPixels(kMenuTitle), 300) << name;
        EXPECT_GT(screen.TextPixels(kMenuRows), 1000) << name;
        screen.ExpectNothingOutside(kAllowed, name);
        screen.Press(VK_TAB);
    }

    // The free camera's menu, its settings, then the mouse menu.
    screen.Press(VK_F9);
    screen.Press(VK_DOWN, 4);
    screen.Press(VK_RETURN);
    screen.Press(VK_DOWN, 2);
    screen.Press(VK_RETURN);
    screen.Shoot("menus_submenu_mouse");
    EXPECT_GT(screen.TextPixels(kMenuRows), 1000);
    screen.ExpectNothingOutside(kAllowed, "mouse menu");

    // The sixteen live values beside it (Ctrl + H).
    screen.Hold(VK_CONTROL, true);
    screen.Press('H');
    screen.Hold(VK_CONTROL, false);
    screen.Shoot("menus_live_data");
    EXPECT_GT(screen.TextPixels({137.3f, 22.0f, 172.0f, 70.0f}), 2000) << "the live values at the right";
    screen.ExpectNothingOutside(kAllowed, "live data");
    screen.Hold(VK_CONTROL, true);
    screen.Press('H');
    screen.Hold(VK_CONTROL, false);

    screen.Press(VK_BACK, 2);
    screen.Press(VK_F1);
    screen.Shoot("menus_help_free_camera");
    EXPECT_GT(screen.TextPixels(kPageText), 2000) << "the free camera's help page";
    screen.ExpectNothingOutside(kAllowed, "help page");
}

}  // namespace
}  // namespace orvo
