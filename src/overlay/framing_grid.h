#pragma once
// Thirds lines over the whole picture, for lining up a shot; off until asked for.
#include <array>

#include "overlay/image_object.h"
#include "platform/window.h"

namespace orvo {

class OverlayRenderer;

class FramingGrid {
public:
    FramingGrid(OverlayRenderer& renderer, const platform::Rect& screen);
    void Draw();

    std::array<ImageObject*, 4> lines{};
    bool visible = false;
};

}  // namespace orvo
