#pragma once
// Follower channels: a value chasing a moving target with a velocity-limited PID law, and the
// slow value noise that can wobble a target. One channel is ten words of CameraParams:
// +0 Kp, +1 Ki, +2 Kd, +3 velocity limit, +4 acceleration limit, +5 initial velocity,
// +6 noise frequency (Hz), +7 noise amplitude, +8 noise table offset (int32).
#include <cstdint>

#include "camera/camera_params.h"

namespace orvo {

namespace follower_word {
inline constexpr int kProportional = 0;
inline constexpr int kIntegral = 1;
inline constexpr int kDerivative = 2;
inline constexpr int kVelocityLimit = 3;
inline constexpr int kAccelerationLimit = 4;
inline constexpr int kInitialVelocity = 5;
inline constexpr int kNoiseFrequency = 6;
inline constexpr int kNoiseAmplitude = 7;
inline constexpr int kNoiseOffset = 8;
}  // namespace follower_word

inline constexpr int kNoiseTableSize = 200;

// Table entry of the process-wide noise table (rand() / 32767, made on first use).
[[nodiscard]] float NoiseTableValue(int index);

// A slow value noise: a phase walking through the table with cosine blending.
struct ValueNoise {
    float phase = 0.0f;

    // A random starting phase, so channels do not wobble in step.
    void Start();
    // Advances by dt x frequency x 4 table entries; returns a value in [-amplitude, amplitude].
    float Next(float dt, float frequency, float amplitude, int32_t tableOffset);
};

// Writes the defaults of one channel starting at `firstWord`.
void SetFollowerDefaults(CameraParams& params, int firstWord, float velocityLimit, float accelerationLimit,
                         float noiseAmplitude);

class FollowerChannel {
public:
    // The ten words the channel reads live; `firstWord` is 21, 31, ... 71.
    void Bind(const CameraParams* params, int firstWord);
    void Restart(float value);
    // Position law: PI acceleration, velocity limit. Steps only for 0 < dt < 0.2.
    float StepPosition(float target, float dt);
    // Angle law in radians with a dead band; the result stays in [-pi, pi].
    float StepAngle(float target, float deadBand, float dt);
    // The channel's noise for a target.
    float Noise(float dt);

    float value = 0.0f;
    float velocity = 0.0f;
    float integral = 0.0f;
    float previousError = 0.0f;
    float blend = 0.0f;
    ValueNoise noise;

private:
    [[nodiscard]] float Word(int offset) const { return params_->F(firstWord_ + offset); }
    const CameraParams* params_ = nullptr;
    int firstWord_ = 0;
};

}  // namespace orvo
