#pragma once
// A textured screen quad. A solid rectangle is an image whose own 1x1 texture holds its colour,
// so every rectangle takes the same drawing path.
#include "overlay/overlay_object.h"
#include "platform/window.h"

namespace orvo {

struct TexCoords {
    float uMin = 0.0f, vMin = 0.0f, uMax = 1.0f, vMax = 1.0f;
};

class ImageObject final : public OverlayObject {
public:
    ImageObject(void* device, void* texture, void* ownTexture);
    ~ImageObject() override;
    ImageObject(const ImageObject&) = delete;
    ImageObject& operator=(const ImageObject&) = delete;

    // Builds the quad again from rect and texCoords; call after changing either.
    void Rebuild();
    void SetRect(const platform::Rect& r)
    {
        rect = r;
        Rebuild();
    }
    void Draw() override;
    void DeviceLost() override;
    void DeviceReset() override { Rebuild(); }

    [[nodiscard]] void* VertexBuffer() const { return vertexBuffer_; }

    void* device = nullptr;
    void* texture = nullptr;     // from the renderer's table, not owned
    void* ownTexture = nullptr;  // owned
    platform::Rect rect{100, 100, 0, 0};
    bool useOwnTexture = false;
    TexCoords texCoords;

private:
    void* vertexBuffer_ = nullptr;
};

}  // namespace orvo
