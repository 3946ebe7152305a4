#pragma once
// The host's optional companion renderer module: found afresh each time, never loaded by us.
#include <cstdint>

#include "host_contract/host_memory.h"

namespace orvo {

struct CompanionLinks {
    HostAddress linkA = 0;
    HostAddress linkB = 0;
};

// Module base, or 0 when the companion renderer is not loaded.
[[nodiscard]] HostAddress CompanionModuleBase();
// The two addresses the camera engine keeps; zero without the module.
[[nodiscard]] CompanionLinks LookUpCompanionLinks();
// Loaded, both flag bytes set, and the host's stage marker is 41.
[[nodiscard]] bool CompanionActiveForStage();
// The restore patches, once per process, as soon as the module is loaded.
void RestoreCompanionCodeOnce();

}  // namespace orvo
