#pragma once
// The free-camera controller interface: the camera pipeline drives one of these while the
// current mode is steerable. The three controllers live beside it.
#include "camera/camera_view.h"

namespace orvo {

class FreeCamController {
public:
    virtual ~FreeCamController() = default;
    virtual void Update(CameraView& view, float dt) = 0;
    virtual void UpdateFieldOfView(CameraView& view, float dt) = 0;
    virtual void UpdateZoom(CameraView& view) = 0;
    // Forget speeds and restart the zoom step (camera placed or mode changed).
    virtual void Reset() = 0;
    virtual void Stop() = 0;

    bool moved = false;
    bool zoomed = false;
    int32_t inertia = 0;
    float forwardSpeed = 0.0f;
    float verticalSpeed = 0.0f;
    float lateralSpeed = 0.0f;
    bool resetPending = false;
};

}  // namespace orvo
