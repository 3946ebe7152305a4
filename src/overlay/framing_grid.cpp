/*
 * Builds two vertical and two horizontal translucent white bars once, at the thirds of the screen
 * rectangle, and Draw draws all four only while visible is set. The renderer creates the bars; the
 * grid keeps plain pointers to them.
 */
#include "overlay/framing_grid.h"

#include "overlay/overlay_renderer.h"

namespace orvo {
namespace {

constexpr int32_t kLineWidth = 2;  // pixels
constexpr int32_t kAlpha = 90;

}  // namespace

FramingGrid::FramingGrid(OverlayRenderer& renderer, const platform::Rect& screen)
{
    const int32_t width = screen.right - screen.left, height = screen.bottom - screen.top;
    for (int32_t i = 0; i < 2; ++i) {
        // Integer thirds, each bar 2 pixels wide around its line: on a 1920x1080 screen the lines
        // stand at x 640 and 1280 and y 360 and 720.
        const int32_t x = width * (i + 1) / 3, y = height * (i + 1) / 3;
        ImageObject* vertical = renderer.CreateSolidRect(255, 255, 255, kAlpha);
        vertical->SetRect({x - kLineWidth / 2, 0, x + kLineWidth / 2, height});
        ImageObject* horizontal = renderer.CreateSolidRect(255, 255, 255, kAlpha);
        horizontal->SetRect({0, y - kLineWidth / 2, width, y + kLineWidth / 2});
        lines[static_cast<size_t>(2 * i)] = vertical;
        lines[static_cast<size_t>(2 * i + 1)] = horizontal;
    }
}

void FramingGrid::Draw()
{
    if (!visible) return;
    for (ImageObject* line : lines)
        if (line) line->Draw();
}

}  // namespace orvo
