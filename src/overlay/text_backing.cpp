/*
 * Measures where a text's glyphs land and builds dark solid boxes around them. DrawnTextBox gives
 * the glyph box, BackingRect grows it by a margin, CreateBacking puts a box in the backing colour
 * over that, and Union merges two boxes, as for a badge's square and caption.
 */
#include "overlay/text_backing.h"

#include <algorithm>
#include <string>

#include "overlay/overlay_renderer.h"
#include "overlay/overlay_units.h"
#include "overlay/text_palette.h"
#include "platform/graphics.h"

namespace orvo {
namespace {

namespace tf = platform::text_format;

// Room around the glyphs, percent of the screen height: more than the outline's pixel.
constexpr float kBackingMargin = 0.4f;

}  // namespace

platform::Rect DrawnTextBox(const TextObject& text, std::string_view sample)
{
    // Copied into a std::string because the measure call takes a null-terminated string.
    const std::string shown(sample.empty() ? std::string_view(text.ShownText()) : sample);
    platform::Rect measured = text.rect;
    // Measured from the top: with vertical centring the measure gives the text's end, not its height.
    const uint32_t fromTop = text.format & ~(tf::kVCenter | tf::kBottom);
    const int32_t height = platform::MeasureFontText(text.font, shown.c_str(), fromTop | tf::kCalcRect, measured);
    const int32_t width = measured.right - measured.left;
    const platform::Rect& r = text.rect;
    int32_t left = r.left, top = r.top;
    // Placement mirrors the format flags: a 200-pixel-wide rect at left 100 holding a 60-pixel
    // text centred gives left 100 + (200 - 60) / 2 = 170.
    if (text.format & tf::kCenter)
        left = r.left + (r.right - r.left - width) / 2;
    else if (text.format & tf::kRight)
        left = r.right - width;
    if (text.format & tf::kVCenter)
        top = r.top + (r.bottom - r.top - height) / 2;
    else if (text.format & tf::kBottom)
        top = r.bottom - height;
    return {left, top, left + width, top + height};
}

platform::Rect BackingRect(const platform::Rect& box)
{
    // At least 2 pixels, so a low screen height still leaves a visible border.
    const int32_t margin = std::max(2, PercentToPixels(kBackingMargin));
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

ImageObject* CreateBacking(OverlayRenderer& renderer, const platform::Rect& box)
{
    const Rgba& c = palette::kBacking;
    ImageObject* backing = renderer.CreateSolidRect(c.r, c.g, c.b, c.a);
    backing->SetRect(BackingRect(box));
    return backing;
}

platform::Rect Union(const platform::Rect& a, const platform::Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace orvo
