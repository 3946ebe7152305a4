#pragma once
// What a scripted run shows, in numbers: for each section of the script, the frames, the mean
// and nearest camera-to-car distance, and the cuts (frames where the camera jumps).
#include <cstdint>
#include <string>
#include <vector>

#include "support/geometry.h"

namespace orvo::sim {

struct SectionStatistics {
    std::string name;
    int32_t frames = 0;
    double distanceSum = 0.0;
    float minDistance = 0.0f;
    int32_t cuts = 0;

    [[nodiscard]] float MeanDistance() const { return frames ? static_cast<float>(distanceSum / frames) : 0.0f; }
};

// A camera that moves farther than this in one frame, or turns more than this, has cut.
inline constexpr float kCutDistance = 4.0f;    // metres
inline constexpr float kCutTurnDegrees = 30.0f;

class RunStatistics {
public:
    // Frames from now on count toward the row of that name (made on first use, kept in order).
    void Begin(const std::string& name);
    // One frame of the current section; nothing before the first Begin.
    void AddFrame(Vec3 cameraPosition, const Rotation& cameraRotation, Vec3 carPosition);

    [[nodiscard]] const std::vector<SectionStatistics>& Rows() const { return rows_; }
    // A fixed-width text table, one row a section, with a heading line.
    [[nodiscard]] std::string Table() const;

private:
    std::vector<SectionStatistics> rows_;
    int32_t current_ = -1;
    bool hasPrevious_ = false;
    Vec3 previousPosition_;
    Vec3 previousForward_;
};

}  // namespace orvo::sim
