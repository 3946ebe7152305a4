#pragma once
// The camera clock: stage time from the host's minute-wrapping stage clock, tick flags for
// stage advances, tenths and seconds, and the host sample counter as sample time.
#include <cstdint>

namespace orvo {

inline constexpr float kStageClockWrap = 60.0f;
inline constexpr double kSamplesPerSecond = 720.0;

// The change of a clock that wraps from 60 back to 0 once a minute.
[[nodiscard]] float StageClockDelta(float stored, float now);

struct FrameClock {
    float stageDelta = 0.0f;
    float timeSinceSecondTick = 0.0f;
    float lastStageClock = 0.0f;
    float lastAdvance = 0.0f;
    int32_t advancedFlag = 0;
    uint32_t advanceTicks = 0;
    float lastTenth = 0.0f;
    int32_t tenthFlag = 0;
    uint32_t tenthTicks = 0;
    float lastSecond = 0.0f;
    int32_t secondFlag = 0;
    uint32_t secondTicks = 0;
    uint32_t frameCount = 0;
    float stageTime = 0.0f;
    float sampleTime = 0.0f;
    int32_t newSampleFlag = 0;
    int32_t lastSample = 0;

    // One reading per frame: the host's stage clock and sample counter.
    void Advance(float stageClock, int32_t sampleCounter);
};

static_assert(sizeof(FrameClock) == 68, "the clock block is 17 words");

}  // namespace orvo
