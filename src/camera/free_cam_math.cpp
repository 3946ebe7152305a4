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

float ClampTo(float value, float low, float high) { return std::max(low, std::min(high, value)); }

Rotation RotationFromAngles(const Vec3& angles)
{
    const float sy = std::sin(angles.x), cy = std::cos(angles.x);
    const float sp = std::sin(angles.y), cp = std::cos(angles.y);
    const float sr = std::sin(angles.z), cr = std::cos(angles.z);
    const Vec3 right0{cy, -sy, 0.0f};
    const Vec3 forward{sy * cp, cy * cp, -sp};
    const Vec3 up0{sy * sp, cy * sp, cp};
    Rotation r;
    r.rows[0] = Add(Scale(right0, cr), Scale(up0, -sr));
    r.rows[1] = forward;
    r.rows[2] = Add(Scale(right0, sr), Scale(up0, cr));
    return r;
}

Vec3 AnglesFromRotation(const Rotation& r)
{
    const Vec3& forward = r.rows[1];
    const float pitch = -std::asin(ClampTo(forward.z, -1.0f, 1.0f));
    const float horizontal = std::hypot(forward.x, forward.y);
    // Looking straight up or down: yaw comes from the up axis, which then lies flat.
    const float yaw = horizontal > 1e-6f ? std::atan2(forward.x, forward.y)
                                         : std::atan2(forward.z < 0 ? r.rows[2].x : -r.rows[2].x,
                                                      forward.z < 0 ? r.rows[2].y : -r.rows[2].y);
    const float roll = horizontal > 1e-6f ? std::atan2(-r.rows[0].z, r.rows[2].z) : 0.0f;
    return {yaw, pitch, roll};
}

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
    const auto same = [](const Vec3& u, const Vec3& v) { return u.x == v.x && u.y == v.y && u.z == v.z; };
    return same(a.position, b.position) && same(a.rotation.rows[0], b.rotation.rows[0]) &&
           same(a.rotation.rows[1], b.rotation.rows[1]) && same(a.rotation.rows[2], b.rotation.rows[2]);
}

}  // namespace orvo::free_cam
