#pragma once
// The mouse cursor: screen position and the system's display counter.
#include <cstdint>

namespace orvo::platform {

struct CursorPoint {
    int32_t x = 0, y = 0;
};

bool ReadCursorPosition(CursorPoint& out);
void MoveCursor(CursorPoint to);
// Raises (show) or lowers the display counter by one and returns the new counter.
int ShowCursorCounter(bool show);

}  // namespace orvo::platform
