#pragma once
// One-dimensional curves a shot is timed and shaded with: cubic Hermite pieces, slopes that
// keep a curve from overshooting its keys, the easing of a segment and of a whole shot.
#include <cstddef>
#include <cstdint>
#include <span>

#include "support/geometry.h"

namespace orvo {

enum class ShotEase : uint8_t { kLinear, kIn, kOut, kInOut };

// The cubic through a (u = 0) and b (u = 1) with slopes ma and mb per unit of u.
template <typename T>
[[nodiscard]] constexpr T Hermite(T a, T b, T ma, T mb, float u)
{
    const float u2 = u * u, u3 = u2 * u;
    return a * (2.0f * u3 - 3.0f * u2 + 1.0f) + ma * (u3 - 2.0f * u2 + u) + b * (-2.0f * u3 + 3.0f * u2) +
           mb * (u3 - u2);
}

// Its slope per unit of u.
template <typename T>
[[nodiscard]] constexpr T HermiteSlope(T a, T b, T ma, T mb, float u)
{
    const float u2 = u * u;
    return a * (6.0f * u2 - 6.0f * u) + ma * (3.0f * u2 - 4.0f * u + 1.0f) + b * (6.0f * u - 6.0f * u2) +
           mb * (3.0f * u2 - 2.0f * u);
}

// Slopes at each x for a cubic Hermite curve through (x, y) that never leaves the range of two
// neighbouring values: no overshoot past a key's field of view, a clock that never runs back.
// x must rise strictly; slopes has the size of x.
void MonotoneSlopes(std::span<const float> x, std::span<const float> y, std::span<float> slopes);

// u in [0, 1] eased: kIn starts slow, kOut ends slow, kInOut both.
[[nodiscard]] float Ease(ShotEase ease, float u);

// Time into a shot of length duration with the speed ramped up over the first ramp seconds
// and down over the last ones (smoothly, no jerk at the ends of the ramps); the same length.
[[nodiscard]] float EaseShotTime(float time, float duration, float ramp);

}  // namespace orvo
