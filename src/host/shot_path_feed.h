#pragma once
// Hands the current shot's path to the overlay while the shot camera's menus are open: sampled
// again only when the shot changes, placed with the car each frame when the shot rides with it.
#include <cstdint>
#include <vector>

#include "support/geometry.h"

namespace orvo {

class CameraEngine;
class ShotPathOverlay;

class ShotPathFeed {
public:
    // The drawing for this frame, seen through the live view on a screen of that size.
    void Fill(const CameraEngine& camera, bool shown, float screenWidth, float screenHeight, ShotPathOverlay& out);

private:
    std::vector<Vec3> line_;  // in the shot's own frame
    uint32_t revision_ = UINT32_MAX;
};

}  // namespace orvo
