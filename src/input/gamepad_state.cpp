/*
 * Converts a platform pad reading into a GamepadState by splitting the reading's button mask into
 * one 0/1 field per button and copying the triggers and stick axes unchanged.
 */
#include "input/gamepad_state.h"

namespace orvo {
namespace {

// XInput's button bits.
constexpr uint16_t kDpadUp = 0x0001, kDpadDown = 0x0002, kDpadLeft = 0x0004, kDpadRight = 0x0008;
constexpr uint16_t kStart = 0x0010, kBack = 0x0020, kLeftThumb = 0x0040, kRightThumb = 0x0080;
constexpr uint16_t kLeftShoulder = 0x0100, kRightShoulder = 0x0200;
constexpr uint16_t kA = 0x1000, kB = 0x2000, kX = 0x4000, kY = 0x8000;

// Any nonzero masked result becomes exactly 1, so every button field holds 0 or 1 whatever the
// bit's position; for example 0x8000 & 0x8000 gives 1, where the raw 0x8000 would not fit in a
// uint8_t.
[[nodiscard]] uint8_t Bit(uint16_t buttons, uint16_t mask) { return (buttons & mask) ? 1 : 0; }

}  // namespace

GamepadState GamepadStateFrom(const platform::PadReading& r)
{
    GamepadState s;
    s.a = Bit(r.buttons, kA);
    s.b = Bit(r.buttons, kB);
    s.x = Bit(r.buttons, kX);
    s.y = Bit(r.buttons, kY);
    s.leftShoulder = Bit(r.buttons, kLeftShoulder);
    s.rightShoulder = Bit(r.buttons, kRightShoulder);
    s.back = Bit(r.buttons, kBack);
    s.start = Bit(r.buttons, kStart);
    s.dpadUp = Bit(r.buttons, kDpadUp);
    s.dpadDown = Bit(r.buttons, kDpadDown);
    s.dpadLeft = Bit(r.buttons, kDpadLeft);
    s.dpadRight = Bit(r.buttons, kDpadRight);
    s.leftThumb = Bit(r.buttons, kLeftThumb);
    s.rightThumb = Bit(r.buttons, kRightThumb);
    s.leftTrigger = r.leftTrigger;
    s.rightTrigger = r.rightTrigger;
    s.leftThumbX = r.leftThumbX;
    s.leftThumbY = r.leftThumbY;
    s.rightThumbX = r.rightThumbX;
    s.rightThumbY = r.rightThumbY;
    return s;
}

}  // namespace orvo
