/*
 * Installs three jump detours into host code. Each one sends execution to a stub from the stub
 * table and stores, in a variable the stubs name through an assembler label, the address where the
 * stub should continue. At the expected bytes, the continuation is just past the replaced length.
 * At another module's near jump, the continuation is that jump's target, so the other hook still
 * runs after ours. No detour goes into an unknown build, and each is tried at most once per
 * process.
 */
#include "host/detours.h"

#include <array>
#include <cstring>

#include "host/code_patch_set.h"
#include "host/code_sites.h"
#include "host_contract/host_memory.h"
#include "host_contract/host_pointers.h"
#include "host/memory_patch.h"
#include "host/patch_sites.h"
#include "host/stub_table.h"
#include "support/log.h"
#include "support/scrambled.h"

extern "C" {
// The asm labels give these variables fixed symbol names that the assembler stubs use in place of
// C++ names.
uint32_t gFrameContinuation asm("OrvoFrameContinuation") = 0;
uint32_t gGameModeContinuation asm("OrvoGameModeContinuation") = 0;
uint32_t gHostCallContinuation asm("OrvoHostCallContinuation") = 0;
// Set to 1 only when the camera-selection detour was written over another module's jump.
uint8_t gHostCallChained asm("OrvoHostCallChained") = 0;
}

namespace orvo {
namespace {

struct DetourSite {
    const CodeSite& site;
    // Five for the frame site and six for the other two; the bytes past the jump encoding become
    // 0x90.
    uint32_t length;  // bytes replaced: the jump, then 0x90 up to here
};

bool gFrameOnce = false;
bool gGameModeOnce = false;
bool gHostCallOnce = false;

DetourResult Install(const DetourSite& detour, bool& once, uint32_t stub, uint32_t& continuation, uint8_t* chained)
{
    // once is set before the site is checked, so an unknown site or a failed write is never tried
    // again in this process.
    if (once || !Host().base) return DetourResult::Skipped;
    once = true;
    const CodeSite& site = detour.site;
    const uint32_t address = Host().base + site.offset;
    const SiteContent content = InspectSite(site, Host().base);
    if (content == SiteContent::Unknown) {
        // Following an unknown instruction as if it were a jump would send the game nowhere.
        LogUnknownSite(site, Host().base);
        return DetourResult::UnknownCode;
    }
    const bool expected = content == SiteContent::Expected;
    // For example, the frame site at address A holding its expected byte continues at A + 5, past
    // the five bytes the jump overwrites.
    continuation = expected ? address + detour.length : NearBranchTarget(address, HostPointer<const uint8_t>(address));
    if (chained) *chained = expected ? 0 : 1;

    // The buffer is prefilled to the largest length; the span below cuts it to detour.length, so a
    // five-byte detour writes the jump with no padding.
    std::array<uint8_t, 6> bytes{0x90, 0x90, 0x90, 0x90, 0x90, 0x90};
    const NearBranch jump = EncodeNearJump(address, stub);
    std::memcpy(bytes.data(), jump.bytes.data(), jump.bytes.size());
    CodePatchSet write;
    write.Add(site.name, address, std::span(bytes.data(), detour.length));
    if (write.Apply() != PatchStatus::Written) return DetourResult::NotWritten;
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
    return Install({FrameDetourSite(), 5}, gFrameOnce, Stubs().frameStub, gFrameContinuation, nullptr);
}

DetourResult InstallGameModeDetour()
{
    return Install({GameModeDetourSite(), 6}, gGameModeOnce, Stubs().gameModeStub, gGameModeContinuation, nullptr);
}

DetourResult InstallHostCallDetour()
{
    return Install({CameraSelectDetourSite(), 6}, gHostCallOnce, Stubs().hostCallStub, gHostCallContinuation,
                   &gHostCallChained);
}

void InstallDetours()
{
    // Another build of the game: its frames and mode changes run without the plug-in.
    if (!HostCodeIsKnownBuild()) return;
    Report(ORVO_TEXT("Frame"), InstallFrameDetour());
    Report(ORVO_TEXT("Game mode"), InstallGameModeDetour());
    Report(ORVO_TEXT("Camera selection"), InstallHostCallDetour());
}

StubTable& Stubs()
{
    // A function-local static, built on first use and shared by all three installers.
    static StubTable table;
    return table;
}

}  // namespace orvo
