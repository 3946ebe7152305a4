#pragma once
// A retained drawing object: created once through the renderer, drawn by its owner every frame.

namespace orvo {

class OverlayObject {
public:
    virtual ~OverlayObject() = default;
    virtual void Draw() = 0;
    // Around a reset of the host's device: objects of the device's default pool go before it
    // and come back after it.
    virtual void DeviceLost() {}
    virtual void DeviceReset() {}

    bool visible = true;
};

}  // namespace orvo
