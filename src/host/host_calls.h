#pragma once
// Calls from the plug-in into host functions. The win32 build points these at the host's own
// code; elsewhere they stay harmless defaults that tests replace with doubles.
#include <cstdint>

#include "host/host_memory.h"

namespace orvo::host_calls {
// Host camera-select method (thiscall on the host camera object) with (camera id, tag).
extern void (*SelectHostCamera)(HostAddress cameraObject, int32_t cameraId, int32_t tag);
// Reference distance: the host function at base+0x10A4F0 applied to the dereferenced input.
extern float (*ReferenceDistance)(HostAddress input);
}  // namespace orvo::host_calls
