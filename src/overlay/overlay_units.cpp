/*
 * Keeps the screen height H in one global that every conversion reads, so SetOverlayScreenHeight
 * must run before anything is placed.
 */
#include "overlay/overlay_units.h"

namespace orvo {
namespace {

int32_t gScreenHeight = 0;

}  // namespace

void SetOverlayScreenHeight(int32_t pixels) { gScreenHeight = pixels; }
int32_t OverlayScreenHeight() { return gScreenHeight; }

int32_t PercentToPixels(float percent)
{
    // Truncated: at H = 1080, 2.2 percent gives 23.76, so 23.
    return static_cast<int32_t>(percent / 100.0f * static_cast<float>(gScreenHeight));
}

int32_t PixelsToPercent(int32_t pixels)
{
    if (gScreenHeight == 0) return 0;
    return static_cast<int32_t>(static_cast<float>(pixels) / static_cast<float>(gScreenHeight) * 100.0f);
}

platform::Rect PercentRect(float left, float top, float width, float height)
{
    const int32_t x = PercentToPixels(left), y = PercentToPixels(top);
    return {x, y, x + PercentToPixels(width), y + PercentToPixels(height)};
}

float SmallScreenFontFactor(int32_t screenHeight)
{
    // Exactly 640 rows counts as small and gets 1.05.
    if (screenHeight > 640) return 1.0f;
    if (screenHeight >= 540) return 1.05f;
    return 1.15f;
}

int32_t FontPixelHeight(float percent)
{
    // At H = 600: 2.2 / 100 * 600 = 13.2, times 1.05 = 13.86, so 13 pixels.
    return static_cast<int32_t>(percent / 100.0f * static_cast<float>(gScreenHeight) *
                                SmallScreenFontFactor(gScreenHeight));
}

}  // namespace orvo
