#pragma once
// An image placed in percent of the screen height, showing a sub-rectangle of its texture
// (the banner under the menus is one). Its visible flag is its own.
#include <string>

#include "overlay/image_object.h"

namespace orvo {

class OverlayRenderer;

class ImageWidget {
public:
    ImageWidget(OverlayRenderer& renderer, const std::string& path, float top, float left, float width, float height);

    void SetTexCoords(float uMin, float vMin, float uMax, float vMax);
    void Draw();

    [[nodiscard]] ImageObject* Image() const { return image_; }

    bool visible = true;

private:
    ImageObject* image_;
};

}  // namespace orvo
