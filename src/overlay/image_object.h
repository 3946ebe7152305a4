#pragma once
// A screen quad: a picture's texture, or a solid colour. It holds no device object of its own:
// its vertices go to the draw batch each frame.
#include <cstdint>

#include "overlay/overlay_object.h"
#include "platform/window.h"

namespace orvo {

struct TexCoords {
    float uMin = 0.0f, vMin = 0.0f, uMax = 1.0f, vMax = 1.0f;
};

class ImageObject final : public OverlayObject {
public:
    // A picture's texture (not owned); without one nothing is drawn.
    ImageObject(void* batch, void* texture) : batch(batch), texture(texture) {}
    // A solid quad of colour (ARGB).
    static ImageObject Solid(void* batch, uint32_t colour);

    void SetRect(const platform::Rect& r) { rect = r; }
    void Draw() override;

    void* batch = nullptr;
    void* texture = nullptr;
    uint32_t colour = 0xFFFFFFFF;  // tints the texture, or fills the solid quad
    bool solid = false;
    platform::Rect rect{100, 100, 0, 0};
    TexCoords texCoords;
};

}  // namespace orvo
