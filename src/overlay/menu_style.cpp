/*
 * Builds the two menu looks from the MenuStyle defaults, each changing only the fields it sets.
 */
#include "overlay/menu_style.h"

namespace orvo {

MenuStyle StandardMenuStyle(int32_t opacity)
{
    MenuStyle style;
    style.opacityCopy = opacity;
    style.colorBackground.a = opacity;
    return style;
}

MenuStyle NotificationStyle(int32_t opacity, float screenWidth, float screenHeight)
{
    MenuStyle style = StandardMenuStyle(opacity);
    style.top = 86.0f;
    // Screen width in these units is 100 x width / height, so the box's left edge stays 54 from
    // the right edge: 1920x1080 gives 177.8 - 54 = 123.8. A zero height puts it at 0.
    style.left = screenHeight > 0.0f ? 100.0f * screenWidth / screenHeight - 54.0f : 0.0f;
    style.lineHeight = 2.2f;
    style.width = 40.0f;  // the semi-bold text of a longer notice in two lines
    style.padLeft = 1.0f;
    style.padRight = 1.5f;
    style.firstRowY = 6.55f;
    style.labelWidth = 15.5f;
    style.labelX = 7.0f;
    style.valueWidth = 15.0f;
    style.titleY = 1.0f;
    style.logoSize = 5.0f;
    style.logoY = 1.0f;
    style.descriptionY = 68.0f;
    style.backgroundBottom = 93.0f;
    style.panelLineHeight = 2.5f;
    return style;
}

}  // namespace orvo
