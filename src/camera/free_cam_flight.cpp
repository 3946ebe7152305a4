/*
 * Implements the mouse and keyboard flight controllers. Update runs a fixed order each frame:
 * wheel roll, mouse look, the subclass's travel, then left-drag pan, and it applies the local move
 * along the rotation rows. The shared block holds state that must persist between frames: look
 * angles, pan smoothing, the hold flags for the roll and zoom modifiers, and the field-of-view
 * zoom target. Speeds and direction latches belong to the controller. Modifier checks in each
 * method decide what the wheel drives.
 */
#include "camera/free_cam_flight.h"

#include <algorithm>
#include <cmath>

#include "camera/free_cam_math.h"
#include "camera/free_cam_shared.h"
#include "input/command_ids.h"
#include "input/cursor_capture.h"
#include "input/input_state.h"
#include "settings/settings_block.h"

namespace orvo {
using free_cam::ClampTo;

namespace {

// The wheel reading is divided by this, so a reading of 240 counts as two notches.
constexpr float kWheelNotch = 120.0f;
constexpr float kForwardAccel = 92.5926f;  // m/s² from rest
// At the top speed the push does not reach zero; 0.1 × 92.59 leaves about 9.26 m/s².
constexpr float kForwardAccelFloor = 0.1f;  // share of it left near the top speed
constexpr float kTinySpeed = 1e-3f;
constexpr float kLateralAccelScale = 80.0f;
constexpr float kVerticalAccelScale = 200.0f;
// A 1/30 s frame counts as 2 frames, so inertia rates are per 60 Hz frame whatever the frame rate.
constexpr float kInertiaFrame = 1.0f / 60.0f;  // inertia rates are per 60 Hz frame
constexpr float kRollPerWheelUnit = 0.0005f;
constexpr float kZoomPerWheelUnit = 0.0005f;
constexpr float kLookReferenceFov = 55.0f;
constexpr float kPanSmoothing = 10.0f;
constexpr float kZoomTargetReach = 25.0f;  // degrees either side of the current field of view
constexpr float kZoomTargetScale = 5.0f;

// An approach factor never overshoots, however long the frame.
[[nodiscard]] float Approach(float rate, float dt) { return ClampTo(rate * dt, 0.0f, 1.0f); }

// Without inertia: a held key accelerates, none or both stop at once.
void StepAxis(float& speed, bool positive, bool negative, float accel, float limit, float dt)
{
    // Neither key or both keys held means a stop with no deceleration.
    if (positive == negative) {
        speed = 0.0f;
        return;
    }
    speed += (positive ? accel : -accel) * dt;
    // Keeps the speed within ±limit in either direction.
    speed = ClampTo(speed, -limit, limit);
}

}  // namespace

void FlightController::Update(CameraView& view, float dt)
{
    // This copy is compared against the view at the end to set moved.
    const CameraView before = view;
    LocalMove local;
    // Roll and look change the rotation first, so the travel below uses this frame's orientation.
    Roll(view);
    Look(view, dt);
    Translate(dt, local);
    Pan(local, dt);
    const Rotation& r = view.rotation;
    // Row 0 carries lateral travel, row 1 forward travel and row 2 vertical travel.
    view.position =
        view.position + (r.rows[0] * local.lateral + (r.rows[1] * local.forward + r.rows[2] * local.vertical));
    moved = !free_cam::SamePose(before, view);
}

void FlightController::UpdateSpeeds(float dt)
{
    // With inertia the wheel does not change the top speed; only the ramped speeds update.
    if (inertia) {
        InertiaSpeeds(dt);
        return;
    }
    // Runs first, so this frame's wheel change already applies to the limit below.
    WheelTopSpeed();
    Settings& s = *settings;
    const bool forward = CommandHeld(command::kMoveForward), backward = CommandHeld(command::kMoveBackward);
    if (forward != backward) {
        // The push fades as the speed nears the top, the same way in either direction.
        const float along = forward ? forwardSpeed : -forwardSpeed;
        const float top = std::max(s.freeCamMaxSpeed, kTinySpeed);
        // The push depends on speed along the held direction. With top 10 and speed 5 the push is
        // 0.5 × 92.59 ≈ 46.3. A speed of −5 while forward is held gives 1.5 × 92.59, a harder
        // brake. Clamping the top to at least 1e-3 avoids division by zero.
        const float accel = std::max(1.0f - along / top, kForwardAccelFloor) * kForwardAccel;
        StepAxis(forwardSpeed, forward, backward, accel, s.freeCamMaxSpeed, dt);
    } else {
        // Neither or both directions held stops forward travel at once.
        forwardSpeed = 0.0f;
    }
    // Sideways and vertical limits cap at half the top speed, but never below the minimum speed.
    // For example, max 10 and min 2 give 5, so a lateral setting of 8 is held to 5.
    const float halfTop = std::max(s.freeCamMinSpeed, s.freeCamMaxSpeed * 0.5f);
    StepAxis(lateralSpeed, CommandHeld(command::kMoveRight), CommandHeld(command::kMoveLeft),
             s.freeCamAxisAccel * kLateralAccelScale, std::min(s.freeCamLateralSpeed, halfTop), dt);
    StepAxis(verticalSpeed, CommandHeld(command::kMoveUp), CommandHeld(command::kMoveDown),
             s.freeCamAxisAccel * kVerticalAccelScale, std::min(s.freeCamVerticalSpeed, halfTop), dt);
}

void FlightController::WheelTopSpeed()
{
    Settings& s = *settings;
    const int32_t wheel = Wheel();
    // Ctrl belongs to the field-of-view zoom and the roll modifier to roll, so either one blocks
    // the wheel from changing the top speed.
    if (wheel != 0 && !CtrlDown() && !CommandHeld(command::kRollModifier)) {
        const float top = s.freeCamMaxSpeed;
        // The change per notch depends on the current top speed: below 5 it is 1, from 5 to 20 it
        // is 3.5, above 20 it is 2.5. For example, top 12 with a reading of 240 gives +7.
        const float step = top < 5.0f ? 1.0f : top <= 20.0f ? 3.5f : 2.5f;
        s.freeCamMaxSpeed += static_cast<float>(wheel) / kWheelNotch * step;
    }
    // The clamp runs every frame, even without wheel input, so values set elsewhere are also
    // pulled into range.
    s.freeCamMaxSpeed = ClampTo(s.freeCamMaxSpeed, s.freeCamMinSpeed, s.freeCamSpeedLimit);
}

void FlightController::InertiaSpeeds(float dt)
{
    const Settings& s = *settings;
    const float frames = dt / kInertiaFrame;
    const auto ramp = [&](float& speed, DirectionLatch& latch, uint32_t positiveId, uint32_t negativeId, float rate,
                          float limit) {
        const bool p = CommandHeld(positiveId), n = CommandHeld(negativeId);
        // The push is rate × frames toward the held key, and zero when neither or both are held;
        // PushWithLatch applies it against the limit.
        PushWithLatch(speed, latch, p, n, (float(p) - float(n)) * rate * frames, limit);
    };
    // Forward inertia is limited by the overall speed limit, not by the wheel-set top speed.
    ramp(forwardSpeed, forwardLatch_, command::kMoveForward, command::kMoveBackward, s.inertiaForwardAccel,
         s.freeCamSpeedLimit);
    // Without lateral inertia the axis reacts at once, limited by the full lateral speed with no
    // half-top cap.
    if (s.inertiaLateral)
        ramp(lateralSpeed, lateralLatch_, command::kMoveRight, command::kMoveLeft, s.inertiaLateralAccel,
             s.freeCamLateralSpeed);
    else
        StepAxis(lateralSpeed, CommandHeld(command::kMoveRight), CommandHeld(command::kMoveLeft),
                 s.freeCamAxisAccel * kLateralAccelScale, s.freeCamLateralSpeed, dt);
    // The vertical ramp uses the axis acceleration setting as its per-frame rate.
    if (s.inertiaVertical)
        ramp(verticalSpeed, verticalLatch_, command::kMoveUp, command::kMoveDown, s.freeCamAxisAccel,
             s.freeCamVerticalSpeed);
    else
        StepAxis(verticalSpeed, CommandHeld(command::kMoveUp), CommandHeld(command::kMoveDown),
                 s.freeCamAxisAccel * kVerticalAccelScale, s.freeCamVerticalSpeed, dt);
}

void FlightController::Look(CameraView& view, float dt)
{
    MouseLookState& look = shared->look;
    const Settings& s = *settings;
    const bool down = input->rightButton, wasDown = input->previousRightButton;
    // On the right-button press edge, look restarts from the view's current angles with empty
    // accumulators, so the view does not jump.
    if (down && !wasDown) {
        const Vec3 angles = free_cam::CurrentAngles(view);
        look.baseYaw = look.smoothedYaw = angles.x;
        look.basePitch = look.smoothedPitch = angles.y;
        look.yawAccumulator = look.pitchAccumulator = 0.0f;
        look.initialised = true;
        cursor->Begin(CaptureOwner::RightDrag);
        look.capturing = true;
    } else if (!down && look.capturing) {
        // Also when the release edge fell in a frame this controller did not run.
        cursor->End(CaptureOwner::RightDrag);
        look.capturing = false;
    }
    // If look has never been set up, it takes the current angles so the smoothing has a starting
    // point.
    if (!look.initialised) {
        const Vec3 angles = free_cam::CurrentAngles(view);
        look.baseYaw = look.smoothedYaw = angles.x;
        look.basePitch = look.smoothedPitch = angles.y;
        look.initialised = true;
    }
    // Look input only applies while the button is held and the cursor is captured.
    if (!down || !look.capturing) return;

    if (input->mouseMoved) {
        const float dx = static_cast<float>(input->rawDeltaX), dy = static_cast<float>(input->rawDeltaY);
        // Look slows as the field of view narrows: 55° gives 1 and 11° gives 0.2, clamped to the
        // range 0.04 to 1.5.
        const float fovScale = ClampTo(view.fieldOfView / kLookReferenceFov, 0.04f, 1.5f);
        // Faster moves turn further: a move of (3, 4) is multiplied by 6 to the power of the
        // acceleration setting, and a setting of 0 gives 1.
        const float boost = std::pow(std::sqrt(dx * dx + dy * dy) + 1.0f, s.mouseAcceleration);
        const float scale = boost * s.mouseLookScale * s.mouseSensitivity * fovScale;
        // The accumulators hold the total since the press, so the target angle is the base angle
        // plus the accumulator.
        look.pitchAccumulator += dy * scale * (s.mouseInvertY ? -1.0f : 1.0f);
        look.yawAccumulator += dx * scale;
    }
    // The smoothed angles close a share k of the gap each frame; k is capped at 1, so a long frame
    // snaps to the target and never overshoots.
    const float k = Approach(s.mouseSmoothing, dt);
    look.smoothedPitch += (look.basePitch + look.pitchAccumulator - look.smoothedPitch) * k;
    look.smoothedYaw += (look.baseYaw + look.yawAccumulator - look.smoothedYaw) * k;
    // Keeps the current roll, since look only sets yaw and pitch.
    const float roll = free_cam::CurrentAngles(view).z;
    free_cam::SetAngles(view, {look.smoothedYaw, look.smoothedPitch, roll});
}

void FlightController::Pan(LocalMove& local, float dt)
{
    MousePanState& pan = shared->pan;
    const Settings& s = *settings;
    const bool down = input->leftButton, wasDown = input->previousLeftButton;
    // Capture starts on the press edge, and again if the invert setting changes mid-drag.
    if (down && (!wasDown || s.mousePanInvert != pan.lastInvert)) {
        cursor->Begin(CaptureOwner::LeftDrag);
        pan.capturing = true;
    }
    pan.lastInvert = s.mousePanInvert;
    // On release the smoothing is cleared, so the next drag starts from rest.
    if (!down) {
        if (pan.capturing) cursor->End(CaptureOwner::LeftDrag);
        pan.capturing = false;
        pan.smoothedLateral = pan.smoothedVertical = 0.0f;
        return;
    }
    if (!pan.capturing) return;
    float targetLateral = 0.0f, targetVertical = 0.0f;
    if (input->mouseMoved) {
        const float scale = s.mousePanScale * s.mouseSensitivity;
        // Lateral travel opposes the mouse's x move; vertical travel opposes y unless pan invert
        // is on.
        targetLateral = -static_cast<float>(input->rawDeltaX) * scale;
        targetVertical = static_cast<float>(input->rawDeltaY) * scale * (s.mousePanInvert ? 1.0f : -1.0f);
    }
    // Each frame the pan eases toward this frame's mouse delta; a frame with no motion eases back
    // toward zero.
    const float k = Approach(kPanSmoothing, dt);
    pan.smoothedLateral += (targetLateral - pan.smoothedLateral) * k;
    pan.smoothedVertical += (targetVertical - pan.smoothedVertical) * k;
    local.lateral = pan.smoothedLateral;
    local.vertical = pan.smoothedVertical;
}

void FlightController::Roll(CameraView& view)
{
    const bool held = CommandHeld(command::kRollModifier);
    // The frame the modifier goes down may carry wheel turns meant for something else.
    if (held && shared->rollHolding && Wheel() != 0) {
        Vec3 angles = free_cam::CurrentAngles(view);
        // For example, a wheel reading of 240 adds 0.12 to the roll angle.
        angles.z += static_cast<float>(Wheel()) * kRollPerWheelUnit;
        free_cam::SetAngles(view, angles);
    }
    // Stores this frame's state so the next frame can tell whether the modifier was already down.
    shared->rollHolding = held;
}

// Ctrl together with Shift is left to the zoom value in UpdateZoom.
bool FlightController::WheelZoomsFieldOfView() const { return CtrlDown() && !ShiftDown(); }

void FlightController::UpdateFieldOfView(CameraView& view, float dt)
{
    FieldOfViewZoomState& zoom = shared->fieldOfViewZoom;
    // Letting go of the zoom chord clears holding, so the next press restarts the target from the
    // current field of view.
    if (!WheelZoomsFieldOfView()) {
        zoom.holding = false;
        zoomed = false;
        return;
    }
    // A positive wheel reading narrows the field of view.
    const float delta = -static_cast<float>(Wheel()) * settings->wheelZoomStep;
    // The zoom restarts at the start of a hold or after Reset; the pending reset is used up here.
    const bool restart = !zoom.holding || resetPending;
    resetPending = false;
    zoom.holding = true;
    ZoomStep(view, delta, dt, restart);
    // Reports a change only on frames with wheel input, even while the field of view is still
    // easing.
    zoomed = delta != 0.0f;
}

void FlightController::ZoomStep(CameraView& view, float delta, float dt, bool restart)
{
    FieldOfViewZoomState& zoom = shared->fieldOfViewZoom;
    const Settings& s = *settings;
    float& fov = view.fieldOfView;
    if (restart) {
        zoom.target = fov;
        // Starting at −delta makes the accumulator zero after the addition below, so the restart
        // frame does not move the target.
        zoom.accumulator = -delta;
    } else if (zoom.previousDelta * delta < 0.0f) {
        zoom.target = fov;  // the wheel turned back: start again from here
    }
    // Only nonzero deltas are remembered, so a pause in the wheel is not taken as a reversal.
    if (delta != 0.0f) zoom.previousDelta = delta;
    zoom.accumulator += delta;
    // The accumulator persists, so the target keeps moving each frame by accumulator × fov/5. For
    // example, at 50° with an accumulator of −1 it moves −10 per frame. The clamp keeps the target
    // within 25° of the current value and inside the configured range.
    zoom.target = ClampTo(zoom.target + zoom.accumulator * (fov / kZoomTargetScale),
                          std::max(fov - kZoomTargetReach, s.fovMin), std::min(fov + kZoomTargetReach, s.fovMax));
    // Eases toward the target; the approach factor never exceeds 1.
    fov += (zoom.target - fov) * Approach(s.fovZoomSmoothing, dt);
    fov = ClampTo(fov, s.fovMin, s.fovMax);
}

void FlightController::UpdateZoom(CameraView& view)
{
    const bool both = CtrlDown() && ShiftDown();
    // As with roll, the first frame of Ctrl+Shift ignores the wheel; for example, a reading of 240
    // then adds 0.12.
    if (both && shared->zoomValueHolding && Wheel() != 0) {
        view.baseZoom += static_cast<float>(Wheel()) * kZoomPerWheelUnit;
        zoomed = true;
    }
    shared->zoomValueHolding = both;
    // The clamp runs every frame, so the zoom stays in range even when changed elsewhere.
    view.baseZoom = ClampTo(view.baseZoom, settings->zoomMin, settings->zoomMax);
}

void FlightController::Reset()
{
    // UpdateFieldOfView reads this flag on its next call to restart the zoom.
    resetPending = true;
    Stop();
}

void FlightController::Stop()
{
    forwardSpeed = 0.0f;
    verticalSpeed = 0.0f;
    lateralSpeed = 0.0f;
}

void MouseFlightController::Translate(float dt, LocalMove& local)
{
    const Settings& s = *settings;
    const int32_t wheel = Wheel();
    const bool roll = CommandHeld(command::kRollModifier);
    // Without inertia each wheel frame moves the camera by reading × step once, with no dt.
    // Holding the roll modifier makes the step zero, and Ctrl leaves the wheel to zoom.
    if (!inertia) {
        if (wheel != 0 && !CtrlDown()) {
            forwardSpeed = roll ? 0.0f : static_cast<float>(wheel) * (ShiftDown() ? s.wheelStepFast : s.wheelStepSlow);
            local.forward += forwardSpeed;  // a step per frame, not a speed
        } else {
            forwardSpeed = 0.0f;
        }
        return;
    }
    // With inertia the wheel pushes a coasting forward speed through the latch; frames with no
    // push pass zero.
    const bool pushing = wheel != 0 && !roll && !CtrlDown();
    // The slow step is doubled with inertia; Shift selects the fast step.
    const float step = ShiftDown() ? s.wheelStepFast : 2.0f * s.wheelStepSlow;
    PushWithLatch(forwardSpeed, wheelLatch_, pushing && wheel > 0, pushing && wheel < 0,
                  pushing ? static_cast<float>(wheel) * step : 0.0f, s.freeCamSpeedLimit);
    // The speed is integrated over dt, unlike the one-off step without inertia.
    local.forward += dt * forwardSpeed;
}

void KeyboardFlightController::Translate(float dt, LocalMove& local)
{
    // Speeds update before they are integrated, so this frame's keys already count.
    UpdateSpeeds(dt);
    local.forward += dt * forwardSpeed;
    local.lateral += dt * lateralSpeed;
    local.vertical += dt * verticalSpeed;
}

bool KeyboardFlightController::WheelZoomsFieldOfView() const
{
    // With inertia the plain wheel zooms the field of view unless Shift or the roll modifier is
    // held; without inertia it needs Ctrl alone.
    if (inertia) return !ShiftDown() && !CommandHeld(command::kRollModifier);
    return FlightController::WheelZoomsFieldOfView();
}

}  // namespace orvo
