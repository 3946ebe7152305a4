#pragma once
// Hides the cursor while a mouse button drags the view and puts it back where it was after.
// Two owners can drag at once (look on the right button, pan on the left); the cursor is saved
// by the first and restored by the last.
#include <cstdint>

#include "platform/cursor.h"

namespace orvo {

enum class CaptureOwner { LeftDrag, RightDrag };

class CursorCapture {
public:
    void Begin(CaptureOwner owner);
    void End(CaptureOwner owner);
    [[nodiscard]] bool IsCapturing(CaptureOwner owner) const;

    platform::CursorPoint savedPosition;
    int displayCount = 0;  // the system's display counter as last returned
    uint8_t leftDragCapturing = 0;
    uint8_t rightDragCapturing = 0;

private:
    [[nodiscard]] uint8_t& Flag(CaptureOwner owner);
};

}  // namespace orvo
