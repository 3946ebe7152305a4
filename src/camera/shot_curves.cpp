#include "camera/shot_curves.h"

#include <algorithm>

namespace orvo {

void MonotoneSlopes(std::span<const float> x, std::span<const float> y, std::span<float> slopes)
{
    const size_t n = x.size();
    if (n == 0) return;
    if (n == 1) {
        slopes[0] = 0.0f;
        return;
    }
    auto secant = [&](size_t k) { return (y[k + 1] - y[k]) / (x[k + 1] - x[k]); };
    slopes[0] = secant(0);
    slopes[n - 1] = secant(n - 2);
    for (size_t k = 1; k + 1 < n; ++k) {
        const float before = secant(k - 1), after = secant(k);
        if (before * after <= 0.0f) {
            slopes[k] = 0.0f;
            continue;
        }
        // Weighted harmonic mean: stays between the secants and under three times either.
        const float h0 = x[k] - x[k - 1], h1 = x[k + 1] - x[k];
        const float w0 = 2.0f * h1 + h0, w1 = h1 + 2.0f * h0;
        slopes[k] = (w0 + w1) / (w0 / before + w1 / after);
    }
}

float Ease(ShotEase ease, float u)
{
    u = std::clamp(u, 0.0f, 1.0f);
    switch (ease) {
    case ShotEase::kIn: return u * u;
    case ShotEase::kOut: return u * (2.0f - u);
    case ShotEase::kInOut: return Smoothstep(u);
    case ShotEase::kLinear: break;
    }
    return u;
}

float EaseShotTime(float time, float duration, float ramp)
{
    if (duration <= 0.0f) return 0.0f;
    time = std::clamp(time, 0.0f, duration);
    ramp = std::min(ramp, 0.5f * duration);
    if (ramp <= 0.0f) return time;
    // The speed climbs as a smoothstep over each ramp; each ramp covers half its length at top
    // speed, so the top speed is duration / (duration - ramp).
    const float top = duration / (duration - ramp);
    auto ramped = [&](float t) {
        const float u = t / ramp;
        return top * ramp * (u * u * u - 0.5f * u * u * u * u);
    };
    if (time < ramp) return ramped(time);
    if (time > duration - ramp) return duration - ramped(duration - time);
    return top * (time - 0.5f * ramp);
}

}  // namespace orvo
