/*
 * Turns the shake parameter words, the stage time and the camera's distance to the anchor into
 * angle offsets that ApplyOffsets adds to the view's rotation. fadeInStart, fadeOutStart and
 * outOfRange carry the fade between calls, so the fades follow the distance only across frames
 * where Offsets is called; the noise generators start on their first use.
 */
#include "camera/camera_shake.h"

#include <cmath>

#include "support/geometry.h"

namespace orvo {

namespace {

constexpr float kFrequencies[5] = {1.0f, 1.5f, 1.0f, 4.0f, 3.0f};
constexpr float kGains[5] = {1.0f, 0.2f, 0.8f, 0.05f, 0.1f};
constexpr float kThirdRates[5] = {0.7853982f, 0.7853982f, 1.5707964f, 0.3926991f, 0.2617994f};
constexpr float kFirstRates[5] = {0.7853982f, 1.5707964f, 0.3926991f, 0.2617994f, 0.3926991f};

// Smoothstep of elapsed / duration; a zero duration switches at once.
[[nodiscard]] float Fade(float elapsed, float duration)
{
    // A zero fade switches fully on at the first moment past its start.
    if (duration <= 0.0f) return elapsed > 0.0f ? 1.0f : 0.0f;
    return Smoothstep(elapsed / duration);
}

}  // namespace

bool CameraShake::Offsets(const CameraParams& p, float t, float dt, float distanceToAnchor, Vec3& out)
{
    out = {};
    const float limit = p.F(param::kShakeDistance);
    const float fadeOut = p.F(param::kShakeFadeOut);
    // A limit of zero or less turns the distance check off. Out of range, fadeOutStart stays at
    // the last in-range time, and once fadeOut seconds have passed the call returns false.
    if (limit > 0.0f && distanceToAnchor > limit) {
        outOfRange = true;
        if (t > fadeOutStart + fadeOut) return false;
    } else {
        // outOfRange starts true, so the first in-range call also starts the fade-in.
        if (outOfRange) {
            fadeInStart = t;
            outOfRange = false;
        }
        fadeOutStart = t;
    }
    const float a = (Fade(t - fadeInStart, p.F(param::kShakeFadeIn)) - Fade(t - fadeOutStart, fadeOut)) *
                    p.F(param::kShakeAmplitude);
    amplitude_ = a;

    const int32_t kind = p.I(param::kShakeKind);
    const float frequency = p.F(param::kShakeFrequency);
    if (kind == shake_kind::kSines || kind == shake_kind::kBoth) {
        const float w = kTwoPi * frequency;
        for (int k = 0; k < 5; ++k) {
            const float theta = w * kFrequencies[k] * t;
            out.x += a * kGains[k] * std::sin(theta * kFirstRates[k]);
            out.y += a * kGains[k] * std::sin(theta * kFirstRates[k] + kPi / 2);
            out.z += a * kGains[k] * std::sin(theta * kThirdRates[k] + kPi / 4);
        }
    }
    if (kind == shake_kind::kNoise || kind == shake_kind::kBoth) {
        if (!noiseStarted_) {
            for (ValueNoise& n : noise_) n.Start();
            noiseStarted_ = true;
        }
        out.x += noise_[0].Next(dt, frequency, a, 0);
        out.y += noise_[1].Next(dt, frequency, a, 67);
        out.z += noise_[2].Next(dt, frequency, a, 133);
    }
    // Both kinds together sum two sets of offsets, so the total is halved.
    if (kind == shake_kind::kBoth) out = out * 0.5f;
    return true;
}

}  // namespace orvo
