// Key names from the system's keyboard layout.
#include "platform/keys.h"

#include <windows.h>

namespace orvo::platform {

uint32_t ScanCodeOfKey(uint32_t virtualKey) { return MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC); }

int KeyNameText(int32_t keyLParam, char* out, int capacity)
{
    if (!out || capacity <= 0) return 0;
    out[0] = '\0';
    return GetKeyNameTextA(keyLParam, out, capacity);
}

}  // namespace orvo::platform
