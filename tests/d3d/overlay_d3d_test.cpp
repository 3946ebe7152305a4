// The overlay drawn with real Direct3D 9 inside the replacement host: the device sits in the
// host's renderer chain, start-up finds it, a host frame draws the menu, and the saved back
// buffer shows each part at the pixels the layout computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "d3d_screen.h"
#include "d3d_window.h"
#include "host_contract/host_pointers.h"
#include "host/orvo_core.h"
#include "overlay/overlay_renderer.h"
#include "settings/settings_block.h"
#include "sim_host.h"

namespace orvo {
namespace {

struct Rgb {
    int r, g, b;
};

// Bits 16 to 23 give red, 8 to 15 green and 0 to 7 blue, so a pixel's alpha byte never affects a
// comparison.
Rgb Unpack(uint32_t argb) { return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF), static_cast<int>(argb & 0xFF)}; }

// dst blended towards src by alpha / 255.
Rgb Blend(Rgb src, int alpha, Rgb dst)
{
    // Integer division truncates towards zero; for example, black at alpha 105 over a channel of
    // 200 gives 200 + (0 - 200) * 105 / 255 = 200 - 82 = 118.
    auto mix = [alpha](int s, int d) { return d + (s - d) * alpha / 255; };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b)};
}

// The default slack of 3 per channel absorbs the difference between this integer blend and the
// device's own blending.
bool Near(Rgb a, Rgb b, int tolerance = 3)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Show(Rgb c)
{
    std::string text = "(";
    text.append(std::to_string(c.r)).append(", ").append(std::to_string(c.g)).append(", ").append(std::to_string(c.b));
    return text.append(")");
}

// The pixels are stored row by row, each row `width` long; `At` indexes them without a range
// check, so every sampled point must lie on the picture.
struct Picture {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;
    [[nodiscard]] Rgb At(int32_t x, int32_t y) const { return Unpack(pixels[static_cast<size_t>(y) * width + x]); }
};

// Glyph pixels of the title colour (185, 178, 255 at alpha 240) over the menu background.
bool TitleLike(Rgb c) { return c.b >= 180 && c.r >= 120 && c.g >= 110; }

class OverlayD3DTest : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(OverlayD3DTest, MenuDrawnOnTheHostDeviceLandsOnItsLayoutPixels)
{
    const ScreenSize size = GetParam();
    sim::SimHost host;
    sim::D3DWindow window(size.width, size.height);
    ASSERT_TRUE(window.Ok()) << "no Direct3D 9 device (is DISPLAY set?)";
    PlantScreen(host, window);

    auto core = std::make_unique<OrvoCore>();
    // The start-up steps run one at a time here: pointers are resolved through the planted chain
    // first, so `StartOverlay` can find the device the next assertion checks.
    ResolveHostPointers();
    core->initialised = true;
    core->StartOverlay();
    ASSERT_EQ(Host().device, window.Device()) << "start-up resolved the device through the host's chain";
    ASSERT_TRUE(core->overlay.initialised);
    EXPECT_EQ(Host().clientRect.bottom, size.height);

    OverlayController& overlay = core->overlay;
    // The 105 here is the same alpha used below to predict the shaded background colour.
    Menu& menu = overlay.menus.CreateMenu("Camera settings", StandardMenuStyle(105));
    menu.AddItem(CreateValueItem("Field of view", &LiveSettings().globalFieldOfView, 0.5f, 10.0f, 145.0f, "%.1f",
                                 "How much of the stage the camera takes in, in degrees across the picture."));
    menu.AddItem(CreateToggleItem("Invert mouse", &LiveSettings().mouseInvertY, "Mouse up looks down."));
    menu.AddItem(CreateChoiceItem("Control scheme", {"Legacy", "ESDF", "XBOX"}, &LiveSettings().freeCamMode,
                                  "How the free camera is flown."));
    menu.AddItem(CreateActionItem("Back", {}, ""));
    menu.Layout();
    overlay.menus.SwitchToMenu("Camera settings");
    overlay.ShowMenus(true);
    core->ShowNotification("Free camera: hold the right mouse button to look around", 60.0f);

    // Game mode 1, once announced through `OnGameModeStored`, is what must leave the core active
    // before a frame is drawn.
    host.WriteGameMode(1);
    core->OnGameModeStored();
    ASSERT_TRUE(core->active);
    ASSERT_TRUE(window.Frame([&] { core->OnHostFrame(); }));

    std::string png = "overlay_menu_";
    png.append(std::to_string(size.width)).append("x").append(std::to_string(size.height)).append(".png");
    ASSERT_TRUE(window.SaveBackBuffer(png));
    Picture picture;
    ASSERT_TRUE(window.ReadPicture(png, picture.width, picture.height, picture.pixels));
    ASSERT_EQ(picture.width, size.width);
    ASSERT_EQ(picture.height, size.height);

    const Rgb scene = Unpack(sim::D3DWindow::kSceneColor);
    // This is the colour expected inside the menu: black at alpha 105 over the window's scene
    // colour.
    const Rgb shaded = Blend({0, 0, 0}, 105, scene);
    const Rgb bar{178, 42, 43};
    const platform::Rect& bg = menu.background->rect;
    const platform::Rect& sel = menu.highlightBars[0]->rect;
    const platform::Rect& label = menu.labelTexts[0]->rect;
    const platform::Rect& title = menu.title->rect;

    // The background: its corners inside, the game picture just outside.
    EXPECT_TRUE(Near(picture.At(bg.left, bg.top), shaded)) << Show(picture.At(bg.left, bg.top));
    // A rect's right and bottom are exclusive: the last pixel inside is at (right - 1, bottom -
    // 1), while right and bottom themselves lie on the game picture.
    EXPECT_TRUE(Near(picture.At(bg.right - 1, bg.bottom - 1), shaded)) << Show(picture.At(bg.right - 1, bg.bottom - 1));
    EXPECT_TRUE(Near(picture.At(bg.left - 1, bg.top), scene)) << Show(picture.At(bg.left - 1, bg.top));
    EXPECT_TRUE(Near(picture.At(bg.right, bg.bottom - 1), scene));
    EXPECT_TRUE(Near(picture.At(bg.left, bg.top - 1), scene));
    EXPECT_TRUE(Near(picture.At(bg.left, bg.bottom), scene));

    // The highlight bar of the selected row, between its left edge and the label's text.
    const int32_t x = (sel.left + label.left) / 2;
    // Rows are probed halfway down the bar, away from its top and bottom edges.
    const int32_t middle = (sel.top + sel.bottom) / 2;
    EXPECT_TRUE(Near(picture.At(sel.left, middle), bar)) << Show(picture.At(sel.left, middle));
    EXPECT_TRUE(Near(picture.At(x, sel.top), bar)) << Show(picture.At(x, sel.top));
    EXPECT_TRUE(Near(picture.At(x, sel.bottom - 1), bar));
    // One pixel above and below the bar, only the shaded background may show, so the bar is
    // exactly as tall as its rect.
    EXPECT_TRUE(Near(picture.At(x, sel.top - 1), shaded)) << Show(picture.At(x, sel.top - 1));
    EXPECT_TRUE(Near(picture.At(x, sel.bottom), shaded)) << Show(picture.At(x, sel.bottom));
    EXPECT_TRUE(Near(picture.At(sel.left - 1, middle), scene));
    // The next row is not selected: no bar.
    const platform::Rect& next = menu.highlightBars[1]->rect;
    // This is the middle of the second row's bar rect; it must still be plain background, since
    // only the selected row carries a bar.
    EXPECT_TRUE(Near(picture.At(x, (next.top + next.bottom) / 2), shaded));

    // The title: glyphs in the title colour, all inside the title's rectangle, starting at its left.
    int32_t minX = picture.width, maxX = -1, minY = picture.height, maxY = -1;
    // Only the band from the background's top to the selected bar's top is searched, and the box
    // bounding every title-coloured pixel in it is gathered.
    for (int32_t py = bg.top; py < sel.top; ++py)
        for (int32_t px = bg.left; px < bg.right; ++px)
            if (TitleLike(picture.At(px, py))) {
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
            }
    // If no pixel matched, `maxX` stays -1, which means no title was drawn at all.
    ASSERT_GE(maxX, 0) << "no title pixels";
    EXPECT_GE(minX, title.left);
    // Six pixels allow for the first glyph's side bearing inside the rect.
    EXPECT_LE(minX, title.left + 6) << "the title starts at its rectangle's left edge";
    EXPECT_LT(maxX, title.right);
    EXPECT_GE(minY, title.top);
    EXPECT_LT(maxY, title.bottom);
    // A span wider than a fifth of the rect rules out a few stray pixels that merely happen to
    // match the colour.
    EXPECT_GT(maxX - minX, (title.right - title.left) / 5) << "a whole word, not a speck";

    // The companion panel is released before the renderer stops, the same order the text-contrast
    // fixture's tear-down keeps.
    overlay.companionPanel.reset();
    StopRenderer();
}

// One large and one small screen; the generator names each case by its size, for example
// "800x600".
INSTANTIATE_TEST_SUITE_P(Screens, OverlayD3DTest, ::testing::Values(ScreenSize{1920, 1080}, ScreenSize{800, 600}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             std::string name = std::to_string(info.param.width);
                             return name.append("x").append(std::to_string(info.param.height));
                         });

}  // namespace
}  // namespace orvo
