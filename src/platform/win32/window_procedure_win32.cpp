// The host window's procedure and raw mouse input on Windows.
//   - one replaced procedure per process: the handler is kept in a static the trampoline reads
//   - raw packets are read with the two-call size/fill protocol into a buffer of that size
#include "platform/window_procedure.h"

#include <windows.h>

#include <memory>

namespace orvo::platform {
namespace {

WindowMessageHandler installedHandler = nullptr;

LRESULT CALLBACK Trampoline(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return installedHandler(window, message, wParam, lParam);
}

}  // namespace

void* ReplaceWindowProcedure(void* window, WindowMessageHandler handler)
{
    if (!window || !handler) return nullptr;
    // Set before the swap: messages can arrive as soon as the new procedure is in place.
    installedHandler = handler;
    SetLastError(0);
    const LONG_PTR previous =
        SetWindowLongPtrA(static_cast<HWND>(window), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Trampoline));
    if (previous == 0 && GetLastError() != 0) return nullptr;
    return reinterpret_cast<void*>(previous);
}

intptr_t CallWindowProcedure(void* procedure, void* window, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (!procedure) return DefWindowProcA(static_cast<HWND>(window), message, wParam, lParam);
    return CallWindowProcA(reinterpret_cast<WNDPROC>(procedure), static_cast<HWND>(window), message, wParam, lParam);
}

bool RegisterRawMouse(void* window)
{
    if (!window) return false;
    RAWINPUTDEVICE device{};
    device.usUsagePage = 1;
    device.usUsage = 2;
    device.dwFlags = RIDEV_INPUTSINK;
    device.hwndTarget = static_cast<HWND>(window);
    return RegisterRawInputDevices(&device, 1, sizeof(device)) != FALSE;
}

bool ReadRawInput(intptr_t lParam, RawInputPacket& out)
{
    const HRAWINPUT handle = reinterpret_cast<HRAWINPUT>(lParam);
    UINT size = 0;
    if (GetRawInputData(handle, RID_INPUT, nullptr, &size, sizeof(RAWINPUTHEADER)) != 0 || size < sizeof(RAWINPUTHEADER))
        return false;
    std::unique_ptr<uint64_t[]> buffer(new uint64_t[(size + 7) / 8]);
    if (GetRawInputData(handle, RID_INPUT, buffer.get(), &size, sizeof(RAWINPUTHEADER)) == static_cast<UINT>(-1))
        return false;
    const auto* input = reinterpret_cast<const RAWINPUT*>(buffer.get());
    out = RawInputPacket{};
    out.type = input->header.dwType;
    if (out.type != RIM_TYPEMOUSE) return true;
    if (size < sizeof(RAWINPUTHEADER) + sizeof(RAWMOUSE)) return false;
    out.flags = input->data.mouse.usFlags;
    out.buttonFlags = input->data.mouse.usButtonFlags;
    out.buttonData = input->data.mouse.usButtonData;
    out.lastX = input->data.mouse.lLastX;
    out.lastY = input->data.mouse.lLastY;
    return true;
}

}  // namespace orvo::platform
