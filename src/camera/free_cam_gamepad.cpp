/*
 * Steers the free camera from a gamepad. Triggers ramp a forward speed through a direction latch.
 * The right stick turns the view, with a yaw boost or eased rates. The left stick moves along the
 * lateral and vertical rows, scaled by the top speed. Face buttons and d-pad chords with the left
 * shoulder roll, zoom the field of view and zoom the value. Update covers speed, look, travel and
 * roll; the pipeline calls the field-of-view and zoom steps separately.
 */
#include "camera/free_cam_gamepad.h"

#include <algorithm>
#include <cmath>

#include "camera/free_cam_math.h"
#include "input/input_state.h"
#include "settings/settings_block.h"

namespace orvo {
using free_cam::ClampTo;

namespace {

// −32768 would read just below −1, which is why the value is clamped.
constexpr float kAxisFull = 32767.0f;
constexpr float kTriggerFull = 255.0f;
constexpr float kYawBoostStick = 0.9f;   // stick share that counts as pushed fully
constexpr float kYawBoostAfter = 0.25f;  // seconds held before the boost starts
constexpr float kYawBoostRate = 0.85f;
constexpr float kYawBoostMax = 2.0f;
constexpr float kPitchSmoothingShare = 0.5f;

// Sticks read up and right as positive, as XInput reports them.
[[nodiscard]] float Axis(int16_t raw, float deadZone)
{
    const float v = ClampTo(static_cast<float>(raw) / kAxisFull, -1.0f, 1.0f);
    // The dead zone zeroes small readings but does not rescale the rest: with a dead zone of 0.2,
    // a reading of 0.25 stays 0.25.
    return std::fabs(v) < deadZone ? 0.0f : v;
}

// sign(v) · |v|^exponent: a soft centre, full speed at full deflection.
[[nodiscard]] float Curve(float v, float exponent) { return std::copysign(std::pow(std::fabs(v), exponent), v); }

[[nodiscard]] float Approach(float rate, float dt) { return ClampTo(rate * dt, 0.0f, 1.0f); }

}  // namespace

void GamepadFlightController::Update(CameraView& view, float dt)
{
    const CameraView before = view;
    const Settings& s = *settings;
    const GamepadState& pad = input->gamepad;
    const float moveX = Axis(pad.leftThumbX, s.gamepadDeadZone), moveY = Axis(pad.leftThumbY, s.gamepadDeadZone);
    const float lookX = Axis(pad.rightThumbX, s.gamepadDeadZone), lookY = Axis(pad.rightThumbY, s.gamepadDeadZone);

    UpdateSpeeds(dt);
    LookWithSticks(view, lookX, lookY, dt);

    // Full stick deflection moves gamepadMoveSpeed × dt × top speed; for example, 1 × 0.02 × 10
    // gives 0.2 per frame. The keyboard top speed is used when it is linked, else the settings
    // value.
    const float travel = s.gamepadMoveSpeed * dt * (maxSpeed ? *maxSpeed : s.freeCamMaxSpeed);
    const Rotation& r = view.rotation;
    // Forward travel comes from the trigger speed; the left stick's x and y move along rows 0 and
    // 2.
    const Vec3 travelled = r.rows[1] * (forwardSpeed * dt) + (r.rows[0] * (moveX * travel) + r.rows[2] * (moveY * travel));
    view.position = view.position + travelled;
    // The pipeline runs the field of view and zoom steps every frame already; doing them here
    // as well would step them twice in steerable frames.
    Roll(view);
    moved = !free_cam::SamePose(before, view);
}

void GamepadFlightController::UpdateSpeeds(float)
{
    const GamepadState& pad = input->gamepad;
    // The push runs from −1 to 1: right trigger at 255 with left at 0 gives 1, and both at 255
    // gives 0.
    const float push = (static_cast<float>(pad.rightTrigger) - static_cast<float>(pad.leftTrigger)) / kTriggerFull;
    PushWithLatch(forwardSpeed, triggerLatch_, pad.rightTrigger > 0, pad.leftTrigger > 0,
                  push * settings->gamepadTriggerAccel, settings->gamepadMaxSpeed);
}

void GamepadFlightController::LookWithSticks(CameraView& view, float x, float y, float dt)
{
    const Settings& s = *settings;
    const Vec3 start = free_cam::CurrentAngles(view);
    Vec3 angles = start;
    if (inertia) {
        // With inertia the yaw rate eases toward stick × look speed, so the turn keeps going
        // briefly after release.
        yawRate += (x * s.gamepadLookSpeed - yawRate) * Approach(s.gamepadLookSmoothing, dt);
        angles.x += yawRate * dt;
    } else {
        // The timer only runs while the stick is past 90% deflection; anything less resets it.
        yawHoldTime_ = std::fabs(x) > kYawBoostStick ? yawHoldTime_ + dt : 0.0f;
        // The boost starts after 0.25 s. Held 1.25 s it is 1 + 0.85 = 1.85, and it tops out at 3
        // after about 2.6 s.
        const float boost =
            yawHoldTime_ > kYawBoostAfter ? 1.0f + std::min((yawHoldTime_ - kYawBoostAfter) * kYawBoostRate, kYawBoostMax)
                                          : 1.0f;
        // The boost is applied inside the curve, so boosted input can go past 1 and turn faster
        // than full deflection.
        angles.x += Curve(boost * x, s.gamepadResponseExponent) * s.gamepadYawSpeed * dt;
    }
    // Pushing up lifts the nose, which is a negative pitch.
    if (inertia && s.gamepadSmoothLook) {
        // Smooth pitch eases at half the yaw smoothing rate.
        pitchRate += (-y * s.gamepadLookSpeed - pitchRate) * Approach(s.gamepadLookSmoothing * kPitchSmoothingShare, dt);
        angles.y += pitchRate * dt;
    } else {
        angles.y -= Curve(y, s.gamepadResponseExponent) * s.gamepadPitchSpeed * dt;
    }
    // Angles are written only when yaw or pitch changed, so an idle stick leaves the rotation
    // alone.
    if (angles.x != start.x || angles.y != start.y) free_cam::SetAngles(view, angles);
}

void GamepadFlightController::Roll(CameraView& view)
{
    const GamepadState& pad = input->gamepad;
    // Roll needs the left shoulder plus exactly one of Y and X; Y rolls positive.
    if (!pad.leftShoulder || pad.y == pad.x) return;
    Vec3 angles = free_cam::CurrentAngles(view);
    angles.z += pad.y ? settings->gamepadRollStep : -settings->gamepadRollStep;
    free_cam::SetAngles(view, angles);
}

void GamepadFlightController::UpdateFieldOfView(CameraView& view, float)
{
    const GamepadState& pad = input->gamepad;
    zoomed = false;
    // Any shoulder held, or both or neither of Y and X, leaves the field of view alone; Y narrows
    // it.
    if (pad.leftShoulder || pad.rightShoulder || pad.y == pad.x) return;
    const float before = view.fieldOfView;
    view.fieldOfView += pad.y ? -settings->gamepadFovStep : settings->gamepadFovStep;
    view.fieldOfView = ClampTo(view.fieldOfView, settings->fovMin, settings->fovMax);
    // Set only when the clamp still let the value change.
    zoomed = view.fieldOfView != before;
}

void GamepadFlightController::UpdateZoom(CameraView& view)
{
    const GamepadState& pad = input->gamepad;
    const float before = view.baseZoom;
    // Needs the left shoulder plus exactly one d-pad direction; up raises the zoom value.
    if (pad.leftShoulder && pad.dpadUp != pad.dpadDown)
        view.baseZoom += pad.dpadUp ? settings->gamepadZoomStep : -settings->gamepadZoomStep;
    view.baseZoom = ClampTo(view.baseZoom, settings->zoomMin, settings->zoomMax);
    // This only raises zoomed and never clears it.
    if (view.baseZoom != before) zoomed = true;
}

void GamepadFlightController::Stop()
{
    forwardSpeed = 0.0f;
    verticalSpeed = 0.0f;
    lateralSpeed = 0.0f;
}

}  // namespace orvo
