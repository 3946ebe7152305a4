#pragma once
// One camera frame against the host: the host's snapshot taken once the frame's input has run
// (its keys may have handed the plug-in the host camera), the engine's frame, and what the
// engine hands back carried out.
#include <cstdint>

#include "camera/camera_engine.h"

namespace orvo {

class InputState;

// The plug-in's view into the host camera.
void WriteViewToHost(const CameraEngine& camera, const CameraView& view);

class HostCameraFrame {
public:
    void Run(CameraEngine& camera, InputState& input);

private:
    // Real time since the last frame, from the performance counter; 0 for the first.
    [[nodiscard]] double SecondsSinceLastFrame();

    int64_t lastCounter_ = 0;
    bool counted_ = false;
};

}  // namespace orvo
