// The fake host window.
#include "platform/fake/fake_platform.h"
#include "platform/window.h"

namespace orvo::fake {

// Function-local static, so the whole process shares one fake window, made on first call; every
// platform function below reads the fields a test has set on it.
FakeWindow& Window()
{
    static FakeWindow window;
    return window;
}

}  // namespace orvo::fake

namespace orvo::platform {

void* DeviceFocusWindow(void* device)
{
    const fake::FakeWindow& w = fake::Window();
    // Only the device stored in focusDevice gets the handle; a null device gets null even when
    // focusDevice is null.
    return device && device == w.focusDevice ? w.handle : nullptr;
}

bool ReadClientRect(void* window, Rect& out)
{
    const fake::FakeWindow& w = fake::Window();
    if (!window || window != w.handle) return false;
    // Width loses clientInsetX on both sides; height loses clientInsetY and clientInsetX. Example:
    // 800x600 with insets 8 and 31 gives {0, 0, 784, 561}.
    out = {0, 0, w.width - 2 * w.clientInsetX, w.height - w.clientInsetY - w.clientInsetX};
    return true;
}

bool ReadWindowRect(void* window, Rect& out)
{
    const fake::FakeWindow& w = fake::Window();
    if (!window || window != w.handle) return false;
    out = {w.left, w.top, w.left + w.width, w.top + w.height};
    return true;
}

bool ReadClientRectOnScreen(void* window, Rect& out)
{
    Rect client;
    if (!ReadClientRect(window, client)) return false;
    const fake::FakeWindow& w = fake::Window();
    // Screen origin is the window's top left moved by the insets; the size comes from
    // ReadClientRect, so both fail for the same handles.
    const int32_t x = w.left + w.clientInsetX, y = w.top + w.clientInsetY;
    out = {x, y, x + client.right, y + client.bottom};
    return true;
}

void* ForegroundWindow()
{
    const fake::FakeWindow& w = fake::Window();
    return w.foreground ? w.handle : nullptr;
}

}  // namespace orvo::platform
