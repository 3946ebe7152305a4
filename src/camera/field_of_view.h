#pragma once
// Automatic field of view (word 4): 1 zooms by the camera-to-car distance, 2 steps the zoom
// when the framing drifts, 3 lets a follower channel chase the ideal field of view.
#include "camera/camera_params.h"
#include "camera/follower.h"
#include "support/geometry.h"

namespace orvo {

namespace fov_mode {
inline constexpr int32_t kByDistance = 1;
inline constexpr int32_t kStepped = 2;
inline constexpr int32_t kFollower = 3;
}  // namespace fov_mode

struct FieldOfViewInputs {
    float distanceToAnchor = 0.0f;   // camera to the car's anchor, metres
    float distanceToSubject = 0.0f;  // camera to the car's line half a second ahead
    float stageDelta = 0.0f;
    float stageTime = 0.0f;
    bool reset = false;
};

// The time constant of the distance smoothing of mode 1: 0.35 s up to 8.5 m, 0.2 s from 40 m.
[[nodiscard]] float ZoomTimeConstant(float distance);
// The field of view (degrees) that frames `size` metres at `distance`.
[[nodiscard]] float FramingFieldOfView(float size, float distance);

class FieldOfViewControl {
public:
    // The field of view (degrees) for this frame; other modes return `fieldOfView` unchanged.
    float Apply(float fieldOfView, const CameraParams& params, const FieldOfViewInputs& in, FollowerChannel& channel);
    void Clear() { *this = FieldOfViewControl{}; }

    float smoothedDistance = 15.0f;
    bool stepRunning = false;
    float stepTarget = 0.0f;
    float stepStart = 0.0f;
    bool channelStarted = false;
};

}  // namespace orvo
