#pragma once
// The few window message ids and values the input layer handles, as the system numbers them.
#include <cstdint>

namespace orvo::window_message {

inline constexpr uint32_t kMove = 0x0003;
inline constexpr uint32_t kSize = 0x0005;
inline constexpr uint32_t kActivate = 0x0006;
inline constexpr uint32_t kInput = 0x00FF;
inline constexpr uint32_t kKeyDown = 0x0100;
inline constexpr uint32_t kKeyUp = 0x0101;
inline constexpr uint32_t kMouseWheel = 0x020A;
inline constexpr uint32_t kDeviceChange = 0x0219;

inline constexpr uint32_t kActivateInactive = 0;  // low word of an activation's wParam

// Raw mouse packet values.
inline constexpr uint16_t kRawMoveRelative = 0;
inline constexpr uint16_t kRawLeftDown = 0x0001;
inline constexpr uint16_t kRawLeftUp = 0x0002;
inline constexpr uint16_t kRawRightDown = 0x0004;
inline constexpr uint16_t kRawRightUp = 0x0008;
inline constexpr uint16_t kRawWheel = 0x0400;

}  // namespace orvo::window_message
