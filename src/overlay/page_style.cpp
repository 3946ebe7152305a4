/*
 * Gives every page the default style, its background alpha taken from the given opacity.
 */
#include "overlay/page_style.h"

namespace orvo {

PageStyle StandardPageStyle(int32_t opacity)
{
    PageStyle style;
    style.opacityCopy = opacity;
    style.colorBackground.a = opacity;
    return style;
}

}  // namespace orvo
