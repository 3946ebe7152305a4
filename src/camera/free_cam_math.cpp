/*
 * Helpers for the free camera: a clamp, reading and writing view angles so that the stored angles
 * and the rotation stay in step, and an exact pose comparison. CurrentAngles trusts view.angles
 * only when the rotation rebuilt from them matches view.rotation row by row within kSameRotation.
 * Otherwise it derives the angles from the rotation, so SetAngles is the way to keep both fields
 * consistent.
 */
#include "camera/free_cam_math.h"

#include <algorithm>
#include <cmath>

namespace orvo::free_cam {
namespace {

constexpr float kSameRotation = 1e-4f;

[[nodiscard]] bool Near(const Vec3& a, const Vec3& b)
{
    return std::fabs(a.x - b.x) < kSameRotation && std::fabs(a.y - b.y) < kSameRotation &&
           std::fabs(a.z - b.z) < kSameRotation;
}

}  // namespace

// min is taken before max, so with low > high the result is always low: ClampTo(5, 3, 1) gives
// max(3, min(1, 5)) = 3.
float ClampTo(float value, float low, float high) { return std::max(low, std::min(high, value)); }

Vec3 CurrentAngles(const CameraView& view)
{
    const Rotation stored = RotationFromAngles(view.angles);
    for (int i = 0; i < 3; ++i)
        if (!Near(stored.rows[i], view.rotation.rows[i])) return AnglesFromRotation(view.rotation);
    return view.angles;
}

void SetAngles(CameraView& view, const Vec3& angles)
{
    view.angles = angles;
    view.rotation = RotationFromAngles(angles);
}

bool SamePose(const CameraView& a, const CameraView& b)
{
    // Exact float equality, unlike Near: any change in position or rotation, however small, makes
    // a different pose, while angles and other fields are not compared.
    const auto same = [](const Vec3& u, const Vec3& v) { return u.x == v.x && u.y == v.y && u.z == v.z; };
    return same(a.position, b.position) && same(a.rotation.rows[0], b.rotation.rows[0]) &&
           same(a.rotation.rows[1], b.rotation.rows[1]) && same(a.rotation.rows[2], b.rotation.rows[2]);
}

}  // namespace orvo::free_cam
