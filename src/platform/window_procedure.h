#pragma once
// The host window's messages: taking over its window procedure and reading raw mouse input.
// Message ids and parameters cross as plain integers; handles as void*.
#include <cstdint>

namespace orvo::platform {

// Our side of a replaced window procedure; it must pass every message on itself.
using WindowMessageHandler = intptr_t (*)(void* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Makes handler the window's procedure. Returns the previous procedure, to be handed to
// CallWindowProcedure, or null when the window could not be subclassed.
[[nodiscard]] void* ReplaceWindowProcedure(void* window, WindowMessageHandler handler);
// Runs a procedure returned by ReplaceWindowProcedure and returns its result.
intptr_t CallWindowProcedure(void* procedure, void* window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Raw mouse input (generic desktop page, mouse usage) delivered to window even in the background.
bool RegisterRawMouse(void* window);

inline constexpr uint32_t kRawTypeMouse = 0;

// One raw input packet, as far as the plug-in reads it.
struct RawInputPacket {
    uint32_t type = 0;  // kRawTypeMouse for a mouse; other devices are not decoded
    uint16_t flags = 0;        // 0: relative motion
    uint16_t buttonFlags = 0;  // button transitions and wheel
    uint16_t buttonData = 0;   // wheel delta when the wheel flag is set
    int32_t lastX = 0;
    int32_t lastY = 0;
};

// Reads the packet a raw input message's lParam names; false when it cannot be read.
bool ReadRawInput(intptr_t lParam, RawInputPacket& out);

}  // namespace orvo::platform
