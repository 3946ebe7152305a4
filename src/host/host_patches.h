#pragma once
// The call patches and code edits that route the host's camera code through the plug-in.
#include "host/memory_patch.h"

namespace orvo {

struct CameraHookState;

// Patches 1 to 7, at start-up, all or none: nothing is written into another game build, and a
// write that fails puts back what was already written (logged). The patched code stores into
// `hooks`, which must stay where it is for the life of the process.
[[nodiscard]] PatchStatus InstallHostPatches(CameraHookState& hooks);
// Puts back the two host code stretches the companion renderer changes.
[[nodiscard]] PatchStatus WriteCompanionRestorePatches();

}  // namespace orvo
