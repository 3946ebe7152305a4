#pragma once
// A gamepad snapshot as polled: buttons 0/1, triggers and sticks raw, no dead zone.
#include <cstdint>

#include "platform/gamepad.h"

namespace orvo {

struct GamepadState {
    uint8_t a = 0, b = 0, x = 0, y = 0;
    uint8_t leftShoulder = 0, rightShoulder = 0;
    uint8_t back = 0, start = 0;
    uint8_t dpadUp = 0, dpadDown = 0, dpadLeft = 0, dpadRight = 0;
    uint8_t leftThumb = 0, rightThumb = 0;
    uint8_t leftTrigger = 0, rightTrigger = 0;  // 0..255
    int16_t leftThumbX = 0, leftThumbY = 0;
    int16_t rightThumbX = 0, rightThumbY = 0;
};

static_assert(sizeof(GamepadState) == 24, "the pad snapshot is 24 bytes");

[[nodiscard]] GamepadState GamepadStateFrom(const platform::PadReading& reading);

}  // namespace orvo
