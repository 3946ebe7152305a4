#include "player_input.h"

#ifdef _WIN32

#include "d3d_window.h"

#include <windows.h>
#include <xinput.h>

#include <algorithm>
#include <cmath>

namespace orvo::sim {
namespace {

// Long enough for a machine busy with other work; a packet normally comes at once.
constexpr DWORD kRawInputWaitMs = 1000;

LPARAM KeyLParam(uint32_t keyCode, bool up)
{
    // The arrow keys sit on the extended part of the keyboard, as their messages say.
    const bool extended = keyCode == VK_UP || keyCode == VK_DOWN || keyCode == VK_LEFT || keyCode == VK_RIGHT;
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(keyCode, MAPVK_VK_TO_VSC)) << 16 | (extended ? 0x01000000 : 0);
    return up ? static_cast<LPARAM>(scan | 1 | 0xC0000000u) : scan | 1;
}

void Send(INPUT& input)
{
    input.type = INPUT_MOUSE;
    SendInput(1, &input, sizeof input);
}

}  // namespace

PlayerInput::PlayerInput(void* window) : window_(window)
{
    // Motion counts as sent: no pointer acceleration.
    int noAcceleration[3] = {0, 0, 0};
    SystemParametersInfoA(SPI_SETMOUSE, 0, noAcceleration, 0);
    if (HMODULE xinput = GetModuleHandleA("xinput1_3.dll"))
        setPad_ = reinterpret_cast<void (*)(const void*)>(reinterpret_cast<void*>(GetProcAddress(xinput, "OrvoSimSetPad")));
    if (setPad_) SetPad(PadInput{});
}

void PlayerInput::KeyDown(uint32_t keyCode)
{
    SendMessageA(static_cast<HWND>(window_), WM_KEYDOWN, keyCode, KeyLParam(keyCode, false));
}

void PlayerInput::KeyUp(uint32_t keyCode)
{
    SendMessageA(static_cast<HWND>(window_), WM_KEYUP, keyCode, KeyLParam(keyCode, true));
}

void PlayerInput::Press(uint32_t keyCode, int times)
{
    for (int i = 0; i < times; ++i) {
        KeyDown(keyCode);
        KeyUp(keyCode);
    }
}

void PlayerInput::ChordDown(const KeyChord& chord)
{
    if (chord.shift) KeyDown(VK_SHIFT);
    if (chord.ctrl) KeyDown(VK_CONTROL);
    if (chord.alt) KeyDown(VK_MENU);
    KeyDown(chord.keyCode);
}

void PlayerInput::ChordUp(const KeyChord& chord)
{
    KeyUp(chord.keyCode);
    if (chord.alt) KeyUp(VK_MENU);
    if (chord.ctrl) KeyUp(VK_CONTROL);
    if (chord.shift) KeyUp(VK_SHIFT);
}

bool PlayerInput::MouseMove(int32_t dx, int32_t dy, MouseButton press, MouseButton release)
{
    INPUT input{};
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    uint16_t buttons = 0;
    if (press == MouseButton::Right) input.mi.dwFlags |= MOUSEEVENTF_RIGHTDOWN, buttons |= RI_MOUSE_RIGHT_BUTTON_DOWN;
    if (press == MouseButton::Left) input.mi.dwFlags |= MOUSEEVENTF_LEFTDOWN, buttons |= RI_MOUSE_LEFT_BUTTON_DOWN;
    if (release == MouseButton::Right) input.mi.dwFlags |= MOUSEEVENTF_RIGHTUP, buttons |= RI_MOUSE_RIGHT_BUTTON_UP;
    if (release == MouseButton::Left) input.mi.dwFlags |= MOUSEEVENTF_LEFTUP, buttons |= RI_MOUSE_LEFT_BUTTON_UP;
    return Deliver(input, dx, dy, buttons);
}

bool PlayerInput::MouseWheel(int32_t notches)
{
    INPUT input{};
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    return Deliver(input, 0, 0, RI_MOUSE_WHEEL);
}

void PlayerInput::SetPad(const PadInput& pad)
{
    if (!setPad_) return;
    const auto stick = [](float v) { return static_cast<SHORT>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); };
    const auto trigger = [](float v) { return static_cast<BYTE>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    XINPUT_GAMEPAD state{};
    state.wButtons = pad.buttons;
    state.bLeftTrigger = trigger(pad.leftTrigger);
    state.bRightTrigger = trigger(pad.rightTrigger);
    state.sThumbLX = stick(pad.leftX);
    state.sThumbLY = stick(pad.leftY);
    state.sThumbRX = stick(pad.rightX);
    state.sThumbRY = stick(pad.rightY);
    setPad_(&state);
}

void PlayerInput::Pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// The plug-in keeps only the frame's last raw packet, and the system may follow a packet with
// one of its own (a pointer warp while the cursor is hidden). So messages are let through one
// at a time until the packet sent is the last one seen; what comes after waits for the next
// frame, behind the next packet.
bool PlayerInput::Deliver(INPUT& input, int32_t dx, int32_t dy, uint16_t buttons)
{
    Pump();
    const uint32_t before = D3DWindow::LastRawMouse().packets;
    Send(input);
    return PumpUntil([&] {
        const RawMouseRecord& last = D3DWindow::LastRawMouse();
        return last.packets != before && last.lastX == dx && last.lastY == dy && (last.buttonFlags & buttons) == buttons;
    });
}

bool PlayerInput::PumpUntil(const std::function<bool()>& arrived)
{
    const DWORD start = GetTickCount();
    MSG message;
    while (!arrived()) {
        if (GetTickCount() - start >= kRawInputWaitMs) return false;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        } else {
            Sleep(0);
        }
    }
    return true;
}

}  // namespace orvo::sim

#endif
