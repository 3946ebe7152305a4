#pragma once
// The recorded camera path: the flown camera sampled against the host's sample time, resampled
// to an even 0.05 s grid and played back in step with the replay.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "camera/camera_view.h"

namespace orvo {

struct PathPositionSample {
    float time = 0.0f;
    Vec3 position;
    float distance = 0.0f;
};

struct PathAngleSample {
    float time = 0.0f;
    float pitch = 0.0f, roll = 0.0f, yaw = 0.0f;
    float fieldOfView = 0.0f;
    float zoom = 0.0f;
};

struct PathPoint {
    float time = 0.0f;
    Vec3 position;
    float pitch = 0.0f, roll = 0.0f, yaw = 0.0f;
    float fieldOfView = 0.0f;
    float bankInput = 0.0f;  // yaw rate, rad/s
};

struct PathBanking {
    bool on = false;
    float gain = 1.6f;
    float limit = 0.7853982f;  // radians
    float smoothing = 10.0f;   // per second
    float pitchOffset = 0.0f;  // radians
};

inline constexpr float kPathStep = 0.05f;         // seconds between samples and grid points
inline constexpr size_t kPathMaxAngleSamples = 12000;

class CameraPath {
public:
    // Appends the view in the 0.05 s rhythm; with `anglesOnly` the positions already held are
    // kept. Returns true when the take filled up and was resampled.
    bool RecordSample(const CameraView& view, float time, float distance, bool anglesOnly);
    void Resample(float step);
    // Playback at sample time t; false leaves the view untouched.
    bool Sample(CameraView& view, bool withAngles, float t, int32_t currentStage, bool applyFieldOfView,
                const PathBanking& banking);
    // Empties what a new take replaces; `anglesOnly` is reset on a different stage.
    void StartRecording(int32_t currentStage, int32_t& anglesOnly);
    // Forgets the take: nothing plays until a new one is recorded.
    void Clear();

    float firstDistance = 0.0f;
    float lastDistance = 0.0f;
    std::vector<PathPositionSample> positionSamples;
    std::vector<PathAngleSample> angleSamples;
    std::vector<PathPoint> resampled;
    float lastSampleTime = 0.0f;
    int32_t stageId = 0;
    bool recording = false;
    bool unusable = false;  // the take belongs to another stage or was never resampled
    // Strengths of the smoothing each resampling applies: position, angles, field of view
    // (the path camera's words 107 to 109, handed over by the overlay; off until then).
    std::array<int32_t, 3> smoothing{0, 0, 0};

private:
    float step_ = kPathStep;
    float lastRoll_ = 0.0f;
    float lastCallTime_ = 0.0f;
    bool called_ = false;
};

}  // namespace orvo
