#pragma once
// The call patches and code edits that route the host's camera code through the plug-in.

namespace orvo {

// Patches 1 to 7, once, at start-up.
void InstallHostPatches();
// Puts back the two host code stretches the companion renderer changes.
void WriteCompanionRestorePatches();

}  // namespace orvo
