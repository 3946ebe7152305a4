/*
 * Chase mode places the camera on the car's recorded line, a look-ahead time ahead of the car or
 * behind it, plus an offset in car axes. It eases toward that point with a blend that rises while
 * the car moves and falls while it stands. The camera keeps at least kMinimumDistance from the
 * car, aims at a point above it, then mixes in the car's pitch and fixed angle offsets.
 */
#include <algorithm>
#include <cmath>

#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "support/geometry.h"

namespace orvo {

namespace {

constexpr float kMinLookAhead = 0.2f;     // seconds
constexpr float kMovingSpeed = 1.0f;      // m/s
constexpr float kBlendRise = 0.35f;       // per second
constexpr float kBlendFallTime = 1.5f;    // divided by the look-ahead time
constexpr float kBlendFrame = 60.0f;      // the blend is the share per 60th of a second

}  // namespace

void ChaseMode::Enter(CameraView& view)
{
    wasEntered = true;
    view.baseZoom = 1.0f;
    view.fieldOfView = 35.0f;
}

void ChaseMode::Action(int argument)
{
    if (argument == 0) liveParams->SetI(param::kChaseLead, liveParams->I(param::kChaseLead) ? 0 : 1);
}

void ChaseMode::Behave(CameraView& pose, bool restart)
{
    const CameraParams& p = *liveParams;
    const HostView& car = engine_.hostView;
    const float dt = engine_.clock.stageDelta;
    // The 0.2 s floor bounds the blend's fall rate, kBlendFallTime / look, at 7.5 per second.
    const float look = std::max(p.F(param::kLookAheadTime), kMinLookAhead);
    const bool lead = p.I(param::kChaseLead) != 0;

    Vec3 line = car.carPosition;
    const double samples = look * kSamplesPerSecond;
    // line starts at the car's position; the sample index is shifted by look times
    // kSamplesPerSecond, forward when leading and backward otherwise.
    engine_.CarLineAt(engine_.Frame().stage.sampleCounter + (lead ? samples : -samples), line);
    const Vec3 offset{p.F(param::kChaseOffset), p.F(param::kChaseOffset + 1), p.F(param::kChaseOffset + 2)};
    // The line point is raised by the anchor's height above the car before the car-axis offset is
    // added.
    Vec3 point = line + Vec3{0.0f, 0.0f, car.anchor.z - car.carPosition.z} + LocalToWorld(car.carRotation, Vec3{}, offset);
    const Vec3 away = point - car.carPosition;
    const float distance = Length(away);
    // A point too close is pushed out along its own direction. A point almost on the car uses the
    // car's rows[1] instead, forward when leading and backward otherwise.
    if (distance < kMinimumDistance) {
        const Vec3 back = car.carRotation.rows[1] * (lead ? 1.0f : -1.0f);
        point = car.carPosition + (distance > 1e-4f ? away * (1.0f / distance) : back) * kMinimumDistance;
    }

    const bool moving = car.planarSpeed >= kMovingSpeed;
    if (restart) {
        // A cut to the chase point; a standing car lets the blend fall from there.
        blend_ = 1.0f;
        pose.position = point;
    } else {
        blend_ = std::clamp(blend_ + (moving ? kBlendRise : -kBlendFallTime / look) * dt, 0.0f, 1.0f);
        // The blend is a share per 1/60 s, which makes the easing independent of frame rate: at dt
        // = 1/30 and blend 0.5 the share is 1 - 0.5^2 = 0.75.
        const float share = 1.0f - std::pow(1.0f - blend_, dt * kBlendFrame);
        pose.position = Lerp(pose.position, point, share);
        // Easing may cut the corner: the camera still keeps its distance.
        const Vec3 gap = pose.position - car.carPosition;
        const float g = Length(gap);
        if (g < kMinimumDistance && g > 1e-4f) pose.position = car.carPosition + gap * (kMinimumDistance / g);
    }

    const Vec3 aimPoint = car.carPosition + car.carRotation.rows[2] * p.F(param::kChaseAimHeight);
    Vec3 angles = AnglesFromRotation(LookAt(pose.position, aimPoint, 0.0f, pose.rotation));
    const float carPitch = PitchOf(car.carRotation.rows[1]);
    // A kChasePitchFollow of 0 keeps the look-at pitch; 1 takes the car's pitch.
    angles.y = Lerp(angles.y, carPitch, p.F(param::kChasePitchFollow));
    // The parameter angles are in degrees and are converted before they are added.
    angles = angles + Vec3{p.F(param::kChaseAngles), p.F(param::kChaseAngles + 1), p.F(param::kChaseAngles + 2)} * kRadians;
    pose.angles = angles;
    pose.rotation = RotationFromAngles(angles);
}

}  // namespace orvo
