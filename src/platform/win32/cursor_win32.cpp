// The mouse cursor on Windows.
#include "platform/cursor.h"

#include <windows.h>

namespace orvo::platform {

bool ReadCursorPosition(CursorPoint& out)
{
    POINT p;
    if (!GetCursorPos(&p)) return false;
    out.x = p.x;
    out.y = p.y;
    return true;
}

void MoveCursor(CursorPoint to) { SetCursorPos(to.x, to.y); }

// ShowCursor moves the system's display counter by one and returns the new value; the cursor shows
// while it is 0 or above.
int ShowCursorCounter(bool show) { return ShowCursor(show ? TRUE : FALSE); }

}  // namespace orvo::platform
