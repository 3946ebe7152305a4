#pragma once
// Every byte of host code the plug-in may write (detours, call patches, code edits, the
// companion's restores), as the host has it now: what the patch tests compare before and after.
#include <cstdint>
#include <utility>
#include <vector>

#include "host/patch_sites.h"

namespace orvo::test {

inline std::vector<std::vector<uint8_t>> CodeAtEveryWrittenSite(uint32_t base)
{
    namespace sites = patch_sites;
    const std::pair<uint32_t, uint32_t> stretches[] = {
        {sites::kFrameSite, 6},          {sites::kGameModeStoreSite, 6},  {sites::kCameraSelectSite, 6},
        {sites::kFrameHookCall, 8},      {sites::kZoomHookCall, 5},       {sites::kZoomFloatStore, 8},
        {sites::kHostObjectCapture, 14}, {sites::kSampleJumpBack, 2},     {sites::kSampleHookCall, 9},
        {sites::kFlagHookCall, 5},       {sites::kCompanionRestoreA, 22}, {sites::kCompanionRestoreB, 5},
    };
    std::vector<std::vector<uint8_t>> code;
    for (const auto& [offset, length] : stretches) {
        const auto* p = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(base + offset));
        code.emplace_back(p, p + length);
    }
    return code;
}

}  // namespace orvo::test
