#include "host/detours.h"

#include <array>
#include <cstring>

#include "host/host_memory.h"
#include "host/host_pointers.h"
#include "host/memory_patch.h"
#include "host/patch_sites.h"
#include "host/stub_table.h"
#include "support/log.h"
#include "support/scrambled.h"

extern "C" {
uint32_t gFrameContinuation asm("OrvoFrameContinuation") = 0;
uint32_t gGameModeContinuation asm("OrvoGameModeContinuation") = 0;
uint32_t gHostCallContinuation asm("OrvoHostCallContinuation") = 0;
uint8_t gHostCallChained asm("OrvoHostCallChained") = 0;
}

namespace orvo {
namespace {

struct DetourSite {
    uint32_t offset;
    uint32_t length;
    std::array<uint8_t, 6> expected;
    uint32_t expectedLength;
};

constexpr DetourSite kFrame{patch_sites::kFrameSite, 5, {0x33}, 1};
constexpr DetourSite kGameMode{patch_sites::kGameModeStoreSite, 6, {0x89, 0xBE, 0x28, 0x07}, 4};
constexpr DetourSite kHostCall{patch_sites::kCameraSelectSite, 6, {0x83}, 1};

bool gFrameOnce = false;
bool gGameModeOnce = false;
bool gHostCallOnce = false;

DetourResult Install(const DetourSite& site, bool& once, uint32_t stub, uint32_t& continuation, uint8_t* chained)
{
    if (once || !Host().base) return DetourResult::Skipped;
    once = true;
    const uint32_t address = Host().base + site.offset;
    const auto* code = HostPointer<const uint8_t>(address);
    const bool expected = std::memcmp(code, site.expected.data(), site.expectedLength) == 0;
    if (expected) {
        continuation = address + site.length;
    } else {
        continuation = NearBranchTarget(address, code);
        if (chained) *chained = 1;
    }
    std::array<uint8_t, 6> detour{0x90, 0x90, 0x90, 0x90, 0x90, 0x90};
    const NearBranch jump = EncodeNearJump(address, stub);
    std::memcpy(detour.data(), jump.bytes.data(), jump.bytes.size());
    WriteProcessBytes(address, detour.data(), site.length);
    return expected ? DetourResult::Installed : DetourResult::Chained;
}

void Report(const char* what, DetourResult result)
{
    if (result == DetourResult::Installed) LogWrite(ORVO_TEXT("%s hook in place"), what);
    else if (result == DetourResult::Chained) LogWrite(ORVO_TEXT("%s hook in place, behind another module's hook"), what);
}

}  // namespace

DetourResult InstallFrameDetour()
{
    return Install(kFrame, gFrameOnce, Stubs().frameStub, gFrameContinuation, nullptr);
}

DetourResult InstallGameModeDetour()
{
    return Install(kGameMode, gGameModeOnce, Stubs().gameModeStub, gGameModeContinuation, nullptr);
}

DetourResult InstallHostCallDetour()
{
    return Install(kHostCall, gHostCallOnce, Stubs().hostCallStub, gHostCallContinuation, &gHostCallChained);
}

void InstallDetours()
{
    Report(ORVO_TEXT("Frame"), InstallFrameDetour());
    Report(ORVO_TEXT("Game mode"), InstallGameModeDetour());
    Report(ORVO_TEXT("Camera selection"), InstallHostCallDetour());
}

StubTable& Stubs()
{
    static StubTable table;
    return table;
}

}  // namespace orvo
