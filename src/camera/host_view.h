#pragma once
// HostView: the per-frame digest of the host car's pose and motion that every camera mode
// works from.
#include "camera/frame_clock.h"
#include "host_contract/host_frame.h"
#include "host_contract/host_links.h"
#include "support/geometry.h"

namespace orvo {

struct HostView {
    Vec3 anchor;  // car position + offsetA in the car's basis
    Rotation carRotation;
    float hostScalar = 0.0f;
    Vec3 lastAnchor;
    Vec3 velocity;       // world, m/s
    Vec3 localVelocity;  // along the car's rows
    float driftAngle = 0.0f;
    float distanceBlend = 0.0f;
    float planarSpeed = 0.0f;
    Vec3 target;  // car position + offsetB + the mode's target offset, in the car's basis
    HostLinks links;
    Vec3 offsetB;
    Vec3 offsetA;
    Vec3 carPosition;
    bool motionPrimed = false;  // lastAnchor holds a real anchor

    // Takes the car's pose while the host has one; otherwise keeps the last values.
    HostView& Update(const CarPose& car, Vec3 targetOffset);
    // Velocity and its derivatives from the last two anchors, once per new host sample.
    void UpdateMotion(const FrameClock& clock, float hostDistance, bool reset);
};

}  // namespace orvo
