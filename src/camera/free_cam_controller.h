#pragma once
// The free-camera controller interface: the camera pipeline drives one of these while the
// current mode is steerable. The three controllers live beside it (free_cam_*.h).
#include <cstdint>

#include "camera/camera_view.h"

namespace orvo {

class CursorCapture;
class HotkeyList;
class InputState;
struct FreeCamShared;
struct Settings;

// A frame's travel in the camera's own axes, metres.
struct LocalMove {
    float forward = 0.0f;   // along rotation row 1
    float lateral = 0.0f;   // along row 0
    float vertical = 0.0f;  // along row 2
};

// What a controller reads and writes besides the view.
struct FreeCamLinks {
    InputState* input = nullptr;
    const HotkeyList* bindings = nullptr;
    Settings* settings = nullptr;
    FreeCamShared* shared = nullptr;
    CursorCapture* cursor = nullptr;
};

class FreeCamController {
public:
    virtual ~FreeCamController() = default;
    virtual void Update(CameraView& view, float dt) = 0;
    virtual void Translate(float dt, LocalMove& local) {}
    virtual void Pan(LocalMove& local, float dt) {}
    virtual void UpdateSpeeds(float dt) {}
    virtual void Look(CameraView& view, float dt) {}
    virtual void Roll(CameraView& view) {}
    virtual void UpdateFieldOfView(CameraView& view, float dt) = 0;
    virtual void UpdateZoom(CameraView& view) = 0;
    // Forget speeds and restart the zoom step (camera placed or mode changed).
    virtual void Reset() = 0;
    virtual void Stop() = 0;

    bool moved = false;   // the view moved or turned this frame
    bool zoomed = false;  // the field of view or zoom changed this frame
    InputState* input = nullptr;
    const HotkeyList* bindings = nullptr;
    int32_t inertia = 0;  // 1: speeds ramp and coast
    float forwardSpeed = 0.0f;   // m/s along row 1
    float verticalSpeed = 0.0f;  // m/s along row 2
    float lateralSpeed = 0.0f;   // m/s along row 0
    bool resetPending = false;

    Settings* settings = nullptr;
    FreeCamShared* shared = nullptr;
    CursorCapture* cursor = nullptr;

protected:
    void Link(const FreeCamLinks& links);
    [[nodiscard]] bool CommandHeld(uint32_t id) const;
    [[nodiscard]] bool ShiftDown() const;
    [[nodiscard]] bool CtrlDown() const;
    [[nodiscard]] int32_t Wheel() const;
};

}  // namespace orvo
