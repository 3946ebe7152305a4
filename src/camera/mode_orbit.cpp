/*
 * Orbit mode circles the camera around a centre at a set radius and height, one turn per period.
 * The centre is either the car's anchor or a fixed point stored by Action. The sweep starts over,
 * from behind the car, on a restart or whenever the period changes. Position and angles can each
 * run through the engine's follower channels. The channels restart when following is switched on
 * or the sweep starts over, and they can add noise.
 */
#include <cmath>

#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "support/geometry.h"
#include "support/scrambled.h"

namespace orvo {

namespace {

constexpr float kNoticeSeconds = 4.0f;
constexpr int32_t kFixedCentre = 1;
// Follower channels: pitch, yaw, then x, y, z.
constexpr size_t kPitch = 0, kYaw = 1, kX = 2, kY = 3, kZ = 4;

}  // namespace

void OrbitMode::Enter(CameraView& view)
{
    wasEntered = true;
    view.baseZoom = 1.0f;
    view.fieldOfView = 50.0f;
}

void OrbitMode::OnActivated() { ProximityPlacement(); }

void OrbitMode::UpdateAutomatic()
{
    // Tries each update until a fixed-centre Action sets mark; in car-centred mode Action returns
    // early and mark stays false.
    if (!mark) Action(0);
}

void OrbitMode::Action(int argument)
{
    CameraParams& p = *liveParams;
    // Only argument 0 in fixed-centre mode stores the view's position as the centre.
    if (argument != 0 || p.I(param::kOrbitCentreMode) != kFixedCentre) return;
    const Vec3 centre = engine_.view.position;
    p.SetF(param::kOrbitFixedCentre, centre.x);
    p.SetF(param::kOrbitFixedCentre + 1, centre.y);
    p.SetF(param::kOrbitFixedCentre + 2, centre.z);
    mark = true;
    engine_.Notify(ORVO_TEXT("Orbit centre set here"), kNoticeSeconds);
}

void OrbitMode::Behave(CameraView& pose, bool restart)
{
    const CameraParams& p = *liveParams;
    const HostView& car = engine_.hostView;
    const float t = engine_.clock.stageTime;
    const float dt = engine_.clock.stageDelta;
    const Vec3 centre = p.I(param::kOrbitCentreMode) == kFixedCentre
                            ? Vec3{p.F(param::kOrbitFixedCentre), p.F(param::kOrbitFixedCentre + 1),
                                   p.F(param::kOrbitFixedCentre + 2)}
                            : car.anchor;
    const float period = p.F(param::kOrbitPeriod);
    const bool sweepRestarts = restart || period != period_;
    if (sweepRestarts) {
        startTime_ = t;
        const Vec3 forward = car.carRotation.rows[1];
        // The heading of the vector opposite the car's rows[1], taken in the x-y plane.
        startAngle_ = std::atan2(-forward.y, -forward.x);  // behind the car
        period_ = period;
    }
    // Example: with period 20 and 5 s since the start, the angle is a quarter turn, pi/2, past
    // startAngle_. A period of zero or less holds the start angle.
    angle_ = period > 0.0f ? startAngle_ + kTwoPi * (t - startTime_) / period : startAngle_;

    const float radius = p.F(param::kOrbitRadius);
    const Vec3 goal = centre + Vec3{radius * std::cos(angle_), radius * std::sin(angle_), p.F(param::kOrbitHeight)};
    auto& ch = engine_.followers;
    if (p.I(param::kOrbitPositionFollowers)) {
        // Channels start from the current pose or from the anchor when following has just been
        // switched on or the sweep has restarted.
        if (sweepRestarts || !positionFollowing_) {
            const Vec3 start = p.I(param::kOrbitStartFromView) ? pose.position : car.anchor;
            ch[kX].Restart(start.x);
            ch[kY].Restart(start.y);
            ch[kZ].Restart(start.z);
        }
        Vec3 target = goal;
        if (p.I(param::kOrbitPositionNoise)) target = target + Vec3{ch[kX].Noise(dt), ch[kY].Noise(dt), ch[kZ].Noise(dt)};
        pose.position = {ch[kX].StepPosition(target.x, dt), ch[kY].StepPosition(target.y, dt), ch[kZ].StepPosition(target.z, dt)};
    } else {
        pose.position = goal;
    }
    // Remembered so that the next frame can tell when following is newly switched on.
    positionFollowing_ = p.I(param::kOrbitPositionFollowers) != 0;

    const Rotation look = LookAt(pose.position, centre, 0.0f, pose.rotation);
    if (p.I(param::kOrbitAngleFollowers)) {
        if (sweepRestarts || !angleFollowing_) {
            ch[kPitch].Restart(pose.angles.y);
            ch[kYaw].Restart(pose.angles.x);
        }
        Vec3 aim = AnglesFromRotation(look);
        if (p.I(param::kOrbitAngleNoise)) {
            aim.y += ch[kPitch].Noise(dt);
            aim.x += ch[kYaw].Noise(dt);
        }
        // Roll is always zero when the angle followers are used.
        pose.angles = {ch[kYaw].StepAngle(aim.x, 0.0f, dt), ch[kPitch].StepAngle(aim.y, 0.0f, dt), 0.0f};
        pose.rotation = RotationFromAngles(pose.angles);
    } else {
        pose.rotation = look;
        pose.angles = AnglesFromRotation(look);
    }
    angleFollowing_ = p.I(param::kOrbitAngleFollowers) != 0;
}

}  // namespace orvo
