// Runs in a process of its own: start-up must find the device and no settings file.
// The real Orvo.dll inside the replacement host at 1920 x 1080, driven by key messages sent to
// the host window as a player would press them: the tour starts at the first camera key and
// ends with the cameras on, then every camera's menu, a sub-menu and a help page are drawn.
// Each picture is saved beside the host (menus_*.png), and nothing is drawn outside the panels
// the overlay lays out.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "d3d_window.h"
#include "session.h"

namespace orvo {
namespace {

constexpr int32_t kWidth = 1920, kHeight = 1080;

struct Box {
    float left, top, right, bottom;  // percent of the screen height
};

// What the overlay may cover at 1920 x 1080: the menus with their companion panel above them
// (and the tour's practice menu), the pages, the notification at the bottom right and the
// read-outs at the top right.
const Box kAllowed[] = {
    {5.5f, 10.0f, 51.5f, 94.5f},
    {54.0f, 20.0f, 114.0f, 94.5f},
    {100.0f * kWidth / kHeight - 49.0f, 86.0f, 100.0f * kWidth / kHeight - 14.0f, 93.0f},
    {100.0f * kWidth / kHeight - 40.5f, 6.0f, 100.0f * kWidth / kHeight - 5.5f, 72.0f},
};

class Screen {
public:
    explicit Screen(sim::D3DWindow& window) : window_(window) {}

    void Press(UINT key)
    {
        const UINT scan = MapVirtualKeyA(key, 0);
        const bool extended = key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT;
        const LPARAM bits = static_cast<LPARAM>(scan << 16) | (extended ? 0x01000000 : 0);
        SendMessageA(static_cast<HWND>(window_.Window()), WM_KEYDOWN, key, bits | 1);
        SendMessageA(static_cast<HWND>(window_.Window()), WM_KEYUP, key, static_cast<LPARAM>(bits | 0xC0000001));
    }
    void Hold(UINT key, bool down)
    {
        const LPARAM bits = static_cast<LPARAM>(MapVirtualKeyA(key, 0) << 16);
        SendMessageA(static_cast<HWND>(window_.Window()), down ? WM_KEYDOWN : WM_KEYUP, key,
                     down ? bits | 1 : static_cast<LPARAM>(bits | 0xC0000001));
    }
    void Press(UINT key, int times)
    {
        for (int i = 0; i < times; ++i) Press(key);
    }

    // Draws a host frame, saves it as menus_<name>.png and reads it back.
    void Shoot(const std::string& name)
    {
        test::Session& s = test::TheSession();
        ASSERT_TRUE(window_.Frame([&s] { s.code.RunFrame(); }));
        const std::string png = "menus_" + name + ".png";
        ASSERT_TRUE(window_.SaveBackBuffer(png));
        int32_t width = 0, height = 0;
        ASSERT_TRUE(window_.ReadPicture(png, width, height, pixels_));
        ASSERT_EQ(width, kWidth);
        ASSERT_EQ(height, kHeight);
    }

    [[nodiscard]] uint32_t At(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y) * kWidth + x] & 0xFFFFFF; }

    // Pixels the overlay changed: anything that is not the plain game picture.
    [[nodiscard]] bool Drawn(int32_t x, int32_t y) const
    {
        const uint32_t c = At(x, y), scene = sim::D3DWindow::kSceneColor & 0xFFFFFF;
        const auto same = [](uint32_t a, uint32_t b, int shift) {
            return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) <= 2;
        };
        return !(same(c, scene, 16) && same(c, scene, 8) && same(c, scene, 0));
    }

    // Every changed pixel lies inside one of the overlay's panels.
    void ExpectNothingOutsideThePanels(const std::string& name) const
    {
        int32_t outside = 0, firstX = -1, firstY = -1;
        for (int32_t y = 0; y < kHeight; ++y)
            for (int32_t x = 0; x < kWidth; ++x) {
                if (!Drawn(x, y)) continue;
                bool inside = false;
                for (const Box& b : kAllowed)
                    inside = inside || (x >= Px(b.left) && x < Px(b.right) + 1 && y >= Px(b.top) && y < Px(b.bottom) + 1);
                if (inside) continue;
                if (outside++ == 0) firstX = x, firstY = y;
            }
        EXPECT_EQ(outside, 0) << name << ": first at (" << firstX << ", " << firstY << ")";
    }

    // Light text pixels (white or the title's lilac) inside a box.
    [[nodiscard]] int32_t TextPixels(const Box& b) const
    {
        int32_t count = 0;
        for (int32_t y = Px(b.top); y < Px(b.bottom); ++y)
            for (int32_t x = Px(b.left); x < Px(b.right); ++x) {
                const uint32_t c = At(x, y);
                if ((c >> 16 & 0xFF) > 120 && (c >> 8 & 0xFF) > 120 && (c & 0xFF) > 190) ++count;
            }
        return count;
    }

    static int32_t Px(float percent) { return static_cast<int32_t>(percent / 100.0f * kHeight); }

private:
    sim::D3DWindow& window_;
    std::vector<uint32_t> pixels_;
};

const Box kMenuTitle{7.35f, 21.85f, 49.0f, 25.15f};
const Box kMenuRows{7.35f, 25.4f, 49.0f, 57.0f};
const Box kPageText{56.5f, 21.95f, 111.0f, 88.0f};

TEST(MenusInHost, TheTourThenEveryCameraMenuASubMenuAndAHelpPage)
{
    static sim::D3DWindow& window = *new sim::D3DWindow(kWidth, kHeight);
    ASSERT_TRUE(window.Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
    // A fresh installation: no settings file, so the tour has never run.
    const std::string settingsFile = sim::HostFolder() + "\\Plugins\\Orvo\\settings.ini";
    std::remove(settingsFile.c_str());
    test::Session& s = test::TheSession();
    window.PlantInto(s.host);
    test::StartedSession();
    ASSERT_TRUE(test::LogContains("Frame hook in place"));
    Screen screen(window);

    s.code.StoreGameMode(13);  // the run is prepared: the host window's keys reach the plug-in
    s.code.StoreGameMode(8);
    screen.Press(VK_TAB);  // the first camera key starts the tour instead
    screen.Press(VK_SPACE, 3);
    screen.Shoot("tour_step4_menus");
    EXPECT_GT(screen.TextPixels(kPageText), 2000) << "the tour's page about the menus";
    screen.ExpectNothingOutsideThePanels("tour step 4");

    screen.Press(VK_SPACE);  // the practice menu
    screen.Press(VK_DOWN, 3);
    screen.Press(VK_RETURN);  // its action shows the message
    screen.Shoot("tour_step5_practice");
    EXPECT_GT(screen.TextPixels(kMenuRows), 1000) << "the practice menu's rows";
    screen.ExpectNothingOutsideThePanels("tour step 5");

    screen.Press(VK_SPACE, 6);  // the last step ends the tour and turns the cameras on
    screen.Shoot("after_tour");
    EXPECT_GT(screen.TextPixels(kMenuTitle), 300) << "the menus show again";

    // Every camera's menu, stepping through the list from the attached camera (position 1).
    for (int step = 0; step < 9; ++step) {
        const std::string name = "camera_position_" + std::to_string((1 + step) % 9);
        screen.Shoot(name);
        EXPECT_GT(screen.TextPixels(kMenuTitle), 300) << name;
        EXPECT_GT(screen.TextPixels(kMenuRows), 1000) << name;
        screen.ExpectNothingOutsideThePanels(name);
        screen.Press(VK_TAB);
    }

    // The free camera's menu, its settings, then the mouse menu.
    screen.Press(VK_F9);
    screen.Press(VK_DOWN, 4);
    screen.Press(VK_RETURN);
    screen.Press(VK_DOWN, 2);
    screen.Press(VK_RETURN);
    screen.Shoot("submenu_mouse");
    EXPECT_GT(screen.TextPixels(kMenuRows), 1000);
    screen.ExpectNothingOutsideThePanels("mouse menu");

    // The sixteen live values beside it (Ctrl + H).
    screen.Hold(VK_CONTROL, true);
    screen.Press('H');
    screen.Hold(VK_CONTROL, false);
    screen.Shoot("live_data");
    EXPECT_GT(screen.TextPixels({137.3f, 22.0f, 172.0f, 70.0f}), 2000) << "the live values at the right";
    screen.ExpectNothingOutsideThePanels("live data");
    screen.Hold(VK_CONTROL, true);
    screen.Press('H');
    screen.Hold(VK_CONTROL, false);

    screen.Press(VK_BACK, 2);
    screen.Press(VK_F1);
    screen.Shoot("help_free_camera");
    EXPECT_GT(screen.TextPixels(kPageText), 2000) << "the free camera's help page";
    screen.ExpectNothingOutsideThePanels("help page");
    // The tour stored its flag; later processes start from a fresh installation again.
    std::remove(settingsFile.c_str());
}

}  // namespace
}  // namespace orvo
