// Host window queries on Windows.
#include "platform/window.h"

#include <d3d9.h>
#include <windows.h>

namespace orvo::platform {

void* DeviceFocusWindow(void* device)
{
    if (!device) return nullptr;
    D3DDEVICE_CREATION_PARAMETERS parameters{};
    if (FAILED(static_cast<IDirect3DDevice9*>(device)->GetCreationParameters(&parameters))) return nullptr;
    return parameters.hFocusWindow;
}

static void Copy(const RECT& from, Rect& to)
{
    to.left = from.left;
    to.top = from.top;
    to.right = from.right;
    to.bottom = from.bottom;
}

bool ReadClientRect(void* window, Rect& out)
{
    RECT r;
    if (!window || !GetClientRect(static_cast<HWND>(window), &r)) return false;
    Copy(r, out);
    return true;
}

bool ReadWindowRect(void* window, Rect& out)
{
    RECT r;
    if (!window || !GetWindowRect(static_cast<HWND>(window), &r)) return false;
    Copy(r, out);
    return true;
}

bool ReadClientRectOnScreen(void* window, Rect& out)
{
    RECT r;
    if (!window || !GetClientRect(static_cast<HWND>(window), &r)) return false;
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    MapWindowPoints(static_cast<HWND>(window), nullptr, corners, 2);
    out.left = corners[0].x;
    out.top = corners[0].y;
    out.right = corners[1].x;
    out.bottom = corners[1].y;
    return true;
}

void* ForegroundWindow() { return GetForegroundWindow(); }

}  // namespace orvo::platform
