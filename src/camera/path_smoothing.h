#pragma once
// Evens out a resampled camera path: a centred moving average over the position, the angles
// and the field of view, each with its own strength, so that a hand-flown take plays back
// without its small jerks.
#include <array>
#include <cstdint>
#include <vector>

#include "camera/camera_path.h"

namespace orvo {

// Strength per part: 0 off, 1 light, 2 medium, 3 strong; other values count as off.
struct PathSmoothingLevels {
    int32_t position = 2;
    int32_t angles = 1;
    int32_t fieldOfView = 2;
};

// Grid points averaged on each side of a point at a strength.
[[nodiscard]] int32_t SmoothingRadius(int32_t level);

// Near the ends the window shrinks to what the path holds, so the first and last points stay.
void SmoothPathPoints(std::vector<PathPoint>& points, const PathSmoothingLevels& levels);

}  // namespace orvo
