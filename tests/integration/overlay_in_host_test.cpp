// The real Orvo.dll inside the replacement host: start-up finds the host's Direct3D 9 device,
// the host's own frame code reaches the plug-in through its detour, and the run-start hint
// appears on the saved picture where the notification's layout puts it. Start-up must see the
// device, so this suite runs in a process of its own (see tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "d3d_window.h"
#include "picture.h"
#include "session.h"

namespace orvo {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const test::Picture& picture, int32_t x, int32_t y)
{
    const uint32_t p = picture.At(x, y);
    return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)};
}

bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3; }

TEST(OverlayInHost, RunStartHintDrawnThroughTheHostFrame)
{
    // The device is left to the process's end, as the game leaves it.
    static sim::D3DWindow& window = *new sim::D3DWindow(1920, 1080);
    ASSERT_TRUE(window.Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
    test::Session& s = test::TheSession();
    window.PlantInto(s.host);
    test::StartedSession();
    ASSERT_TRUE(test::LogContains("Frame hook in place"));
    EXPECT_FALSE(test::LogContains("No Direct3D device found"));

    s.code.StoreGameMode(8);  // a run starts: the hint shows for seven seconds
    ASSERT_TRUE(window.Frame([&s] { s.code.RunFrame(); }));
    const test::Picture picture = test::SaveAndReadBack(window, "overlay_in_host_1920x1080.png");
    ASSERT_EQ(picture.Width(), 1920);

    // The notification box at 1080 lines: left 100 x 1920 / 1080 - 54 percent, top 86, 40 wide,
    // down to 93; its text from 8 percent further right and 1 percent lower.
    struct {
        int32_t left, top, right, bottom;
    } const box{1336, 928, 1768, 1003}, text{1423, 939, 1752, 993};
    const Rgb scene{0x3A, 0x6E, 0xA5};
    const Rgb shaded{scene.r * 150 / 255, scene.g * 150 / 255, scene.b * 150 / 255};
    EXPECT_TRUE(Near(At(picture, box.left, box.top), shaded));
    EXPECT_TRUE(Near(At(picture, box.right - 1, box.bottom - 1), shaded));
    EXPECT_TRUE(Near(At(picture, box.left - 1, box.top), scene));
    EXPECT_TRUE(Near(At(picture, box.right, box.bottom - 1), scene));
    EXPECT_TRUE(Near(At(picture, box.left, box.top - 1), scene));
    EXPECT_TRUE(Near(At(picture, box.left, box.bottom), scene));
    EXPECT_TRUE(Near(At(picture, 100, 300), scene)) << "no menu while none is open";

    // White glyphs, all inside the text's rectangle.
    int32_t minX = picture.Width(), minY = picture.Height(), maxX = -1, maxY = -1, glyphs = 0;
    for (int32_t y = box.top - 20; y < box.bottom + 20; ++y)
        for (int32_t x = box.left - 20; x < box.right + 20; ++x) {
            const Rgb c = At(picture, x, y);
            if (c.r < 200 || c.g < 200 || c.b < 200) continue;
            ++glyphs;
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    EXPECT_GT(glyphs, 100);
    EXPECT_GE(minX, text.left);
    EXPECT_LT(maxX, text.right);
    EXPECT_GE(minY, text.top);
    EXPECT_LT(maxY, text.bottom);
}

}  // namespace
}  // namespace orvo
