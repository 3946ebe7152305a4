#pragma once
// Turns key presses and releases (keyboard keys and pad codes alike) into hotkey actions.
// A binding fires when its key is released, in the current context, with Shift, Ctrl and Alt
// exactly as registered; repeat keys also fire while held.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "input/hotkey_list.h"

namespace orvo {

struct KeyModifiers {
    uint8_t shift = 0;
    uint8_t ctrl = 0;
    uint8_t alt = 0;
};

struct KeyBinding {
    std::function<void()> action;
    uint8_t shift = 0;
    uint8_t ctrl = 0;
    uint8_t alt = 0;
};

// One per key code, shared by every context: the last registration of a key sets its repeat.
struct KeyTiming {
    int64_t lastRepeat = 0;      // steady-clock nanoseconds
    int64_t pressedAt = 0;       // steady-clock nanoseconds
    int64_t repeatInterval = 0;  // milliseconds; 0 repeats every frame
    int64_t repeatDelay = 0;     // milliseconds
    uint8_t held = 0;
    uint8_t repeat = 0;
};

class HotkeyDispatcher {
public:
    void Register(uint32_t keyCode, KeyModifiers modifiers, InputContext context, uint8_t repeat,
                  std::function<void()> action, int64_t repeatIntervalMs, int64_t repeatDelayMs);

    void KeyDown(uint32_t keyCode);
    void KeyUp(uint32_t keyCode);
    // Runs the first binding of the key in the current context whose modifiers match.
    void Fire(uint32_t keyCode);
    [[nodiscard]] bool IsDown(uint32_t keyCode) const;
    // Fires held repeat keys that are due; runs whether or not the dispatcher is enabled.
    void FireRepeats(int64_t nowNanoseconds);
    // Every key currently marked down is released (and fires), as when the window loses focus.
    void ReleaseAll();

    void SetEnabled(bool on) { enabled = on ? 1 : 0; }

    uint8_t enabled = 0;
    const uint8_t* logFiredKeys = nullptr;  // a switch the owner binds: while on, each fired key is logged
    InputContext context = InputContext::InGame;
    std::unordered_map<uint32_t, uint8_t> keyDown;
    std::unordered_map<uint32_t, std::unordered_map<uint32_t, std::vector<KeyBinding>>> bindings;
    std::unordered_map<uint32_t, KeyTiming> timing;
};

}  // namespace orvo
