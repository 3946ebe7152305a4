#pragma once
// Overlay lengths are percentages of the screen height H, for both axes; they become whole
// pixels (truncated) once, when an object is placed. Colours are R, G, B, A in 0..255.
#include <cstdint>

#include "platform/window.h"

namespace orvo {

struct Rgba {
    int32_t r = 0, g = 0, b = 0, a = 0;
};

// H in pixels, set when the overlay starts; every conversion reads it.
void SetOverlayScreenHeight(int32_t pixels);
[[nodiscard]] int32_t OverlayScreenHeight();

[[nodiscard]] int32_t PercentToPixels(float percent);
// The inverse conversion, truncated.
[[nodiscard]] int32_t PixelsToPercent(int32_t pixels);
// Left and top converted, width and height converted separately and added.
[[nodiscard]] platform::Rect PercentRect(float left, float top, float width, float height);

// Font heights grow on small screens so that text stays readable.
[[nodiscard]] float SmallScreenFontFactor(int32_t screenHeight);
[[nodiscard]] int32_t FontPixelHeight(float percent);

// A in the top byte, then R, G, B.
[[nodiscard]] constexpr uint32_t PackArgb(int32_t r, int32_t g, int32_t b, int32_t a)
{
    return static_cast<uint32_t>(a & 0xFF) << 24 | static_cast<uint32_t>(r & 0xFF) << 16 |
           static_cast<uint32_t>(g & 0xFF) << 8 | static_cast<uint32_t>(b & 0xFF);
}
[[nodiscard]] constexpr uint32_t PackArgb(const Rgba& c) { return PackArgb(c.r, c.g, c.b, c.a); }

}  // namespace orvo
