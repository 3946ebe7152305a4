#include "input/hotkey_dispatcher.h"

#include <exception>

#include "input/key_codes.h"
#include "platform/clock.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

constexpr int64_t kNanosecondsPerMs = 1'000'000;

// A failing action is one key press gone wrong: the key is still released, the other keys and
// the rest of the message or frame go on.
void RunAction(const KeyBinding& binding, uint32_t keyCode)
{
    try {
        binding.action();
    } catch (const std::exception& error) {
        LogWrite(ORVO_TEXT("Hotkey 0x%X stopped on an error: %s"), keyCode, error.what());
    } catch (...) {
        LogWrite(ORVO_TEXT("Hotkey 0x%X stopped on an unknown error"), keyCode);
    }
}

}  // namespace

void HotkeyDispatcher::Register(uint32_t keyCode, KeyModifiers modifiers, InputContext context, uint8_t repeat,
                                std::function<void()> action, int64_t repeatIntervalMs, int64_t repeatDelayMs)
{
    bindings[static_cast<uint32_t>(context)][keyCode].push_back(
        KeyBinding{std::move(action), modifiers.shift, modifiers.ctrl, modifiers.alt});
    const int64_t now = platform::SteadyNanoseconds();
    timing[keyCode] = KeyTiming{now, now, repeatIntervalMs, repeatDelayMs, 0, repeat};
    keyDown[keyCode] = 0;
}

void HotkeyDispatcher::KeyDown(uint32_t keyCode)
{
    if (!enabled) return;
    uint8_t& down = keyDown[keyCode];
    // The window repeats key-down messages while a key is held; only the first counts.
    if (down) return;
    down = 1;
    // Keys never registered get no timing record, so the repeat walk never meets a new entry.
    const auto found = timing.find(keyCode);
    if (found == timing.end()) return;
    found->second.pressedAt = platform::SteadyNanoseconds();
    found->second.held = 1;
}

void HotkeyDispatcher::KeyUp(uint32_t keyCode)
{
    if (!enabled) return;
    const auto down = keyDown.find(keyCode);
    if (down == keyDown.end() || !down->second) return;
    Fire(keyCode);
    const auto found = timing.find(keyCode);
    if (found != timing.end()) found->second.held = 0;
    keyDown[keyCode] = 0;
}

void HotkeyDispatcher::Fire(uint32_t keyCode)
{
    const auto inContext = bindings.find(static_cast<uint32_t>(context));
    if (inContext == bindings.end()) return;
    const auto list = inContext->second.find(keyCode);
    if (list == inContext->second.end()) return;
    const uint8_t shift = IsDown(vk::kShift), ctrl = IsDown(vk::kControl), alt = IsDown(vk::kAlt);
    for (const KeyBinding& binding : list->second) {
        if (binding.shift != shift || binding.ctrl != ctrl || binding.alt != alt || !binding.action) continue;
        RunAction(binding, keyCode);
        if (logFiredKeys && *logFiredKeys) LogWrite(ORVO_TEXT("Hotkey 0x%X"), keyCode);
        return;
    }
}

bool HotkeyDispatcher::IsDown(uint32_t keyCode) const
{
    if (!enabled) return false;
    const auto found = keyDown.find(keyCode);
    return found != keyDown.end() && found->second;
}

void HotkeyDispatcher::FireRepeats(int64_t now)
{
    for (auto& [keyCode, t] : timing) {
        if (!t.held || !t.repeat) continue;
        if (now - t.pressedAt < t.repeatDelay * kNanosecondsPerMs) continue;
        if (t.repeatInterval != 0 && now - t.lastRepeat < t.repeatInterval * kNanosecondsPerMs) continue;
        t.lastRepeat = now;
        Fire(keyCode);
    }
}

void HotkeyDispatcher::ReleaseAll()
{
    // Collected first: an action may change the key map while we walk it.
    std::vector<uint32_t> codes;
    codes.reserve(keyDown.size());
    for (const auto& [keyCode, down] : keyDown)
        if (down) codes.push_back(keyCode);
    for (uint32_t keyCode : codes) KeyUp(keyCode);
}

}  // namespace orvo
