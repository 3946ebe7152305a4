#pragma once
// Calls from the plug-in into host functions. On Windows they call the host's code at its
// fixed sites; natively they are whatever the test or the replacement host puts here.
#include <cstdint>

#include "host_contract/host_memory.h"

namespace orvo::host_calls {

// Host camera-select method (thiscall on the host camera object) with (camera id, tag).
extern void (*SelectHostCamera)(HostAddress cameraObject, int32_t cameraId, int32_t tag);
// Reference distance: the host function at base+0x10A4F0 applied to the dereferenced input.
extern float (*ReferenceDistance)(HostAddress input);
// The host's zoom function at base+0x73E30 with its four stack arguments.
extern uint32_t (*HostZoom)(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

}  // namespace orvo::host_calls
