#pragma once
// The gamepad controller. Roles of the pad:
//   left stick   travel right/left and up/down (scaled by the top speed)
//   right stick  look: yaw and pitch
//   triggers     forward speed (right) and backward (left), coasting with a direction latch
//   Y / X        narrow / widen the field of view, while no shoulder is held
//   LB + Y / X   roll right / left
//   LB + d-pad up / down   zoom value up / down
// The right shoulder is left to the face-button chords of the hotkeys; d-pad left/right and A/B
// stay with the menus.
#include "camera/free_cam_controller.h"
#include "camera/inertia_latch.h"

namespace orvo {

class GamepadFlightController final : public FreeCamController {
public:
    explicit GamepadFlightController(const FreeCamLinks& links) { Link(links); }

    void Update(CameraView& view, float dt) override;
    // Trigger speed; per frame, as the pad's steps are.
    void UpdateSpeeds(float dt) override;
    void Roll(CameraView& view) override;
    void UpdateFieldOfView(CameraView& view, float dt) override;
    void UpdateZoom(CameraView& view) override;
    void Reset() override { Stop(); }
    void Stop() override;

    const float* maxSpeed = nullptr;  // the keyboard top speed scales stick travel
    float yawRate = 0.0f;
    float pitchRate = 0.0f;

private:
    void LookWithSticks(CameraView& view, float x, float y, float dt);

    DirectionLatch triggerLatch_;
    float yawHoldTime_ = 0.0f;
};

}  // namespace orvo
