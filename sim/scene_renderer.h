#pragma once
// Draws the stage on the replacement host's Direct3D 9 device (Windows build only; elsewhere
// Ok() is false): a sky dome, the ground, road, trees and posts, and the car, seen through the
// camera the plug-in writes into the host. It leaves the device as the game leaves it for the
// overlay: no depth buffer, no fog.
#include <cstdint>

#include "stage_model.h"
#include "support/geometry.h"

namespace orvo::sim {

// The camera as the host holds it: rotation rows right, forward, up; vertical field of view.
struct HostCamera {
    Vec3 position;
    Rotation rotation;
    float fieldOfView = 60.0f;  // degrees
};

class SceneRenderer {
public:
    // Builds the scenery for the first `length` metres of the road.
    SceneRenderer(void* device, int32_t width, int32_t height, const StageRoad& road, float length);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    [[nodiscard]] bool Ok() const { return ok_; }
    // Inside the device's scene, before the overlay.
    void Draw(const HostCamera& camera, const CarPose& car);

    static constexpr float kDrawDistance = 1100.0f;

private:
    void* device_ = nullptr;
    void* scenery_ = nullptr;  // vertex buffers
    void* car_ = nullptr;
    void* sky_ = nullptr;
    void* depth_ = nullptr;
    struct Tile;
    Tile* tiles_ = nullptr;
    uint32_t tileCount_ = 0;
    uint32_t carTriangles_ = 0;
    uint32_t skyTriangles_ = 0;
    float aspect_ = 16.0f / 9.0f;
    bool ok_ = false;
};

}  // namespace orvo::sim
