// One XInput 1.3 gamepad.
//   - an absent pad is asked again only after a pause: XInput's "not connected" answer is slow
//     on some systems, and the frame path polls every frame
#include "platform/gamepad.h"

#include <windows.h>
#include <xinput.h>

namespace orvo::platform {
namespace {

constexpr DWORD kAbsentRetryMs = 1000;
constexpr uint32_t kPadSlots = 4;

struct AbsentPad {
    bool absent = false;
    DWORD since = 0;
};
AbsentPad absentPads[kPadSlots];

}  // namespace

bool PollGamepad(uint32_t index, PadReading& out)
{
    out = PadReading{};
    if (index >= kPadSlots) return false;
    AbsentPad& slot = absentPads[index];
    const DWORD now = GetTickCount();
    if (slot.absent && now - slot.since < kAbsentRetryMs) return false;

    XINPUT_STATE state{};
    if (XInputGetState(index, &state) != ERROR_SUCCESS) {
        slot.absent = true;
        slot.since = now;
        return false;
    }
    slot.absent = false;
    out.buttons = state.Gamepad.wButtons;
    out.leftTrigger = state.Gamepad.bLeftTrigger;
    out.rightTrigger = state.Gamepad.bRightTrigger;
    out.leftThumbX = state.Gamepad.sThumbLX;
    out.leftThumbY = state.Gamepad.sThumbLY;
    out.rightThumbX = state.Gamepad.sThumbRX;
    out.rightThumbY = state.Gamepad.sThumbRY;
    return true;
}

}  // namespace orvo::platform
