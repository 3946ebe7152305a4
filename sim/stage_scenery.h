#pragma once
// What the replacement host draws around its generated road: the ground, the road surface with
// its edge and centre lines, trees and marker posts beside it, and the car. Plain coloured
// triangles in world coordinates (metres, z up), grouped in tiles so a frame draws only what
// is near the camera. No graphics calls here: the Direct3D side is scene_renderer.
#include <cstdint>
#include <vector>

#include "stage_model.h"
#include "support/geometry.h"

namespace orvo::sim {

struct SceneVertex {
    Vec3 position;
    uint32_t colour = 0;  // 0xAARRGGBB
};

// A run of triangles (three vertices each) about one point.
struct SceneTile {
    Vec3 centre;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
};

struct StageScenery {
    std::vector<SceneVertex> vertices;
    std::vector<SceneTile> tiles;
    // Where the things beside the road stand, for checks.
    std::vector<Vec3> treeBases;
    std::vector<Vec3> postBases;
};

// The ground, road, trees and posts along the first `length` metres of the road.
[[nodiscard]] StageScenery BuildStageScenery(const StageRoad& road, float length);

// The car in its own axes (x right, y forward, z up, origin at the car's centre): body,
// cabin set back, wheels, headlights at the front and tail lights at the back.
[[nodiscard]] std::vector<SceneVertex> BuildCarModel();

// Height of the ground under a point: a little below the nearest stretch of road.
class GroundHeight {
public:
    GroundHeight(const StageRoad& road, float length);
    [[nodiscard]] float At(float x, float y) const;
    // Distance from (x, y) to the nearest road centre point.
    [[nodiscard]] float RoadDistance(float x, float y) const;

private:
    struct Sample {
        float x, y, z;
    };
    // Nearest sample, searched in the cells of a coarse grid.
    [[nodiscard]] const Sample* Nearest(float x, float y, float& distance) const;
    std::vector<Sample> samples_;
    float minX_ = 0, minY_ = 0;
    float meanZ_ = 0;
    int32_t columns_ = 0, rows_ = 0;
    std::vector<std::vector<uint32_t>> cells_;
};

}  // namespace orvo::sim
