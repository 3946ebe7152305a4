#pragma once
// A shot: keys placed with the free camera, flown through smoothly in step with the stage
// clock. Position follows a centripetal Catmull-Rom curve (no cusp or loop inside a segment);
// rotation turns on the shorter arc with a turn rate that runs on through each key; field of
// view and roll never overshoot their keys. Evaluating is a pure function of the stage time, so
// the same moment of a replay gives the same pose at any frame rate.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "support/geometry.h"
#include "support/quaternion.h"
#include "camera/shot_curves.h"

namespace orvo {

struct ShotKey {
    float time = 0.0f;  // stage clock, seconds
    Vec3 position;
    Vec3 angles;        // yaw, pitch, roll
    float fieldOfView = 75.0f;
    ShotEase ease = ShotEase::kLinear;  // of the segment that leaves this key
};

enum class ShotTiming : uint8_t { kKeyTimes, kConstantSpeed };

struct ShotStyle {
    float alpha = 0.5f;  // 0 uniform, 0.5 centripetal, 1 chordal
    ShotTiming timing = ShotTiming::kKeyTimes;
    float easeSeconds = 0.0f;  // the whole shot's ramp in and out
    bool loop = false;         // past the last key start again; otherwise hold it
};

struct ShotPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 75.0f;
    float roll = 0.0f;  // the keys' roll on its own, for aiming at a target
};

class ShotPath {
public:
    // Keys in rising time order; two keys closer than a millisecond are kept a millisecond apart.
    void Build(std::span<const ShotKey> keys, const ShotStyle& style);

    [[nodiscard]] size_t KeyCount() const { return keys_.size(); }
    [[nodiscard]] float StartTime() const { return keys_.empty() ? 0.0f : times_.front(); }
    [[nodiscard]] float EndTime() const { return keys_.empty() ? 0.0f : times_.back(); }
    // When the camera passes key k (differs from the key's time at constant speed).
    [[nodiscard]] float PassTime(size_t k) const { return times_[k]; }
    [[nodiscard]] float PathLength() const { return totalLength_; }

    // Before the first key its pose; after the last the last pose, or the shot again.
    [[nodiscard]] ShotPose Evaluate(float stageTime) const;

private:
    [[nodiscard]] float CurveParameterAt(size_t segment, float time) const;
    [[nodiscard]] float ParameterAtLength(size_t segment, float length) const;
    [[nodiscard]] Vec3 PositionAt(size_t segment, float parameter) const;
    [[nodiscard]] float SpeedAt(size_t segment, float parameter) const;  // length per unit parameter
    void BuildLengthTable();
    void BuildTurns();

    std::vector<ShotKey> keys_;
    ShotStyle style_;
    std::vector<float> times_;        // when the camera passes each key
    std::vector<float> knots_;        // the curve's parameter at each key
    std::vector<Vec3> tangents_;      // position per unit of the parameter at each key
    std::vector<float> knotSlopes_;   // the parameter per second at each key
    std::vector<float> fovSlopes_, rollSlopes_;
    std::vector<Quat> turns_;         // each key's rotation, on the shorter arc from the one before
    // Per segment, the turn in the first key's frame as a cubic Bezier of rotation vectors from 0.
    std::vector<Vec3> turnControl1_, turnControl2_, turnEnd_;
    // Per segment kLengthSteps + 1 samples: the length from the start of the shot, and the
    // parameter per unit of length there.
    std::vector<float> lengths_, parameterRates_;
    float totalLength_ = 0.0f;
};

// A pose kept in the car's frame, placed where the car is now.
[[nodiscard]] ShotPose ShotPoseInWorld(const ShotPose& local, Vec3 carPosition, const Rotation& carRotation);
// The pose turned to look at target, banked by the keys' roll.
[[nodiscard]] ShotPose AimShotPose(const ShotPose& pose, Vec3 target);

}  // namespace orvo
