/*
 * Checks the host module's code at each site the plug-in writes against the bytes one known game
 * build holds there, and keeps the verdict in the shared host pointers. InspectSite compares a
 * site's leading bytes, can also require that a near call there lands on a given offset, and at
 * chainable sites accepts another module's near jump into executable memory. LogUnknownSite writes
 * out the first eight bytes found at a site. HostCodeIsKnownBuild puts every site through
 * InspectSite once a module base is known, and a single differing site marks the whole build as
 * another one.
 */
#include "host/code_sites.h"

#include <cstdio>
#include <cstring>

#include "host_contract/host_layout.h"
#include "host_contract/host_pointers.h"
#include "host/memory_patch.h"
#include "host/patch_sites.h"
#include "platform/process.h"
#include "support/log.h"
#include "support/scrambled.h"

namespace orvo {
namespace {

namespace sites = patch_sites;

// What the known build holds at each site (the detours' stubs and the hooks repeat or replace
// exactly these instructions).
constexpr CodeSite kSites[] = {
    {"per-frame site", sites::kFrameSite, {0x33}, 1, 0, true},                          // xor eax, eax
    {"game-mode store", sites::kGameModeStoreSite, {0x89, 0xBE, 0x28, 0x07}, 4, 0, true},  // mov [esi+728h], edi
    {"camera selection", sites::kCameraSelectSite, {0x83}, 1, 0, true},                 // sub esp, 8
    {"camera frame call", sites::kFrameHookCall, {kNearCall}, 1},                       // call
    {"zoom call", sites::kZoomHookCall, {kNearCall}, 1, host_layout::kZoomFunction},    // call zoom
    {"zoom store", sites::kZoomFloatStore, {0xF3, 0x0F, 0x11, 0x05}, 4},                // movss [abs], xmm0
    {"host object load", sites::kHostObjectCapture, {0x8B, 0x51, 0x04}, 3},             // mov edx, [ecx+4]
    {"sample copy", sites::kSampleJumpBack, {0x8B, 0xC8}, 2},                           // mov ecx, eax
    {"flag call", sites::kFlagHookCall, {kNearCall}, 1},                                // call
};

// Only the first byte is matched against kNearJump, so the decoded target decides: a jump into
// memory that is not executable stays Unknown.
bool ForeignJumpIntoCode(HostAddress address, const uint8_t* code)
{
    return code[0] == kNearJump && platform::IsExecutableMemory(NearBranchTarget(address, code));
}

}  // namespace

// These three accessors depend on the detour sites staying the first three entries of kSites, in
// this order.
const CodeSite& FrameDetourSite() { return kSites[0]; }
const CodeSite& GameModeDetourSite() { return kSites[1]; }
const CodeSite& CameraSelectDetourSite() { return kSites[2]; }
std::span<const CodeSite> KnownCodeSites() { return kSites; }

SiteContent InspectSite(const CodeSite& site, HostAddress base)
{
    // Offsets are relative to the module base, so the same table works wherever the module is
    // loaded.
    const HostAddress address = base + site.offset;
    const auto* code = HostPointer<const uint8_t>(address);
    // An unreadable address is Unknown, which makes HostCodeIsKnownBuild reject the build.
    if (!code) return SiteContent::Unknown;
    // Only expectedLength bytes are compared. When callTargetOffset is set, the call must also
    // lead to that function: the zoom call passes only if its decoded target equals base +
    // kZoomFunction.
    if (std::memcmp(code, site.expected.data(), site.expectedLength) == 0 &&
        (!site.callTargetOffset || NearBranchTarget(address, code) == base + site.callTargetOffset))
        return SiteContent::Expected;
    // This test comes after the byte match, so a site that holds the expected bytes is never
    // reported as ForeignJump.
    if (site.chainable && ForeignJumpIntoCode(address, code)) return SiteContent::ForeignJump;
    return SiteContent::Unknown;
}

void LogUnknownSite(const CodeSite& site, HostAddress base)
{
    const HostAddress address = base + site.offset;
    const auto* code = HostPointer<const uint8_t>(address);
    // Each byte takes three characters, "XX ", so eight bytes plus the terminator need 25. Each
    // snprintf writes a NUL that the next one overwrites. With no readable code the text stays
    // empty.
    char found[3 * 8 + 1] = {};
    for (int i = 0; code && i < 8; ++i) std::snprintf(found + 3 * i, 4, "%02X ", code[i]);
    LogWrite(ORVO_TEXT("Game code at the %s (%08X) reads %s: not the game build Orvo knows, so it changes no game "
                       "code and its camera stays off"),
             site.name, address, found);
}

bool HostCodeIsKnownBuild()
{
    HostPointers& host = Host();
    // The check runs while the verdict is still Unchecked. A zero base leaves it Unchecked, so a
    // later call made after the base resolves does the check then.
    if (host.codeBuild == CodeBuild::Unchecked && host.base) {
        host.codeBuild = CodeBuild::Known;
        // The loop does not stop at the first mismatch, so every differing site is logged before
        // the verdict becomes Other.
        for (const CodeSite& site : kSites) {
            if (InspectSite(site, host.base) != SiteContent::Unknown) continue;
            LogUnknownSite(site, host.base);
            host.codeBuild = CodeBuild::Other;
        }
    }
    return host.codeBuild == CodeBuild::Known;
}

}  // namespace orvo
