#pragma once
// The host window as the plug-in sees it. Handles cross the boundary as void*.
#include <cstdint>

namespace orvo::platform {

struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] int32_t Width() const { return right - left; }
    [[nodiscard]] int32_t Height() const { return bottom - top; }
};

// The focus window named by a Direct3D 9 device's creation parameters, or null.
[[nodiscard]] void* DeviceFocusWindow(void* device);
bool ReadClientRect(void* window, Rect& out);
bool ReadWindowRect(void* window, Rect& out);
// The client rectangle in screen coordinates.
bool ReadClientRectOnScreen(void* window, Rect& out);
[[nodiscard]] void* ForegroundWindow();

}  // namespace orvo::platform
