/*
 * Collects the window's input for the camera frames. HandleMessage passes keyboard keys to the
 * hotkey dispatcher and records the mouse wheel, window position and size, and raw mouse packets.
 * Update runs once per frame: it polls the gamepad, turns button edges into dispatcher key codes
 * and fires repeat keys that are due. EndFrame clears the per-frame mouse values after a frame has
 * used them.
 */
#include "input/input_state.h"

#include <cstdint>

#include "input/key_codes.h"
#include "input/window_messages.h"
#include "platform/clock.h"
#include "platform/gamepad.h"
#include "settings/settings_block.h"

namespace orvo {
namespace msg = window_message;

namespace {

[[nodiscard]] uint16_t LowWord(uint64_t value) { return static_cast<uint16_t>(value & 0xFFFF); }
[[nodiscard]] uint16_t HighWord(uint64_t value) { return static_cast<uint16_t>((value >> 16) & 0xFFFF); }

// Wheel messages keep arriving while no camera frame runs to take them, so the sum saturates.
[[nodiscard]] int32_t AddSaturated(int32_t sum, int32_t delta)
{
    // Adding in 64 bits cannot overflow, so the clamp sees the true sum; for example INT32_MAX -
    // 10 plus 120 gives INT32_MAX.
    const int64_t wide = static_cast<int64_t>(sum) + delta;
    if (wide > INT32_MAX) return INT32_MAX;
    if (wide < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(wide);
}

// Release decides when a button's key-up reaches the dispatcher, based on the shoulders held at
// the moment of release.
enum class Release { Always, NoShoulder, RightShoulderOnly };

struct PadButton {
    uint8_t GamepadState::*button;
    uint32_t code;
    Release release;
};

// In the order the key events are produced.
constexpr PadButton kPadButtons[] = {
    {&GamepadState::dpadUp, PadDpadUp, Release::NoShoulder},
    {&GamepadState::dpadDown, PadDpadDown, Release::NoShoulder},
    {&GamepadState::dpadLeft, PadDpadLeft, Release::Always},
    {&GamepadState::dpadRight, PadDpadRight, Release::Always},
    {&GamepadState::start, PadStart, Release::Always},
    {&GamepadState::back, PadBack, Release::Always},
    {&GamepadState::leftThumb, PadLeftThumb, Release::Always},
    {&GamepadState::rightThumb, PadRightThumb, Release::Always},
    {&GamepadState::a, PadA, Release::NoShoulder},
    {&GamepadState::b, PadB, Release::NoShoulder},
    {&GamepadState::x, PadX, Release::NoShoulder},
    {&GamepadState::y, PadY, Release::NoShoulder},
    {&GamepadState::a, PadShoulderA, Release::RightShoulderOnly},
    {&GamepadState::b, PadShoulderB, Release::RightShoulderOnly},
    {&GamepadState::x, PadShoulderX, Release::RightShoulderOnly},
    {&GamepadState::y, PadShoulderY, Release::RightShoulderOnly},
};

}  // namespace

void InputState::Update(const Settings& settings)
{
    // The pad is polled before repeats fire, so a pad key pressed this frame already has its
    // pressedAt set when the repeat check runs.
    PollGamepad(static_cast<uint32_t>(settings.gamepadIndex));
    dispatcher.FireRepeats(platform::SteadyNanoseconds());
}

void InputState::PollGamepad(uint32_t padIndex)
{
    platform::PadReading reading;
    if (!platform::PollGamepad(padIndex, reading)) {
        // Buttons that were down produce no release.
        gamepad = GamepadState{};
        // Both snapshots are zeroed, so when the pad comes back any button already held shows up
        // as a fresh press.
        previousGamepad = GamepadState{};
        return;
    }
    gamepad = GamepadStateFrom(reading);
    EmitPadKeys();
    previousGamepad = gamepad;
}

void InputState::EmitPadKeys()
{
    // The shoulder state comes from this poll; releasing A while holding only the right shoulder
    // delivers PadShoulderA's key-up and not PadA's.
    const bool noShoulder = !gamepad.leftShoulder && !gamepad.rightShoulder;
    const bool rightShoulderOnly = gamepad.rightShoulder && !gamepad.leftShoulder;
    for (const PadButton& b : kPadButtons) {
        const uint8_t now = gamepad.*b.button, before = previousGamepad.*b.button;
        // Every press reaches the dispatcher whatever the shoulders, so pressing A marks both PadA
        // and PadShoulderA down. Only the key-up is filtered, and a release that is not delivered
        // leaves that code marked down.
        if (now && !before) {
            dispatcher.KeyDown(b.code);
        } else if (!now && before) {
            const bool deliver = b.release == Release::Always ||
                                 (b.release == Release::NoShoulder && noShoulder) ||
                                 (b.release == Release::RightShoulderOnly && rightShoulderOnly);
            if (deliver) dispatcher.KeyUp(b.code);
        }
    }
}

void InputState::SyncPreviousButtons()
{
    previousRightButton = rightButton;
    previousLeftButton = leftButton;
    previousGamepad = gamepad;
}

void InputState::EndFrame()
{
    previousRightButton = rightButton;
    previousLeftButton = leftButton;
    // The wheel and movement values cover one frame; zeroing them here means messages that arrive
    // before the next frame start a new sum.
    wheelAccumulated = 0;
    rawWheel = 0;
    mouseMoved = 0;
}

void InputState::HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    const uint64_t w = static_cast<uint64_t>(wParam), l = static_cast<uint64_t>(lParam);
    switch (message) {
    case msg::kInput: {
        platform::RawInputPacket packet;
        if (platform::ReadRawInput(lParam, packet)) ApplyRawPacket(packet);
        break;
    }
    case msg::kKeyDown:
        dispatcher.KeyDown(static_cast<uint32_t>(wParam));
        break;
    case msg::kKeyUp:
        dispatcher.KeyUp(static_cast<uint32_t>(wParam));
        break;
    case msg::kMouseWheel:
        // The wheel delta is the signed high word of wParam, so a downward notch adds a negative
        // value.
        wheelAccumulated = AddSaturated(wheelAccumulated, static_cast<int16_t>(HighWord(w)));
        break;
    case msg::kMove:
        windowX = static_cast<int16_t>(LowWord(l));
        windowY = static_cast<int16_t>(HighWord(l));
        break;
    case msg::kSize:
        windowWidth = LowWord(l);
        windowHeight = HighWord(l);
        break;
    case msg::kDeviceChange:
        platform::GamepadDevicesChanged();
        break;
    case msg::kActivate:
        if (LowWord(w) == msg::kActivateInactive) {
            // Keys held while focus leaves would never see their key-up: release them now.
            dispatcher.ReleaseAll();
            leftButton = 0;
            rightButton = 0;
        }
        break;
    default:
        break;
    }
}

void InputState::ApplyRawPacket(const platform::RawInputPacket& packet)
{
    if (packet.type != platform::kRawTypeMouse) return;
    // Only relative moves are taken; a packet with other flags leaves the last delta and
    // mouseMoved as they were.
    if (packet.flags == msg::kRawMoveRelative) {
        rawDeltaX = packet.lastX;
        rawDeltaY = packet.lastY;
        mouseMoved = 1;
    }
    // buttonData is read as signed so a downward turn is negative; rawWheel keeps only the latest
    // packet's value, not a sum.
    if (packet.buttonFlags & msg::kRawWheel) rawWheel = static_cast<int16_t>(packet.buttonData);
    // In this order, so a packet with both a press and a release ends released.
    if (packet.buttonFlags & msg::kRawLeftDown) leftButton = 1;
    if (packet.buttonFlags & msg::kRawLeftUp) leftButton = 0;
    if (packet.buttonFlags & msg::kRawRightDown) rightButton = 1;
    if (packet.buttonFlags & msg::kRawRightUp) rightButton = 0;
}

}  // namespace orvo
