#pragma once
// Math of the free camera, on the view angles of support/geometry.h.
#include "camera/camera_view.h"

namespace orvo::free_cam {

// Clamp that tolerates a reversed range (a settings file may hold one): the lower bound wins.
[[nodiscard]] float ClampTo(float value, float low, float high);

// The view's stored angles when they still describe its rotation, else angles read from the
// rotation (another mode may have turned the view without keeping its angles).
[[nodiscard]] Vec3 CurrentAngles(const CameraView& view);
// Writes the angles and the rotation they give.
void SetAngles(CameraView& view, const Vec3& angles);

[[nodiscard]] bool SamePose(const CameraView& a, const CameraView& b);

}  // namespace orvo::free_cam
