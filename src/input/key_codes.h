#pragma once
// Key codes the plug-in names itself: a few virtual keys, and the gamepad's codes, which sit
// above the keyboard's 0..255 so pad buttons share the dispatcher with keys.
#include <cstdint>

namespace orvo {

namespace vk {
inline constexpr uint32_t kBack = 0x08;
inline constexpr uint32_t kTab = 0x09;
inline constexpr uint32_t kEnter = 0x0D;
inline constexpr uint32_t kShift = 0x10;
inline constexpr uint32_t kControl = 0x11;
inline constexpr uint32_t kAlt = 0x12;
inline constexpr uint32_t kSpace = 0x20;
inline constexpr uint32_t kLeft = 0x25;
inline constexpr uint32_t kUp = 0x26;
inline constexpr uint32_t kRight = 0x27;
inline constexpr uint32_t kDown = 0x28;
inline constexpr uint32_t kF1 = 0x70;
// Digits and letters are their upper-case ASCII codes.
[[nodiscard]] constexpr uint32_t Char(char c) { return static_cast<uint32_t>(c); }
[[nodiscard]] constexpr uint32_t F(int n) { return kF1 + static_cast<uint32_t>(n - 1); }
}  // namespace vk

enum PadKey : uint32_t {
    PadDpadUp = 0x1001,
    PadDpadDown = 0x1002,
    PadDpadLeft = 0x1003,
    PadDpadRight = 0x1004,
    PadLeftThumb = 0x1005,
    PadRightThumb = 0x1006,
    PadStart = 0x1007,
    PadBack = 0x1008,
    PadA = 0x1009,
    PadB = 0x100A,
    PadX = 0x100B,
    PadY = 0x100C,
    // A face button released with the right shoulder alone held.
    PadShoulderA = 0x1011,
    PadShoulderB = 0x1012,
    PadShoulderX = 0x1013,
    PadShoulderY = 0x1014,
};

}  // namespace orvo
