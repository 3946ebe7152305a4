/*
 * Supplies smooth random wobble and a follower channel that chases a target under gain, velocity
 * and acceleration limits. A channel's settings are consecutive parameter words from the first
 * word given to Bind, laid out by follower_word and filled by SetFollowerDefaults; Bind must come
 * before Noise, which reads through the stored pointer. Each step folds the frame time into value,
 * velocity and the error integral.
 */
#include "camera/follower.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "support/geometry.h"

namespace orvo {
namespace w = follower_word;

namespace {

constexpr float kMaxStep = 0.2f;        // longer frames are hitches: the channel holds
constexpr float kStartPhaseSpan = 500.0f;
constexpr float kNoiseRate = 4.0f;      // table entries per second per unit of frequency
constexpr float kBlendRate = 0.5f;      // per second
constexpr float kSlowVelocity = 0.3f;   // rad/s
constexpr float kDeadBandGain = 0.05f;

constexpr float kDefaultProportional = 8.0f;
constexpr float kDefaultDerivative = 5.0f;
constexpr int32_t kDefaultNoiseOffset = 5;
constexpr float kDefaultNoiseFrequency = 0.2f;

// 15 random bits scaled to [0, 1], whatever the C library's RAND_MAX.
[[nodiscard]] float Random01() { return static_cast<float>(std::rand() % 32768) / 32767.0f; }

}  // namespace

float NoiseTableValue(int index)
{
    // Filled from rand on first use and shared by every caller, so the table stays the same for
    // the rest of the run.
    static const std::array<float, kNoiseTableSize> table = [] {
        std::array<float, kNoiseTableSize> t{};
        for (float& v : t) v = Random01();
        return t;
    }();
    // Wraps both ways: index -1 reads the last entry.
    return table[static_cast<size_t>(((index % kNoiseTableSize) + kNoiseTableSize) % kNoiseTableSize)];
}

void ValueNoise::Start()
{
    phase = std::fmod(Random01() * kStartPhaseSpan, static_cast<float>(kNoiseTableSize));
}

float ValueNoise::Next(float dt, float frequency, float amplitude, int32_t tableOffset)
{
    // At frequency 0.2 the phase moves 0.8 entries per second; fmod keeps the sign of a negative
    // step, hence the correction below.
    phase = std::fmod(phase + dt * frequency * kNoiseRate, static_cast<float>(kNoiseTableSize));
    if (phase < 0.0f) phase += kNoiseTableSize;
    const int index = static_cast<int>(phase);
    const float t = phase - static_cast<float>(index);
    // Cosine easing gives zero slope at each entry, so the wobble has no corners; tableOffset
    // reads another stretch of the same table.
    const float blend = (1.0f - std::cos(kPi * t)) * 0.5f;
    const float a = NoiseTableValue(index + tableOffset), b = NoiseTableValue(index + 1 + tableOffset);
    // Centred so a wobble does not shift the target on average.
    return (Lerp(a, b, blend) * 2.0f - 1.0f) * amplitude;
}

void SetFollowerDefaults(CameraParams& params, int firstWord, float velocityLimit, float accelerationLimit,
                         float noiseAmplitude)
{
    // Zeroing the whole block first leaves every word not set below at zero.
    for (int i = 0; i < param::kFollowerChannelWords; ++i) params.SetI(firstWord + i, 0);
    params.SetF(firstWord + w::kProportional, kDefaultProportional);
    params.SetF(firstWord + w::kIntegral, 0.0f);
    params.SetF(firstWord + w::kDerivative, kDefaultDerivative);
    params.SetF(firstWord + w::kVelocityLimit, velocityLimit);
    params.SetF(firstWord + w::kAccelerationLimit, accelerationLimit);
    params.SetF(firstWord + w::kInitialVelocity, 0.0f);
    params.SetF(firstWord + w::kNoiseFrequency, kDefaultNoiseFrequency);
    params.SetF(firstWord + w::kNoiseAmplitude, noiseAmplitude);
    params.SetI(firstWord + w::kNoiseOffset, kDefaultNoiseOffset);
}

void FollowerChannel::Bind(const CameraParams* params, int firstWord)
{
    params_ = params;
    firstWord_ = firstWord;
}

void FollowerChannel::Restart(float start)
{
    value = start;
    velocity = Word(w::kInitialVelocity);
    integral = 0.0f;
    previousError = 0.0f;
    blend = 0.0f;
    noise.Start();
}

float FollowerChannel::StepPosition(float target, float dt)
{
    // Written negated so a NaN frame time also holds the channel.
    if (!(dt > 0.0f && dt < kMaxStep)) return value;
    const float e = target - value;
    integral += e * dt;
    // No derivative term or acceleration limit here: gain 8, error 1 and a 0.1 s frame add 0.8 to
    // velocity and move the value 0.08, within the velocity limit.
    const float a = Word(w::kProportional) * e + Word(w::kIntegral) * integral;
    const float vmax = Word(w::kVelocityLimit);
    velocity = std::clamp(velocity + a * dt, -vmax, vmax);
    value += velocity * dt;
    return value;
}

float FollowerChannel::StepAngle(float target, float deadBand, float dt)
{
    if (!(dt > 0.0f && dt < kMaxStep)) return value;
    const float e = WrapAngle(target - value);
    const float outside = std::fabs(e) - deadBand;
    float gain = kDeadBandGain;
    // With a dead band of 0.1, errors up to 0.1 keep gain 0.05, 0.15 gives 0.5 and 0.2 or more
    // full gain; a zero dead band gives full gain and never divides.
    if (outside >= deadBand) gain = 1.0f;
    else if (outside > 0.0f) gain = outside / deadBand;
    // Blend climbs 0.5 per second while the channel moves slowly and falls while it moves fast;
    // Restart sets it to 0.
    blend = std::clamp(blend + (std::fabs(velocity) <= kSlowVelocity ? kBlendRate : -kBlendRate) * dt, 0.0f, 1.0f);

    integral += e * dt;
    const float amax = Word(w::kAccelerationLimit);
    const float a = std::clamp(Word(w::kDerivative) * (e - previousError) / dt + Word(w::kIntegral) * integral +
                                   Word(w::kProportional) * e,
                               -amax, amax);
    previousError = e;
    const float vmax = Word(w::kVelocityLimit);
    velocity = std::clamp(velocity + a * gain * dt, -vmax, vmax);
    // The lag is taken the short way round, so a target across +-pi does not swing through 0.
    value = WrapAngle(target + WrapAngle(value + velocity * dt - target) * blend);
    return value;
}

float FollowerChannel::Noise(float dt)
{
    return noise.Next(dt, Word(w::kNoiseFrequency), Word(w::kNoiseAmplitude), params_->I(firstWord_ + w::kNoiseOffset));
}

}  // namespace orvo
