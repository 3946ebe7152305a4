#pragma once
// Camera shake: a small angle wobble (five sines, value noise, or both at half strength) that
// fades in, and fades out once the camera is farther from the car than the shake distance.
#include "camera/camera_params.h"
#include "camera/follower.h"
#include "support/geometry.h"

namespace orvo {

namespace shake_kind {
inline constexpr int32_t kNoise = 0;
inline constexpr int32_t kSines = 1;
inline constexpr int32_t kBoth = 2;
}  // namespace shake_kind

class CameraShake {
public:
    // The angle offsets for this frame in the order of words 15..17 (pitch, roll, yaw);
    // false when the shake does nothing this frame.
    bool Offsets(const CameraParams& params, float t, float dt, float distanceToAnchor, Vec3& out);
    // The fade amplitude (radians) of the last call.
    [[nodiscard]] float Amplitude() const { return amplitude_; }

    float fadeInStart = 0.0f;
    float fadeOutStart = 0.0f;
    bool outOfRange = true;

private:
    ValueNoise noise_[3];
    bool noiseStarted_ = false;
    float amplitude_ = 0.0f;
};

}  // namespace orvo
