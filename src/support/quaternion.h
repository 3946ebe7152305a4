#pragma once
// Unit quaternions for turning a camera smoothly through several orientations. A quaternion
// stands for the same turn as a Rotation: it maps a local offset (right, forward, up) into the
// world.
#include <algorithm>
#include <cmath>

#include "support/geometry.h"

namespace orvo {

struct Quat {
    float w = 1.0f, x = 0.0f, y = 0.0f, z = 0.0f;
};

[[nodiscard]] constexpr Quat operator*(Quat a, Quat b)
{
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}
[[nodiscard]] constexpr Quat Conjugate(Quat q) { return {q.w, -q.x, -q.y, -q.z}; }
[[nodiscard]] constexpr Quat Negate(Quat q) { return {-q.w, -q.x, -q.y, -q.z}; }
[[nodiscard]] constexpr float Dot(Quat a, Quat b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }
[[nodiscard]] inline Quat Normalize(Quat q)
{
    const float n = std::sqrt(Dot(q, q));
    return n > 0.0f ? Quat{q.w / n, q.x / n, q.y / n, q.z / n} : Quat{};
}

// The rotation vector (axis times angle, radians) of a unit quaternion, on the shorter arc.
[[nodiscard]] inline Vec3 Log(Quat q)
{
    if (q.w < 0.0f) q = Negate(q);
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // Near the identity angle / sin(angle / 2) tends to 2.
    const float scale = s > 1e-6f ? 2.0f * std::atan2(s, q.w) / s : 2.0f;
    return {q.x * scale, q.y * scale, q.z * scale};
}
[[nodiscard]] inline Quat Exp(Vec3 v)
{
    const float angle = Length(v);
    if (angle < 1e-6f) return Normalize(Quat{1.0f, 0.5f * v.x, 0.5f * v.y, 0.5f * v.z});
    const float s = std::sin(0.5f * angle) / angle;
    return {std::cos(0.5f * angle), v.x * s, v.y * s, v.z * s};
}

// Along the shorter arc from a (u = 0) to b (u = 1).
[[nodiscard]] inline Quat Slerp(Quat a, Quat b, float u)
{
    if (Dot(a, b) < 0.0f) b = Negate(b);
    return Normalize(a * Exp(Log(Conjugate(a) * b) * u));
}

[[nodiscard]] inline Quat QuatFromRotation(const Rotation& r)
{
    // The matrix's columns are the rows of the basis: right, forward, up.
    const float m00 = r.rows[0].x, m01 = r.rows[1].x, m02 = r.rows[2].x;
    const float m10 = r.rows[0].y, m11 = r.rows[1].y, m12 = r.rows[2].y;
    const float m20 = r.rows[0].z, m21 = r.rows[1].z, m22 = r.rows[2].z;
    const float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0.0f) {
        const float s = 2.0f * std::sqrt(trace + 1.0f);
        q = {0.25f * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(std::max(1.0f + m00 - m11 - m22, 1e-12f));
        q = {(m21 - m12) / s, 0.25f * s, (m01 + m10) / s, (m02 + m20) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(std::max(1.0f + m11 - m00 - m22, 1e-12f));
        q = {(m02 - m20) / s, (m01 + m10) / s, 0.25f * s, (m12 + m21) / s};
    } else {
        const float s = 2.0f * std::sqrt(std::max(1.0f + m22 - m00 - m11, 1e-12f));
        q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25f * s};
    }
    return Normalize(q);
}

[[nodiscard]] inline Vec3 Rotate(Quat q, Vec3 v)
{
    const Quat p = q * Quat{0.0f, v.x, v.y, v.z} * Conjugate(q);
    return {p.x, p.y, p.z};
}

[[nodiscard]] inline Rotation RotationFromQuat(Quat q)
{
    Rotation r;
    r.rows[0] = Rotate(q, {1.0f, 0.0f, 0.0f});
    r.rows[1] = Rotate(q, {0.0f, 1.0f, 0.0f});
    r.rows[2] = Rotate(q, {0.0f, 0.0f, 1.0f});
    return r;
}

}  // namespace orvo
