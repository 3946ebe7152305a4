/*
 * Look-ahead mode keeps the camera at the car's target point and turns it toward where the car's
 * line will be a look-ahead time later. The line point counts only when it lies within angle and
 * distance limits in car axes. lineBlend_ eases between that point and a fixed point ahead of the
 * car. On one stage, fixedBlend_ also eases toward fixed world points over set stretches of
 * distance driven.
 */
#include <algorithm>
#include <cmath>

#include "camera/camera_engine.h"
#include "camera/camera_modes.h"
#include "support/geometry.h"

namespace orvo {

namespace {

constexpr float kMinLookAhead = 0.2f;  // seconds
constexpr float kMaxVertical = 80.0f * kRadians;
constexpr float kMaxHorizontal = 25.5f * kRadians;
constexpr float kMinLookDistance = 0.5f;
constexpr float kLineRise = 0.4f;       // per second
constexpr float kLineFall = 0.22f;
constexpr Vec3 kFallbackPoint{0.0f, 10.0f, 0.5f};  // car axes: ahead of the car, a little up

// One stage has two stretches where the view turns to a landmark.
constexpr int32_t kLandmarkStage = 0x442;
constexpr float kLandmarkRise = 0.65f;
constexpr float kLandmarkFall = 0.85f;
constexpr float kSecondLandmarkFrom = 2500.0f;
constexpr Vec3 kFirstLandmark{38.51f, 585.99f, 148.0f};
constexpr Vec3 kSecondLandmark{337.19f, 1117.98f, 133.15f};

[[nodiscard]] bool InLandmarkStretch(float distance)
{
    return (distance >= 2040.0f && distance <= 2120.0f) || (distance >= 2540.0f && distance <= 2740.0f);
}

}  // namespace

void LookAheadMode::Enter(CameraView& view)
{
    wasEntered = true;
    view.baseZoom = 0.1f;
    view.fieldOfView = engine_.carRecord.firstFieldOfView;
}

void LookAheadMode::Behave(CameraView& pose, bool restart)
{
    const CameraParams& p = *liveParams;
    const HostView& car = engine_.hostView;
    const float dt = engine_.clock.stageDelta;
    const float distanceDriven = engine_.Frame().stage.distanceDriven;
    if (restart) lineBlend_ = fixedBlend_ = 0.0f;
    pose.position = car.target;

    const float look = std::max(p.F(param::kLookAheadTime), kMinLookAhead);
    Vec3 line;
    // A failed read leaves usable false.
    bool usable = engine_.CarLineAt(engine_.Frame().stage.sampleCounter + look * kSamplesPerSecond, line);
    if (usable) {
        const Vec3 d = WorldToLocal(car.carRotation, Vec3{}, line - pose.position);
        const float planar = std::sqrt(d.x * d.x + d.y * d.y);
        const float length = Length(d);
        // Rejects points more than 80 degrees up or down, more than 25.5 degrees to the side,
        // nearer than 0.5, or farther than twice planar speed times look. Nothing is usable before
        // the car has driven. Example: at 10 m/s with a 1 s look, the point must lie within 20.
        usable = std::fabs(std::atan2(d.z, planar)) <= kMaxVertical && std::fabs(std::atan2(d.x, d.y)) <= kMaxHorizontal &&
                 length >= kMinLookDistance && length <= 2.0f * car.planarSpeed * look && distanceDriven > 0.0f;
    }
    // At these rates the blend takes about 2.5 s to rise fully and about 4.5 s to fall.
    lineBlend_ = std::clamp(lineBlend_ + (usable ? kLineRise : -kLineFall) * dt, 0.0f, 1.0f);
    const Vec3 fallback = LocalToWorld(car.carRotation, car.carPosition, kFallbackPoint);
    // lastLine_ keeps the last usable point, so when points stop being usable the view fades from
    // there toward the fallback.
    if (usable) lastLine_ = line;
    Vec3 target = Lerp(fallback, lastLine_, lineBlend_);

    const bool landmark = engine_.runtime.stageIdentity == kLandmarkStage && InLandmarkStretch(distanceDriven);
    fixedBlend_ = std::clamp(fixedBlend_ + (landmark ? kLandmarkRise : -kLandmarkFall) * dt, 0.0f, 1.0f);
    if (fixedBlend_ > 0.0f)
        target = Lerp(target, distanceDriven > kSecondLandmarkFrom ? kSecondLandmark : kFirstLandmark, fixedBlend_);

    pose.rotation = LookAt(pose.position, target, 0.0f, pose.rotation);
    pose.angles = AnglesFromRotation(pose.rotation);
}

}  // namespace orvo
