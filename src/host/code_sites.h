#pragma once
// The host code the plug-in writes into, and what the game build it was made for holds there.
// A site holding anything else means another build of the game: then no site is written, since
// every one of them depends on that same build.
#include <array>
#include <cstdint>
#include <span>

#include "host_contract/host_memory.h"

namespace orvo {

struct CodeSite {
    const char* name;
    uint32_t offset;                // from the host module base
    std::array<uint8_t, 4> expected;
    uint8_t expectedLength;         // 0: nothing is known about these bytes
    uint32_t callTargetOffset = 0;  // when set, the E8 here must lead to base + this offset
    bool chainable = false;         // another module's E9 into code may stand here (detour sites)
};

enum class SiteContent {
    Expected,     // the known build's bytes
    ForeignJump,  // a chainable site holding a near jump into executable memory
    Unknown,      // anything else
};

// The three detour sites, by name, and every site the plug-in writes (detours, call patches,
// code edits), in the order they are checked.
[[nodiscard]] const CodeSite& FrameDetourSite();
[[nodiscard]] const CodeSite& GameModeDetourSite();
[[nodiscard]] const CodeSite& CameraSelectDetourSite();
[[nodiscard]] std::span<const CodeSite> KnownCodeSites();

[[nodiscard]] SiteContent InspectSite(const CodeSite& site, HostAddress base);
// Logs the site's name, address and the bytes found there.
void LogUnknownSite(const CodeSite& site, HostAddress base);

// True when every site holds what the known build holds; checked once per resolved host (the
// first time anything is about to be written), each differing site logged.
[[nodiscard]] bool HostCodeIsKnownBuild();

}  // namespace orvo
