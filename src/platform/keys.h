#pragma once
// The system's keyboard layout: scan codes and the key names it gives them.
#include <cstdint>

namespace orvo::platform {

// Scan code of a virtual-key code, 0 when the layout has none.
[[nodiscard]] uint32_t ScanCodeOfKey(uint32_t virtualKey);
// The layout's name of a key given as a key-message lParam (scan code in bits 16..24).
// Returns the length written, below 1 when the system has no name.
int KeyNameText(int32_t keyLParam, char* out, int capacity);

}  // namespace orvo::platform
