#pragma once
// A retained drawing object: created once through the renderer, drawn by its owner every frame.

namespace orvo {

class OverlayObject {
public:
    virtual ~OverlayObject() = default;
    virtual void Draw() = 0;

    bool visible = true;
};

}  // namespace orvo
