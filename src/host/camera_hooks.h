#pragma once
// What the camera engine's hooks do once host code reaches them through the call patches.
// The 32-bit stubs that keep the host's registers call these.
#include <array>
#include <cstdint>

#include "host_contract/host_memory.h"

namespace orvo {

// Words the host hands over that the plug-in keeps for the host's later use.
struct KeptHostBlock {
    std::array<uint32_t, 4> hostObjectWords{};
    uint32_t constantFive = 0;
    uint32_t minimumSample = 0;
};

struct CameraHookState {
    // Patch 4 stores the host's zoom float here instead of into the host.
    float capturedZoom = 0.0f;
    // Patch 5 stores the host object pointer here.
    HostAddress hostObject = 0;
    std::array<uint32_t, 12> sampleRing{};
    uint32_t sampleIndex = 0;
    KeptHostBlock kept;
    bool keptCopiedThisRun = false;
    bool zoomOverride = false;
};

// Entries from the host's code: they reach the state through the core.
void RunFrameHook();
uint32_t RunZoomHook(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
void RunSampleHook(uint32_t value);
int32_t RunFlagHook(HostAddress hostObject);

// The smallest of the 12 ring slots, compared unsigned.
[[nodiscard]] uint32_t MinimumSample(const std::array<uint32_t, 12>& ring);

}  // namespace orvo
