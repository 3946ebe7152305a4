#pragma once
// Where the plug-in reads and writes the host's car and camera: the links refreshed while a run
// is prepared, and the stage links taken when a stage loads. Every link is 0 while unknown.
#include <cstdint>

#include "host_contract/host_memory.h"

namespace orvo {

struct HostLinks {
    HostAddress carView = 0;          // the host's car-view object
    HostAddress cameraTransform = 0;  // 9 rotation floats, then 3 position floats
    HostAddress carRotation = 0;
    HostAddress carPosition = 0;
    HostAddress zoomValue = 0;
    HostAddress hostFieldOfView = 0;
    HostAddress referenceInput = 0;
    HostAddress fieldOfViewOutput = 0;
    HostAddress presence = 0;  // non-zero once the links above are usable
    HostAddress optionByte = 0;
    HostAddress sampleCounter = 0;
    HostAddress companionA = 0;
    HostAddress companionB = 0;
};

// Recomputed from the resolved host pointers (run preparation, every time).
[[nodiscard]] HostLinks ReadHostLinks();

struct StageLinks {
    HostAddress distanceDriven = 0;  // float, metres
    HostAddress stageClock = 0;      // float, seconds, wraps at 60
    HostAddress sampleCounter = 0;   // int32
    HostAddress kept[3] = {};        // taken along, never read
};

[[nodiscard]] StageLinks ReadStageLinks();
// The identity of the loaded stage, 0 when unknown.
[[nodiscard]] int32_t ReadStageIdentity();

}  // namespace orvo
