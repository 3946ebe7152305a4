#pragma once
// The one view state every camera mode writes (34 words, in this order).
#include <cstdint>

#include "support/geometry.h"

namespace orvo {

struct CameraView {
    Vec3 position;
    Rotation rotation;
    Vec3 angles;  // yaw, pitch, roll in radians for modes that steer by angles
    float reserved0[4] = {};
    float fieldOfView = 75.0f;  // degrees
    float baseZoom = 1.0f;
    float zoom = 1.0f;
    float carScreenX = 0.0f;
    float carScreenY = 0.0f;
    Vec3 carInCamera;
    float reserved1[2] = {};
    float carBearing = 0.0f;  // degrees
    float reserved2[4] = {};
};

static_assert(sizeof(CameraView) == 34 * 4, "the view is 34 words");

}  // namespace orvo
