/*
 * Tracks the two drag owners with one flag each and shares one saved cursor position and display
 * counter between them. The cursor is hidden on the first Begin, then shown and moved back on the
 * End that leaves no owner capturing.
 */
#include "input/cursor_capture.h"

namespace orvo {

uint8_t& CursorCapture::Flag(CaptureOwner owner)
{
    return owner == CaptureOwner::LeftDrag ? leftDragCapturing : rightDragCapturing;
}

bool CursorCapture::IsCapturing(CaptureOwner owner) const
{
    return owner == CaptureOwner::LeftDrag ? leftDragCapturing : rightDragCapturing;
}

void CursorCapture::Begin(CaptureOwner owner)
{
    if (!leftDragCapturing && !rightDragCapturing) {
        platform::ReadCursorPosition(savedPosition);
        // The counter is kept near zero so one show call brings the cursor back.
        if (displayCount >= -1) displayCount = platform::ShowCursorCounter(false);
    }
    Flag(owner) = 1;
}

void CursorCapture::End(CaptureOwner owner)
{
    const CaptureOwner other = owner == CaptureOwner::LeftDrag ? CaptureOwner::RightDrag : CaptureOwner::LeftDrag;
    // End for an owner that never began only clears its flag.
    if (IsCapturing(owner) && !IsCapturing(other)) {
        platform::MoveCursor(savedPosition);
        if (displayCount < 1) displayCount = platform::ShowCursorCounter(true);
    }
    Flag(owner) = 0;
}

}  // namespace orvo
