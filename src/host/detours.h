#pragma once
// The three jump detours that lead host code into the plug-in's stubs.
#include <cstdint>

namespace orvo {

enum class DetourResult {
    Installed,    // the expected host bytes were there
    Chained,      // another module's jump was there; its target runs after our stub
    Skipped,      // already tried in this process, or no host
    UnknownCode,  // neither the expected bytes nor a jump into code: left alone (logged)
    NotWritten,   // the write failed; the host's bytes are back in place (logged)
};

// Reads the site, picks the continuation, stores it, writes the jump (padded with 0x90).
[[nodiscard]] DetourResult InstallFrameDetour();
[[nodiscard]] DetourResult InstallGameModeDetour();
[[nodiscard]] DetourResult InstallHostCallDetour();
// All three, in that order, logging how each went; none into another game build.
void InstallDetours();

}  // namespace orvo
