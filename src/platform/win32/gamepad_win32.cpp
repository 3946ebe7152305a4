// One XInput 1.3 gamepad.
//   - an absent pad is asked again only after a pause (AbsentPads): XInput's "not connected"
//     answer is slow on some systems, and the frame path polls every frame
//   - a device change message asks absent pads again at once
#include "platform/gamepad.h"

#include <windows.h>
#include <xinput.h>

#include "platform/absent_pads.h"

namespace orvo::platform {
namespace {

AbsentPads absentPads;

}  // namespace

bool PollGamepad(uint32_t index, PadReading& out)
{
    out = PadReading{};
    const DWORD now = GetTickCount();
    if (!absentPads.ShouldAsk(index, now)) return false;

    XINPUT_STATE state{};
    const bool connected = XInputGetState(index, &state) == ERROR_SUCCESS;
    absentPads.Answered(index, connected, now);
    if (!connected) return false;
    out.buttons = state.Gamepad.wButtons;
    out.leftTrigger = state.Gamepad.bLeftTrigger;
    out.rightTrigger = state.Gamepad.bRightTrigger;
    out.leftThumbX = state.Gamepad.sThumbLX;
    out.leftThumbY = state.Gamepad.sThumbLY;
    out.rightThumbX = state.Gamepad.sThumbRX;
    out.rightThumbY = state.Gamepad.sThumbRY;
    return true;
}

void GamepadDevicesChanged() { absentPads.DevicesChanged(); }

}  // namespace orvo::platform
