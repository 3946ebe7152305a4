#pragma once
// Geometry: vectors, rotations and angles, and the small pure functions on them that the host
// contract, the camera and the replacement host share.
//
// Conventions (the host's own, so its poses are read and written as they are)
// - World: metres, right-handed, z is up (the host's third component is height).
// - A Rotation holds three basis rows in world coordinates: row 0 right, row 1 forward,
//   row 2 up, with right x forward = up.
// - Angles are radians. A view's angles are (yaw, pitch, roll), stored in Vec3 x, y, z.
//   yaw turns about world z; 0 looks along +y, positive turns right (toward +x).
//   pitch turns about the right row; positive tips the nose down.
//   roll turns about the forward row; positive banks to the right (the right row goes down).
//   Rebuilding: forward = (sin yaw cos pitch, cos yaw cos pitch, -sin pitch),
//   right0 = (cos yaw, -sin yaw, 0), up0 = (sin yaw sin pitch, cos yaw sin pitch, cos pitch),
//   then right = right0 cos roll - up0 sin roll and up = right0 sin roll + up0 cos roll.
//   Angles (0, 0, 0) give the identity rotation.
// - A local offset (x, y, z) in a basis means x along row 0, y along row 1, z along row 2.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orvo {

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// Three basis rows: row 0 right, row 1 forward, row 2 up.
struct Rotation {
    std::array<Vec3, 3> rows{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
};

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTwoPi = 2.0f * kPi;
inline constexpr float kDegrees = 180.0f / kPi;
inline constexpr float kRadians = kPi / 180.0f;

[[nodiscard]] constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
[[nodiscard]] constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
[[nodiscard]] constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
[[nodiscard]] constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
[[nodiscard]] constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }

[[nodiscard]] constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
[[nodiscard]] constexpr Vec3 Cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
[[nodiscard]] inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
[[nodiscard]] inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
[[nodiscard]] inline float PlanarLength(Vec3 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
// Unit vector; the zero vector stays zero.
[[nodiscard]] inline Vec3 Normalize(Vec3 a)
{
    const float length = Length(a);
    return length > 0.0f ? a * (1.0f / length) : Vec3{};
}
[[nodiscard]] constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
[[nodiscard]] constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// origin + x row 0 + y row 1 + z row 2.
[[nodiscard]] constexpr Vec3 LocalToWorld(const Rotation& basis, Vec3 origin, Vec3 local)
{
    return origin + basis.rows[0] * local.x + basis.rows[1] * local.y + basis.rows[2] * local.z;
}
// The components of (point - origin) along the three rows.
[[nodiscard]] constexpr Vec3 WorldToLocal(const Rotation& basis, Vec3 origin, Vec3 point)
{
    const Vec3 d = point - origin;
    return {Dot(d, basis.rows[0]), Dot(d, basis.rows[1]), Dot(d, basis.rows[2])};
}

// Wraps into (-pi, pi].
[[nodiscard]] inline float WrapAngle(float a)
{
    float r = std::fmod(a + kPi, kTwoPi);
    if (r < 0.0f) r += kTwoPi;
    r -= kPi;
    return r <= -kPi ? kPi : r;
}
// a + (b - a) t along the shorter way round; the result wrapped into (-pi, pi].
[[nodiscard]] inline float LerpAngle(float a, float b, float t) { return WrapAngle(a + WrapAngle(b - a) * t); }

// (3 - 2u) u^2 with u clamped to [0, 1].
[[nodiscard]] constexpr float Smoothstep(float u)
{
    u = std::clamp(u, 0.0f, 1.0f);
    return (3.0f - 2.0f * u) * u * u;
}

// Rebuilds the rows from (yaw, pitch, roll) as described above.
[[nodiscard]] inline Rotation RotationFromAngles(Vec3 angles)
{
    const float sy = std::sin(angles.x), cy = std::cos(angles.x);
    const float sp = std::sin(angles.y), cp = std::cos(angles.y);
    const float sr = std::sin(angles.z), cr = std::cos(angles.z);
    const Vec3 right0{cy, -sy, 0.0f};
    const Vec3 up0{sy * sp, cy * sp, cp};
    Rotation r;
    r.rows[0] = right0 * cr - up0 * sr;
    r.rows[1] = {sy * cp, cy * cp, -sp};
    r.rows[2] = right0 * sr + up0 * cr;
    return r;
}

// The yaw of a direction (0 along +y, positive toward +x).
[[nodiscard]] inline float YawOf(Vec3 direction) { return std::atan2(direction.x, direction.y); }
// The pitch of a direction (positive below the horizon).
[[nodiscard]] inline float PitchOf(Vec3 direction)
{
    return -std::asin(std::clamp(Normalize(direction).z, -1.0f, 1.0f));
}

// The inverse of RotationFromAngles; looking straight up or down the yaw comes from the up row.
[[nodiscard]] inline Vec3 AnglesFromRotation(const Rotation& r)
{
    const Vec3 f = r.rows[1];
    const float pitch = -std::asin(std::clamp(f.z, -1.0f, 1.0f));
    if (std::hypot(f.x, f.y) <= 1e-6f) {
        const Vec3 u = f.z < 0.0f ? r.rows[2] : -r.rows[2];
        return {std::atan2(u.x, u.y), pitch, 0.0f};
    }
    return {std::atan2(f.x, f.y), pitch, std::atan2(-r.rows[0].z, r.rows[2].z)};
}

// The yaw of a basis's forward row.
[[nodiscard]] inline float Heading(const Rotation& r) { return YawOf(r.rows[1]); }

// The rotation looking from `from` to `to` with the given roll; `fallback` when they coincide.
[[nodiscard]] inline Rotation LookAt(Vec3 from, Vec3 to, float roll, const Rotation& fallback)
{
    const Vec3 f = Normalize(to - from);
    if (Dot(f, f) == 0.0f) return fallback;
    return RotationFromAngles({YawOf(f), PitchOf(f), roll});
}

// Turns a rotation by (yaw, pitch, roll) taken about its own rows.
[[nodiscard]] inline Rotation TurnLocally(const Rotation& r, Vec3 angles)
{
    const Rotation local = RotationFromAngles(angles);
    Rotation out;
    for (int i = 0; i < 3; ++i) out.rows[i] = LocalToWorld(r, Vec3{}, local.rows[i]);
    return out;
}

// A rotation expressed in another basis, and back.
[[nodiscard]] inline Rotation RotationToLocal(const Rotation& basis, const Rotation& r)
{
    Rotation out;
    for (int i = 0; i < 3; ++i) out.rows[i] = WorldToLocal(basis, Vec3{}, r.rows[i]);
    return out;
}
[[nodiscard]] inline Rotation RotationToWorld(const Rotation& basis, const Rotation& local)
{
    Rotation out;
    for (int i = 0; i < 3; ++i) out.rows[i] = LocalToWorld(basis, Vec3{}, local.rows[i]);
    return out;
}

}  // namespace orvo
