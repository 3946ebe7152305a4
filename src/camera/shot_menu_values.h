#pragma once
// The shot's menu lines, apart from the shot itself so the menus need nothing else of it.
#include <cstdint>

namespace orvo {

// What the shot's menu edits; the book takes the values into the current shot each frame.
struct ShotMenuValues {
    // Shown, not edited: the shot and key numbers from 1, the current key's time.
    float shotNumber = 1.0f;
    float keyCount = 0.0f;
    float keyNumber = 0.0f;
    float keyTime = 0.0f;
    int32_t timing = 0;      // ShotTiming
    int32_t aim = 0;         // 0 the keys' rotations, 1 at the car
    int32_t rideWithCar = 0;
    int32_t loop = 0;
    int32_t ease = 0;        // ShotEase of the way out of the current key
    float alpha = 0.5f;
    float easeSeconds = 0.0f;
};

}  // namespace orvo
