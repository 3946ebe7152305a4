#pragma once
// The look of a help or tutorial page: 39 words given by value to every page. Lengths are
// percentages of the screen height; "absolute" ones count from the top of the screen, the
// others from the page's top.
#include <cstdint>

#include "overlay/overlay_units.h"
#include "overlay/text_palette.h"

namespace orvo {

struct PageStyle {
    float top = 20.0f;
    float left = 57.5f;  // clear of the menus beside it
    float width = 60.0f;
    float padLeft = 2.5f;  // also the footer's distance from the bottom
    float padRight = 2.85f;
    float firstTextY = 5.9f;    // first text line below the top
    float titleY = 1.95f;
    float paragraphGap = 6.0f;  // kept; the page builders space paragraphs by measuring
    float imageY = 92.5f;       // absolute; kept
    float bottom = 94.5f;       // absolute
    float lineHeight = 2.8f;    // title and footer
    float textLineHeight = 2.8f;  // one line of body text; also a table row
    float keyColumnWidth = 18.0f;
    float spare14 = 24.0f;
    float tableRowGap = 0.3f;   // between the text above a table and its first row
    int32_t opacityCopy = 105;
    Rgba colorHighlight = palette::kHighlight;
    Rgba colorText = palette::kText;
    Rgba colorBackground{palette::kPanel.r, palette::kPanel.g, palette::kPanel.b, 105};
    Rgba colorTitle = palette::kAccentText;
    Rgba colorFooter = palette::kText;
    int32_t textFont = 0;
    int32_t titleFont = 6;
    int32_t footerFont = 6;
};

static_assert(sizeof(PageStyle) == 39 * 4, "the page style is 39 words");

// The style of every page, with the background's alpha from the menu opacity setting.
[[nodiscard]] PageStyle StandardPageStyle(int32_t opacity);

}  // namespace orvo
