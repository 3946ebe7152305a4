#pragma once
// The look of a menu: 53 words given by value to every menu. Lengths are percentages of the
// screen height; "absolute" ones count from the top of the screen, the others from the menu's top.
#include <cstdint>

#include "overlay/overlay_units.h"
#include "overlay/text_palette.h"

namespace orvo {

struct MenuStyle {
    float top = 20.0f;
    float lineHeight = 3.3f;
    float left = 5.5f;
    float width = 49.5f;  // room for the semi-bold item font
    float padLeft = 1.85f;
    float padRight = 1.5f;
    float firstRowY = 5.4f;
    float rowSpacing = 0.25f;
    float labelWidth = 40.5f;
    float labelX = 1.0f;
    float valueWidth = 15.0f;
    float valueX = 33.0f;
    float barInset = 1.8f;
    float titleY = 1.85f;
    float lineThickness = 0.4f;
    float logoSize = 6.0f;
    float logoY = 92.5f;            // absolute
    float descriptionY = 60.0f;     // absolute
    float backgroundBottom = 94.5f; // absolute
    uint8_t showSeparator = 0;
    uint8_t showDivider = 1;
    uint8_t spare[2] = {};
    float dividerRows = 10.0f;
    int32_t opacityCopy = 105;
    float panelLineHeight = 2.65f;
    Rgba colorEnabled = palette::kText;
    Rgba colorDisabled = palette::kDimText;
    Rgba colorBackground{palette::kPanel.r, palette::kPanel.g, palette::kPanel.b, 105};
    Rgba colorHighlight = palette::kHighlight;
    Rgba colorTitle = palette::kAccentText;
    Rgba colorSeparator{185, 178, 255, 220};
    Rgba colorDescription = palette::kAccentText;
    int32_t itemFont = 3;
    int32_t titleFont = 6;
};

static_assert(sizeof(MenuStyle) == 53 * 4, "the menu style is 53 words");

// The style of every overlay menu, with the background's alpha from the menu opacity setting.
[[nodiscard]] MenuStyle StandardMenuStyle(int32_t opacity);
// The timed notification box: near the right edge whatever the aspect ratio, near the bottom.
[[nodiscard]] MenuStyle NotificationStyle(int32_t opacity, float screenWidth, float screenHeight);

}  // namespace orvo
