#pragma once
// Display names of key codes: the plug-in's own table first, then the system's layout.
#include <cstdint>
#include <map>
#include <string>

namespace orvo {

// 170 names by virtual-key code, in ascending code order; built when the library loads.
[[nodiscard]] const std::map<uint32_t, std::string>& KeyNameTable();

// The table's name, else the system's name of the key, else "Unknown".
[[nodiscard]] std::string KeyName(uint32_t keyCode);

// A gamepad code's name as players know the button ("Left stick click", "RB + A"); empty for a
// code that is no pad button.
[[nodiscard]] std::string PadButtonName(uint32_t padCode);

}  // namespace orvo
