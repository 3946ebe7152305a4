#pragma once
// How commands' bindings appear in texts, and whether a command's key is held.
#include <cstdint>
#include <string>

#include "input/hotkey_list.h"

namespace orvo {

class HotkeyDispatcher;

// "Ctrl + Shift + H" style: the prefixes of the binding's modifiers, then the key's name; the
// not-bound text when no command has that id.
[[nodiscard]] std::string HotkeyText(const HotkeyList& list, uint32_t id);

// Replaces every "{CommandName}" with that command's HotkeyText; other braces stay as written.
[[nodiscard]] std::string ExpandHotkeyPlaceholders(const HotkeyList& list, const std::string& text);

// The command's key is down (modifiers not looked at); never while the dispatcher is off.
[[nodiscard]] bool IsCommandHeld(const HotkeyList& list, const HotkeyDispatcher& dispatcher, uint32_t id);

}  // namespace orvo
