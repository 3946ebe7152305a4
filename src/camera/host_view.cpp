/*
 * Fills a HostView each frame. Update copies the car's pose and places the anchor and the target
 * in the car's basis. UpdateMotion then differences the anchor against the previous one to get
 * world and car-local velocity, drift angle, planar speed and a blended distance. Update has to
 * run first so that the motion step sees a fresh anchor.
 */
#include "camera/host_view.h"

#include <cmath>

#include "support/geometry.h"

namespace orvo {

namespace {

constexpr float kDriftMinLongitudinal = 0.5f;
constexpr float kDriftMinLateral = 0.2f;
constexpr float kDistanceKeep = 0.99f;
constexpr float kDistanceHostShare = 0.00999999f;

}  // namespace

HostView& HostView::Update(const CarPose& car, Vec3 targetOffset)
{
    if (!car.present) return *this;
    carPosition = car.position;
    carRotation = car.rotation;
    hostScalar = car.raceScalar;
    anchor = LocalToWorld(carRotation, carPosition, offsetA);
    target = LocalToWorld(carRotation, carPosition, offsetB + targetOffset);
    return *this;
}

void HostView::UpdateMotion(const FrameClock& clock, float hostDistance, bool reset)
{
    if (reset) distanceBlend = hostDistance;
    const float dt = clock.stageDelta;
    // The motion step is skipped when there is no new sample, at most one tick has advanced, the
    // step is not positive, or this is the first call. Each skip still stores the anchor, so the
    // next valid frame differences over a single step.
    if (!clock.newSampleFlag || clock.advanceTicks <= 1 || dt <= 0.0f || !motionPrimed) {
        // Nothing to difference against yet: remember where the car is.
        lastAnchor = anchor;
        motionPrimed = true;
        return;
    }
    velocity = (anchor - lastAnchor) * (1.0f / dt);
    localVelocity = WorldToLocal(carRotation, Vec3{}, velocity);
    // A drift angle needs at least 0.5 along and 0.2 across in car axes, which also keeps
    // localVelocity.y away from zero in the division. Example: local velocity (1, 4) gives
    // -atan(0.25), about -0.245 rad.
    const bool moving = std::fabs(localVelocity.y) >= kDriftMinLongitudinal && std::fabs(localVelocity.x) >= kDriftMinLateral;
    driftAngle = moving ? -std::atan(localVelocity.x / localVelocity.y) : 0.0f;
    planarSpeed = std::sqrt(localVelocity.x * localVelocity.x + localVelocity.y * localVelocity.y);
    // Each step keeps 99% of the previous value plus the distance just travelled, and adds about
    // 1% of hostDistance; a reset seeds the value with hostDistance.
    distanceBlend = kDistanceKeep * (distanceBlend + Length(velocity) * dt) + kDistanceHostShare * hostDistance;
    lastAnchor = anchor;
}

}  // namespace orvo
