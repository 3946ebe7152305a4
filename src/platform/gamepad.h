#pragma once
// One gamepad, polled.
#include <cstdint>

namespace orvo::platform {

// A pad's state as the system reports it: button bits, triggers 0..255, sticks signed.
struct PadReading {
    uint16_t buttons = 0;
    uint8_t leftTrigger = 0;
    uint8_t rightTrigger = 0;
    int16_t leftThumbX = 0, leftThumbY = 0;
    int16_t rightThumbX = 0, rightThumbY = 0;
};

// False when no pad is connected at that index (0..3).
bool PollGamepad(uint32_t index, PadReading& out);
// The system reported devices added or removed: a pad found absent is asked again at once.
void GamepadDevicesChanged();

}  // namespace orvo::platform
