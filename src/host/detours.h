#pragma once
// The three jump detours that lead host code into the plug-in's stubs.
#include <cstdint>

namespace orvo {

enum class DetourResult {
    Installed,  // the expected host bytes were there
    Chained,    // another module's jump was there; its target runs after our stub
    Skipped,    // already installed in this process, or no host
};

// Reads the site, picks the continuation, stores it, writes the jump (padded with 0x90).
DetourResult InstallFrameDetour();
DetourResult InstallGameModeDetour();
DetourResult InstallHostCallDetour();
// All three, in that order, logging how each went.
void InstallDetours();

}  // namespace orvo
