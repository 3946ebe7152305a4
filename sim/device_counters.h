#pragma once
// Counts what the overlay asks of the Direct3D 9 device: draw calls, state changes and buffer
// locks, through counting entries placed in the device's and its resources' method tables
// (Windows build only). Everything that reaches the device counts, D3DX's own calls included.
#include <cstdint>

namespace orvo::sim {

struct DeviceCounts {
    uint64_t draws = 0;         // DrawPrimitive, DrawIndexedPrimitive and their UP forms
    uint64_t stateChanges = 0;  // every Set* of render, texture stage and sampler state, textures,
                                // streams, vertex formats, shaders, transforms, viewports
    uint64_t stateBlocks = 0;   // state block captures and applies (each sets many states)
    uint64_t locks = 0;         // vertex, index buffer, texture and surface locks
};

// Places the counting entries once per process; false where there is no Direct3D.
bool CountDeviceCalls(void* device);
// What was counted since the last Reset.
[[nodiscard]] DeviceCounts CountedDeviceCalls();
void ResetDeviceCounts();

}  // namespace orvo::sim
