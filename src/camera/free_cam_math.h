#pragma once
// Math of the free camera.
//
// Conventions: world lengths in metres, third component up. A rotation's rows are the camera's
// right, forward and up axes. Angles in radians:
//   yaw   about world up; 0 looks along +y, positive turns right (toward +x);
//   pitch about the camera's right axis; positive tips the nose down;
//   roll  about the forward axis; positive banks to the right.
#include "camera/camera_view.h"

namespace orvo::free_cam {

[[nodiscard]] inline Vec3 Add(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
[[nodiscard]] inline Vec3 Scale(const Vec3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }

// Clamp that tolerates a reversed range (a settings file may hold one): the lower bound wins.
[[nodiscard]] float ClampTo(float value, float low, float high);

// angles: x yaw, y pitch, z roll.
[[nodiscard]] Rotation RotationFromAngles(const Vec3& angles);
[[nodiscard]] Vec3 AnglesFromRotation(const Rotation& rotation);

// The view's stored angles when they still describe its rotation, else angles read from the
// rotation (another mode may have turned the view without keeping its angles).
[[nodiscard]] Vec3 CurrentAngles(const CameraView& view);
// Writes the angles and the rotation they give.
void SetAngles(CameraView& view, const Vec3& angles);

[[nodiscard]] bool SamePose(const CameraView& a, const CameraView& b);

}  // namespace orvo::free_cam
