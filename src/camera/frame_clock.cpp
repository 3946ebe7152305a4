/*
 * Advances the camera clock once per frame. It turns the host's minute-wrapping stage clock into a
 * running stage time and raises one-frame flags when the stage advanced, a tenth of a second
 * passed or a second passed. It also turns the host sample counter into sample time.
 */
#include "camera/frame_clock.h"

namespace orvo {

float StageClockDelta(float stored, float now)
{
    // A reading that went down means the clock wrapped; for example, stored 59.5 and now 0.25
    // gives (60 − 59.5) + 0.25 = 0.75.
    return now < stored ? (kStageClockWrap - stored) + now : now - stored;
}

void FrameClock::Advance(float stageClock, int32_t sampleCounter)
{
    advancedFlag = tenthFlag = secondFlag = newSampleFlag = 0;
    // On the first frame lastStageClock holds no reading yet, so the delta is taken as 0.
    stageDelta = frameCount == 0 ? 0.0f : StageClockDelta(lastStageClock, stageClock);
    stageTime += stageDelta;
    if (stageTime - lastAdvance > 0.0f) {
        ++advanceTicks;
        lastAdvance = stageTime;
        advancedFlag = 1;
    }
    if (stageTime - lastTenth > 0.1f) {
        ++tenthTicks;
        lastTenth = stageTime;
        tenthFlag = 1;
    }
    if (stageTime - lastSecond > 1.0f) {
        ++secondTicks;
        lastSecond = stageTime;
        secondFlag = 1;
    }
    timeSinceSecondTick = stageTime - lastSecond;
    ++frameCount;
    lastStageClock = stageClock;
    if (advancedFlag) {
        // The new-sample flag is only compared on frames where stage time moved; on other frames
        // it stays cleared from the top.
        newSampleFlag = sampleCounter != lastSample;
        lastSample = sampleCounter;
    }
    // This divides by a double, so 1440 samples gives 2.0 seconds and not a truncated count.
    sampleTime = static_cast<float>(sampleCounter / kSamplesPerSecond);
}

}  // namespace orvo
